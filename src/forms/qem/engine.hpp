// What the engine's own files share.
#pragma once

#include "forms/qem/qem.hpp"

namespace torvane::qem {

/// Makes the one space of all models on first use.
void openPool();
/// A key whose slots are reused, as those of all the engine's forms are.
Key reusedKey(std::string_view keyword);

/// Reports a fault in the data or in a call, and gives false.
template <class... Arguments>
bool fault(VosEntity entity, StringId message, const Arguments&... arguments)
{
    QEMerror(entity, noPosition, message, Severity::warning, arguments...);
    return false;
}

/// Stands for the failure value of whatever a routine gives.
struct Failure {
    operator bool() const { return false; }
    operator VosEntity() const { return {}; }
};

/// Reports the fatal message that closes a failed operation.
Failure failed(StringId message, VosEntity entity = {});

// Each of these reports what it finds wrong.

bool requireForm(VosEntity form);
/// The row of the form's keyword.
const KeywordRow* requireRow(const QemDataModel& model, VosEntity form);
/// The same for a form that must be of the keyword.
const KeywordRow* requireKeyword(const QemDataModel& model, ModelId keyword, VosEntity form);
/// An item of the row, which may be null.
const Item* requireItem(const QemDataModel& model, const KeywordRow* row, ModelId item);
/// The entity that a value becomes as an item of this type.
VosEntity createValue(const QemDataModel& model, const Type& type, const Value& value);

bool accepts(const Type& type, VosEntity entity, CheckMode mode = CheckMode::typeOnly);
/// Whether the type, or one of its alternatives, is a form of that keyword.
bool offers(const Type& type, Key key);

/// Put an entity into a list and become the owner of a form.
bool insertOwned(VosEntity form, Position position, VosEntity entity);
bool replaceOwned(VosEntity form, Position position, VosEntity entity);
/// `put`, for an item that has been looked up.
VosEntity putItem(const QemDataModel& model, const KeywordRow& row, VosEntity form, const Item& item, VosEntity entity);
/// The first position after the optional items that are present.
Position insertionFloor(const KeywordRow& row, VosEntity form);

/// The switches of the latest read or write.
TextSettings& textSettings();
void appendInCase(std::string& out, std::string_view text, LetterCase letterCase);
void appendCodedString(std::string& out, std::string_view text, bool coding);
std::string decodeString(std::string_view coded, bool coding);
/// An identifier as it is written, with its "&".
void appendIdentifier(std::string& out, std::string_view text, const TextSettings& settings);
bool descrambling();
/// Makes a text plain while the descrambler is on.
void descramble(std::string& text);

} // namespace torvane::qem

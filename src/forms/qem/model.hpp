// A data model: the grammar of one family of form files, and the ids by which its parts are named.
#pragma once

#include "forms/vos/vos.hpp"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace torvane::qem {

using vos::atEnd;
using vos::EntityType;
using vos::isForm;
using vos::Key;
using vos::LetterCase;
using vos::noPosition;
using vos::Position;
using vos::VosEntity;

// Ids

/// A kind and a number within that kind.
enum class ModelId : std::uint32_t { none = 0xFFFFFFFF };

enum class IdKind : std::uint32_t {
    keyword = 0x01000000,
    word = 0x02000000,
    symbol = 0x04000000,
    string = 0x08000000,
    number = 0x10000000,
};

constexpr ModelId modelId(IdKind kind, std::size_t index)
{
    return static_cast<ModelId>(static_cast<std::uint32_t>(kind) | index);
}

constexpr IdKind kindOf(ModelId id)
{
    return static_cast<IdKind>(static_cast<std::uint32_t>(id) & 0x1F000000);
}

constexpr std::size_t indexOf(ModelId id)
{
    return static_cast<std::uint32_t>(id) & 0x00FFFFFF;
}

struct QemDataModel;

/// An id that knows its model. It compares with a `ModelId` and may stand as a `case`.
struct Term {
    ModelId id;
    const QemDataModel& (*model)();

    constexpr operator ModelId() const { return id; }
};
struct Keyword : Term {};
/// A named type of item.
struct Word : Term {};
/// An identifier that the grammar lists.
struct Symbol : Term {};

// Tables

enum class TypeKind { anything, choice, keyword, anyForm, point, number, integer, string, identifier };

struct Bound {
    double value = 0;
    bool included = true;
};

/// The numbers between two bounds, or the strings or identifiers of a list.
struct Range {
    std::optional<Bound> low;
    std::optional<Bound> high;
    std::vector<VosEntity> allowed;
};

struct Type {
    TypeKind kind = TypeKind::anything;
    ModelId id = ModelId::none; ///< The word or keyword by which the grammar names it.
    Key key = Key::none;        ///< Of the one keyword that it accepts.
    std::optional<Range> range;
    std::vector<Type> alternatives;
};

enum class ItemKind { required = 1, optional = 2, once = 3, zeroOrMore = 4 };

struct Item {
    Type type;
    ItemKind kind = ItemKind::required;
    int place = 0; ///< Among its keyword's items of this kind.
};

/// A form holds its required items in order, then the optional ones that are present in order, then the rest.
struct KeywordRow {
    std::string_view text;
    Key key = Key::none;
    bool named = false;
    bool matchedByPosition = false;
    std::vector<Item> items;
    std::span<const Item> required, optional, once, zeroOrMore; ///< The four stretches of `items`.

    Position requiredCount() const { return static_cast<Position>(required.size()); }
};

struct WordRow {
    std::string_view name;
    Type type;
};

/// One entry of a grammar file.
struct Rule {
    IdKind kind;
    std::string_view name;
    std::string_view text;
};

struct TextSettings {
    bool stringCoding = false;
    bool identifierChecking = true;
    LetterCase identifierCase = LetterCase::upper;
};

/// 0 when a named form has this name, by handle or by text.
int QEMnmformCmpNmTxtId(VosEntity form, VosEntity name, bool byText);
/// A named form's name as text; a number is written in decimal.
std::string QEMnmformGetNmTxtPtr(VosEntity form);

struct QemDataModel {
    std::string_view name;
    int version = 1;
    bool checkNamedForms = true;
    TextSettings text;
    std::span<const Rule> rules;
    decltype(&QEMnmformCmpNmTxtId) compareName = QEMnmformCmpNmTxtId;
    decltype(&QEMnmformGetNmTxtPtr) nameText = QEMnmformGetNmTxtPtr;

    // Filled by QEMinitDataModel.
    bool initialised = false;
    std::vector<KeywordRow> keywords;
    std::vector<WordRow> words;
    std::vector<VosEntity> symbols;
    std::vector<VosEntity> strings;
    std::vector<double> numbers; ///< Ascending.
    std::vector<ModelId> keywordOfKey;
    std::map<std::string_view, ModelId> wordOfName;
    std::map<VosEntity, ModelId> constantOfEntity;
};

/// Builds the tables from the rules and binds them to the store, once. A faulty grammar throws `std::logic_error`.
const QemDataModel& QEMinitDataModel(QemDataModel& model);

// Look-ups. They report nothing, and give null, nothing or `ModelId::none` for what the model does not have.

const KeywordRow* QEMdmGetKwPtr(const QemDataModel& model, ModelId keyword);
ModelId QEMdmGetKwIndex(const QemDataModel& model, std::string_view text);
const WordRow* QEMdmGetWordPtr(const QemDataModel& model, ModelId word);
ModelId QEMdmGetWordIndex(const QemDataModel& model, std::string_view name);
std::optional<std::string_view> QEMdmGetScText(const QemDataModel& model, ModelId symbol);
ModelId QEMdmGetScIndex(const QemDataModel& model, std::string_view text);
std::optional<std::string_view> QEMdmGetStrcText(const QemDataModel& model, ModelId string);
ModelId QEMdmGetStrcIndex(const QemDataModel& model, std::string_view text);
std::optional<double> QEMdmGetNumcValue(const QemDataModel& model, ModelId number);
/// Numbers less than 1 apart count as equal.
ModelId QEMdmGetNumcIndex(const QemDataModel& model, double value);
ModelId QEMkwGetKwIdx(const QemDataModel& model, Key key);
/// The same, with a message for a key that the model does not know.
ModelId QEMkwGetKwIdxChk(const QemDataModel& model, Key key);
ModelId QEMidentifierGetScIdx(const QemDataModel& model, VosEntity identifier);
ModelId QEMstringGetStrcIdx(const QemDataModel& model, VosEntity string);
/// The keywords of named forms.
std::vector<ModelId> QEMdmGetNfList(const QemDataModel& model);

/// The text of a keyword, word, symbol or string constant.
std::string_view QEMconstGetTxtPtr(const QemDataModel& model, ModelId id);
/// The entity of a symbol or string constant.
VosEntity QEMconstGetId(const QemDataModel& model, ModelId constant);
Key QEMconstGetId(const QemDataModel& model, Keyword keyword);
/// Whether the entity is a form of that keyword, or is that constant.
bool QEMconstIsEntity(const QemDataModel& model, ModelId id, VosEntity entity);

/// The row of a form's keyword.
const KeywordRow* rowOf(const QemDataModel& model, VosEntity form);
/// The item that a word or keyword names, or else the choice that offers the keyword.
const Item* findItem(const KeywordRow& row, ModelId item);

} // namespace torvane::qem

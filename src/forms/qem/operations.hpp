// Creating, changing and reading forms by the items of their model. An item is named by its word or keyword; its kind
// follows from the grammar. A call that takes a keyword with a form checks that the form is of it.
#pragma once

#include "forms/qem/model.hpp"

#include <concepts>
#include <functional>
#include <variant>

namespace torvane::qem {

/// An entity, or plain data that becomes one of the type that the item asks for. It refers to a text without copying.
struct Value {
    std::variant<VosEntity, std::int32_t, double, DsPoint, std::string_view> data;

    Value(VosEntity entity) : data(entity) {}
    Value(Symbol symbol) : data(QEMconstGetId(symbol.model(), symbol.id)) {}
    Value(std::integral auto integer) : data(static_cast<std::int32_t>(integer)) {}
    Value(double real) : data(real) {}
    Value(DsPoint point) : data(point) {}
    Value(std::string_view text) : data(text) {}
    Value(const std::string& text) : data(std::string_view{text}) {}
    Value(const char* text) : data(std::string_view{text}) {}
};
using Values = std::span<const Value>;

// Creating

/// A new root that holds the keyword's required items. Forms among them must be roots.
VosEntity QEMgenericFormCreate(const QemDataModel& model, ModelId keyword, Values required);
VosEntity QEMgenericFormCreate(const QemDataModel& model, ModelId keyword, std::initializer_list<Value> required = {});
/// A value of the word's type; identifiers are put in the model's case. A word that holds forms gives no entity.
VosEntity QEMgenericWordCreate(const QemDataModel& model, ModelId word, const Value& value);
VosEntity QEMnumberCreate(double value);
/// A deep copy, as a new root.
VosEntity QEMformCopy(VosEntity form);

// Changing. A form that is put in must be a root, and then belongs to the tree. These give the position taken.

/// Adds one more of a zero-or-more item, at the position or the nearest that is allowed.
std::optional<Position> QEMformInsertSubItem(const QemDataModel& model, ModelId keyword, VosEntity form, ModelId item,
                                             VosEntity entity, Position position = atEnd);
/// The same, as whichever zero-or-more item accepts the entity.
std::optional<Position> QEMformInsertEntity(const QemDataModel& model, VosEntity form, VosEntity entity,
                                            Position position = atEnd);
/// Sets a required, optional or once item, or the zero-or-more item at the position. A form that it replaces lives on
/// until it is detached and killed; `put` does that.
std::optional<Position> QEMformSetItem(const QemDataModel& model, ModelId keyword, VosEntity form, ModelId item,
                                       VosEntity entity, Position position = atEnd);
/// Removes and destroys an optional or once item, or the zero-or-more item at the position.
bool QEMgenericFormDeleteSubItem(const QemDataModel& model, ModelId keyword, VosEntity form, ModelId item,
                                 Position position = 0);

/// Destroys the tree under a root; no entity is ignored.
bool QEMformKill(VosEntity root);
/// Makes a form a root. A required item cannot be detached.
bool QEMformDetach(const QemDataModel& model, VosEntity form);
bool QEMisDetached(VosEntity entity);
/// The same, with a fatal message when it is not.
bool QEMcheckDetached(VosEntity entity);

// Reading items

/// Where an item is, or else where it belongs.
struct Located {
    bool found = false;
    Position position = noPosition;
};

Located QEMformTestOptItem(const KeywordRow& row, VosEntity form, const Item& item, Position hint = noPosition);
Located QEMformTestOnceItem(const KeywordRow& row, VosEntity form, const Item& item, Position hint = atEnd);
Located QEMformTestZomItem(const KeywordRow& row, VosEntity form, const Item& item, Position position);

/// The entity of an item and its position; a zero-or-more item is sought from the position on.
VosEntity QEMgenericFormGetSubItem(const QemDataModel& model, ModelId keyword, VosEntity form, ModelId item,
                                   Position& position);
VosEntity QEMformGetOptionalItem(const KeywordRow& row, const Item& item, VosEntity form, Position& position);
/// The sub-form of keyword `named` with this name, from the position on, in constant time.
VosEntity QEMgenericFormGetNamedForm(const QemDataModel& model, ModelId keyword, ModelId named, VosEntity form,
                                     VosEntity name, Position& position);
/// The first entity of a zero-or-more item, from the position on, that is wanted.
VosEntity QEMgenericFormGetKeyedSubItem(const QemDataModel& model, ModelId keyword, VosEntity form, ModelId item,
                                        Position& position, Callback<bool(VosEntity)> wanted);
/// The entity at the position, which is first raised past the required items.
VosEntity QEMformGetNREntity(const QemDataModel& model, VosEntity form, Position& position);

// Finding forms by their leading entities, of which no entity is a wildcard

/// Goes through every form of the key in the store, in any tree and in no useful order; prefer `findNamed` or `items`.
VosEntity QEMformFindFirst(Key key, vos::Leading values = {});
/// The next such sub-form from the position, which moves past it.
VosEntity QEMformFindIn(VosEntity form, Key key, vos::Leading values, Position& position);
/// The nearest owner of that keyword.
VosEntity QEMformGetParent(const QemDataModel& model, VosEntity form, ModelId keyword);

// Queries

int QEMformEntityCount(VosEntity form);
VosEntity QEMformGetOwner(VosEntity form);
Position QEMformGetEntPosn(VosEntity form, VosEntity entity);
std::int32_t QEMintegerGetValue(VosEntity entity);
double QEMnumberGetValue(VosEntity entity);
DsPoint QEMpointGetValue(VosEntity entity);
/// These texts end with a zero byte and last as long as the program.
std::string_view QEMstringGetTxtPtr(VosEntity entity);
std::string_view QEMidentifierGetTxtPtr(VosEntity entity);
bool QEMisEntityNumber(VosEntity entity);
EntityType QEMentityTypeQuery(VosEntity entity);
/// The keyword, symbol or string constant that the entity is, to `switch` on; else `ModelId::none`.
ModelId QEMgenericEntityQuery(const QemDataModel& model, VosEntity entity);
bool QEMformCheckType(const QemDataModel& model, ModelId keyword, VosEntity entity);
bool QEMkwMatchFormKeyword(const QemDataModel& model, ModelId keyword, VosEntity form);

/// The entities of a type (`EntityType::none` for all), or those that are a keyword or constant.
using Counted = std::variant<EntityType, ModelId>;
int QEMformCountType(const QemDataModel& model, VosEntity form, Counted what);
/// The same through the whole tree.
int QEMformCountAllType(const QemDataModel& model, VosEntity form, Counted what);
/// The entities equal to a value; all of them for no entity.
int QEMformCountId(VosEntity form, VosEntity value);

/// The first item of the form's keyword that accepts the entity.
const Item* QEMformRelateEntity(const QemDataModel& model, VosEntity form, VosEntity entity);
/// The kind of the first item through which forms of `parent` hold forms of `child`.
std::optional<ItemKind> QEMkwIdxRelateToKwIdx(const QemDataModel& model, ModelId child, ModelId parent);

// Named forms

/// The name: the first entity, followed down while it is a form.
VosEntity QEMformGetNmId(VosEntity form);
/// These three order names by handle.
int QEMformNmIdCmp(VosEntity a, VosEntity b);
int QEMnmIdCmp(VosEntity a, VosEntity b);
int QEMnmIdCmpFormNmId(VosEntity name, VosEntity form);
/// The name, when it is a string or identifier.
VosEntity QEMnmformGetNmdf(VosEntity form);
std::string_view QEMnmformGetNmdfTxt(VosEntity form);

// Properties: numbered integers that ride on a form and are never written

/// With `strip` the value's tag bits are cleared, so that a handle can be kept and given back under its `tag`.
bool QEMformSetProp(VosEntity form, std::int32_t id, std::int32_t value, bool strip = false);
std::optional<std::int32_t> QEMformGetProp(VosEntity form, std::int32_t id, std::uint32_t tag = 0);

} // namespace torvane::qem

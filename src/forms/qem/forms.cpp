// The everyday calls, on top of the operations.
#include "forms/qem/engine.hpp"

#include <algorithm>

namespace torvane::qem {
namespace {

// The slot is tested first, because the form may already have been destroyed by the operation that
// was given it. A form that has found an owner is left alone.
void destroyIfRoot(VosEntity entity)
{
    if (!vos::isSlotFree(entity) && QEMisDetached(entity))
        vos::VOSformKill(entity);
}

/// Destroys the forms among the values that have found no owner when the scope ends.
auto takeOver(Values values)
{
    // Only the view of the values is captured, not the values themselves, so they must outlive the
    // returned guard.
    return Finally{[values] {
        for (const Value& value : values)
            if (const auto* entity = std::get_if<VosEntity>(&value.data))
                destroyIfRoot(*entity);
    }};
}

/// The entity of a word's item, or the first entity of a keyword's sub-form.
VosEntity valueOf(VosEntity form, Term item)
{
    // For a keyword the sub-form itself is not the value: with a sub-form ORIENT holding 900, the
    // entity 900 is returned.
    const VosEntity entity = get(form, item);
    return entity && kindOf(item) == IdKind::keyword ? vos::VOSformGetEntity(entity, 0) : entity;
}

/// Whether there is a value; one of another type is a failure, since the tree may not have been checked.
bool isPresent(VosEntity value, bool typeFits)
{
    // Absence is normal and stays silent, so the getters return their `absent` argument without a
    // message. A value of the wrong type also leads to `absent`, but is reported.
    if (!value || typeFits)
        return bool{value};
    fault(value, Message::wrongType);
    return failed(Message::getItemFailed);
}

/// Moves on to the first entity of the range at or after the iterator's position.
void settle(Items::Iterator& at)
{
    const auto entities = vos::VOSformGetPtrEntities(at.items->form);
    // The size is stored anew at each stop, because operator++ compares against it to notice a
    // removal made by the loop body.
    for (at.count = static_cast<int>(entities.size()); at.position < at.count; ++at.position) {
        at.entity = entities[at.position];
        // A type takes precedence over a key, and with neither of them every entity qualifies.
        if (at.items->type ? accepts(*at.items->type, at.entity)
                           : at.items->key == Key::none || hasKey(at.entity, at.items->key))
            return;
    }
    // A null entity is what the comparison with the sentinel takes for the end of the range.
    at.entity = {};
}

} // namespace

VosEntity putItem(const QemDataModel& model, const KeywordRow& row, VosEntity form, const Item& item, VosEntity entity)
{
    const ModelId keyword = QEMkwGetKwIdx(model, row.key);
    if (item.kind == ItemKind::zeroOrMore)
        return QEMformInsertSubItem(model, keyword, form, item.type.id, entity) ? entity : VosEntity{};

    // A required item has a fixed place. Optional and once items are searched for, and even when
    // none is found the result supplies the position to set.
    const Located place = item.kind == ItemKind::required   ? Located{true, item.place}
                          : item.kind == ItemKind::optional ? QEMformTestOptItem(row, form, item)
                                                            : QEMformTestOnceItem(row, form, item);
    // The old entity must be fetched before the set, which puts the new one in its place. It is
    // destroyed only after success, so a failed set does not cost the tree its old form.
    const VosEntity replaced = place.found ? vos::VOSformGetEntity(form, place.position) : VosEntity{};
    if (!QEMformSetItem(model, keyword, form, item.type.id, entity, place.position))
        return {};
    if (isForm(replaced))
        vos::VOSformKill(replaced);
    return entity;
}

// A form that has been put into another tree in the meantime is no longer a root, so it survives
// the end of its Root.
Root::~Root()
{
    destroyIfRoot(form);
}

VosEntity makeFormOf(Keyword keyword, Values required)
{
    // On success the new form owns the roots passed in, and the guard spares them; after a failure
    // they are still detached and are destroyed.
    const auto guard = takeOver(required);
    return QEMgenericFormCreate(keyword.model(), keyword, required);
}

VosEntity attach(const QemDataModel& model, VosEntity parent, VosEntity form)
{
    // Covers every way out: a form that no item takes, or whose insertion fails, is destroyed
    // here.
    const Root untilOwned{form};
    if (const KeywordRow* row = requireForm(form) ? requireRow(model, parent) : nullptr) {
        // Required items stand first in the row and are skipped, since they are filled when a form
        // is made. The first remaining item whose type fits takes the form; ranges are not looked
        // at in this search.
        for (const Item& item : std::span{row->items}.subspan(row->required.size()))
            if (accepts(item.type, form))
                return putItem(model, *row, parent, item, form);
        fault(form, Message::noSuchItem, row->text, vos::VOSformGetPtrKeyword(form));
    }
    return failed(Message::insertFailed);
}

VosEntity makeWord(Word word, const Value& value)
{
    return QEMgenericWordCreate(word.model(), word, value);
}

VosEntity put(VosEntity form, Term id, const Value& value)
{
    // Set up before any lookup, so that a root passed as the value is also destroyed when the row
    // or the item turns out to be missing.
    const auto guard = takeOver({&value, 1});
    const QemDataModel& model = id.model();
    const KeywordRow* row = requireRow(model, form);
    const Item* item = requireItem(model, row, id);
    if (const VosEntity entity = item ? createValue(model, item->type, value) : VosEntity{})
        return putItem(model, *row, form, *item, entity);
    return failed(Message::setItemFailed);
}

bool removeForm(const QemDataModel& model, VosEntity form)
{
    // The order matters: a form that could not be detached is still part of its owner and must not
    // be destroyed.
    return QEMformDetach(model, form) && QEMformKill(form);
}

bool is(VosEntity entity, Term term)
{
    const QemDataModel& model = term.model();
    const WordRow* word = QEMdmGetWordPtr(model, term);
    // For a word only the type counts; an integer outside the word's bounds still matches.
    return word ? accepts(word->type, entity) : QEMconstIsEntity(model, term, entity);
}

VosEntity get(VosEntity form, Term item)
{
    const QemDataModel& model = item.model();
    // Keywords and symbols are found by scanning the form's entities, and the first match is
    // returned. Words need the form's own row to locate their item.
    if (kindOf(item) != IdKind::word) {
        for (const VosEntity entity : vos::VOSformGetPtrEntities(form))
            if (QEMconstIsEntity(model, item, entity))
                return entity;
        return {};
    }
    Position position = 0;
    return form ? QEMgenericFormGetSubItem(model, QEMkwGetKwIdx(model, keyOf(form)), form, item, position) : form;
}

bool has(VosEntity form, Term item)
{
    return bool{get(form, item)};
}

std::int32_t getInteger(VosEntity form, Term item, std::int32_t absent)
{
    const VosEntity value = valueOf(form, item);
    return isPresent(value, typeOf(value) == EntityType::integer) ? QEMintegerGetValue(value) : absent;
}

DsPoint getPoint(VosEntity form, Term item, DsPoint absent)
{
    const VosEntity value = valueOf(form, item);
    return isPresent(value, typeOf(value) == EntityType::point) ? QEMpointGetValue(value) : absent;
}

std::string_view getText(VosEntity form, Term item, std::string_view absent)
{
    const VosEntity value = valueOf(form, item);
    return isPresent(value, isText(value)) ? QEMstringGetTxtPtr(value) : absent;
}

ModelId getChoice(VosEntity form, Term item)
{
    return QEMgenericEntityQuery(item.model(), valueOf(form, item));
}

VosEntity findNamed(VosEntity parent, Keyword keyword, const Value& name)
{
    const QemDataModel& model = keyword.model();
    const auto required = QEMdmGetKwPtr(model, keyword)->required;
    // The name is converted to the type of the keyword's first required item. With no parent, or a
    // keyword without required items, there is nothing to look for and the result is null.
    const VosEntity entity = parent && !required.empty() ? createValue(model, required[0].type, name) : VosEntity{};
    Position position = 0;
    return entity ? QEMgenericFormGetNamedForm(model, QEMkwGetKwIdx(model, keyOf(parent)), keyword, parent, entity,
                                               position)
                  : entity;
}

Items::Iterator Items::begin() const
{
    Iterator at{this, first};
    settle(at);
    return at;
}

Items::Iterator& Items::Iterator::operator++()
{
    // When the loop has removed its entity, the next one has moved into this position.
    const auto entities = vos::VOSformGetPtrEntities(items->form);
    // Advances by one unless the form has shrunk. With a count of 5 at position 2, removing the
    // entity leaves 4 and the position stays at 2; appending one gives 6 and the position becomes
    // 3.
    position += std::ssize(entities) >= count;
    settle(*this);
    return *this;
}

Items items(VosEntity form)
{
    return {form};
}

Items items(VosEntity form, Term id)
{
    const QemDataModel& model = id.model();
    // A keyword's sub-forms are looked for from position 0, without consulting the form's row.
    if (const KeywordRow* keyword = QEMdmGetKwPtr(model, id))
        return {.form = form, .key = keyword->key};
    if (!form)
        return {};
    const KeywordRow* row = requireRow(model, form);
    // Starting behind the optional items keeps one of the same type from being taken for an
    // element of this item. The type is referred to inside the model, not copied.
    if (const Item* item = requireItem(model, row, id))
        return {.form = form, .first = insertionFloor(*row, form), .type = &item->type};
    failed(Message::getItemFailed);
    return {};
}

Items itemsAfterRequired(const QemDataModel& model, VosEntity form)
{
    Position first = 0;
    return form && QEMformGetNREntity(model, form, first) ? Items{form, first} : Items{};
}

} // namespace torvane::qem

// Finding the place of an item in a form, and inserting, setting and deleting it there.
#include "forms/qem/engine.hpp"

#include <algorithm>

namespace torvane::qem {
namespace {

// Finds where an item of a keyword's row stands in a form, and inserts, replaces or removes the
// entity there. It rests on one layout: the required items first, each at its place in the row,
// then the optional items that are present, in row order, then the rest. The calls that take an
// entity require that it has no owner, and locate or insertRepeated settles the position.
// insertOwned and replaceOwned make the change and set the owner of a form that goes in. Inserting
// and setting return the position really used, or nothing after a message.
bool holdsAt(VosEntity form, Position position, const Item& item)
{
    const auto entities = vos::VOSformGetPtrEntities(form);
    return position >= 0 && position < std::ssize(entities) && accepts(item.type, entities[position]);
}

// With a floor of 3 and 6 entities, a wanted 0 becomes 3, 4 stays 4, and 9 becomes 6. The outer
// minimum matters for a form that has fewer entities than its required items, where the floor lies
// past the end.
Position allowedPosition(const KeywordRow& row, VosEntity form, Position wanted)
{
    const Position count = vos::VOSformEntityCount(form);
    return wanted >= count ? count : std::min(std::max(wanted, insertionFloor(row, form)), count);
}

std::string_view kindName(ItemKind kind)
{
    // The order must match ItemKind, whose values have to count from 1 for this index to work.
    static constexpr std::string_view names[] = {"Required", "Optional", "Once", "ZeroOrMore"};
    return names[static_cast<int>(kind) - 1];
}

/// Nothing, after a message, when a zero-or-more item is not at the position.
std::optional<Located> locate(const KeywordRow& row, VosEntity form, const Item& item, Position position)
{
    switch (item.kind) {
    // A required item stands at its own place in the row, so it counts as found without a look at
    // the form.
    case ItemKind::required: return Located{true, item.place};
    case ItemKind::optional: return QEMformTestOptItem(row, form, item, position);
    case ItemKind::once: return QEMformTestOnceItem(row, form, item, position);
    case ItemKind::zeroOrMore: break;
    }
    if (const Located located = QEMformTestZomItem(row, form, item, position); located.found)
        return located;
    QEMerror(form, position, Message::noItemAtPosition, Severity::warning, position);
    return {};
}

std::optional<Position> refused(StringId message)
{
    failed(message);
    return {};
}

std::optional<Position> insertRepeated(const KeywordRow& row, VosEntity form, VosEntity entity, Position position)
{
    position = allowedPosition(row, form, position);
    // The owner test comes first, so that an entity still held by another form is not added to a
    // second list. The result is the adjusted position, which may differ from the one asked for.
    return QEMcheckDetached(entity) && insertOwned(form, position, entity) ? position : refused(Message::insertFailed);
}

} // namespace

bool insertOwned(VosEntity form, Position position, VosEntity entity)
{
    return vos::addEntity(form, position, entity) && (!isForm(entity) || vos::VOSformSetOwner(entity, form));
}

bool replaceOwned(VosEntity form, Position position, VosEntity entity)
{
    // Plain data has no owner and can simply be overwritten. A missing entity is refused before
    // the form is touched.
    if (!isForm(entity))
        return entity && vos::VOSformSetEntity(form, position, entity);
    // The store destroys a form with its list only when it was added, not when it overwrote something.
    return vos::VOSformDeleteEntities(form, position, 1) && insertOwned(form, position, entity);
}

Position insertionFloor(const KeywordRow& row, VosEntity form)
{
    Position position = row.requiredCount();
    // Each optional item that is present moves the position on by one. With 2 required items and A
    // and C present out of A, B and C, it goes from 2 to 3 for A, stays for B, and ends at 4 after
    // C.
    for (const Item& item : row.optional)
        position += holdsAt(form, position, item);
    return position;
}

Located QEMformTestOptItem(const KeywordRow& row, VosEntity form, const Item& item, Position hint)
{
    Position position = row.requiredCount();
    if (hint >= position && hint < position + std::ssize(row.optional) && holdsAt(form, hint, item))
        return {true, hint};
    // Stepping over the earlier optional items that are present gives the item's place even when
    // it is absent, so QEMformSetItem can insert it there and keep the row order.
    for (const Item& earlier : row.optional.first(item.place))
        position += holdsAt(form, position, earlier);
    return {holdsAt(form, position, item), position};
}

Located QEMformTestOnceItem(const KeywordRow& row, VosEntity form, const Item& item, Position hint)
{
    if (hint >= row.requiredCount() && holdsAt(form, hint, item))
        return {true, hint};
    const auto entities = vos::VOSformGetPtrEntities(form);
    // Such an item may stand anywhere behind the required ones, hence the search through all of
    // them when the hint misses.
    for (Position position = row.requiredCount(); position < std::ssize(entities); ++position)
        if (accepts(item.type, entities[position]))
            return {true, position};
    return {false, allowedPosition(row, form, hint)};
}

Located QEMformTestZomItem(const KeywordRow& row, VosEntity form, const Item& item, Position position)
{
    // Several entities may fit a repeated item, so the position is taken as given and nothing is
    // searched. An entity below the floor belongs to a required or optional item and does not
    // count, even if its type fits.
    return {position >= insertionFloor(row, form) && holdsAt(form, position, item), position};
}

std::optional<Position> QEMformInsertSubItem(const QemDataModel& model, ModelId keyword, VosEntity form, ModelId id,
                                             VosEntity entity, Position position)
{
    const KeywordRow* row = requireKeyword(model, keyword, form);
    // The row is used below without a test of its own, so requireItem has to give nothing when
    // there is no row.
    const Item* item = requireItem(model, row, id);
    if (!item)
        return refused(Message::insertFailed);
    // The kind is tested even while checking is off; the type is tested only while it is on.
    if (item->kind != ItemKind::zeroOrMore || (QEMcheckingStatus() && !accepts(item->type, entity, CheckMode::full))) {
        fault(entity, Message::unfitForRepeatedItem, QEMdmGenStructGetItemText(model, item->type));
        return refused(Message::insertFailed);
    }
    return insertRepeated(*row, form, entity, position);
}

std::optional<Position> QEMformInsertEntity(const QemDataModel& model, VosEntity form, VosEntity entity,
                                            Position position)
{
    if (!requireForm(form))
        return refused(Message::insertFailed);
    const KeywordRow* row = rowOf(model, form);
    const auto takesIt = [entity](const Item& item) { return accepts(item.type, entity, CheckMode::full); };
    // No item is named here, so the type test is what finds one, and it runs whether checking is
    // on or off.
    if (row && std::ranges::any_of(row->zeroOrMore, takesIt))
        return insertRepeated(*row, form, entity, position);
    fault(entity, Message::noItemAccepts);
    return refused(Message::insertFailed);
}

std::optional<Position> QEMformSetItem(const QemDataModel& model, ModelId keyword, VosEntity form, ModelId id,
                                       VosEntity entity, Position position)
{
    const KeywordRow* row = requireKeyword(model, keyword, form);
    const Item* item = requireItem(model, row, id);
    if (!item)
        return refused(Message::setItemFailed);
    // Only an outright rejection stops the setting; acceptedAsAnyForm passes.
    if (QEMcheckingStatus() && QEMentityCheckSyntax(item->type, entity, true, CheckMode::full) == Verdict::rejected) {
        fault(entity, Message::unfitForItem, QEMdmGenStructGetItemText(model, item->type), kindName(item->kind));
        return refused(Message::setItemFailed);
    }
    const auto place = QEMcheckDetached(entity) ? locate(*row, form, *item, position) : std::nullopt;
    // An absent optional or once item is inserted. An absent repeated item has already ended in
    // locate, so setting replaces repeated entities but does not add any.
    if (place && (place->found ? replaceOwned : insertOwned)(form, place->position, entity))
        return place->position;
    return refused(Message::setItemFailed);
}

bool QEMgenericFormDeleteSubItem(const QemDataModel& model, ModelId keyword, VosEntity form, ModelId id,
                                 Position position)
{
    const KeywordRow* row = requireKeyword(model, keyword, form);
    const Item* item = requireItem(model, row, id);
    const auto place = item ? locate(*row, form, *item, position) : std::nullopt;
    if (!place)
        return failed(Message::deleteFailed, form);
    // An optional or once item that is absent counts as deleted. A required item stays where it
    // is, and the result is still true.
    if (!place->found || item->kind == ItemKind::required)
        return true;
    // Fetched before the deletion, because afterwards the position no longer leads to it. A form
    // is killed once it is out of the list.
    const VosEntity entity = vos::VOSformGetEntity(form, place->position);
    vos::VOSformDeleteEntities(form, place->position, 1);
    return !isForm(entity) || vos::VOSformKill(entity);
}

} // namespace torvane::qem

// Reading the items of a form, and finding forms.
#include "forms/qem/engine.hpp"

namespace torvane::qem {
namespace {

/// The first wanted entity in a stretch of positions, which sets the position.
template <class Wanted>
VosEntity firstIn(VosEntity form, Position from, Position until, Position& position, Wanted wanted)
{
    for (; from < until; ++from) {
        const VosEntity entity = vos::VOSformGetEntity(form, from);
        if (!entity)
            break;
        if (wanted(entity)) {
            position = from;
            return entity;
        }
    }
    return {};
}

VosEntity firstOfItem(VosEntity form, const Item& item, Position from, Position until, Position& position)
{
    const CheckMode mode = QEMcheckingStatus() ? CheckMode::full : CheckMode::typeOnly;
    return firstIn(form, from, until, position, [&](VosEntity entity) { return accepts(item.type, entity, mode); });
}

VosEntity requiredEntity(VosEntity form, const Item& item)
{
    const VosEntity entity = vos::VOSformGetEntity(form, item.place);
    if (entity &&
        (!QEMcheckingStatus() || QEMentityCheckSyntax(item.type, entity, true, CheckMode::full) != Verdict::rejected))
        return entity;
    fault(form, entity ? Message::badRequiredItem : Message::requiredItemMissing, item.place);
    return failed(Message::getItemFailed);
}

} // namespace

VosEntity QEMformGetOptionalItem(const KeywordRow& row, const Item& item, VosEntity form, Position& position)
{
    position = noPosition;
    const Position first = row.requiredCount();
    return firstOfItem(form, item, first, first + static_cast<Position>(row.optional.size()), position);
}

VosEntity QEMgenericFormGetSubItem(const QemDataModel& model, ModelId keyword, VosEntity form, ModelId id,
                                   Position& position)
{
    const KeywordRow* row = requireKeyword(model, keyword, form);
    const Item* item = requireItem(model, row, id);
    if (!item)
        return failed(Message::getItemFailed);
    switch (item->kind) {
    case ItemKind::required: position = item->place; return requiredEntity(form, *item);
    case ItemKind::optional: return QEMformGetOptionalItem(*row, *item, form, position);
    case ItemKind::once: position = noPosition; return firstOfItem(form, *item, row->requiredCount(), atEnd, position);
    case ItemKind::zeroOrMore: break;
    }
    return firstOfItem(form, *item, std::max(row->requiredCount(), position), atEnd, position);
}

VosEntity QEMgenericFormGetNamedForm(const QemDataModel& model, ModelId keyword, ModelId named, VosEntity form,
                                     VosEntity name, Position& position)
{
    const KeywordRow* row = requireKeyword(model, keyword, form);
    const KeywordRow* wanted = QEMdmGetKwPtr(model, named);
    if (!row || !wanted)
        return failed(Message::findNamedFailed);
    Position from = std::max(row->requiredCount(), position);
    // The store's index knows only the usual way of naming a form.
    if (model.compareName == QEMnmformCmpNmTxtId)
        from = vos::findNamedPosition(form, wanted->key, name, from);
    return firstIn(form, from, atEnd, position, [&](VosEntity entity) {
        return hasKey(entity, wanted->key) && model.compareName(entity, name, false) == 0;
    });
}

VosEntity QEMgenericFormGetKeyedSubItem(const QemDataModel& model, ModelId keyword, VosEntity form, ModelId id,
                                        Position& position, Callback<bool(VosEntity)> wanted)
{
    const KeywordRow* row = requireKeyword(model, keyword, form);
    const Item* item = requireItem(model, row, id);
    if (!item)
        return failed(Message::findKeyedFailed);
    return firstIn(form, std::max(row->requiredCount(), position), atEnd, position,
                   [&](VosEntity entity) { return accepts(item->type, entity) && wanted(entity); });
}

VosEntity QEMformGetNREntity(const QemDataModel& model, VosEntity form, Position& position)
{
    const KeywordRow* row = requireRow(model, form);
    if (!row)
        return failed(Message::getEntityFailed);
    position = std::max(position, row->requiredCount());
    return position < atEnd ? vos::VOSformGetEntity(form, position) : VosEntity{};
}

VosEntity QEMformFindFirst(Key key, vos::Leading values)
{
    return vos::VOSformFindFirst(key, values);
}

VosEntity QEMformFindIn(VosEntity form, Key key, vos::Leading values, Position& position)
{
    return requireForm(form) ? vos::VOSformFindIn(form, key, values, position) : VosEntity{};
}

VosEntity QEMformGetParent(const QemDataModel& model, VosEntity form, ModelId keyword)
{
    const KeywordRow* row = QEMdmGetKwPtr(model, keyword);
    return row && requireForm(form) ? vos::VOSformFindOver(form, row->key) : VosEntity{};
}

} // namespace torvane::qem

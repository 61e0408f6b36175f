// The pairing of two forms' entities, and the equality test and the merge that follow from it.
#include "forms/qem/pairing.hpp"

#include <algorithm>

namespace torvane::qem {
namespace {

bool lastTestWasEqual = false;

bool areEqual(const QemDataModel& model, VosEntity a, VosEntity b, const IgnoreList& ignored)
{
    if (a == b || !ofOneKeyword(a, b))
        return a == b;
    if (vos::VOSformCmpKeys(a, ignored))
        return true;
    return QEMformEntityCount(a) == QEMformEntityCount(b) &&
           std::ranges::all_of(pairEntities(model, a, b, ignored),
                               [&](const Pair& pair) { return areEqual(model, pair.a, pair.b, ignored); });
}

Position takeFirst(std::list<Position>& positions)
{
    if (positions.empty())
        return noPosition;
    const Position first = positions.front();
    positions.pop_front();
    return first;
}

std::optional<IgnoreList> keywordsIn(const QemDataModel& model, const Root& list)
{
    IgnoreList keys;
    for (const VosEntity entry : items(list)) {
        if (typeOf(entry) != EntityType::identifier) {
            fault(entry, Message::badIgnoreEntry, keys.size());
            break;
        }
        const KeywordRow* row = QEMdmGetKwPtr(model, QEMdmGetKwIndex(model, QEMidentifierGetTxtPtr(entry)));
        if (!row) {
            fault(entry, Message::unknownKeyword, QEMidentifierGetTxtPtr(entry), model.name);
            break;
        }
        keys.push_back(row->key);
    }
    if (list && std::ssize(keys) == QEMformEntityCount(list))
        return keys;
    failed(Message::ignoreListFailed);
    return {};
}

bool moveOver(const QemDataModel& model, VosEntity target, const Pair& pair)
{
    if (isForm(pair.b) && !QEMformDetach(model, pair.b))
        return false;
    const Root untilOwned{pair.b};
    if (pair.item)
        return QEMformSetItem(model, QEMkwGetKwIdx(model, keyOf(target)), target, pair.item->type.id, pair.b)
            .has_value();
    return insertOwned(target, atEnd, pair.b);
}

bool merge(const QemDataModel& model, VosEntity target, VosEntity source)
{
    return std::ranges::all_of(pairEntities(model, target, source), [&](const Pair& pair) {
        if (!pair.b || pair.a == pair.b)
            return true;
        if (!pair.a)
            return moveOver(model, target, pair);
        if (ofOneKeyword(pair.a, pair.b))
            return merge(model, pair.a, pair.b);
        if (pair.pairing != Pairing::byPosition)
            fault(pair.a,
                  isForm(pair.a) || typeOf(pair.a) != typeOf(pair.b) ? Message::kindsDiffer : Message::valuesDiffer);
        return true;
    });
}

} // namespace

bool ofOneKeyword(VosEntity a, VosEntity b)
{
    return isForm(a) && hasKey(b, keyOf(a));
}

bool requireOneKeyword(VosEntity a, VosEntity b, StringId whenDifferent)
{
    return requireForm(a) && requireForm(b) && (ofOneKeyword(a, b) || fault(a, whenDifferent));
}

VosEntity entityAt(VosEntity form, Position position)
{
    return position == noPosition ? VosEntity{} : vos::VOSformGetEntity(form, position);
}

Shares shareOut(const QemDataModel& model, VosEntity form)
{
    static const KeywordRow unknownKeyword;
    const KeywordRow* row = rowOf(model, form);
    Shares shares{row ? *row : unknownKeyword};
    for (const Item& item : shares.row.optional)
        QEMformGetOptionalItem(shares.row, item, form, shares.optional.emplace_back());
    for (Position position = shares.row.requiredCount(); position < QEMformEntityCount(form); ++position)
        if (std::ranges::count(shares.optional, position) == 0)
            shares.rest.push_back(position);
    return shares;
}

Position takeCounterpart(const QemDataModel& model, VosEntity form, Shares& shares, VosEntity entity,
                         const IgnoreList& ignored)
{
    const KeywordRow* row = rowOf(model, entity);
    const bool named = row && row->named;
    const bool once = row && QEMkwIdxRelateToKwIdx(model, QEMgenericEntityQuery(model, entity),
                                                   QEMgenericEntityQuery(model, form)) == ItemKind::once;
    const auto found = std::ranges::find_if(shares.rest, [&](Position position) {
        const VosEntity candidate = entityAt(form, position);
        if (named || once)
            return ofOneKeyword(entity, candidate) && (!named || QEMformNmIdCmp(entity, candidate) == 0);
        return areEqual(model, entity, candidate, ignored);
    });
    if (found == shares.rest.end())
        return noPosition;
    const Position position = *found;
    shares.rest.erase(found);
    return position;
}

std::vector<Pair> pairEntities(const QemDataModel& model, VosEntity a, VosEntity b, const IgnoreList& ignored)
{
    const Shares first = shareOut(model, a);
    Shares second = shareOut(model, b);
    const KeywordRow& row = first.row;
    std::vector<Pair> pairs;
    const auto pair = [&](Position inA, Position inB, Pairing pairing, const Item* item = nullptr) {
        pairs.push_back({entityAt(a, inA), entityAt(b, inB), pairing, item});
    };

    for (const Item& item : row.required)
        pair(item.place, item.place, Pairing::required);
    for (const Item& item : row.optional)
        pair(first.optional[item.place], second.optional[item.place], Pairing::optional, &item);
    const Pairing pairing = row.matchedByPosition ? Pairing::byPosition : Pairing::byContent;
    for (const Position position : first.rest)
        pair(position,
             row.matchedByPosition ? takeFirst(second.rest)
                                   : takeCounterpart(model, b, second, entityAt(a, position), ignored),
             pairing);
    for (const Position position : second.rest)
        pair(noPosition, position, pairing);
    return pairs;
}

bool QEMareFormsEqual(const QemDataModel& model, VosEntity a, VosEntity b, const IgnoreList& ignored)
{
    return lastTestWasEqual = areEqual(model, a, b, ignored);
}

bool QEMareEqual()
{
    return lastTestWasEqual;
}

std::optional<IgnoreList> QEMinitEqual(const QemDataModel& model, File& file)
{
    return keywordsIn(model, Root{QEMformRead(model, file)});
}

std::optional<IgnoreList> QEMinitEqual(const QemDataModel& model, std::string_view text)
{
    return keywordsIn(model, Root{QEMformRead(model, text)});
}

bool QEMmergeForms(const QemDataModel& model, VosEntity target, VosEntity source)
{
    if (requireOneKeyword(target, source, Message::mergeKeywordsDiffer) && merge(model, target, source))
        return true;
    return failed(Message::mergeFailed);
}

} // namespace torvane::qem

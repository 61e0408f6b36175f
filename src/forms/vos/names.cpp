// Finding a sub-form by its name, through an index that long forms get when they are first searched.
#include "forms/vos/space.hpp"

namespace torvane::vos {
namespace {

constexpr Position shortestIndexed = 16;

std::uint64_t indexKey(Key key, VosEntity name)
{
    return static_cast<std::uint64_t>(key) << 32 | name.handle;
}

void dropIndex(VosEntity form, FormRecord& record)
{
    if (std::exchange(record.indexed, false))
        space().nameIndexes.erase(form.handle);
}

VosEntity firstOf(VosEntity form)
{
    const auto entities = VOSformGetPtrEntities(form);
    return entities.empty() ? VosEntity{} : entities.front();
}

} // namespace

void listChanges(VosEntity form, FormRecord& record, Position position)
{
    dropIndex(form, record);
    FormRecord* owner = position == 0 && !space().nameIndexes.empty() ? livingRecord(record.owner) : nullptr;
    if (!owner)
        return;
    // The form's name changes, and with it that of an owner which it leads.
    dropIndex(record.owner, *owner);
    if (FormRecord* above = livingRecord(owner->owner); above && firstOf(record.owner) == form)
        dropIndex(owner->owner, *above);
}

VosEntity leadingName(VosEntity form)
{
    const VosEntity first = firstOf(form);
    return isForm(first) ? firstOf(first) : first;
}

Position findNamedPosition(VosEntity form, Key key, VosEntity name, Position from)
{
    FormRecord* record = formRecord(form);
    if (!record)
        return noPosition;
    const auto& entities = record->entities;
    const auto count = static_cast<Position>(entities.size());
    if (count >= shortestIndexed) {
        record->indexed = true;
        NameIndex& index = space().nameIndexes[form.handle];
        for (; index.covered < count; ++index.covered)
            if (const VosEntity entity = entities[index.covered]; isForm(entity))
                index.positions.try_emplace(indexKey(keyOf(entity), leadingName(entity)), index.covered);
        const auto first = index.positions.find(indexKey(key, name));
        if (first == index.positions.end())
            return noPosition;
        from = std::max(from, first->second);
    }
    for (Position at = std::max(from, 0); at < count; ++at)
        if (hasKey(entities[at], key) && leadingName(entities[at]) == name)
            return at;
    return noPosition;
}

} // namespace torvane::vos

// Searches by key and leading values: through a key's table, down a tree and up its owners.
#include "forms/vos/space.hpp"

namespace torvane::vos {
namespace {

bool beginsWith(VosEntity form, Leading values)
{
    if (values.empty())
        return true;
    const auto entities = VOSformGetPtrEntities(form);
    if (entities.size() < values.size())
        return false;
    if (entities.size() == 1)
        return values[0] == entities[0];
    return std::equal(values.begin(), values.end(), entities.begin(),
                      [](VosEntity value, VosEntity entity) { return !isEntity(value) || value == entity; });
}

bool passes(const FormFilter& filter, VosEntity form)
{
    return !filter || filter(form);
}

bool matches(VosEntity form, const Search& search)
{
    return (search.keys.empty() || VOSformCmpKeys(form, search.keys)) && beginsWith(form, search.values) &&
           passes(search.accept, form);
}

int slotCount(Key key)
{
    const auto index = static_cast<std::size_t>(key);
    return index < space().keys.size() ? static_cast<int>(space().keys[index].forms.size()) : 0;
}

VosEntity scanSlots(Key key, Leading values, int& slot, const FormFilter& accept)
{
    while (slot < slotCount(key))
        if (const VosEntity form = formHandle(key, slot++);
            !isSlotFree(form) && beginsWith(form, values) && passes(accept, form))
            return form;
    return {};
}

VosEntity searchInside(Place place, const Search& search)
{
    const FormRecord* record = livingRecord(place.form);
    if (!record || !record->holdsForms || (place.position == 0 && !passes(search.pass, place.form)))
        return {};
    for (; place.position < VOSformEntityCount(place.form); ++place.position) {
        const VosEntity entity = VOSformGetEntity(place.form, place.position);
        if (!isForm(entity))
            continue;
        if (const VosEntity found = matches(entity, search) ? entity : searchInside({entity}, search))
            return found;
    }
    return {};
}

/// Searches the rest of a form, then the rest of each owner up to the root.
VosEntity searchOnwards(VosEntity root, Place place, const Search& search)
{
    while (place.form) {
        if (const VosEntity found = searchInside(place, search); found || place.form == root)
            return found;
        const VosEntity owner = VOSformGetOwner(place.form);
        place = {owner, VOSentityGetPosition(owner, place.form) + 1};
    }
    return {};
}

} // namespace

VosEntity VOSformFindFirst(Key key, Leading values, const FormFilter& accept)
{
    int slot = 0;
    return scanSlots(key, values, slot, accept);
}

VosEntity findNextOfKey(VosEntity last, Leading values, const FormFilter& accept)
{
    int slot = slotOf(last) + 1;
    return scanSlots(keyOf(last), values, slot, accept);
}

VosEntity scanKey(Key key, Leading values, int& slot, VosEntity ancestor)
{
    const Search above{.accept = [ancestor](VosEntity owner) { return owner == ancestor; }};
    return scanSlots(key, values, slot, [&](VosEntity form) { return !ancestor || VOSformFindAbove(form, above); });
}

VosEntity VOSformFindIn(VosEntity form, Key key, Leading values, Position& position)
{
    const FormRecord* record = formRecord(form);
    if (!record)
        return {};
    const auto count = static_cast<Position>(record->entities.size());
    for (position = std::clamp(position, 0, count); position < count;)
        if (const VosEntity entity = record->entities[position++]; hasKey(entity, key) && beginsWith(entity, values))
            return entity;
    return {};
}

VosEntity VOSformFindOver(VosEntity form, Key key, Leading values)
{
    return VOSformFindAbove(form, {.keys = {&key, 1}, .values = values});
}

VosEntity VOSformFindBelow(VosEntity root, VosEntity last, const Search& search)
{
    return formRecord(root) ? searchOnwards(root, {last ? last : root}, search) : VosEntity{};
}

VosEntity VOSformFindAbove(VosEntity form, const Search& search)
{
    while (formRecord(form) && passes(search.pass, form)) {
        form = VOSformGetOwner(form);
        if (!form || matches(form, search))
            return form;
    }
    return {};
}

VosEntity scanBelow(VosEntity root, Key key, Leading values, Place& place)
{
    const VosEntity found =
        searchOnwards(root, place.form ? place : Place{root}, {.keys = {&key, 1}, .values = values});
    place = found ? Place{found} : Place{root, noPosition};
    return found;
}

std::optional<Place> findReferrer(VosEntity value, std::span<const Key> keys, ReferrerCursor& cursor)
{
    for (; cursor.key < (keys.empty() ? std::ssize(space().keys) : std::ssize(keys)); ++cursor.key, cursor.slot = 0) {
        const Key key = keys.empty() ? static_cast<Key>(cursor.key) : keys[cursor.key];
        for (; cursor.slot < slotCount(key); ++cursor.slot, cursor.position = 0) {
            const VosEntity form = formHandle(key, cursor.slot);
            const FormRecord* record = livingRecord(form);
            while (record && cursor.position < std::ssize(record->entities))
                if (record->entities[cursor.position++] == value)
                    return Place{form, cursor.position - 1};
        }
    }
    return {};
}

} // namespace torvane::vos

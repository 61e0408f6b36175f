// Single forms: their slots, owners and lists of entities.
#include "forms/vos/space.hpp"

namespace torvane::vos {
namespace {

Position countOf(const FormRecord& record)
{
    return static_cast<Position>(record.entities.size());
}

bool isGoodOwner(VosEntity owner, std::string_view routine)
{
    return !owner || livingRecord(owner) || badArgument(routine, StoreError::badForm);
}

/// The record of a form that has an entity at the position.
FormRecord* recordHolding(VosEntity form, Position position, std::string_view routine)
{
    FormRecord* record = formRecord(form);
    if (!record || (position >= 0 && position < countOf(*record)))
        return record;
    badArgument(routine, StoreError::badPosition);
    return nullptr;
}

} // namespace

FormRecord* livingRecord(VosEntity form)
{
    auto& keys = space().keys;
    const auto key = static_cast<std::size_t>(keyOf(form));
    if (!isForm(form) || key >= keys.size() || slotOf(form) >= std::ssize(keys[key].forms))
        return nullptr;
    FormRecord& record = keys[key].forms[slotOf(form)];
    return record.free ? nullptr : &record;
}

FormRecord* formRecord(VosEntity form)
{
    FormRecord* record = livingRecord(form);
    if (!record)
        badArgument("formptr", StoreError::badForm);
    return record;
}

bool isSlotFree(VosEntity form)
{
    return !livingRecord(form);
}

bool hasRoomFor(VosEntity form, std::size_t more)
{
    const FormRecord* record = livingRecord(form);
    return record && more <= static_cast<std::size_t>(maxEntities) - record->entities.size();
}

VosEntity VOSformCreate(VosEntity owner, Key key)
{
    if (!isGoodOwner(owner, "VOSformCreate"))
        return {};
    if (static_cast<std::size_t>(key) >= space().keys.size()) {
        badArgument("VOSformCreate", StoreError::badKey);
        return {};
    }
    KeyRecord& table = space().keys[static_cast<std::size_t>(key)];
    int slot = table.firstFree;
    if (table.reuse && slot != noSlot) {
        table.firstFree = table.forms[slot].nextFree;
        table.forms[slot] = {.owner = owner};
    } else if (table.forms.size() < maxSlots) {
        slot = static_cast<int>(table.forms.size());
        table.forms.push_back({.owner = owner});
    } else {
        storeFailure("VOSformCreate", StoreError::tooManyForms);
        return {};
    }
    return formHandle(key, slot);
}

VosEntity VOSformCreate(VosEntity owner, std::string_view keyword)
{
    const Key key = VOSkeyCreate(keyword);
    return key == Key::none ? VosEntity{} : VOSformCreate(owner, key);
}

VosEntity VOSformAddForm(VosEntity owner, Position position, Key key)
{
    const VosEntity form = VOSformCreate(owner, key);
    if (!form || !owner || addEntity(owner, position, form))
        return form;
    VOSformKill(form);
    return {};
}

bool VOSformAddEntities(VosEntity form, Position position, std::span<const VosEntity> entities)
{
    if (entities.empty())
        return true;
    FormRecord* record = formRecord(form);
    if (!record)
        return false;
    if (position == atEnd)
        position = countOf(*record);
    if (position < 0 || position > countOf(*record))
        return badArgument("VOSformAddEntities", StoreError::badPosition);
    if (!hasRoomFor(form, entities.size()))
        return storeFailure("VOSformAddEntities", StoreError::tooManyEntities);

    auto& list = record->entities;
    const std::less<const VosEntity*> before;
    if (!before(entities.data(), list.data()) && before(entities.data(), list.data() + list.size()))
        return VOSformAddEntities(form, position, std::vector(entities.begin(), entities.end()));

    if (position == 0 || position < countOf(*record))
        listChanges(form, *record, position);
    list.insert(list.begin() + position, entities.begin(), entities.end());
    record->holdsForms = record->holdsForms || std::ranges::any_of(entities, isForm);
    return true;
}

VosEntity addEntity(VosEntity form, Position position, VosEntity entity)
{
    return entity && VOSformAddEntities(form, position, {&entity, 1}) ? entity : VosEntity{};
}

bool VOSformDeleteEntities(VosEntity form, Position position, int count)
{
    FormRecord* record = formRecord(form);
    if (!record)
        return false;
    if (position == atEnd)
        position = countOf(*record) - 1;
    if (position < 0 || count < 1 || count > countOf(*record) - position)
        return badArgument("VOSformDeleteEntities", StoreError::badPosition);
    listChanges(form, *record, position);
    const auto first = record->entities.begin() + position;
    record->entities.erase(first, first + count);
    if (record->entities.empty())
        record->holdsForms = false;
    return true;
}

bool VOSformClear(VosEntity form)
{
    const FormRecord* record = formRecord(form);
    return record && (record->entities.empty() || VOSformDeleteEntities(form, 0, countOf(*record)));
}

bool VOSformSetEntity(VosEntity form, Position position, VosEntity entity)
{
    FormRecord* record = recordHolding(form, position, "VOSformSetEntity");
    if (!record)
        return false;
    listChanges(form, *record, position);
    record->entities[position] = entity;
    return true;
}

std::span<const VosEntity> VOSformGetPtrEntities(VosEntity form)
{
    const FormRecord* record = isForm(form) ? formRecord(form) : nullptr;
    return record ? record->entities : std::span<const VosEntity>{};
}

int VOSformEntityCount(VosEntity form)
{
    const FormRecord* record = formRecord(form);
    return record ? countOf(*record) : 0;
}

VosEntity VOSformGetEntity(VosEntity form, Position position)
{
    const FormRecord* record = formRecord(form);
    if (!record)
        return {};
    if (position == atEnd)
        position = countOf(*record) - 1;
    return position >= 0 && position < countOf(*record) ? record->entities[position] : VosEntity{};
}

int copyEntitiesOut(VosEntity form, Position first, std::span<VosEntity> into)
{
    const FormRecord* record = formRecord(form);
    if (!record || first < 0 || first >= countOf(*record))
        return 0;
    const int count = std::min(countOf(*record) - first, static_cast<int>(into.size()));
    std::copy_n(record->entities.begin() + first, count, into.begin());
    return count;
}

Position VOSentityGetPosition(VosEntity form, VosEntity entity)
{
    const auto entities = VOSformGetPtrEntities(form);
    const auto found = std::ranges::find(entities, entity);
    return found == entities.end() ? noPosition : static_cast<Position>(found - entities.begin());
}

bool VOSformCmpEntity(VosEntity form, Position position, std::span<const VosEntity> values)
{
    const FormRecord* record = recordHolding(form, position, "VOSformCmpEntity");
    return record && std::ranges::count(values, record->entities[position]) > 0;
}

bool VOSformCmpKeys(VosEntity form, std::span<const Key> keys)
{
    return std::ranges::count(keys, keyOf(form)) > 0;
}

std::string_view VOSformGetPtrKeyword(VosEntity form)
{
    return VOSkeyGetPtrValue(keyOf(form));
}

VosEntity VOSformGetOwner(VosEntity form)
{
    const FormRecord* record = formRecord(form);
    return record ? record->owner : VosEntity{};
}

bool VOSformSetOwner(VosEntity form, VosEntity owner)
{
    FormRecord* record = formRecord(form);
    if (!record || !isGoodOwner(owner, "VOSformSetOwner"))
        return false;
    record->owner = owner;
    return true;
}

} // namespace torvane::vos

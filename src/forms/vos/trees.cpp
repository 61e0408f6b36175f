// Whole trees: destroying, copying and changing the key.
#include "forms/vos/space.hpp"

namespace torvane::vos {
namespace {

/// Frees the slot and gives what it held.
FormRecord release(VosEntity form, FormRecord& record)
{
    // The index is stored under the handle, so it has to go before the slot can serve another
    // form.
    if (record.indexed)
        space().nameIndexes.erase(form.handle);
    KeyRecord& table = space().keys[static_cast<std::size_t>(keyOf(form))];
    // The slot becomes the head of the key's free list: the old head moves into nextFree and this
    // slot takes its place. The outer exchange hands the old content to the caller.
    return std::exchange(record, {.nextFree = std::exchange(table.firstFree, slotOf(form)), .free = true});
}

void destroy(VosEntity form, bool recursive)
{
    FormRecord* record = livingRecord(form);
    if (!record)
        return;
    // Taking the list first keeps a form that wrongly holds itself from being walked for ever.
    const std::vector<VosEntity> entities = std::exchange(record->entities, {});
    // A list that never held a form needs no walk.
    if (recursive && record->holdsForms)
        for (const VosEntity entity : entities)
            destroy(entity, true);
    // The property form goes with its form even when the sub-forms are to stay.
    destroy(std::exchange(record->properties, {}), true);
    // The walk may already have come back to this form and freed it. A second release would put
    // the slot on the free list twice.
    if (!record->free)
        release(form, *record);
}

/// Adds entities to a target, with copies in place of the forms among them.
bool addCopies(std::vector<VosEntity> entities, VosEntity target, Position position)
{
    // Counts the entries dealt with so far. Undoing is limited to them, because the entries behind
    // still name the originals, which must survive.
    std::size_t done = 0;
    Finally undo{[&] {
        for (const VosEntity copy : std::span{entities}.first(done))
            destroy(copy, true);
    }};
    for (; done < entities.size(); ++done) {
        VosEntity& entity = entities[done];
        // Each sub-form is copied under its own key with the target as owner; values stay as they
        // are. The list is a copy, so the source form's own list is not changed.
        if (isForm(entity) && !(entity = VOSformCopy(entity, target, keyOf(entity))))
            return false;
    }
    // The target's list is touched only when all copies exist, and all go in with one call.
    if (!VOSformAddEntities(target, position, entities))
        return false;
    undo.dismiss();
    return true;
}

} // namespace

bool VOSformKill(VosEntity form, bool recursive, bool detach)
{
    const FormRecord* record = formRecord(form);
    if (!record)
        return false;
    // Detaching has to come first, since destroying the form gives up the record that names its
    // owner.
    if (detach && livingRecord(record->owner))
        if (const Position position = VOSentityGetPosition(record->owner, form); position != noPosition)
            VOSformDeleteEntities(record->owner, position, 1);
    destroy(form, recursive);
    return true;
}

VosEntity VOSformCopy(VosEntity form, VosEntity owner, Key key)
{
    const VosEntity copy = formRecord(form) ? VOSformCreate(owner, key) : VosEntity{};
    if (!copy)
        return {};
    // Until it is dismissed, any failure destroys the unfinished copy together with all it already
    // holds.
    Finally undo{[&] { destroy(copy, true); }};
    // The source record is fetched again after the creation, so no pointer to it is held across a
    // call that adds a form. An empty property list is not copied.
    if (const VosEntity properties = livingRecord(form)->properties; !VOSformGetPtrEntities(properties).empty()) {
        const VosEntity copied = VOSformCopy(properties, copy, keyOf(properties));
        if (!copied)
            return {};
        // Attached at once, so that a later failure destroys the copied properties along with the
        // copy.
        livingRecord(copy)->properties = copied;
    }
    if (!addCopies(livingRecord(form)->entities, copy, atEnd))
        return {};
    undo.dismiss();
    return copy;
}

bool VOSformCopyEntities(VosEntity form, Position position, int count, VosEntity target, Position targetPosition)
{
    const FormRecord* record = formRecord(form);
    if (!record)
        return false;
    const auto& list = record->entities;
    // Here atEnd means the last entity. In an empty list that gives -1, which the next test
    // refuses.
    if (position == atEnd)
        position = static_cast<Position>(list.size()) - 1;
    // The count is compared with what remains, which avoids a sum that could overflow. In a list
    // of 5, position 3 allows a count of up to 2.
    if (position < 0 || count < 0 || count > std::ssize(list) - position)
        return badArgument("VOSformCopyEntities", StoreError::badPosition);
    return addCopies({list.begin() + position, list.begin() + position + count}, target, targetPosition);
}

VosEntity changeKey(VosEntity form, Key key, bool everywhere)
{
    // Created before the old form is released, so it cannot be given the old slot. Its owner
    // arrives with the record below.
    const VosEntity moved = formRecord(form) ? VOSformCreate({}, key) : VosEntity{};
    if (!moved)
        return {};
    // The whole record moves, with its list, properties and owner, and the old handle no longer
    // names a living form.
    FormRecord& record = *livingRecord(moved) = release(form, *livingRecord(form));
    // release dropped the name index kept under the old handle, and none exists yet under the new
    // one.
    record.indexed = false;

    const auto adopt = [&](VosEntity child) {
        // Only forms that the old one owned get the new owner; those merely listed in it keep
        // theirs.
        if (FormRecord* below = livingRecord(child); below && below->owner == form)
            below->owner = moved;
    };
    std::ranges::for_each(record.entities, adopt);
    adopt(record.properties);

    // The new form takes the old one's position in its owner's list, so the order there is
    // unchanged.
    if (const Position position = VOSentityGetPosition(record.owner, form); position != noPosition)
        VOSformSetEntity(record.owner, position, moved);
    // The cursor carries the search on from one place to the next until no list refers to the old
    // handle.
    if (everywhere)
        for (ReferrerCursor cursor; const auto place = findReferrer(form, {}, cursor);)
            VOSformSetEntity(place->form, place->position, moved);
    return moved;
}

} // namespace torvane::vos

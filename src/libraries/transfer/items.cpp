// Copies the items that are one record each, their attributes, and groups.
#include "job.hpp"

#include "geometry/mavrel/mavrel.hpp"

namespace torvane::transfer {
namespace {

// The attribute names must already have their counterparts in the tables, since `translateName`
// looks them up there.
bool copyAttributes(const Job& job, ItemClass itemClass, Handle original, Handle copy)
{
    for (const ItemClass nameId : each(nextExtraAttrib, itemClass, original)) {
        Text attribute;
        if (!getExtraAttrib(itemClass, original, nameId, attribute))
            return false;
        // The scope ends with each pass, so the next attribute is again read from the source.
        const DesignScope inTarget{job.target};
        translateRecord(job, attribute);
        if (!addExtraAttrib(itemClass, copy, translateName(job.tables, nameId), attribute))
            return false;
    }
    return true;
}

void selectCopy(const Job& job, ItemClass itemClass, Handle copy)
{
    const DesignScope inTarget{job.target};
    setItemSelection(refTo(itemClass, copy), false);
}

// `skipped` passes on to the next record without finishing this one, while `failed` ends the
// copying of the whole class.
enum class Outcome { added, skipped, failed };

Outcome outcomeOf(bool added)
{
    return added ? Outcome::added : Outcome::failed;
}

/// `add` gets each record translated, with the target current.
template <class Record>
bool copyClass(Job& job, ItemClass itemClass, std::type_identity_t<Callback<Outcome(Record&)>> add)
{
    Record record;
    for (const Handle original : itemsToCopy(job, itemClass)) {
        if (!getItem(itemClass, original, record))
            return false;
        // The lambda bounds the time in the target. `finishItem` must run with the source current
        // again, because it reads the attributes of the original.
        const Outcome outcome = [&] {
            const DesignScope inTarget{job.target};
            translateRecord(job, record);
            return add(record);
        }();
        // By now `record.handle` is taken to be the handle of the copy, so an `add` callback has
        // to leave it there when it answers `added`.
        if (outcome == Outcome::failed ||
            (outcome == Outcome::added && !finishItem(job, itemClass, original, record.handle)))
            return false;
    }
    return true;
}

template <class Record>
bool copyClass(Job& job, ItemClass itemClass)
{
    return copyClass<Record>(job, itemClass, [&](Record& record) { return outcomeOf(addItem(itemClass, record)); });
}

bool copyAreas(Job& job)
{
    return copyClass<Shape>(job, ItemClass::Area, [&](Shape& shape) {
        // A Shape carries neither the name nor the type of its area. Both are read from the source
        // while `shape.handle` is still the original's, that is, before the area is added.
        auto [name, type] = [&] {
            const DesignScope inSource{job.source};
            return std::pair{getAreaName(shape.handle), getAreaType(shape.handle)};
        }();
        // Raises the name until no area of the target has it. An unnamed area skips the loop.
        while (!name.empty() && findAreaItem(name) != none)
            incNameString(name, NameLimit::area);
        return outcomeOf(addAreaItem(shape, type, name));
    });
}

bool copyBoard(Job& job)
{
    return copyClass<Shape>(job, ItemClass::Board, [&](Shape& shape) {
        if (addBoardItem(shape))
            return Outcome::added;
        // A refused board is noted in `leftOut` and the transfer goes on; a different error ends
        // it.
        if (getLastError() != DatabaseError::BoardRefused)
            return Outcome::failed;
        job.leftOut.insert(ItemClass::Board);
        return Outcome::skipped;
    });
}

/// Notes the old and new index of each pin, which is what details refer to.
bool copyPins(Job& job, std::map<int, int>& indexes)
{
    return copyClass<Pin>(job, ItemClass::Pin, [&](Pin& pin) {
        pin.fixed = false;
        // Kept from before the pin is added, because details of the source refer to their pin by
        // this index.
        const int index = pin.index;
        // A numbered pin takes the next free number of the target. A number of zero or less is
        // kept, and such a pin gets no entry in `indexes`.
        if (pin.number > 0)
            pin.number = findNextFreePinNumber();
        if (addPinItem(pin)) {
            // The new index is one below the new number: a pin with index 4 that gets number 7 is
            // entered as 4 to 6.
            if (pin.number > 0)
                indexes.emplace(index, pin.number - 1);
            return Outcome::added;
        }
        return Outcome::failed;
    });
}

bool copyDetails(Job& job, const std::map<int, int>& pinIndexes)
{
    return copyClass<Shape>(job, ItemClass::SymbolDetail, [&](Shape& detail) {
        detail.fixed = false;
        // A detail whose pin has no entry in the map is tied to none.
        detail.pin = pinIndexes.contains(detail.pin) ? pinIndexes.at(detail.pin) : none;
        return outcomeOf(addSymDetailItem(detail));
    });
}

bool copyOrigins(Job& job)
{
    return copyClass<Origin>(job, ItemClass::Origin, [&](Origin& origin) {
        // `nameId` is already the target's here, so this finds an origin that the target has under
        // the same name, and leaves it as it is.
        if (isItemDefined(ItemClass::Origin, static_cast<Handle>(origin.nameId)))
            return Outcome::skipped;
        return outcomeOf(addSymOriginItem(origin));
    });
}

/// A group is made only when one of its members was copied.
bool copyGroup(Job& job, Handle group)
{
    // A group nested in another may have been copied along with it, and is not copied twice.
    if (translateHandle(job.tables, ItemClass::Group, group) != none)
        return true;
    const bool fixed = isGroupFixed(group);
    Handle copy = none;
    const bool copied = enumGroup(group, [&](const ItemRef& member) {
        // An inner group is copied first, so that the lookup below finds its counterpart. An inner
        // group of which nothing was copied has none, and is passed over like other members
        // without a copy.
        if (member.itemClass == ItemClass::Group && !copyGroup(job, member.handle))
            return false;
        const Handle counterpart = translateHandle(job.tables, member.itemClass, member.handle);
        if (counterpart == none)
            return true;
        const DesignScope inTarget{job.target};
        if (copy == none)
            copy = addGroup(fixed);
        return addGroupMember(copy, member.itemClass, counterpart);
    });
    if (copied && copy != none) {
        recordTranslation(job.tables, ItemClass::Group, group, copy);
        selectCopy(job, ItemClass::Group, copy);
    }
    return copied;
}

} // namespace

std::vector<Handle> itemsToCopy(const Job& job, ItemClass itemClass)
{
    // The handles are gathered before the first copy is made, so the walk over the source does not
    // overlap with the adding.
    std::vector<Handle> items;
    if (job.all)
        for (const Handle item : each(nextItem, itemClass))
            items.push_back(item);
    else if (const auto marked = job.marks.items.find(itemClass); marked != job.marks.items.end())
        items.assign(marked->second.begin(), marked->second.end());
    return items;
}

bool finishItem(Job& job, ItemClass itemClass, Handle original, Handle copy)
{
    if (!copyAttributes(job, itemClass, original, copy))
        return false;
    recordTranslation(job.tables, itemClass, original, copy);
    // The comparison adds 1 or 0: texts of both classes are copied but not counted.
    job.itemsAdded += itemClass != ItemClass::Text && itemClass != ItemClass::SymbolText;
    selectCopy(job, itemClass, copy);
    return true;
}

bool transferFreeItems(Job& job)
{
    return copyAreas(job) && copyBoard(job) && copyClass<Shape>(job, ItemClass::Figure) &&
           copyClass<Shape>(job, ItemClass::Copper) && copyClass<Junction>(job, ItemClass::Junction) &&
           copyClass<Via>(job, ItemClass::Via) && copyClass<Text>(job, ItemClass::Text);
}

bool transferLooseItems(Job& job)
{
    // Filled by `copyPins` and read by `copyDetails`, so the pins have to come first.
    std::map<int, int> pinIndexes;
    return copyClass<Shape>(job, ItemClass::SymbolOutline) && copyPins(job, pinIndexes) &&
           copyDetails(job, pinIndexes) && copyClass<Text>(job, ItemClass::SymbolText) && copyOrigins(job);
}

bool transferGroups(Job& job)
{
    // Groups come after the items, since their members are found through the recorded
    // translations. In a partial transfer the selection in the source decides here, not the marks.
    for (const Handle group : each(nextGroupItem))
        if ((job.all || isItemSelected(refTo(ItemClass::Group, group))) && !copyGroup(job, group))
            return false;
    return true;
}

} // namespace torvane::transfer

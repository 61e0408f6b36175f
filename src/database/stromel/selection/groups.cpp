// Groups of items, which nest.

#include "database/stromel/store/store.hpp"

namespace torvane::inline stromel {

using namespace store;

namespace {

// Maintains nested groups through two links that must agree: an item holds the handle of its one
// group, and a group holds the set of its direct members. `moveToGroup` is where both links are
// changed together. Nets, parts, symbol definitions and owned terminals are refused as members,
// and `isWithin` keeps the nesting free of loops.
bool canBeGrouped(const Item& item)
{
    return item.form != Form::Net && item.form != Form::Part && item.form != Form::Symdef &&
           terminalOwnerClass(item.itemClass) == ItemClass::None;
}

bool isWithin(const Item& inner, const Item& outer)
{
    // The climb starts at the item itself, so an item counts as within itself. With G2 in G1,
    // adding G1 to G2 is thus refused, and so is adding G1 to G1.
    const Item* item = &inner;
    while (item && item != &outer)
        item = peek(ItemClass::Group, item->group);
    return item != nullptr;
}

/// Takes the item out of its group, which goes if that leaves it empty, and into another or none.
void moveToGroup(Item& item, StoredGroup* group)
{
    auto* earlier = peek<StoredGroup>(ItemClass::Group, item.group);
    if (earlier)
        earlier->members.erase(&item);
    item.group = group ? group->handle : none;
    if (group)
        group->members.insert(&item);
    // Tested after the insertion, so that a sole member moved into the group it is already in does
    // not cost that group its life.
    if (earlier && earlier->members.empty())
        discard(*earlier);
}

} // namespace

Item& store::outermostGroup(Item& item)
{
    Item* outermost = &item;
    while (Item* group = peek(ItemClass::Group, outermost->group))
        outermost = group;
    return *outermost;
}

void store::leaveGroup(Item& item)
{
    moveToGroup(item, nullptr);
}

Handle groupSelection()
{
    // A set, because two selected members of one group both lead to the same outermost group,
    // which must be moved once.
    ItemSet members;
    for (Item* item : design().selection.items)
        if (canBeGrouped(*item))
            members.insert(&outermostGroup(*item));
    if (members.empty()) {
        setLastError(DatabaseError::NoSuchItem);
        return none;
    }
    StoredGroup& group = addBlankItem<StoredGroup>(ItemClass::Group);
    for (Item* member : members)
        moveToGroup(*member, &group);
    setItemSelection(refOf(group), true);
    return group.handle;
}

bool ungroupSelection()
{
    bool found = false;
    // The walk leaves out groups inside a selected group, so only the outer one is dissolved and
    // the inner ones survive. It stops at the first deletion that fails.
    enumSelectedType([&](const ItemRef& ref) { return found = delGroupItem(ref.handle); }, ItemClass::Group,
                     EnumFlag::OncePerItem);
    return found || fail(DatabaseError::NoSuchItem);
}

Handle addGroup(bool fixed)
{
    if (!requireDesign())
        return none;
    StoredGroup& group = addBlankItem<StoredGroup>(ItemClass::Group);
    group.fixed = fixed;
    return group.handle;
}

bool delGroupItem(Handle group)
{
    return delItem(ItemClass::Group, group);
}

bool addGroupMember(Handle group, ItemClass itemClass, Handle item)
{
    auto* stored = lookUp<StoredGroup>(ItemClass::Group, group);
    Item* member = lookUp(itemClass, item);
    if (!stored || !member)
        return false;
    if (!canBeGrouped(*member) || isWithin(*stored, *member))
        return fail(DatabaseError::BadClass);
    // A group counts as selected only while all its members are, so an unselected newcomer ends
    // that. The other members stay selected.
    if (!isWhollySelected(*member))
        deselectPieces(*stored, [](const Piece& piece) { return piece == wholeItem; });
    moveToGroup(*member, stored);
    noteChange();
    return true;
}

Handle nextGroupItem(Handle previous)
{
    return nextItem(ItemClass::Group, previous);
}

std::string getGroupName(Handle group)
{
    return ask<StoredGroup>(ItemClass::Group, group, &StoredGroup::name);
}

bool putGroupName(Handle group, std::string_view name)
{
    return changeItem<StoredGroup>(ItemClass::Group, group,
                                   [&](StoredGroup& stored) { rename(stored, stored.name, name); });
}

Handle findGroup(ItemClass itemClass, Handle item)
{
    return ask(
        itemClass, item, [](Item& stored) { return outerItem(stored).group; }, none);
}

bool isGroupGrouped(Handle group)
{
    return isItemGrouped(ItemClass::Group, group);
}

bool dsItemGrouped(ItemRef& ref)
{
    Item* item = peek(ref.itemClass, ref.handle);
    if (!item || outerItem(*item).group == none)
        return false;
    // Only the state is carried over; the sub-item fields fall back to their defaults, as the
    // reference now names a whole group.
    ref = {.state = ref.state, .itemClass = ItemClass::Group, .handle = outermostGroup(outerItem(*item)).handle};
    return true;
}

bool isGroupFixed(Handle group)
{
    return isItemFixed(ItemClass::Group, group);
}

bool setGroupFixed(Handle group, bool on)
{
    return setItemFixed(ItemClass::Group, group, on);
}

} // namespace torvane::inline stromel

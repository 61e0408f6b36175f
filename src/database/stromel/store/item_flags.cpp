// The flags that items of every class have.

#include "database/stromel/store/store.hpp"

namespace torvane::inline stromel {

using namespace store;

namespace {

/// For a flag whose setting is no change to the design.
bool setQuietly(ItemClass itemClass, Handle handle, Callback<void(Item&)> set)
{
    Item* item = lookUp(itemClass, handle);
    if (item)
        set(*item);
    return item != nullptr;
}

} // namespace

bool isItemDefined(ItemClass itemClass, Handle item)
{
    return peek(itemClass, item) != nullptr;
}

bool isItemFixed(ItemClass itemClass, Handle item)
{
    return ask(itemClass, item, &Item::fixed);
}

// Alone among the setters here, this one notes a change to the design, and only when the value
// really differs: fixing an item twice notes one change.
bool setItemFixed(ItemClass itemClass, Handle item, bool on)
{
    return setQuietly(itemClass, item, [&](Item& stored) {
        if (std::exchange(stored.fixed, on) != on)
            noteChange();
    });
}

bool isItemDisplayed(ItemClass itemClass, Handle item)
{
    return ask(itemClass, item, &Item::displayed);
}

bool setItemDisplayed(ItemClass itemClass, Handle item, bool on)
{
    return setQuietly(itemClass, item, [&](Item& stored) { stored.displayed = on; });
}

// The owner goes before the item itself, and the flag lands on whatever outerItem gives for the
// one found. If neither exists, nothing happens.
void sbSetDisplayed(const ItemRecord& record)
{
    Item* item = peek(record.ownerClass, record.owner);
    if (item || (item = peek(record.itemClass, record.handle)))
        outerItem(*item).displayed = true;
}

bool isAnyOfItemSelected(ItemClass itemClass, Handle item)
{
    return ask(itemClass, item, isBodySelected);
}

bool isItemGrouped(ItemClass itemClass, Handle item)
{
    return findGroup(itemClass, item) != none;
}

bool setItemDynamic(ItemClass itemClass, Handle item, bool on)
{
    // The difference of the two flags keeps the total right: off to on adds 1, on to off adds -1,
    // and no change adds 0. findCountFault compares this total with a fresh count.
    return setQuietly(itemClass, item,
                      [&](Item& stored) { design().dynamicCount += on - std::exchange(stored.dynamic, on); });
}

Flags getWorkspaceFlags(ItemClass itemClass, Handle item)
{
    return ask(itemClass, item, [](const Item& stored) {
        // Flags count only if they were put in the shelf's present era; older ones read as 0.
        return stored.workspaceEra == shelfOf(stored).workspaceEra ? stored.workspace : 0;
    });
}

bool putWorkspaceFlags(ItemClass itemClass, Handle item, Flags flags)
{
    return setQuietly(itemClass, item, [&](Item& stored) {
        stored.workspace = flags;
        stored.workspaceEra = shelfOf(stored).workspaceEra;
    });
}

void putNodeWorkspaceFlags(const NodeRef& node, Flags flags)
{
    // For a pin, node.item is the symbol, so the flags would land on the whole symbol; they are
    // dropped instead.
    if (!isSymbolKind(node.kind))
        putWorkspaceFlags(node.kind, node.item, flags);
}

void clearAllWorkspaceFlags(ItemClass itemClass)
{
    // Clears without visiting the items: flags put in era 4 read as 0 once the shelf is in era 5.
    if (Shelf* shelf = findShelf(itemClass))
        ++shelf->workspaceEra;
}

} // namespace torvane::inline stromel

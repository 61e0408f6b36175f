// How an item comes onto its shelf and leaves it, with the links that lead back to it.

#include "database/stromel/store/store.hpp"

namespace torvane::inline stromel::store {

namespace {

// The handle is the number of slots, empty ones included, so one freed by `discard` is not given
// out again. Symbols take the largest count among their shelves, which keeps handles distinct
// across their classes: with 3 slots on one and 7 on another, either gets 7, and on the first
// `shelve` then leaves 3 to 6 empty.
Handle nextFreeHandle(const ShelfKind& kind)
{
    std::size_t used = findShelf(kind.itemClass)->slots.size();
    if (kind.form == Form::Symbol)
        for (const SymbolKind other : symbolKinds)
            used = std::max(used, findShelf(other)->slots.size());
    return static_cast<Handle>(used);
}

void link(StoredSymbol& symbol, bool on)
{
    enrol(symbol, on);
}

void link(StoredNode& node, bool on)
{
    // `outerItem` gives a junction or dangler itself, which is no shape, so nothing is linked for
    // it.
    if (auto* owner = as<StoredShape>(&outerItem(node))) {
        if (on)
            owner->terminals.insert(owner->terminals.end(), node.handle);
        else
            owner->terminals.erase(node.handle);
        pruneSelection(*owner);
    }
}

void link(StoredConnection& connection, bool on)
{
    for (const NodeRef& node : {connection.record.start, connection.record.end})
        (on ? hook : unhook)(node, connection.handle);
    if (on) {
        // The net must be shelved by now. Removal below goes by `members`, so it still works when
        // a merge or split has left the record's net out of date.
        connection.members = peek<StoredNet>(ItemClass::Net, connection.record.net)->members.get();
        connection.members->connections.insert(connection.members->connections.end(), connection.handle);
    } else {
        connection.members->connections.erase(connection.handle);
    }
}

template <class T>
void link(T& item, bool on)
{
    if constexpr (requires { item.name; }) {
        NameIndex& names = shelfOf(item).names;
        on ? names.insert(item.name, item.handle) : names.erase(item.name, item.handle);
    }
    if constexpr (std::is_same_v<T, StoredNet>) {
        item.members->net = item.handle;
        // Subtracts 1 when a highlighted net goes, and 0 otherwise.
        design().highlightedNetCount -= !on && item.highlighted;
    }
}

} // namespace

std::unique_ptr<Item> makeItem(ItemClass itemClass)
{
    const ShelfKind& kind = shelfKinds[shelfNumber(itemClass)];
    auto item = withForm(kind.form, []<class T>(T*) -> std::unique_ptr<Item> { return std::make_unique<T>(); });
    item->itemClass = kind.itemClass;
    item->form = kind.form;
    // Nothing reserves the handle: shelve this item before making another of its class.
    item->handle = nextFreeHandle(kind);
    return item;
}

Item& shelve(std::unique_ptr<Item> made)
{
    Item& item = *made;
    Shelf& shelf = shelfOf(item);
    if (std::ssize(shelf.slots) <= item.handle)
        shelf.slots.resize(item.handle + 1);
    shelf.slots[item.handle] = std::move(made);
    shelf.live.insert(item.handle);
    // Links come after the slot is filled, so that a lookup by handle already finds the item.
    withItem(item, [](auto& stored) { link(stored, true); });
    notePlaceChange(item);
    return item;
}

void discard(Item& item)
{
    deselectItem(item);
    leaveGroup(item);
    design().dynamicCount -= item.dynamic;
    notePlaceChange(item);
    // Unlinking needs the item whole and still on its shelf. After the reset below, `item` refers
    // to nothing.
    withItem(item, [](auto& stored) { link(stored, false); });
    Shelf& shelf = shelfOf(item);
    shelf.live.erase(item.handle);
    shelf.slots[item.handle].reset();
    noteChange();
}

void noteItemChange(Item& item)
{
    item.displayed = true;
    notePlaceChange(item);
    noteChange();
}

void rename(const Item& item, std::string& name, std::string_view newName)
{
    NameIndex& names = shelfOf(item).names;
    // The entry is found by the old name, so it must go before the string is overwritten.
    names.erase(name, item.handle);
    name = newName;
    names.insert(name, item.handle);
    noteChange();
}

bool checkNameLength(std::string_view name, int limit)
{
    return std::ssize(name) <= limit || fail(DatabaseError::BadName);
}

} // namespace torvane::inline stromel::store

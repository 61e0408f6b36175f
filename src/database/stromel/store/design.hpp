// An open design, and the shelves on which it keeps its items by class.
#pragma once

#include "database/stromel/store/stored_items.hpp"
#include "database/stromel/tables/tables.hpp"
#include "geometry/geometry/spatial_index.hpp"

#include <functional>

namespace torvane::inline stromel::store {

struct ShelfKind {
    ItemClass itemClass;
    Form form;
    ItemClass shapeClass = ItemClass::None;    ///< Of the record, for an item that is read as its shape.
    ItemClass terminalClass = ItemClass::None; ///< Of the terminals that it can own.
};

/// An item refers only to those of earlier shelves, but for its group; so they are read in this order.
inline constexpr ShelfKind shelfKinds[] = {
    {ItemClass::Group, Form::Group},
    {ItemClass::Net, Form::Net},
    {ItemClass::Part, Form::Part},
    {ItemClass::Symdef, Form::Symdef},
    {ItemClass::Component, Form::Symbol},
    {ItemClass::SignalConnector, Form::Symbol},
    {ItemClass::TestPoint, Form::Symbol},
    {ItemClass::DocSymbol, Form::Symbol},
    {ItemClass::OffPageConnector, Form::Symbol},
    {ItemClass::Board, Form::Shape},
    {ItemClass::Figure, Form::Shape},
    {ItemClass::SymbolOutline, Form::Shape},
    {ItemClass::SymbolDetail, Form::Shape},
    {ItemClass::Area, Form::Shape, ItemClass::AreaShape},
    {ItemClass::Copper, Form::Shape, ItemClass::CopperShape, ItemClass::CopperTerminal},
    {ItemClass::Block, Form::Shape, ItemClass::BlockShape, ItemClass::BlockTerminal},
    {ItemClass::Bus, Form::Shape, ItemClass::BusShape, ItemClass::BusTerminal},
    {ItemClass::Text, Form::Text},
    {ItemClass::SymbolText, Form::Text},
    {ItemClass::Pin, Form::Pin},
    {ItemClass::Origin, Form::Origin},
    {ItemClass::ErrorMarker, Form::Marker},
    {ItemClass::CopperTerminal, Form::Node},
    {ItemClass::BlockTerminal, Form::Node},
    {ItemClass::BusTerminal, Form::Node},
    {ItemClass::Junction, Form::Node},
    {ItemClass::Dangler, Form::Node},
    {ItemClass::Via, Form::Via},
    {ItemClass::Connection, Form::Connection},
};

/// Which of `shelfKinds` holds a class, or none.
inline int shelfNumber(ItemClass itemClass)
{
    static constexpr auto numbers = [] {
        std::array<signed char, static_cast<int>(ItemClass::OffPageConnector) + 1> byClass{};
        byClass.fill(none);
        for (signed char number = 0; const ShelfKind& kind : shelfKinds) {
            byClass[static_cast<int>(kind.itemClass)] = number;
            if (kind.shapeClass != ItemClass::None)
                byClass[static_cast<int>(kind.shapeClass)] = number;
            ++number;
        }
        byClass[static_cast<int>(ItemClass::Route)] = byClass[static_cast<int>(ItemClass::Connection)];
        return byClass;
    }();
    const auto index =
        static_cast<std::size_t>(itemClass == ItemClass::SymbolCopper ? ItemClass::SymbolDetail : itemClass);
    return index < numbers.size() ? numbers[index] : none;
}

inline const ShelfKind& shelfKindOf(const Item& item)
{
    return shelfKinds[shelfNumber(item.itemClass)];
}

/// Copper, Block or Bus for the class of a terminal; else `None`.
constexpr ItemClass terminalOwnerClass(ItemClass terminalClass)
{
    switch (terminalClass) {
    case ItemClass::CopperTerminal: return ItemClass::Copper;
    case ItemClass::BlockTerminal: return ItemClass::Block;
    case ItemClass::BusTerminal: return ItemClass::Bus;
    default: return ItemClass::None;
    }
}

struct Shelf {
    std::vector<std::unique_ptr<Item>> slots; ///< By handle; it never shrinks, so no handle is given twice.
    HandleBits live;
    NameIndex names;
    unsigned workspaceEra = 0;
    std::optional<SpatialIndex> index;      ///< Made by the first search, and dropped when much has changed.
    std::vector<SpatialIndex::Entry> moved; ///< What changed since the last search, with where the index has it.
};

struct Selection {
    ItemSet items;
    std::map<ItemClass, int> itemsByClass; ///< Neither count includes groups.
    std::map<ItemClass, int> piecesBySubItem;
    int groupCount = 0;
};

/// What a file holds beside the tables and the items.
struct DesignSettings {
    std::string title;
    DsRect area{0, 0, 1000_mm, 1000_mm};
    DsPoint origin;
    DsPoint reference;
    Length routerGrid = 0;
    Length routerViaGrid = 0;
    std::string symbolReference;
    std::string symbolAlternate;
    std::uint32_t lastNetNumber = 0;
};

struct Design {
    explicit Design(DesignType designType) : type(designType), tables(makeTables(designType)) {}

    DesignType type;
    Tables tables;
    DesignSettings settings;
    std::array<Shelf, std::size(shelfKinds)> shelves;
    std::string fileName;
    DesignStatus status;
    Selection selection;
    int dynamicCount = 0;
    int highlightedNetCount = 0;
    unsigned boundsEra = 1;
    std::uint64_t lastVisit = 0;
};

/// The current design; an empty stand-in of type `NoDesign` while there is none.
Design& design();
/// Fails with `NoDesign` while none is current.
bool requireDesign();
/// Gives the current design other content, and hands back the old.
std::unique_ptr<Design> exchangeDesign(std::unique_ptr<Design> content);
bool areSettingsValid(const DesignSettings& settings);

inline Shelf* findShelf(ItemClass itemClass)
{
    const int number = shelfNumber(itemClass);
    return number == none ? nullptr : &design().shelves[number];
}

inline Shelf& shelfOf(const Item& item)
{
    return *findShelf(item.itemClass);
}

/// The item, or null when there is none or it is no `T`.
template <class T = Item>
T* peek(ItemClass itemClass, Handle handle)
{
    const Shelf* shelf = findShelf(itemClass);
    Item* item = shelf && static_cast<std::size_t>(handle) < shelf->slots.size() ? shelf->slots[handle].get() : nullptr;
    if constexpr (std::is_same_v<T, Item>)
        return item;
    else
        return as<T>(item);
}

/// The same, but a miss sets the last error.
template <class T = Item>
T* lookUp(ItemClass itemClass, Handle handle)
{
    T* item = peek<T>(itemClass, handle);
    if (!item)
        setLastError(findShelf(itemClass) && !peek(itemClass, handle) ? DatabaseError::NoSuchItem
                                                                      : DatabaseError::BadClass);
    return item;
}

/// What a routine, or a member, gives of an item; `otherwise` when there is no such item.
template <class T = Item, class Read, class Result = std::decay_t<std::invoke_result_t<Read, T&>>>
Result ask(ItemClass itemClass, Handle handle, Read read, std::type_identity_t<Result> otherwise = {})
{
    T* item = lookUp<T>(itemClass, handle);
    return item ? std::invoke(read, *item) : otherwise;
}

/// Visits the items of one shelf in handle order. The visitor may delete.
template <class T = Item, class Visit>
void forEachItem(const Shelf& shelf, Visit visit)
{
    for (Handle handle = shelf.live.after(none); handle != none; handle = shelf.live.after(handle))
        visit(static_cast<T&>(*shelf.slots[handle]));
}

template <class Visit>
void forEveryItem(Visit visit)
{
    for (const Shelf& shelf : design().shelves)
        forEachItem(shelf, visit);
}

/// The next item of a class that passes a test.
template <class T, class Test>
Handle nextItemWhere(ItemClass itemClass, Handle previous, Test test)
{
    const Shelf& shelf = *findShelf(itemClass);
    do
        previous = shelf.live.after(previous);
    while (previous != none && !test(static_cast<const T&>(*shelf.slots[previous])));
    return previous;
}

} // namespace torvane::inline stromel::store

// The general item calls under each class's own name: `getViaItem(via, record)`, `setTextFixed(text, true)`.
#pragma once

#include "database/stromel/items.hpp"

namespace torvane::inline stromel {

/// The calls of items.hpp for one class.
template <ItemClass itemClass, class Record>
struct ItemCalls {
    // The class is fixed at compile time, but the argument is a plain `Handle`, so the compiler
    // cannot tell a via's handle from a pin's. The caller must keep handles with the calls of
    // their own class.
    static Handle next(Handle previous) { return nextItem(itemClass, previous); }
    // The struct's second parameter decides which `getItem` is called. That template is declared
    // in items.hpp without a body, so a new record type here also needs `getItem` instantiated for
    // it elsewhere, or the program will not link.
    static bool get(Handle item, Record& record) { return getItem(itemClass, item, record); }
    // Takes a mutable record because the new handle is written into it, so a temporary or const
    // record does not compile. Afterwards the same record can go to `put`, as it now names the
    // stored item.
    static bool add(Record& record) { return addItem(itemClass, record); }
    // Takes no separate handle: the one inside the record decides which item is replaced. A record
    // got from an item and put back overwrites that item, so making a copy takes `add` instead.
    static bool put(const Record& record) { return putItem(itemClass, record); }
    // May end more than the item named, so handles of its attributes, terminals and connections
    // that the caller still holds can go stale too. A stale handle cannot come to mean a newer
    // item, since handles are not reused.
    static bool del(Handle item) { return delItem(itemClass, item); }
    static DsRect bounds(Handle item) { return getItemBounds(itemClass, item); }
    static bool isFixed(Handle item) { return isItemFixed(itemClass, item); }
    // Files keep this flag as `ItemRecord::fixed`, so it outlasts the session, unlike the
    // displayed flag.
    static bool setFixed(Handle item, bool on) { return setItemFixed(itemClass, item, on); }
    static bool isDisplayed(Handle item) { return isItemDisplayed(itemClass, item); }
    // Hide an item after the last put, not before. `setDisplayed(item, false)` followed by `put`
    // leaves the item displayed, because the put sets the flag again. Hiding does not outlast a
    // save and load for the same reason.
    static bool setDisplayed(Handle item, bool on) { return setItemDisplayed(itemClass, item, on); }
    // Asks about any part of the item, so a true result does not mean that the whole item is
    // selected.
    static bool isSelected(Handle item) { return isAnyOfItemSelected(itemClass, item); }
    static bool isGrouped(Handle item) { return isItemGrouped(itemClass, item); }
    // The member exists for each class the template is used with, but a class is given a name for
    // it below only if items.hpp lists it among those that have a workspace word.
    static Flags getFlags(Handle item) { return getWorkspaceFlags(itemClass, item); }
    static bool putFlags(Handle item, Flags flags) { return putWorkspaceFlags(itemClass, item, flags); }
};

using BoardCalls = ItemCalls<ItemClass::Board, Shape>;
// These names are constants that hold function pointers, not functions. Argument-dependent lookup
// does not find them, so code outside the namespace must qualify them, and they can be neither
// overloaded nor given default arguments. `inline` lets the source files that include this header
// share one definition of each.
inline constexpr auto nextBoardItem = BoardCalls::next;
inline constexpr auto getBoardItem = BoardCalls::get;
inline constexpr auto addBoardItem = BoardCalls::add;
inline constexpr auto putBoardItem = BoardCalls::put;
inline constexpr auto delBoardItem = BoardCalls::del;
inline constexpr auto getBoardBounds = BoardCalls::bounds;
inline constexpr auto isBoardFixed = BoardCalls::isFixed;
inline constexpr auto setBoardFixed = BoardCalls::setFixed;
inline constexpr auto isBoardDisplayed = BoardCalls::isDisplayed;
inline constexpr auto setBoardDisplayed = BoardCalls::setDisplayed;
inline constexpr auto isBoardSelected = BoardCalls::isSelected;
inline constexpr auto isBoardGrouped = BoardCalls::isGrouped;

using FigureCalls = ItemCalls<ItemClass::Figure, Shape>;
// Figures use the same `Shape` record as board items, so `getFigureItem` and `getBoardItem` have
// the same type, and one compiles where the other was meant.
inline constexpr auto nextFigureItem = FigureCalls::next;
inline constexpr auto getFigureItem = FigureCalls::get;
inline constexpr auto addFigureItem = FigureCalls::add;
inline constexpr auto putFigureItem = FigureCalls::put;
inline constexpr auto delFigureItem = FigureCalls::del;
inline constexpr auto getFigureBounds = FigureCalls::bounds;
inline constexpr auto isFigureFixed = FigureCalls::isFixed;
inline constexpr auto setFigureFixed = FigureCalls::setFixed;
inline constexpr auto isFigureDisplayed = FigureCalls::isDisplayed;
inline constexpr auto setFigureDisplayed = FigureCalls::setDisplayed;
inline constexpr auto isFigureSelected = FigureCalls::isSelected;
inline constexpr auto isFigureGrouped = FigureCalls::isGrouped;

using TextCalls = ItemCalls<ItemClass::Text, Text>;
// Attributes are `Text` records too, but they are walked with `nextExtraAttrib` and stored with
// `putExtraAttrib`, which finds the owner and the name in the record.
inline constexpr auto nextTextItem = TextCalls::next;
inline constexpr auto getTextItem = TextCalls::get;
inline constexpr auto addTextItem = TextCalls::add;
inline constexpr auto putTextItem = TextCalls::put;
inline constexpr auto delTextItem = TextCalls::del;
inline constexpr auto getTextBounds = TextCalls::bounds;
inline constexpr auto isTextFixed = TextCalls::isFixed;
inline constexpr auto setTextFixed = TextCalls::setFixed;
inline constexpr auto isTextDisplayed = TextCalls::isDisplayed;
inline constexpr auto setTextDisplayed = TextCalls::setDisplayed;
inline constexpr auto isTextSelected = TextCalls::isSelected;
inline constexpr auto isTextGrouped = TextCalls::isGrouped;

using ConCalls = ItemCalls<ItemClass::Connection, Connection>;
// Walks routed and unrouted connections alike, since `Connection` and `Route` both stand for all
// of them. Test `routed` in the record to tell them apart.
inline constexpr auto nextConItem = ConCalls::next;
inline constexpr auto getConItem = ConCalls::get;
inline constexpr auto addConItem = ConCalls::add;
// Moving the corners of a selected connection keeps its selection, but putting it back with 5
// points where it had 4 loses it.
inline constexpr auto putConItem = ConCalls::put;
inline constexpr auto delConItem = ConCalls::del;
inline constexpr auto getConBounds = ConCalls::bounds;
inline constexpr auto isConFixed = ConCalls::isFixed;
inline constexpr auto setConFixed = ConCalls::setFixed;
inline constexpr auto isConDisplayed = ConCalls::isDisplayed;
inline constexpr auto setConDisplayed = ConCalls::setDisplayed;
inline constexpr auto isConSelected = ConCalls::isSelected;
inline constexpr auto isConGrouped = ConCalls::isGrouped;
inline constexpr auto getConWorkspaceFlags = ConCalls::getFlags;
inline constexpr auto putConWorkspaceFlags = ConCalls::putFlags;

using ViaCalls = ItemCalls<ItemClass::Via, Via>;
inline constexpr auto nextViaItem = ViaCalls::next;
inline constexpr auto getViaItem = ViaCalls::get;
inline constexpr auto addViaItem = ViaCalls::add;
inline constexpr auto putViaItem = ViaCalls::put;
// Connections that end on the via go with it. To keep one, give it another end and put it before
// deleting the via.
inline constexpr auto delViaItem = ViaCalls::del;
inline constexpr auto getViaBounds = ViaCalls::bounds;
inline constexpr auto isViaFixed = ViaCalls::isFixed;
inline constexpr auto setViaFixed = ViaCalls::setFixed;
inline constexpr auto isViaDisplayed = ViaCalls::isDisplayed;
inline constexpr auto setViaDisplayed = ViaCalls::setDisplayed;
inline constexpr auto isViaSelected = ViaCalls::isSelected;
inline constexpr auto isViaGrouped = ViaCalls::isGrouped;
inline constexpr auto getViaWorkspaceFlags = ViaCalls::getFlags;
inline constexpr auto putViaWorkspaceFlags = ViaCalls::putFlags;

using JunctionCalls = ItemCalls<ItemClass::Junction, Junction>;
// The signal name shown at a junction has calls of its own, `getJunctionSignal` and
// `putJunctionSignal`, and putting none there removes the name.
inline constexpr auto nextJunctionItem = JunctionCalls::next;
inline constexpr auto getJunctionItem = JunctionCalls::get;
inline constexpr auto addJunctionItem = JunctionCalls::add;
inline constexpr auto putJunctionItem = JunctionCalls::put;
inline constexpr auto delJunctionItem = JunctionCalls::del;
inline constexpr auto getJunctionBounds = JunctionCalls::bounds;
inline constexpr auto isJunctionFixed = JunctionCalls::isFixed;
inline constexpr auto setJunctionFixed = JunctionCalls::setFixed;
inline constexpr auto isJunctionDisplayed = JunctionCalls::isDisplayed;
inline constexpr auto setJunctionDisplayed = JunctionCalls::setDisplayed;
inline constexpr auto isJunctionSelected = JunctionCalls::isSelected;
inline constexpr auto isJunctionGrouped = JunctionCalls::isGrouped;
inline constexpr auto getJunctionWorkspaceFlags = JunctionCalls::getFlags;
inline constexpr auto putJunctionWorkspaceFlags = JunctionCalls::putFlags;

using DanglerCalls = ItemCalls<ItemClass::Dangler, Junction>;
// Danglers borrow the `Junction` record, and the class fixed in the alias is what makes these
// calls act on danglers. They have no workspace word, so the two flag names that junctions get are
// left out here.
inline constexpr auto nextDanglerItem = DanglerCalls::next;
inline constexpr auto getDanglerItem = DanglerCalls::get;
inline constexpr auto addDanglerItem = DanglerCalls::add;
inline constexpr auto putDanglerItem = DanglerCalls::put;
inline constexpr auto delDanglerItem = DanglerCalls::del;
inline constexpr auto getDanglerBounds = DanglerCalls::bounds;
inline constexpr auto isDanglerFixed = DanglerCalls::isFixed;
inline constexpr auto setDanglerFixed = DanglerCalls::setFixed;
inline constexpr auto isDanglerDisplayed = DanglerCalls::isDisplayed;
inline constexpr auto setDanglerDisplayed = DanglerCalls::setDisplayed;
inline constexpr auto isDanglerSelected = DanglerCalls::isSelected;
inline constexpr auto isDanglerGrouped = DanglerCalls::isGrouped;

using ErrorCalls = ItemCalls<ItemClass::ErrorMarker, ErrorMarker>;
// Markers go through the same calls as drawn items, so they can be walked, hidden, selected and
// deleted in the same way. They also have a workspace word, named at the end of this group.
inline constexpr auto nextErrorItem = ErrorCalls::next;
inline constexpr auto getErrorItem = ErrorCalls::get;
inline constexpr auto addErrorItem = ErrorCalls::add;
inline constexpr auto putErrorItem = ErrorCalls::put;
inline constexpr auto delErrorItem = ErrorCalls::del;
inline constexpr auto getErrorBounds = ErrorCalls::bounds;
inline constexpr auto isErrorFixed = ErrorCalls::isFixed;
inline constexpr auto setErrorFixed = ErrorCalls::setFixed;
inline constexpr auto isErrorDisplayed = ErrorCalls::isDisplayed;
inline constexpr auto setErrorDisplayed = ErrorCalls::setDisplayed;
inline constexpr auto isErrorSelected = ErrorCalls::isSelected;
inline constexpr auto isErrorGrouped = ErrorCalls::isGrouped;
inline constexpr auto getErrorWorkspaceFlags = ErrorCalls::getFlags;
inline constexpr auto putErrorWorkspaceFlags = ErrorCalls::putFlags;

using PinCalls = ItemCalls<ItemClass::Pin, Pin>;
// No flag names follow for pins, which have no workspace word; `putNodeWorkspaceFlags` likewise
// does nothing when its node is a pin.
inline constexpr auto nextPinItem = PinCalls::next;
inline constexpr auto getPinItem = PinCalls::get;
inline constexpr auto addPinItem = PinCalls::add;
inline constexpr auto putPinItem = PinCalls::put;
inline constexpr auto delPinItem = PinCalls::del;
inline constexpr auto getPinBounds = PinCalls::bounds;
inline constexpr auto isPinFixed = PinCalls::isFixed;
inline constexpr auto setPinFixed = PinCalls::setFixed;
inline constexpr auto isPinDisplayed = PinCalls::isDisplayed;
inline constexpr auto setPinDisplayed = PinCalls::setDisplayed;
inline constexpr auto isPinSelected = PinCalls::isSelected;
inline constexpr auto isPinGrouped = PinCalls::isGrouped;

using SymOutlineCalls = ItemCalls<ItemClass::SymbolOutline, Shape>;
// `Shape` serves here once more. The class in the alias, not the record type, says that these are
// symbol outlines.
inline constexpr auto nextSymOutlineItem = SymOutlineCalls::next;
inline constexpr auto getSymOutlineItem = SymOutlineCalls::get;
inline constexpr auto addSymOutlineItem = SymOutlineCalls::add;
inline constexpr auto putSymOutlineItem = SymOutlineCalls::put;
inline constexpr auto delSymOutlineItem = SymOutlineCalls::del;
inline constexpr auto getSymOutlineBounds = SymOutlineCalls::bounds;
inline constexpr auto isSymOutlineFixed = SymOutlineCalls::isFixed;
inline constexpr auto setSymOutlineFixed = SymOutlineCalls::setFixed;
inline constexpr auto isSymOutlineDisplayed = SymOutlineCalls::isDisplayed;
inline constexpr auto setSymOutlineDisplayed = SymOutlineCalls::setDisplayed;
inline constexpr auto isSymOutlineSelected = SymOutlineCalls::isSelected;
inline constexpr auto isSymOutlineGrouped = SymOutlineCalls::isGrouped;

using SymDetailCalls = ItemCalls<ItemClass::SymbolDetail, Shape>;
// Reaches symbol copper as well, because the general calls take `SymbolCopper` to mean
// `SymbolDetail`. That is why symbol copper has no set of names of its own.
inline constexpr auto nextSymDetailItem = SymDetailCalls::next;
inline constexpr auto getSymDetailItem = SymDetailCalls::get;
inline constexpr auto addSymDetailItem = SymDetailCalls::add;
inline constexpr auto putSymDetailItem = SymDetailCalls::put;
inline constexpr auto delSymDetailItem = SymDetailCalls::del;
inline constexpr auto getSymDetailBounds = SymDetailCalls::bounds;
inline constexpr auto isSymDetailFixed = SymDetailCalls::isFixed;
inline constexpr auto setSymDetailFixed = SymDetailCalls::setFixed;
inline constexpr auto isSymDetailDisplayed = SymDetailCalls::isDisplayed;
inline constexpr auto setSymDetailDisplayed = SymDetailCalls::setDisplayed;
inline constexpr auto isSymDetailSelected = SymDetailCalls::isSelected;
inline constexpr auto isSymDetailGrouped = SymDetailCalls::isGrouped;

using SymTextCalls = ItemCalls<ItemClass::SymbolText, Text>;
// A symbol's two labels are attributes, got and put by their ids through `getExtraAttrib` and
// `putExtraAttrib`. These names are for items of the class `SymbolText`.
inline constexpr auto nextSymTextItem = SymTextCalls::next;
inline constexpr auto getSymTextItem = SymTextCalls::get;
inline constexpr auto addSymTextItem = SymTextCalls::add;
inline constexpr auto putSymTextItem = SymTextCalls::put;
inline constexpr auto delSymTextItem = SymTextCalls::del;
inline constexpr auto getSymTextBounds = SymTextCalls::bounds;
inline constexpr auto isSymTextFixed = SymTextCalls::isFixed;
inline constexpr auto setSymTextFixed = SymTextCalls::setFixed;
inline constexpr auto isSymTextDisplayed = SymTextCalls::isDisplayed;
inline constexpr auto setSymTextDisplayed = SymTextCalls::setDisplayed;
inline constexpr auto isSymTextSelected = SymTextCalls::isSelected;
inline constexpr auto isSymTextGrouped = SymTextCalls::isGrouped;

using SymOriginCalls = ItemCalls<ItemClass::Origin, Origin>;
// Walks the origin items as the other `next` names walk theirs, though its name ends in `Type`.
inline constexpr auto nextSymOriginType = SymOriginCalls::next;
inline constexpr auto getSymOriginItem = SymOriginCalls::get;
inline constexpr auto addSymOriginItem = SymOriginCalls::add;
// Stores the whole `Origin`, with its `nameId`, text code, angle and mirroring. To move one, get
// it, change `position` and put it back, so that the rest stays as it was.
inline constexpr auto putSymOriginItem = SymOriginCalls::put;
inline constexpr auto delSymOriginItem = SymOriginCalls::del;
inline constexpr auto getSymOriginBounds = SymOriginCalls::bounds;
inline constexpr auto isSymOriginFixed = SymOriginCalls::isFixed;
inline constexpr auto setSymOriginFixed = SymOriginCalls::setFixed;
inline constexpr auto isSymOriginDisplayed = SymOriginCalls::isDisplayed;
inline constexpr auto setSymOriginDisplayed = SymOriginCalls::setDisplayed;
inline constexpr auto isSymOriginSelected = SymOriginCalls::isSelected;
inline constexpr auto isSymOriginGrouped = SymOriginCalls::isGrouped;

using AreaCalls = ItemCalls<ItemClass::Area, Shape>;
// There is no `next` or `add` in this group because items.hpp already declares `nextAreaItem` and
// `addAreaItem` with extra parameters, and a constant of the same name would not compile. An area
// also answers to its shape's class, so its handle works with the calls of that class too.
inline constexpr auto getAreaShape = AreaCalls::get;
// A changed layer in the record is ignored here. Move the area to another layer with
// `putAreaLayer`.
inline constexpr auto putAreaShape = AreaCalls::put;
inline constexpr auto delAreaItem = AreaCalls::del;
inline constexpr auto getAreaBounds = AreaCalls::bounds;
inline constexpr auto isAreaFixed = AreaCalls::isFixed;
inline constexpr auto setAreaFixed = AreaCalls::setFixed;
inline constexpr auto isAreaDisplayed = AreaCalls::isDisplayed;
inline constexpr auto setAreaDisplayed = AreaCalls::setDisplayed;
inline constexpr auto isAreaSelected = AreaCalls::isSelected;
inline constexpr auto isAreaGrouped = AreaCalls::isGrouped;

using CopperCalls = ItemCalls<ItemClass::Copper, Shape>;
inline constexpr auto nextCopperItem = CopperCalls::next;
inline constexpr auto getCopperShape = CopperCalls::get;
// As with areas, the record's layer is ignored; `putCopperLayer` changes it.
inline constexpr auto putCopperShape = CopperCalls::put;
// Writes the new handle into the record's `owner` as well as its `handle`, so a `Shape` reused for
// another item carries the first one's owner.
inline constexpr auto addCopperItem = CopperCalls::add;
inline constexpr auto delCopperItem = CopperCalls::del;
inline constexpr auto getCopperBounds = CopperCalls::bounds;
inline constexpr auto isCopperFixed = CopperCalls::isFixed;
inline constexpr auto setCopperFixed = CopperCalls::setFixed;
inline constexpr auto isCopperDisplayed = CopperCalls::isDisplayed;
inline constexpr auto setCopperDisplayed = CopperCalls::setDisplayed;
inline constexpr auto isCopperSelected = CopperCalls::isSelected;
inline constexpr auto isCopperGrouped = CopperCalls::isGrouped;

using BlockCalls = ItemCalls<ItemClass::Block, Shape>;
// This group has no `next`. `nextChildBlock` walks the blocks of one sheet, and `nextItem` with
// `ItemClass::Block` is the general walk.
inline constexpr auto getBlockShape = BlockCalls::get;
// Stores the shape alone. The block's name and the sheet it stands for go through `putBlockName`
// and `putBlockRefLayer`.
inline constexpr auto putBlockShape = BlockCalls::put;
inline constexpr auto addBlockItem = BlockCalls::add;
inline constexpr auto delBlockItem = BlockCalls::del;
inline constexpr auto getBlockBounds = BlockCalls::bounds;
inline constexpr auto isBlockFixed = BlockCalls::isFixed;
inline constexpr auto setBlockFixed = BlockCalls::setFixed;
inline constexpr auto isBlockDisplayed = BlockCalls::isDisplayed;
inline constexpr auto setBlockDisplayed = BlockCalls::setDisplayed;
inline constexpr auto isBlockSelected = BlockCalls::isSelected;
inline constexpr auto isBlockGrouped = BlockCalls::isGrouped;

using BusCalls = ItemCalls<ItemClass::Bus, Shape>;
// Signals and terminals of a bus have their own walks, `nextBusSignal` and `nextBusTerminal`,
// which take the bus handle first.
inline constexpr auto nextBusItem = BusCalls::next;
inline constexpr auto getBusShape = BusCalls::get;
inline constexpr auto putBusShape = BusCalls::put;
inline constexpr auto addBusItem = BusCalls::add;
inline constexpr auto delBusItem = BusCalls::del;
inline constexpr auto getBusBounds = BusCalls::bounds;
inline constexpr auto isBusFixed = BusCalls::isFixed;
inline constexpr auto setBusFixed = BusCalls::setFixed;
inline constexpr auto isBusDisplayed = BusCalls::isDisplayed;
inline constexpr auto setBusDisplayed = BusCalls::setDisplayed;
inline constexpr auto isBusSelected = BusCalls::isSelected;
inline constexpr auto isBusGrouped = BusCalls::isGrouped;

using NetCalls = ItemCalls<ItemClass::Net, ItemRecord>;
// Nets get just the flag calls. `ItemRecord` merely fills the template's second parameter: members
// of a class template are instantiated when used, so no `getItem` for nets is needed.
inline constexpr auto getNetWorkspaceFlags = NetCalls::getFlags;
inline constexpr auto putNetWorkspaceFlags = NetCalls::putFlags;
using PartCalls = ItemCalls<ItemClass::Part, ItemRecord>;
inline constexpr auto getPartWorkspaceFlags = PartCalls::getFlags;
inline constexpr auto putPartWorkspaceFlags = PartCalls::putFlags;
using CopperTermCalls = ItemCalls<ItemClass::CopperTerminal, ItemRecord>;
// Takes the terminal's handle alone, whereas `getCopperTerminal` wants the handle of its copper
// before it.
inline constexpr auto getCopperTermWorkspaceFlags = CopperTermCalls::getFlags;
inline constexpr auto putCopperTermWorkspaceFlags = CopperTermCalls::putFlags;

// Symbols take their kind first, as the general calls take a class.
inline constexpr auto nextSymbolItem = nextItem;
// This is `delItem` itself under another name, so nothing checks that the class passed is a kind
// of symbol: given `ItemClass::Via`, it deletes a via.
inline constexpr auto delSymbolItem = delItem;
inline constexpr auto getSymbolBounds = getItemBounds;
inline constexpr auto isSymbolFixed = isItemFixed;
inline constexpr auto setSymbolFixed = setItemFixed;
inline constexpr auto isSymbolDisplayed = isItemDisplayed;
inline constexpr auto setSymbolDisplayed = setItemDisplayed;
inline constexpr auto isSymbolSelected = isAnyOfItemSelected;
inline constexpr auto isSymbolGrouped = isItemGrouped;
// The flag calls also take the kind first, unlike `getViaWorkspaceFlags`, which needs just the
// handle.
inline constexpr auto getSymbolWorkspaceFlags = getWorkspaceFlags;
inline constexpr auto putSymbolWorkspaceFlags = putWorkspaceFlags;
// `getItem` is a template, so `auto` has no type to deduce until `<Symbol>` picks one. The names
// above refer to plain functions and need no such argument.
inline constexpr auto getSymbolItem = getItem<Symbol>;
inline constexpr auto addSymbolItem = addItem<Symbol>;
// The kind is passed beside the record, so the caller must give the one that belongs to the symbol
// whose handle the record holds.
inline constexpr auto putSymbolItem = putItem<Symbol>;

} // namespace torvane::inline stromel

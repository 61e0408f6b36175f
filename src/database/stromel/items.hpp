// Items of every class. What all classes share is here once; item_names.hpp gives it each class's own names.
// Handles rise with creation and are never reused. A failure sets the last error and changes nothing.
#pragma once

#include "database/stromel/records.hpp"

#include <string_view>

namespace torvane::inline stromel {

// An area, copper, block or bus is read and written as its shape, and answers to its shape's class too. `Connection`
// and `Route` both stand for all connections, and `SymbolCopper` for `SymbolDetail`.

Handle nextItem(ItemClass itemClass, Handle previous);
/// Overwrites the whole record, reusing its storage.
template <class Record>
bool getItem(ItemClass itemClass, Handle item, Record& record);
/// Writes the new handle into the record.
template <class Record>
bool addItem(ItemClass itemClass, Record& record);
/// Stores the record under its own handle. The selection stays, unless the number of points changes.
template <class Record>
bool putItem(ItemClass itemClass, const Record& record);
/// Also deletes the item's attributes and terminals, and any connection that ends on it.
bool delItem(ItemClass itemClass, Handle item);

bool isItemDefined(ItemClass itemClass, Handle item);
DsRect getItemBounds(ItemClass itemClass, Handle item);
bool isItemFixed(ItemClass itemClass, Handle item);
bool setItemFixed(ItemClass itemClass, Handle item, bool on);
/// Every add, put and load sets the displayed flag.
bool isItemDisplayed(ItemClass itemClass, Handle item);
bool setItemDisplayed(ItemClass itemClass, Handle item, bool on);
bool isAnyOfItemSelected(ItemClass itemClass, Handle item);
bool isItemGrouped(ItemClass itemClass, Handle item);
/// Gets show a dynamic item as marked, so the painter skips it. Writing a shape back ends the state.
bool setItemDynamic(ItemClass itemClass, Handle item, bool on);

/// Fills `found` with the items of a class whose bounds, or those of whose attributes, meet a rectangle, in handle
/// order. It costs what it finds.
void findItemsInRect(ItemClass itemClass, const DsRect& rect, std::vector<Handle>& found);

/// One word per net, connection, part, symbol, junction, via, copper terminal and marker, for the tools' own marks. It
/// is not saved.
Flags getWorkspaceFlags(ItemClass itemClass, Handle item);
bool putWorkspaceFlags(ItemClass itemClass, Handle item, Flags flags);
/// Does nothing for a pin.
void putNodeWorkspaceFlags(const NodeRef& node, Flags flags);
void clearAllWorkspaceFlags(ItemClass itemClass);

// By reference

/// Reads whatever a reference names, sub-items too; the point of a named segment has its `Selected` flag set.
bool getDsItem(const ItemRef& ref, SegmentBuffer& record);
/// Stores what `getDsItem` gave for a whole item, terminal, attribute, label or signal name.
bool putDsItem(const SegmentBuffer& record);
std::optional<DsPoint> getItemOrigin(const ItemRef& ref);
bool isItemShape(const ItemRef& ref);

// Areas and copper. Their adds write the new handle into `owner` too, and their shape puts ignore the record's layer.

/// Walks the areas that have any of these `AreaType` bits.
Handle nextAreaItem(Flags types, Handle previous);
/// Without a layer, the area takes its shape's.
bool addAreaItem(Shape& shape, Flags type, std::string_view name = {}, std::optional<Layer> layer = {});
Handle findAreaItem(std::string_view name);
std::string getAreaName(Handle area);
bool putAreaName(Handle area, std::string_view name);
Flags getAreaType(Handle area);
bool putAreaType(Handle area, Flags type);
Layer getAreaLayer(Handle area);
bool putAreaLayer(Handle area, Layer layer);

Layer getCopperLayer(Handle copper);
bool putCopperLayer(Handle copper, Layer layer);
/// The net of the terminals' connections, or none.
Handle getCopperNet(Handle copper);

// Blocks and buses

/// Walks the blocks that stand on a sheet.
Handle nextChildBlock(Layer sheet, Handle previous);
bool getBlockName(Handle block, Text& name);
bool putBlockName(Handle block, const Text& name);
/// The sheet that a block stands for, or none.
Layer getBlockRefLayer(Handle block);
bool putBlockRefLayer(Handle block, Layer sheet);

Handle nextBusSignal(Handle bus, Handle previous);
bool getBusSignal(Handle bus, Handle signal, Text& record);
bool addBusSignal(Handle bus, Text& record);
bool putBusSignal(Handle bus, const Text& record);
bool delBusSignal(Handle bus, Handle signal);

// Terminals. An add takes a node that names the owner, and fills in the rest of it.

Handle nextCopperTerminal(Handle copper, Handle previous);
bool getCopperTerminal(Handle copper, Handle terminal, Junction& record);
bool addCopperTerminal(NodeRef& node, Junction& record);
bool putCopperTerminal(Handle copper, const Junction& record);
bool delCopperTerminal(Handle copper, Handle terminal);

Handle nextBlockTerminal(Handle block, Handle previous);
bool getBlockTerminal(Handle block, Handle terminal, Junction& record);
bool addBlockTerminal(NodeRef& node, Junction& record);
bool putBlockTerminal(Handle block, const Junction& record);
bool delBlockTerminal(Handle block, Handle terminal);

Handle nextBusTerminal(Handle bus, Handle previous);
bool getBusTerminal(Handle bus, Handle terminal, Junction& record);
bool addBusTerminal(NodeRef& node, Junction& record);
bool putBusTerminal(Handle bus, const Junction& record);
bool delBusTerminal(Handle bus, Handle terminal);

// The signal name shown at a node of a schematic. Putting none removes it.

std::optional<Text> getDanglerSignal(Handle dangler);
bool putDanglerSignal(Handle dangler, const std::optional<Text>& signal);
std::optional<Text> getJunctionSignal(Handle junction);
bool putJunctionSignal(Handle junction, const std::optional<Text>& signal);
std::optional<Text> getBlockTerminalSignal(Handle block, Handle terminal);
bool putBlockTerminalSignal(Handle block, Handle terminal, const std::optional<Text>& signal);
std::optional<Text> getBusTerminalSignal(Handle bus, Handle terminal);
bool putBusTerminalSignal(Handle bus, Handle terminal, const std::optional<Text>& signal);

// Attributes, one per name and item. The walk omits a symbol's two labels, but they can be got and put by their ids;
// putting `SymbolName` renames the symbol.

ItemClass nextExtraAttrib(ItemClass itemClass, Handle item, ItemClass previous);
bool getExtraAttrib(ItemClass itemClass, Handle item, ItemClass nameId, Text& record);
bool addExtraAttrib(ItemClass itemClass, Handle item, ItemClass nameId, Text& record);
/// The record names its owner and, by its class, its name.
bool putExtraAttrib(const Text& record);
bool delExtraAttrib(ItemClass itemClass, Handle item, ItemClass nameId);

} // namespace torvane::inline stromel

// What areas, copper, blocks and buses have beside their shapes.

#include "database/stromel/store/store.hpp"

namespace torvane::inline stromel {

using namespace store;

namespace {

Layer getShapeLayer(ItemClass itemClass, Handle item)
{
    return ask<StoredShape>(
        itemClass, item, [](const StoredShape& shape) { return shape.record.layer; }, none);
}

bool checkLayer(Layer layer)
{
    return isLayerNumber(layer) || fail(DatabaseError::NoSuchLayer);
}

bool putShapeLayer(ItemClass itemClass, Handle item, Layer layer)
{
    // The layer is set in place, because putItem would keep the stored one for areas and copper.
    return checkLayer(layer) &&
           changeItem<StoredShape>(itemClass, item, [&](auto& shape) { shape.record.layer = layer; });
}

/// The bus, if it has the signal.
StoredShape* lookUpSignal(Handle bus, Handle signal)
{
    auto* shape = lookUp<StoredShape>(ItemClass::Bus, bus);
    // A bus without the signal sets the error; as `fail` gives false, the result is then null.
    return shape && (shape->busSignals.contains(signal) || fail(DatabaseError::NoSuchItem)) ? shape : nullptr;
}

bool storeSignal(StoredShape& bus, Handle handle, Text signal)
{
    // The signal is a copy that gets conformed, and a refusal leaves the bus as it was. Storing by
    // key serves both for adding a signal and for overwriting one.
    if (!conformLabel(signal, ItemClass::BusSignal, handle, bus))
        return false;
    bus.busSignals[handle] = std::move(signal);
    noteItemChange(bus);
    return true;
}

} // namespace

Handle nextAreaItem(Flags types, Handle previous)
{
    return nextItemWhere<StoredShape>(ItemClass::Area, previous, [&](const StoredShape& area) {
        // Any lets all areas through, even those with no type flag set.
        return types == AreaType::Any || hasFlag(area.areaType, types);
    });
}

bool addAreaItem(Shape& shape, Flags type, std::string_view name, std::optional<Layer> layer)
{
    const ValueScope onLayer{shape.layer, layer.value_or(shape.layer)};
    // The name is checked first, so that one that is too long adds no area. The type and name come
    // after addItem, which writes the new handle into `shape`.
    return checkNameLength(name, NameLimit::area) && addItem(ItemClass::Area, shape) &&
           putAreaType(shape.handle, type) && putAreaName(shape.handle, name);
}

Handle findAreaItem(std::string_view name)
{
    // If several areas share the name, this gives the lowest handle. An empty name finds nothing,
    // as it is not indexed.
    return findShelf(ItemClass::Area)->names.after(name);
}

std::string getAreaName(Handle area)
{
    return ask<StoredShape>(ItemClass::Area, area, &StoredShape::name);
}

bool putAreaName(Handle area, std::string_view name)
{
    return checkNameLength(name, NameLimit::area) &&
           changeItem<StoredShape>(ItemClass::Area, area, [&](auto& shape) { rename(shape, shape.name, name); });
}

Flags getAreaType(Handle area)
{
    return ask<StoredShape>(ItemClass::Area, area, &StoredShape::areaType);
}

bool putAreaType(Handle area, Flags type)
{
    return changeItem<StoredShape>(ItemClass::Area, area, [&](auto& shape) { shape.areaType = type; });
}

Layer getAreaLayer(Handle area)
{
    return getShapeLayer(ItemClass::Area, area);
}

bool putAreaLayer(Handle area, Layer layer)
{
    return putShapeLayer(ItemClass::Area, area, layer);
}

Layer getCopperLayer(Handle copper)
{
    return getShapeLayer(ItemClass::Copper, copper);
}

bool putCopperLayer(Handle copper, Layer layer)
{
    return putShapeLayer(ItemClass::Copper, copper, layer);
}

Handle getCopperNet(Handle copper)
{
    const auto* shape = lookUp<StoredShape>(ItemClass::Copper, copper);
    // The net comes from the copper's first connection, so copper without connections has none.
    return shape && !shape->links.empty() ? getConNet(shape->links.after(none)) : none;
}

Handle nextChildBlock(Layer sheet, Handle previous)
{
    return nextItemWhere<StoredShape>(ItemClass::Block, previous, [&](const StoredShape& block) {
        return liesOnLayer(block.record.layer, sheet) || block.record.layer == sheet;
    });
}

bool getBlockName(Handle block, Text& name)
{
    const auto* shape = lookUp<StoredShape>(ItemClass::Block, block);
    // A block without a name is an error here, just like a block that does not exist.
    if (!shape || !shape->blockName)
        return fail(DatabaseError::NoSuchItem);
    readLabel(*shape, {ItemClass::BlockName}, *shape->blockName, name);
    return true;
}

bool putBlockName(Handle block, const Text& name)
{
    auto* shape = lookUp<StoredShape>(ItemClass::Block, block);
    return shape && putLabel(shape->blockName, name, ItemClass::BlockName, block, *shape);
}

Layer getBlockRefLayer(Handle block)
{
    return ask<StoredShape>(ItemClass::Block, block, &StoredShape::blockSheet, none);
}

bool putBlockRefLayer(Handle block, Layer sheet)
{
    // The sheet must be a real layer number, which ownFault also demands of the stored value.
    return checkLayer(sheet) &&
           changeItem<StoredShape>(ItemClass::Block, block, [&](auto& shape) { shape.blockSheet = sheet; });
}

Handle nextBusSignal(Handle bus, Handle previous)
{
    const auto* shape = peek<StoredShape>(ItemClass::Bus, bus);
    if (!shape)
        return none;
    // `previous` need not be a signal that still exists, so a walk can go on after deleting the
    // one it stands on.
    const auto next = shape->busSignals.upper_bound(previous);
    return next == shape->busSignals.end() ? none : next->first;
}

bool getBusSignal(Handle bus, Handle signal, Text& record)
{
    const StoredShape* shape = lookUpSignal(bus, signal);
    if (shape)
        readLabel(*shape, {ItemClass::BusSignal, signal}, shape->busSignals.at(signal), record);
    return shape != nullptr;
}

bool addBusSignal(Handle bus, Text& record)
{
    auto* shape = lookUp<StoredShape>(ItemClass::Bus, bus);
    if (!shape || !storeSignal(*shape, shape->nextBusSignal, record))
        return false;
    // The counter moves only once the signal is stored, so a refused one uses up no handle.
    // Handles are not given out again: after deleting signal 1 of 0 to 2, the next is still 3.
    record.handle = shape->nextBusSignal++;
    return true;
}

bool putBusSignal(Handle bus, const Text& record)
{
    StoredShape* shape = lookUpSignal(bus, record.handle);
    return shape && storeSignal(*shape, record.handle, record);
}

bool delBusSignal(Handle bus, Handle signal)
{
    // The lookup comes first, so that a missing signal is reported and not passed off as a change.
    return lookUpSignal(bus, signal) && changeItem<StoredShape>(ItemClass::Bus, bus, [&](StoredShape& shape) {
               shape.busSignals.erase(signal);
               // Follows the erasure, so that a selected piece that stood for this signal is
               // dropped; findLinkFault requires selected pieces to exist.
               pruneSelection(shape);
           });
}

} // namespace torvane::inline stromel

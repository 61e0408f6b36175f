// Nodes: what meets at them, and making and deleting them.

#include "nodes.hpp"

#include "display/vistrel/vistrel.hpp"
#include "geometry/geometry/rects.hpp"

namespace torvane::tolvin {
namespace {

// Steps through the connections that meet at a node, and makes, moves, refits and deletes what
// lies there. Nearly every function reads or writes the design database directly by handle, so no
// state is kept here between calls. The set-up functions only fill a record; the add functions
// store it, have it painted and give back the node that later calls use. Painting asks the
// database for an item's present bounds, so it has to happen while the item still exists, and on
// both sides of a move.
Handle nextNodeConnectionThat(bool routed, const NodeRef& node, Handle previous, Connection& record)
{
    Handle connection = previous;
    do
        connection = nextNodeConnection(node, none, connection);
    while (connection != none && isConRouted(connection) != routed);
    // A connection whose record cannot be read ends the walk as well, since the caller sees `none`
    // in both cases.
    return connection != none && getConItem(connection, record) ? connection : none;
}

template <class Record>
std::optional<NodeRef> addNode(ItemClass kind, Record& record)
{
    // The handle in the record is used only after the add has succeeded; until then there is
    // nothing to paint or refer to.
    if (!addItem(kind, record))
        return {};
    repaintItem(kind, record.handle);
    return NodeRef{none, record.handle, kind};
}

} // namespace

void repaintItem(ItemClass itemClass, Handle item)
{
    // The bounds are those of this moment, so call this before a deletion and after an addition.
    // An item with empty bounds asks for no painting.
    if (const DsRect bounds = getItemBounds(itemClass, item); !isEmptyRect(bounds))
        vistrel::setupPaintRect(bounds);
}

void notify(const ChangeNotice& changing, Handle connection, ConnectionChange when)
{
    // The record is read afresh here, so a `Before` notice must be sent while the old state is
    // still stored. Nothing is read when nobody listens, and an unreadable connection is passed
    // over.
    if (Connection record; changing && getConItem(connection, record))
        changing(record, when);
}

std::vector<Handle> connectionsAt(const NodeRef& node)
{
    std::vector<Handle> connections;
    for (const Handle connection : each(nextItemConnection, node))
        connections.push_back(connection);
    return connections;
}

NodeConnections numberOfNodeConnections(const NodeRef& node)
{
    NodeConnections found;
    for (const Handle connection : each(nextItemConnection, node)) {
        ++found.count;
        // The flag adds 0 or 1, so `routed` never exceeds `count`.
        found.routed += isConRouted(connection);
    }
    return found;
}

std::optional<LayerSpan> findMinAndMaxLayers(const NodeRef& node)
{
    std::optional<LayerSpan> span;
    for (const Handle connection : each(nextItemConnection, node)) {
        const Layer layer = getConLayer(connection);
        // `None` is not looked up but passed through, so that one test below drops both
        // connections without a layer and layers that have no physical one.
        const int physical = layer == PseudoLayer::None ? layer : getLayerPhysicalLayer(layer);
        if (physical == PseudoLayer::None)
            continue;
        // The first physical layer serves as both ends of the span. Layers 3, 1 and 5 give 3 to 3,
        // then 1 to 3, then 1 to 5.
        const LayerSpan known = span.value_or(LayerSpan{physical, physical});
        span = {std::min(known.lowest, physical), std::max(known.highest, physical)};
    }
    return span;
}

Handle getNextNodeRoutedCon(const NodeRef& node, Handle previous, Connection& record)
{
    return nextNodeConnectionThat(true, node, previous, record);
}

Handle getNextNodeUnRoutedCon(const NodeRef& node, Handle previous, Connection& record)
{
    return nextNodeConnectionThat(false, node, previous, record);
}

NodeRef farNodeOf(Handle connection, const NodeRef& node)
{
    const auto [start, end] = getConNodes(connection);
    // If the connection does not touch the node at all, its start is returned, so the caller must
    // know that it does. If both ends are on the node, the result is the node itself.
    return start == node ? end : start;
}

bool moveConnectionEnd(Handle connection, const NodeRef& from, const NodeRef& to)
{
    // Painted once for the old course and, after the change, once more for the new one.
    repaintItem(ItemClass::Connection, connection);
    const bool moved =
        changeConNode(connection, getConNodes(connection).start == from ? ConEnd::Start : ConEnd::End, to);
    repaintItem(ItemClass::Connection, connection);
    return moved;
}

bool wouldDuplicate(Handle connection, const NodeRef& from, const NodeRef& to)
{
    const NodeRef other = farNodeOf(connection, from);
    // The second test catches a connection with both ends on `from`. The search is limited to the
    // connection's own net.
    return other == to || other == from || findConInNet(getConNet(connection), other, to) != none;
}

Junction setUpJunction(DsPoint position, Layer layer)
{
    auto junction = newRecord<Junction>(ItemClass::Junction);
    junction.padCode = getDefaultCode(ItemClass::Junction);
    junction.layer = layer;
    junction.position = position;
    return junction;
}

Via setUpVia(int lowest, int highest, DsPoint position)
{
    // The search for a fitting via sets out from the default code, but the record takes whichever
    // code and layer pair come back.
    const ViaChoice choice = bestFitVia(lowest, highest, getDefaultCode(ItemClass::Via));
    auto via = newRecord<Via>(ItemClass::Via);
    via.viaCode = choice.viaCode;
    via.layerPair = choice.layerPair;
    via.layer = PseudoLayer::None;
    via.position = position;
    return via;
}

// The record is a copy, so the handle of the new junction reaches the caller only through the
// returned node, which is empty when the add failed.
std::optional<NodeRef> addJunctionNode(Junction junction)
{
    return addNode(ItemClass::Junction, junction);
}

std::optional<NodeRef> addViaNode(Via via)
{
    return addNode(ItemClass::Via, via);
}

void refitVia(Handle via, LayerSpan layers)
{
    const Code layerPair = bestFitLpc(layers.lowest, layers.highest);
    Via record;
    // A pair that fits already is neither written nor painted. The via code stays as it was in
    // either case.
    if (!getViaItem(via, record) || record.layerPair == layerPair)
        return;
    record.layerPair = layerPair;
    putViaItem(record);
    repaintItem(ItemClass::Via, via);
}

void deleteNode(const NodeRef& node, const DeletionNotice& deleting)
{
    // The listener is called first, while the node can still be looked up.
    if (deleting)
        deleting(node.kind, node.item, node.owner);
    if (isSymbolKind(node.kind))
        return;
    // This must precede the deletion, because the bounds come from the stored item.
    repaintItem(node.kind, node.item);
    switch (node.kind) {
    // Terminals are deleted through their owner, whereas danglers, junctions and vias need only
    // their own handle.
    case ItemClass::BlockTerminal: delBlockTerminal(node.owner, node.item); break;
    case ItemClass::CopperTerminal: delCopperTerminal(node.owner, node.item); break;
    case ItemClass::BusTerminal: delBusTerminal(node.owner, node.item); break;
    case ItemClass::Dangler:
    case ItemClass::Junction:
    case ItemClass::Via: delItem(node.kind, node.item); break;
    default: break;
    }
}

} // namespace torvane::tolvin

// Taking connections off a node, and clearing away what is then left dangling.

#include "nodes.hpp"

namespace torvane::tolvin {
namespace {

/// Deletes a connection whose ends stay joined some other way.
void dropConnection(Handle connection, const ChangeNotice& changing = {})
{
    notify(changing, connection, ConnectionChange::Before);
    repaintItem(ItemClass::Connection, connection);
    delRingConnection(connection);
}

/// Deletes a connection, which may split its net, and gives its other end.
NodeRef cutConnection(Handle connection, const NodeRef& node, const DeletionNotice& deleting)
{
    const NodeRef far = farNodeOf(connection, node);
    if (deleting)
        deleting(ItemClass::Connection, connection, none);
    repaintItem(ItemClass::Connection, connection);
    delConItem(connection);
    return far;
}

void unroute(Handle connection)
{
    Connection record;
    if (!getConItem(connection, record))
        return;
    record.routed = false;
    record.layer = PseudoLayer::None;
    putConItem(record);
}

/// What becomes of a connection that would only join again what its net already joins.
enum class Duplicate {
    stays, ///< It keeps its end at the node.
    goes,  ///< It is deleted, as the node will be.
};

/// Hooks all but the node's first connection onto the far end of that one, unrouted, and gives the nodes that they
/// lead to.
std::vector<NodeRef> reconnectAllCons(const NodeRef& node, Duplicate duplicate, const ChangeNotice& changing = {})
{
    const std::vector<Handle> connections = connectionsAt(node);
    const NodeRef target = farNodeOf(connections.front(), node);
    std::vector<NodeRef> reached;
    for (const Handle connection : std::span{connections}.subspan(1)) {
        if (wouldDuplicate(connection, node, target)) {
            if (duplicate == Duplicate::goes) {
                reached.push_back(farNodeOf(connection, node));
                dropConnection(connection, changing);
            }
            continue;
        }
        reached.push_back(farNodeOf(connection, node));
        notify(changing, connection, ConnectionChange::Before);
        moveConnectionEnd(connection, node, target);
        // A wire of a schematic lies on its sheet by its layer, so unrouting it would take it off every sheet.
        if (isConRouted(connection) && isDesignClassPcb())
            unroute(connection);
        repaintItem(ItemClass::Connection, connection);
        notify(changing, connection, ConnectionChange::After);
    }
    reached.push_back(target);
    return reached;
}

/// Takes the node out of its connections' way, and adds the nodes that they led to to those to be tidied.
void bypass(const NodeRef& node, Duplicate duplicate, std::vector<NodeRef>& untidy, const ChangeNotice& changing)
{
    // A route that returns to the node leads nowhere, so it cannot be the one that the others follow.
    for (const Handle connection : connectionsAt(node))
        if (farNodeOf(connection, node) == node)
            dropConnection(connection, changing);
    const Handle first = nextItemConnection(node, none);
    if (first == none)
        return;
    for (const NodeRef& reached : reconnectAllCons(node, duplicate, changing))
        untidy.push_back(reached);
    dropConnection(first, changing);
}

/// Nodes are tidied only after a bypass is complete, since tidying may delete the node that it hooks onto. A connection
/// that would duplicate another stays at the node, which is then its caller's to clear.
void bypassAndTidy(const NodeRef& node, const ChangeNotice& changing)
{
    std::vector<NodeRef> untidy;
    bypass(node, Duplicate::stays, untidy, changing);
    for (std::size_t next = 0; next < untidy.size(); ++next) {
        const NodeRef reached = untidy[next];
        if (isJunctionOrVia(reached) && !isItemDefined(reached.kind, reached.item))
            continue;
        if (isJunctionOrVia(reached) && numberOfNodeConnections(reached).routed == 0) {
            bypass(reached, Duplicate::goes, untidy, changing);
            deleteNode(reached);
        } else {
            changeNodeToKeepConnectivity(reached);
        }
    }
}

bool moveConnections(const NodeRef& from, const std::optional<NodeRef>& to, const ChangeNotice& changing)
{
    if (!to)
        return false;
    const std::vector<Handle> connections = connectionsAt(from);
    for (const Handle connection : connections)
        notify(changing, connection, ConnectionChange::Before);
    const bool moved = replaceNode(from, *to);
    for (const Handle connection : connections)
        notify(changing, connection, ConnectionChange::After);
    return moved;
}

bool keepRoutesWithoutNode(const NodeRef& node, NodeConnections connections, const ChangeNotice& changing)
{
    const DsPoint position = getPositionOfNode(node);
    const std::optional<LayerSpan> layers = findMinAndMaxLayers(node);
    if (layers && layers->lowest != layers->highest) {
        Via via = setUpVia(layers->lowest, layers->highest, position);
        via.viaCode = getDefaultCode(ItemClass::Via);
        return moveConnections(node, addViaNode(via), changing);
    }
    if (connections.count == 2 && connections.routed == 2)
        return getTwoConnectionsAndJoin(node, changing);
    // The sheets of a schematic have no physical layers.
    const Layer layer =
        layers ? findElecLayerForPhysicalLayer(layers->lowest) : getConLayer(nextItemConnection(node, none));
    return moveConnections(node, addJunctionNode(setUpJunction(position, layer)), changing);
}

} // namespace

bool derouteNode(const NodeRef& node, const std::function<bool()>& keepRoutes, const ChangeNotice& changing)
{
    const NodeConnections connections = numberOfNodeConnections(node);
    if (connections.count < 2)
        return true;
    if (connections.routed > 0 && keepRoutes && keepRoutes())
        return keepRoutesWithoutNode(node, connections, changing);
    bypassAndTidy(node, changing);
    return true;
}

void vacateNode(const NodeRef& node, const std::function<bool()>& keepRoutes)
{
    derouteNode(node, keepRoutes);
    // Clearing the chain of one may take another along.
    for (const Handle connection : connectionsAt(node))
        if (isItemDefined(ItemClass::Connection, connection))
            unStitchRoute(node, connection);
}

bool isNodeValid(const NodeRef& node, int connectionCount)
{
    if (node.kind == ItemClass::CopperTerminal || node.kind == ItemClass::Dangler ||
        node.kind == ItemClass::BusTerminal)
        return connectionCount > 0;
    if (!isJunctionOrVia(node))
        return true;
    if (connectionCount < 2)
        return false;
    const NodeConnections connections = numberOfNodeConnections(node);
    if (connections.routed == 0 && connections.count > 0)
        reconnectAllCons(node, Duplicate::goes);
    return connections.routed > 0;
}

void unStitchRoute(const NodeRef& node, Handle connection, const DeletionNotice& deleting)
{
    NodeRef current = connection == none ? node : cutConnection(connection, node, deleting);
    while (!isNodeValid(current, numberOfNodeConnections(current).count)) {
        const Handle next = nextItemConnection(current, none);
        const NodeRef far = next == none ? current : cutConnection(next, current, deleting);
        deleteNode(current, deleting);
        if (far == current)
            return;
        current = far;
    }
    if (isJunctionOrVia(current))
        changeNodeToKeepConnectivity(current, deleting);
}

} // namespace torvane::tolvin

// Joining nodes that stand at one place, and removing those without a purpose.

#include "merging.hpp"

#include "editing/tolvin/tolvin.hpp"

#include <set>

namespace torvane::pulmar {
namespace {

// Decides which of two nodes at one place gives way, moves its connections to the other, and
// removes vias and junctions that no longer serve. mergeNet collapses zero-length routes by
// joining their ends before it merges routes, and cleans up nodes afterwards. Selection passes
// from a node that goes to the one that takes its place.
bool spans(const NodeRef& via, const NodeRef& other)
{
    const auto pairOf = [](const NodeRef& node) {
        Via record;
        getViaItem(node.item, record);
        return getAssLpc(record.layerPair);
    };
    return pairOf(via).first <= pairOf(other).first && pairOf(via).second >= pairOf(other).second;
}

bool isThroughPin(const NodeRef& node)
{
    Pin pin;
    return isSymbolKind(node.kind) && getSymbolPin(node.kind, node.owner, node.item, pin) &&
           pin.side == PadSide::Through;
}

bool isNodeSelected(const NodeRef& node)
{
    return isAnyOfItemSelected(node.kind, node.item);
}

void selectNode(const NodeRef& node)
{
    setItemSelection(isSymbolKind(node.kind) ? ItemRef{true, node.kind, node.owner, ItemClass::Pin, node.item}
                                             : refTo(node.kind, node.item),
                     false);
}

/// Junctions come before vias, and each in item order.
using NodeSet = std::set<std::pair<ItemClass, Handle>>;

NodeSet viasAndJunctionsOf(Handle net)
{
    NodeSet nodes;
    for (const Handle connection : each(nextNetConnection, net)) {
        const auto [start, end] = getConNodes(connection);
        for (const NodeRef& node : {start, end})
            if (isViaOrJunction(node))
                nodes.emplace(node.kind, node.item);
    }
    return nodes;
}

/// True when the node has gone, or has been replaced by one of the other kind.
bool cleanUp(Handle net, const NodeRef& node)
{
    if (!tolvin::isNodeValid(node, tolvin::numberOfNodeConnections(node).count)) {
        delRingConnection(nextItemConnection(node, none));
        tolvin::deleteNode(node);
        return true;
    }
    // The replacement is found by comparing the net's nodes before and after the change; whichever
    // is new takes over the selection.
    const bool wasSelected = isNodeSelected(node);
    const NodeSet before = wasSelected ? viasAndJunctionsOf(net) : NodeSet{};
    tolvin::changeNodeToKeepConnectivity(node);
    if (isItemDefined(node.kind, node.item))
        return false;
    for (const auto& [kind, item] : wasSelected ? viasAndJunctionsOf(net) : NodeSet{})
        if (!before.contains({kind, item}))
            selectNode({none, item, kind});
    return true;
}

} // namespace

std::optional<Joining> findJoining(const NodeRef& a, const NodeRef& b)
{
    if (!isViaOrJunction(a))
        return isViaOrJunction(b) ? findJoining(b, a) : std::nullopt;
    if (a == b || b.kind == ItemClass::CopperTerminal || b.kind == ItemClass::BusTerminal)
        return std::nullopt;
    // A junction gives way to whatever it meets here, a via only to a through pin or to a via that
    // covers its layers. With a on layers 1 to 2 and b on 1 to 4, a goes; with 1 to 2 and 3 to 4,
    // neither covers the other and both stay.
    if (a.kind == ItemClass::Junction || isThroughPin(b) || (b.kind == ItemClass::Via && spans(b, a)))
        return Joining{a, b};
    if (b.kind == ItemClass::Junction || (b.kind == ItemClass::Via && spans(a, b)))
        return Joining{b, a};
    return std::nullopt;
}

void join(Handle net, const Joining& joining)
{
    const auto [goes, survives] = joining;
    for (const Handle connection : each(nextNodeConnection, goes, net)) {
        const auto [start, end] = getConNodes(connection);
        const NodeRef far = start == goes ? end : start;
        // A track gives way only to another track.
        const Handle twin = findConInNet(net, survives, far);
        // Moving the connection would put both its ends on the survivor, or double a link that the
        // survivor already has to the far node. A track still moves when that other link is
        // unrouted.
        if (far == survives || far == goes || (twin != none && (isConRouted(twin) || !isConRouted(connection))))
            delRingConnection(connection);
        else
            changeConNode(connection, start == goes ? ConEnd::Start : ConEnd::End, survives);
    }
    if (isNodeSelected(goes))
        selectNode(survives);
    tolvin::deleteNode(goes);
}

void removeZeroLengthRoutes(Handle net)
{
    Connection route;
    // Each join deletes a node and may delete or move connections, so the net is walked again
    // until a round joins nothing.
    for (bool removed = true; std::exchange(removed, false);)
        for (const Handle connection : each(nextNetConnection, net)) {
            if (!getConItem(connection, route) || route.points.size() != 2 ||
                positionOf(route.points[0]) != positionOf(route.points[1]))
                continue;
            if (const auto joining = findJoining(route.start, route.end)) {
                // The route runs between the two nodes, so join deletes it along with the node
                // that goes.
                join(net, *joining);
                removed = true;
            }
        }
}

void cleanUpNodes(Handle net)
{
    // Removing one node can leave its neighbour idle, so rounds repeat until nothing changes. Each
    // round works on a snapshot, hence the test that a node still exists.
    for (bool changed = true; std::exchange(changed, false);)
        for (const auto& [kind, item] : viasAndJunctionsOf(net))
            changed |= isItemDefined(kind, item) && cleanUp(net, {none, item, kind});
}

} // namespace torvane::pulmar

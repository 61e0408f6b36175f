// The vias and pins of a power plane's net must touch the plane, or be routed to something that does.

#include "ids.hpp"
#include "run.hpp"

#include "common/tollam/lists.hpp"
#include "database/stromel/stromel.hpp"

#include <set>

namespace torvane::ruvex {
namespace {

/// In the order in which the net's connections name them.
std::vector<NodeRef> nodesOfNet(Run& run, Handle net)
{
    std::vector<NodeRef> nodes;
    std::set<NodeRef> seen;
    for (const Handle connection : each(nextNetConnection, net)) {
        const auto [start, end] = getConNodes(connection);
        for (const NodeRef& node : {start, end})
            if (seen.insert(node).second)
                nodes.push_back(node);
        keepAlive(run.progress);
    }
    return nodes;
}

bool touchesPlane(const NodeRef& node, Handle net, Layer plane)
{
    if (node.kind == ItemClass::CopperTerminal)
        return getCopperLayer(node.owner) == plane;
    if (node.kind == ItemClass::Junction)
        for (const Handle connection : each(nextNodeConnection, node, net))
            if (isConRouted(connection))
                return getConLayer(connection) == plane;
    if (Via via; node.kind == ItemClass::Via && getViaItem(node.item, via))
        return viaOnLayer(via.layerPair, plane);
    Pin pin;
    return isSymbolKind(node.kind) && getSymbolPin(node.kind, node.owner, node.item, pin) &&
           pin.side == PadSide::Through;
}

/// Adds a node and all that routes join to it.
void spreadFrom(const NodeRef& first, Handle net, std::set<NodeRef>& connected)
{
    for (std::vector waiting{first}; !waiting.empty();) {
        const NodeRef node = waiting.back();
        waiting.pop_back();
        if (!connected.insert(node).second)
            continue;
        for (const Handle connection : each(nextNodeConnection, node, net))
            if (isConRouted(connection)) {
                const auto [start, end] = getConNodes(connection);
                waiting.push_back(start == node ? end : start);
            }
    }
}

void checkPlane(Run& run, Handle net)
{
    const std::vector<NodeRef> nodes = nodesOfNet(run, net);
    startPhase(run.progress, complete, 2 * nodes.size());
    std::set<NodeRef> connected;
    for (const NodeRef& node : nodes) {
        if (touchesPlane(node, net, run.layer))
            spreadFrom(node, net, connected);
        advance(run.progress);
    }
    for (const NodeRef& node : nodes) {
        const bool isVia = node.kind == ItemClass::Via;
        if ((isVia || isSymbolKind(node.kind)) && !connected.contains(node)) {
            const DsPoint position = getPositionOfNode(node);
            addErrorMarker(run, position, position, isVia ? ErrorRule::UnconPpVia : ErrorRule::UnconPpPad);
        }
        advance(run.progress);
    }
}

} // namespace

void checkPlaneConnections(Run& run)
{
    if (!isRuleSelected(run.rules, ErrorRule::UnconPpVia) && !isRuleSelected(run.rules, ErrorRule::UnconPpPad))
        return;
    showMessage(run.progress, str::checkingPlanes);
    const std::vector<Layer> planes = getListOfLayers(LayerSet::Planes);
    for (std::size_t done = 0; done < planes.size(); ++done) {
        run.layer = planes[done];
        showLayer(run.progress, run.layer, done, planes.size());
        if (const Handle net = findNetName(getLayerName(run.layer)); net != none)
            checkPlane(run, net);
    }
    showLayer(run.progress, none, planes.size(), planes.size());
}

} // namespace torvane::ruvex

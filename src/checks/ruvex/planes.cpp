// The vias and pins of a power plane's net must touch the plane, or be routed to something that does.

#include "ids.hpp"
#include "run.hpp"

#include "common/tollam/lists.hpp"
#include "database/stromel/stromel.hpp"
#include "geometry/mavrel/mavrel.hpp"

#include <algorithm>
#include <map>

namespace torvane::ruvex {
namespace {

/// A node of the plane's net, and the ends of connections that reach it.
struct PlaneNode {
    NodeRef node;
    // Several ends can lead to one node, because nodeReached may give the same node for different
    // ends. Each is kept once, so that spreadFrom does not walk its connections twice.
    std::vector<NodeRef> ends;
    bool connected = false;
};

struct PlaneNet {
    Handle net = none;
    std::vector<PlaneNode> nodes; ///< In the order in which the net's connections name them.
    // Places in `nodes` rather than pointers, which would dangle as the vector grows.
    std::map<NodeRef, std::size_t> indexOf;
};

/// Progress steps for each node: one to collect it, some to spread from it, one to report it.
namespace Steps {
enum : std::size_t { collect = 1, spread = 20, report = 1, all = collect + spread + report };
}

PlaneNet readPlaneNet(Handle net)
{
    PlaneNet plane{net};
    for (const Handle connection : each(nextNetConnection, net)) {
        const auto [start, end] = getConNodes(connection);
        for (const NodeRef& at : {start, end}) {
            const NodeRef node = nodeReached(at);
            // The size before the push is the place the new node will get. Connections A to B and
            // B to C give A place 0, B place 1 and C place 2; the second sight of B finds its
            // entry and adds no node.
            const auto [entry, isNew] = plane.indexOf.try_emplace(node, plane.nodes.size());
            if (isNew)
                plane.nodes.push_back({node});
            // Taken only after the push, which may move the nodes to new storage.
            std::vector<NodeRef>& ends = plane.nodes[entry->second].ends;
            if (std::ranges::find(ends, at) == ends.end())
                ends.push_back(at);
        }
    }
    return plane;
}

bool touchesPlane(const NodeRef& node, Handle net, Layer plane)
{
    if (node.kind == ItemClass::CopperTerminal)
        return getCopperLayer(node.owner) == plane;
    // The first routed connection found at a junction decides for it; a junction without one goes
    // on to the tests below.
    if (node.kind == ItemClass::Junction)
        for (const Handle connection : each(nextNodeConnection, node, net))
            if (isConRouted(connection))
                return getConLayer(connection) == plane;
    if (Via via; node.kind == ItemClass::Via && getViaItem(node.item, via))
        return viaOnLayer(via.layerPair, plane);
    // A through pin touches whichever plane is asked about, so the layer plays no part here.
    Pin pin;
    return isSymbolKind(node.kind) && getSymbolPin(node.kind, node.owner, node.item, pin) &&
           pin.side == PadSide::Through;
}

/// Marks a node connected, and all that routes join to it.
void spreadFrom(Run& run, PlaneNet& plane, std::size_t first)
{
    plane.nodes[first].connected = true;
    for (std::vector waiting{first}; !waiting.empty();) {
        // The reference stays good throughout the loop, because spreading marks nodes but never
        // adds any.
        const PlaneNode& node = plane.nodes[waiting.back()];
        waiting.pop_back();
        for (const NodeRef& at : node.ends)
            for (const Handle connection : each(nextNodeConnection, at, plane.net))
                if (isConRouted(connection)) {
                    const auto [start, end] = getConNodes(connection);
                    // The lookup cannot miss: readPlaneNet entered both ends of the net's
                    // connections. Comparing with `at` picks the far end.
                    const std::size_t other = plane.indexOf.at(nodeReached(start == at ? end : start));
                    // Marking a node as it is queued, not as it is taken out, lets it wait only
                    // once, so loops in the routing come to an end.
                    if (!std::exchange(plane.nodes[other].connected, true))
                        waiting.push_back(other);
                }
        advance(run.progress, Steps::spread);
    }
}

void checkPlane(Run& run, Handle net)
{
    PlaneNet plane = readPlaneNet(net);
    // Ten nodes make 220 steps. The nodes are counted only once they have been read, so their
    // collecting is credited afterwards in one go.
    startPhase(run.progress, complete, Steps::all * plane.nodes.size());
    advance(run.progress, Steps::collect * plane.nodes.size());
    // Each unconnected node that touches the plane starts a spread of its own. When the loop ends,
    // a node still unconnected has no routed path to the plane.
    for (std::size_t index = 0; index < plane.nodes.size(); ++index)
        if (!plane.nodes[index].connected && touchesPlane(plane.nodes[index].node, net, run.layer))
            spreadFrom(run, plane, index);
    for (const PlaneNode& node : plane.nodes) {
        const bool isVia = node.node.kind == ItemClass::Via;
        // Junctions and copper terminals only pass the connection on; they are not reported
        // themselves.
        if ((isVia || isSymbolKind(node.node.kind)) && !node.connected) {
            const DsPoint position = getPositionOfNode(node.node);
            addErrorMarker(run, position, position, isVia ? ErrorRule::UnconPpVia : ErrorRule::UnconPpPad);
        }
        advance(run.progress, Steps::report);
    }
}

} // namespace

void checkPlaneConnections(Run& run)
{
    if (!isRuleSelected(run.rules, ErrorRule::UnconPpVia) && !isRuleSelected(run.rules, ErrorRule::UnconPpPad))
        return;
    showMessage(run.progress, str::checkingPlanes);
    // Zero of one leaves the overall bar empty, whereas zero of zero would count as done and fill
    // it.
    showLayer(run.progress, none, 0, 1);
    const std::vector<Layer> planes = getListOfLayers(LayerSet::Planes);
    for (std::size_t done = 0; done < planes.size(); ++done) {
        // touchesPlane is asked about this layer and addErrorMarker stamps it on the markers, so
        // it must be set before checkPlane. It is not put back afterwards.
        run.layer = planes[done];
        showLayer(run.progress, run.layer, done, planes.size());
        // A plane belongs to the net that bears the layer's name; without such a net its phase is
        // completed at once.
        if (const Handle net = findNetName(getLayerName(run.layer)); net != none)
            checkPlane(run, net);
        else
            startPhase(run.progress, complete);
    }
    showLayer(run.progress, none, planes.size(), planes.size());
}

} // namespace torvane::ruvex

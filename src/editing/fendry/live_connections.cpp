// Connections that jump to the nearest pin of their net while items move.

#include "fendry.hpp"
#include "moving.hpp"

#include "automation/recon/recon.hpp"
#include "display/vistrel/vistrel.hpp"

namespace torvane::fendry {
namespace {

// Ties the nodes that travel with the cargo to the rest of their nets by the best unrouted
// connections for the pose on show. The start of a move hands the nodes and their nets to the
// optimiser, each new pose shifts those nodes and asks for fresh connections, and the end
// reconnects the nets if the cargo was placed. All steps share `live`, so they must run in that
// order; with no recorded nodes, a pose yields nothing.
struct MovingNode {
    Handle net;
    NodeRef node;
    DsPoint position;
};

struct LiveConnections {
    bool wanted = false;
    std::vector<MovingNode> nodes;
    std::set<Handle> optimisedNets;
};
LiveConnections live;

} // namespace

bool toggleLiveConnections()
{
    return live.wanted = !live.wanted;
}

void beginLiveConnections(const Cargo& cargo)
{
    if (!live.wanted || !isDesignClassPcb())
        return;
    // Marks and flags left from earlier work would otherwise count as part of this move.
    recon::markAllNets(recon::NetMark::chosen, false);
    clearAllWorkspaceFlags(ItemClass::Connection);
    for (const NodeRef& node : cargo.nodes) {
        const Handle net = getNodeNet(node);
        if (net == none)
            continue;
        live.nodes.push_back({net, node, getPositionOfNode(node)});
        recon::setNetMark(net, recon::NetMark::chosen, true);
        for (const Handle connection : each(nextItemConnection, node)) {
            // A connection with both ends in the cargo is met from each node, so its flags add up
            // to 1 | 2 = 3, which is Both.
            const Flags end = getConNodes(connection).start == node ? MovingEnd::Start : MovingEnd::End;
            putConWorkspaceFlags(connection, getConWorkspaceFlags(connection) | end);
        }
    }
    recon::prepareMarkedNetsForOptimise();
    clearAllWorkspaceFlags(ItemClass::Connection);
}

std::multimap<Handle, Connection> liveConnectionsByNet(const Pose& pose)
{
    if (live.nodes.empty())
        return {};
    for (const auto& [net, node, position] : live.nodes)
        recon::setMovingNodePosition(net, node, posed(position, pose));
    recon::calculateOptimisedCons();

    std::multimap<Handle, Connection> best;
    recon::OptimisedCon found;
    for (bool first = true; recon::nextOptimisedCon(first, found); first = false) {
        // Nets gather over all poses, not just the last one, and each is reconnected after a
        // placement.
        live.optimisedNets.insert(found.net);
        Connection& connection = best.emplace(found.net, newRecord<Connection>(ItemClass::Connection))->second;
        connection.layer = PseudoLayer::None;
        connection.code = found.routeCode;
        connection.highlighted = isNetHighlighted(found.net);
        connection.start = found.moving;
        connection.end = found.fixed;
        setPath(connection, {{.at = found.movingPosition}, {.at = found.fixedPosition}});
    }
    return best;
}

void endLiveConnections(bool placed)
{
    if (placed && !live.optimisedNets.empty()) {
        for (const Handle net : live.optimisedNets)
            recon::reconnectNet(net, {.rewrite = true});
        vistrel::redrawPicture();
    }
    if (!live.nodes.empty())
        recon::resetOptimiseBuffers();
    // Forgets the nodes and nets but keeps the user's switch for the next move.
    live = {.wanted = live.wanted};
}

} // namespace torvane::fendry

// For each net of a moving item, the one connection that reconnection would most likely make.

#include "spanning_tree.hpp"

#include "database/stromel/stromel.hpp"
#include "display/vistrel/vistrel.hpp"
#include "geometry/geometry/lines.hpp"

#include <map>
#include <unordered_map>

namespace torvane::recon {
namespace {

// Works out, for nets prepared beforehand, which connection from a moving node to a standing one
// would be made, and draws it. Preparing reads the connections of a net once into `prepared`, the
// store that the functions here share; movements then change only the stored positions. New
// positions affect the choice only after calculateOptimisedCons has run, and the results are then
// fetched or drawn one net at a time.
struct OptimiseNode {
    NodeRef ref;
    DsPoint position;
    WidestCode widest;
};

/// A net that a route ties to the moving item has no nodes.
struct OptimiseNet {
    Handle net = none;
    std::vector<OptimiseNode> moving;
    std::vector<OptimiseNode> fixed;
    // The place of each node in `moving`, kept after reading so that setMovingNodePosition can
    // find it.
    std::map<NodeRef, std::size_t> movingIndex;
    std::size_t bestMoving = 0;
    std::size_t bestFixed = 0;

    bool hasConnection() const { return !moving.empty() && !fixed.empty(); }
};

struct PreparedNets {
    std::vector<OptimiseNet> nets;
    std::unordered_map<Handle, std::size_t> indexOfNet;
    std::size_t nextToGive = 0;
} prepared;

// Adds the node under a new key, or else merges its code into the node already there, so that
// several connections meeting at one node make one candidate.
template <class Key>
void enterNode(std::vector<OptimiseNode>& nodes, std::map<Key, std::size_t>& index, const Key& key,
               const OptimiseNode& node)
{
    if (const auto [entry, isNew] = index.try_emplace(key, nodes.size()); isNew)
        nodes.push_back(node);
    else
        nodes[entry->second].widest.widenTo(node.widest);
}

OptimiseNet readNet(Handle net)
{
    OptimiseNet record{net};
    std::map<std::pair<Length, Length>, std::size_t> fixedIndex;
    const auto enterEnd = [&](const NodeRef& ref, bool moves, const WidestCode& code) {
        const OptimiseNode node{ref, getPositionOfNode(ref), code};
        // Moving nodes are told apart by reference, since setMovingNodePosition looks them up by
        // it. Fixed ones are merged when they share a position, and those outside the area are
        // dropped; moving ones are not held to the area.
        if (moves)
            enterNode(record.moving, record.movingIndex, ref, node);
        else if (isInReconArea(node.position))
            enterNode(record.fixed, fixedIndex, {node.position.x, node.position.y}, node);
    };
    for (const Handle connection : each(nextNetConnection, net)) {
        const Flags movingEnds = getConWorkspaceFlags(connection);
        // Returning a record with the net alone discards the nodes read so far, and hasConnection
        // then makes nextOptimisedCon skip the net.
        if (isConRouted(connection) && hasFlag(movingEnds, MovingEnd::start | MovingEnd::end))
            return {net};
        const WidestCode code = WidestCode::of(getConWidth(connection));
        const ConnectionNodes ends = getConNodes(connection);
        enterEnd(ends.start, hasFlag(movingEnds, MovingEnd::start), code);
        enterEnd(ends.end, hasFlag(movingEnds, MovingEnd::end), code);
    }
    return record;
}

void findBestPair(OptimiseNet& net)
{
    Length bestWidth = 0;
    Length bestDistance = largestLength;
    for (std::size_t m = 0; m < net.moving.size(); ++m)
        for (std::size_t f = 0; f < net.fixed.size(); ++f) {
            // A pair is as wide as its narrower node, and width outranks distance. For a moving
            // node of width 10, a distant fixed node of width 12 gives 10 and beats a near one of
            // width 6, which gives 6. Equal pairs keep the first one found.
            const Length width = std::min(net.moving[m].widest.width, net.fixed[f].widest.width);
            if (width < bestWidth)
                continue;
            const Length distance = truncated(realDistance(net.moving[m].position, net.fixed[f].position));
            if (width > bestWidth || distance < bestDistance) {
                bestWidth = width;
                bestDistance = distance;
                net.bestMoving = m;
                net.bestFixed = f;
            }
        }
}

OptimisedCon bestConnectionOf(const OptimiseNet& net)
{
    const OptimiseNode& moving = net.moving[net.bestMoving];
    const OptimiseNode& fixed = net.fixed[net.bestFixed];
    // The narrower node decides the code; at equal widths the moving node's is taken.
    const Code code = (moving.widest.width > fixed.widest.width ? fixed : moving).widest.code;
    return {net.net, moving.ref, fixed.ref, code, moving.position, fixed.position};
}

} // namespace

void resetOptimiseBuffers()
{
    prepared = {};
}

void prepareMarkedNetsForOptimise()
{
    resetOptimiseBuffers();
    for (const Handle net : each(nextNetItem))
        if (hasNetMark(net))
            prepareNetForOptimise(net);
}

void prepareNetForOptimise(Handle net)
{
    // The index is entered before the record is added, so the present size is the record's place.
    // A net that is already prepared is not read again, even if its connections have changed
    // since.
    if (prepared.indexOfNet.try_emplace(net, prepared.nets.size()).second)
        prepared.nets.push_back(readNet(net));
}

void setMovingNodePosition(Handle net, const NodeRef& node, DsPoint position)
{
    const auto place = prepared.indexOfNet.find(net);
    if (place == prepared.indexOfNet.end())
        return;
    OptimiseNet& record = prepared.nets[place->second];
    if (const auto entry = record.movingIndex.find(node); entry != record.movingIndex.end())
        record.moving[entry->second].position = position;
}

void calculateOptimisedCons()
{
    for (OptimiseNet& net : prepared.nets)
        findBestPair(net);
}

bool nextOptimisedCon(bool first, OptimisedCon& connection)
{
    // The place in the list is kept in `prepared`, so a walk must begin with `first` set.
    // drawOptimisedCons walks the same list and leaves the place at its end, which finishes a walk
    // that a caller had under way.
    if (first)
        prepared.nextToGive = 0;
    while (prepared.nextToGive < prepared.nets.size())
        if (const OptimiseNet& net = prepared.nets[prepared.nextToGive++]; net.hasConnection()) {
            connection = bestConnectionOf(net);
            return true;
        }
    return false;
}

void drawOptimisedCons(Flags drawMode)
{
    // One record serves for every net, so whatever differs between nets must be set anew inside
    // the loop.
    auto drawn = newRecord<Connection>(ItemClass::Connection);
    drawn.layer = PseudoLayer::None;
    drawn.displayed = true;
    drawn.marked = true;
    OptimisedCon best;
    for (bool first = true; nextOptimisedCon(first, best); first = false) {
        drawn.code = best.routeCode;
        drawn.net = best.net;
        drawn.highlighted = isNetHighlighted(best.net);
        drawn.start = best.moving;
        drawn.end = best.fixed;
        drawn.points = {pointAt<RoutePoint>(best.movingPosition, PointKind::Slanted, RoutePointFlag::Marked),
                        pointAt<RoutePoint>(best.fixedPosition, PointKind::End)};
        drawn.bounds = rectBetween(best.movingPosition, best.fixedPosition);
        vistrel::sbDraw(drawn, drawMode | vistrel::DrawMode::Marked);
    }
}

// Takes in the fixed nodes even of nets that have no moving node and so get no connection.
DsRect getOptimisedStaticNodesBounds()
{
    DsRect bounds = initBounds();
    for (const OptimiseNet& net : prepared.nets)
        for (const OptimiseNode& node : net.fixed)
            addPointToRect(node.position, bounds);
    return bounds;
}

} // namespace torvane::recon

// Reads a net as pins in clusters, and replaces its loose connections by the shortest tree over them.

#include "spanning_tree.hpp"

#include "database/stromel/stromel.hpp"
#include "geometry/mavrel/mavrel.hpp"

#include <map>

namespace torvane::recon {
namespace {

// Rearranges a net in stages: readNet turns its connections into nodes and sorts them into kept
// and loose, treePins reduces the nodes to pins, and buildTree finds the edges, which are measured
// and, on request, written in place of the loose connections. Nodes that are already joined form a
// cluster, a ring through clusterNext, and the tree adds no edge within one. Connections are
// deleted and added only after the whole net has been read, but reading already deselects the
// loose ones, even when only measuring.
struct ReconConnection {
    Handle handle = none;
    int start = 0;
    int end = 0;
};

struct NetGraph {
    std::vector<ReconNode> nodes;
    std::vector<int> clusterLeaders; ///< A union-find forest, which tells whether two rings are one.
    std::map<NodeRef, int> nodeOfRef;
    std::map<NodeRef, int> lastEndAtNode; ///< Of the ends that reach one node, such as the terminals of a copper.
    std::vector<ReconConnection> kept;
    std::vector<ReconConnection> loose;
};

bool isPin(const NodeRef& node)
{
    return classOfArray(node.kind) == ClassFamily::Symbol;
}

// Points each visited node at its grandparent while climbing, which shortens the path for later
// searches. The leader is the node that points to itself.
int leaderOf(NetGraph& graph, int node)
{
    auto& leaders = graph.clusterLeaders;
    while (leaders[node] != node)
        node = leaders[node] = leaders[leaders[node]];
    return node;
}

// Swapping the two links splices two rings into one: the ring 1-2-1 and the lone node 3, joined at
// 2 and 3, become 1-2-3-1. The same swap within a single ring would cut it in two, which the
// comparison of leaders prevents.
void joinClusters(NetGraph& graph, int a, int b)
{
    const int leaderA = leaderOf(graph, a);
    const int leaderB = leaderOf(graph, b);
    if (leaderA == leaderB)
        return;
    graph.clusterLeaders[leaderB] = leaderA;
    std::swap(graph.nodes[a].clusterNext, graph.nodes[b].clusterNext);
}

int enterNode(NetGraph& graph, const NodeRef& ref, DsPoint position, const WidestCode& code)
{
    const auto [entry, isNew] = graph.nodeOfRef.try_emplace(ref, static_cast<int>(graph.nodes.size()));
    const int node = entry->second;
    if (!isNew) {
        // A node met again only has its code merged; the position from the first meeting stays.
        graph.nodes[node].widest.widenTo(code);
        return node;
    }
    graph.nodes.push_back({ref, position, code, node});
    graph.clusterLeaders.push_back(node);
    if (const NodeRef reached = nodeReached(ref); reached != ref) {
        // For the first end that reaches a node the entry is that end itself, and the join does
        // nothing. Each later end is joined to the one before it.
        int& last = graph.lastEndAtNode.try_emplace(reached, node).first->second;
        joinClusters(graph, std::exchange(last, node), node);
    }
    return node;
}

void selectConnection(Handle connection, bool on)
{
    setItemSelection({.state = on, .itemClass = ItemClass::Connection, .handle = connection}, false);
}

NetGraph readNet(Handle net, const ReconRequest& request)
{
    NetGraph graph;
    Connection connection;
    for (const Handle handle : each(nextNetConnection, net)) {
        getConItem(handle, connection);
        const WidestCode code = WidestCode::of(connection.code);
        const int start = enterNode(graph, connection.start, positionOf(connection.points.front()), code);
        const int end = enterNode(graph, connection.end, positionOf(connection.points.back()), code);
        // With selectedOnly, a loose connection that is not selected counts as kept: it still
        // joins its pins, but is not replaced.
        const bool kept = !isConLoose(handle, request.includeGrouped) || (request.selectedOnly && !connection.selected);
        (kept ? graph.kept : graph.loose).push_back({handle, start, end});
        if (!kept && connection.selected)
            selectConnection(handle, false);
    }
    return graph;
}

/// The pins that the tree is to join, renumbered. Those that are joined through a node that is left out stay one
/// cluster.
std::vector<ReconNode> treePins(const std::vector<ReconNode>& nodes, bool onlyInArea)
{
    std::vector<ReconNode> pins;
    std::vector<int> newIndex(nodes.size(), none);
    for (std::size_t node = 0; node < nodes.size(); ++node)
        if (isPin(nodes[node].ref) && (!onlyInArea || isInReconArea(nodes[node].position))) {
            newIndex[node] = static_cast<int>(pins.size());
            pins.push_back(nodes[node]);
        }
    for (ReconNode& pin : pins) {
        // The links still hold old numbers here. If nodes 0 and 3 are the only pins and the ring
        // is 0-1-3-0, pin 0 skips node 1, reaches 3 and gets its new number, 1. The search ends at
        // the pin itself at the latest, which then is a cluster of its own.
        while (newIndex[pin.clusterNext] == none)
            pin.clusterNext = nodes[pin.clusterNext].clusterNext;
        pin.clusterNext = newIndex[pin.clusterNext];
    }
    return pins;
}

double lengthInArea(const ReconNode& a, const ReconNode& b)
{
    return lengthInReconArea(a.position, b.position);
}

/// A net that lay in separate pieces gets more connections than it had. Gives the number that were left over.
int writeTree(Handle net, std::span<const ReconConnection> old, std::span<const ReconNode> pins,
              std::span<const TreeEdge> edges, bool select)
{
    for (const ReconConnection& connection : old)
        delRingConnection(connection.handle);
    for (const TreeEdge& edge : edges) {
        const Handle added = addConToNet(net, pins[edge.from].ref, pins[edge.to].ref, edge.code);
        if (select)
            selectConnection(added, true);
    }
    // Five old connections and three edges give 2; two old ones and three edges give 0, not -1.
    return std::max(0, static_cast<int>(std::ssize(old) - std::ssize(edges)));
}

} // namespace

bool isConLoose(Handle connection, bool includeGrouped)
{
    const auto [start, end] = getConNodes(connection);
    return isPin(start) && isPin(end) && !isConRouted(connection) && !isConFixed(connection) &&
           (includeGrouped || !isConGrouped(connection));
}

ReconResult reconnectNet(Handle net, const ReconRequest& request)
{
    NetGraph graph = readNet(net, request);
    if (graph.loose.empty())
        return {};
    // A single connection with nothing beside it is already the shortest tree, so it is left in
    // place and `reconnected` stays false.
    if (graph.loose.size() == 1 && graph.kept.empty())
        return {.length = lengthInArea(graph.nodes[graph.loose[0].start], graph.nodes[graph.loose[0].end])};

    // Must come before treePins, which copies the rings. Pins joined by kept connections need no
    // edge, so loose connections between them go without a replacement.
    for (const ReconConnection& connection : graph.kept)
        joinClusters(graph, connection.start, connection.end);
    // The area narrows the pins only when measuring. A rewrite takes every pin, or those outside
    // would lose their loose connections and get none back.
    const std::vector<ReconNode> pins = treePins(graph.nodes, !request.rewrite);
    if (pins.size() < 2)
        return {};

    const std::vector<TreeEdge> edges = buildTree(pins, request.weighting);
    ReconResult result{.reconnected = true};
    for (const TreeEdge& edge : edges)
        result.length += lengthInArea(pins[edge.from], pins[edge.to]);
    if (request.rewrite)
        result.deleted = writeTree(net, graph.loose, pins, edges, request.selectedOnly);
    return result;
}

ReconResult reconnectMarkedNets(const ReconRequest& request)
{
    ReconRequest unweighted = request;
    unweighted.weighting = Weighting::none;
    ReconResult total;
    for (const Handle net : each(nextNetItem)) {
        if (!hasNetMark(net))
            continue;
        const ReconResult result = reconnectNet(net, hasNetMark(net, NetMark::weighted) ? request : unweighted);
        total.reconnected |= result.reconnected;
        total.length += result.length;
        total.deleted += result.deleted;
    }
    return total;
}

ReconResult reconnectDesign()
{
    // Overwrites the user's choice of nets, and the marks stay set afterwards.
    markAllNets(NetMark::chosen, true);
    return reconnectMarkedNets({.rewrite = true});
}

} // namespace torvane::recon

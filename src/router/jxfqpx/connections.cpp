// Writing a net's graph as junctions and connections.
#include "net_merge.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace torvane::jxfqpx {
namespace {

// Gives the node its id, by which connections refer to it, so it must run before a connection from
// or to the node is written. The count is raised first, so a net that starts from 0 gets J1.
void writeJunction(NetMerge& merge, Node& node)
{
    node.id = makeWord(word::NODEDEF, "J" + std::to_string(++merge.junctions));
    addForm(merge.net.form, kw::JPT, node.id, layerRef(node.lowLayer), ptToQPXunits(node.place));
}

// Falls back on the net's widest code when `code` is empty. The form is returned so that the
// caller can add a route or an unrouted layer to it.
VosEntity writeConnection(const NetMerge& merge, VosEntity from, VosEntity to, VosEntity code)
{
    return addForm(merge.net.form, kw::CONN, from, to, get(code ? code : widestCode(merge.net), word::WDEF));
}

// Goes from the middle of the chord at right angles by half the chord times the cotangent of half
// the angle. A quarter turn from (0, 0) to (10, 0) has the factor 1 and the centre (5, 5); with a
// negative arc it is (5, -5). An arc of 0 has no centre and must not be passed.
DsPoint arcCentre(DsPoint from, DsPoint to, int arc)
{
    const double halfX = (static_cast<double>(to.x) - from.x) / 2;
    const double halfY = (static_cast<double>(to.y) - from.y) / 2;
    // A half turn has its centre at the middle of the chord. Taking 0 directly avoids a rounding
    // error that truncation could turn into a whole unit.
    const double offset =
        std::abs(arc) == jxf::halfTurnArc ? 0 : 1 / std::tan(arc * std::numbers::pi / (2 * jxf::halfTurnArc));
    const auto truncated = [](double value) {
        constexpr double most = std::numeric_limits<Length>::max();
        // A shallow arc can have its centre far outside the range of `Length`, so the value is
        // clamped before the cast.
        return static_cast<Length>(std::clamp(value, -most, most));
    };
    return ptToQPXunits({truncated(from.x + halfX - halfY * offset), truncated(from.y + halfY + halfX * offset)});
}

// Adds only the segment's far end, because the route form already holds the starting place. The
// node must have a next one.
void writeSegment(VosEntity route, Node& node, TrackWidths widths)
{
    Segment& segment = node.segment;
    if (segment.fixed)
        addForm(route, kw::FIX);
    // The mark is needed only where the code has two different widths.
    if (segment.width == widths.necked && widths.necked != widths.width)
        addForm(route, kw::NECKED);
    const DsPoint to = node.next->place;
    if (segment.arc == 0)
        put(route, word::CORNER, ptToQPXunits(to));
    else
        addForm(route, segment.arc > 0 ? kw::ACWARC : kw::CWARC, arcCentre(node.place, to, segment.arc),
                ptToQPXunits(to));
    // From here on `leadsOn` is false for the node, which keeps later walks from writing the track
    // twice.
    segment.written = true;
}

/// The end, or the first node whose segment is too wide or narrow for one connection with those before it.
Node* endOfWidths(Node& start, const Node& end, TrackWidths widths)
{
    // An odd width may lead in until the code's own width appears. With width 10 and necked 6, the
    // run 8, 8, 6, 10 stays together, but a further 8 breaks it, since `current` is 10 by then.
    // The result is at least one node past `start`, so the caller advances.
    Length current = start.segment.width;
    Node* node = start.next;
    for (; node != &end; node = node->next) {
        const Length width = node->segment.width;
        if (width == widths.width)
            current = width;
        else if (width != widths.necked && width != current)
            break;
    }
    return node;
}

// Both ends must be on one chain, and `start` and `end` need ids. Where the widths break, a new
// junction ends one connection and starts the next, and the code is chosen afresh for what
// remains.
void writeStretch(NetMerge& merge, Node* start, const Node& end)
{
    while (start != &end) {
        const auto [code, widths] = chooseRouteCode(merge, *start, end);
        Node* const last = endOfWidths(*start, end, widths);
        if (last != &end)
            writeJunction(merge, *last);
        const VosEntity route = addForm(writeConnection(merge, start->id, last->id, code), kw::ROUTE,
                                        layerRef(start->segment.layer), ptToQPXunits(start->place));
        for (; start != last; start = start->next)
            writeSegment(route, *start, widths);
    }
}

bool leadsOn(const Node& node)
{
    return node.next && !node.segment.written;
}

/// The next stop along unwritten segments, or where they run out.
Node* nextStop(Node& start)
{
    Node* node = start.next;
    // The comparison with `start` ends the walk on a ring that has no other stop. The node
    // returned need not be a stop, so callers have to check.
    while (!isStop(*node) && node != &start && leadsOn(*node))
        node = node->next;
    return node;
}

void writeChain(NetMerge& merge, Node* stop)
{
    // Each stretch marks its segments as written, so the loop ends when it comes to track already
    // done or to the end of the chain.
    while (leadsOn(*stop)) {
        Node* const following = nextStop(*stop);
        // The rest is left to the walk that comes from its other side.
        if (!isStop(*following))
            return reverseChain(*stop);
        writeStretch(merge, stop, *following);
        stop = following;
    }
}

/// The layer on which a connection between two groups is to be routed; 0 for none.
int unroutedLayer(const NetMerge& merge, const Node& a, const Node& b,
                  const std::unordered_map<const Node*, int>& arrivingLayer)
{
    // The layers that both nodes reach. Without a common layer, or without a via at either end, no
    // layer is named.
    const int low = std::max(a.lowLayer, b.lowLayer);
    const int high = std::min(a.highLayer, b.highLayer);
    if (low > high || (!isVia(a) && !isVia(b)))
        return 0;
    if (low == high) {
        const bool aIsSingle = a.lowLayer == a.highLayer;
        const Node& other = aIsSingle ? b : a;
        if (!isTerminal(aIsSingle ? a : b))
            return low;
        // A terminal on one layer sends the connection to the far side of the other node: a pad on
        // layer 1 and a via from 1 to 4 give 4.
        return other.lowLayer == low ? other.highLayer : other.lowLayer;
    }
    if (const int plane = planeLayerOf(merge.net.form); low <= plane && plane <= high)
        return plane;
    const Node& via = isVia(a) ? a : b;
    const auto arriving = arrivingLayer.find(&via);
    const bool fromLow = arriving != arrivingLayer.end() && arriving->second == via.lowLayer;
    // Leaves the via on the side away from the track that arrives. If track arrives on layer 1 of
    // a via from 1 to 4 and the common layers are 1 to 3, the high side 4 is clamped to 3. With no
    // known arrival the low side is taken.
    return std::clamp(fromLow ? via.highLayer : via.lowLayer, low, high);
}

/// A node of the group that forms can name; a bare ring has none.
const Node* anchorOf(const Graph& graph, const Node& end)
{
    // For a loop the walk starts at the home and goes round; otherwise it starts at the end
    // itself. If it meets no id, another node of the same group will do.
    for (const Node* node = end.home ? end.home : &end; node; node = node->next)
        if (node->id)
            return node;
    const auto found = std::ranges::find_if(graph.nodes, [&](const Node& node) { return node.id && node.end == &end; });
    return found == graph.nodes.end() ? nullptr : &*found;
}

void connectGroups(NetMerge& merge)
{
    const std::vector<Node*> ends = findChainEnds(merge.graph);
    std::unordered_map<const Node*, int> arrivingLayer;
    for (const Node& node : merge.graph.nodes)
        if (ends.size() > 1 && node.next && isVia(*node.next))
            arrivingLayer.try_emplace(node.next, node.segment.layer);

    const Node* previous = nullptr;
    for (const Node* const end : ends) {
        const Node* const anchor = anchorOf(merge.graph, *end);
        if (anchor && previous) {
            const VosEntity connection =
                writeConnection(merge, previous->id, anchor->id, lowerCode(previous->routeCode, anchor->routeCode));
            if (const VosEntity layer = layerRef(unroutedLayer(merge, *previous, *anchor, arrivingLayer)))
                addForm(connection, kw::UNROUTE, layer);
        }
        // A group without an anchor is passed over and its neighbours are joined: A, a bare ring
        // and C give one connection from A to C.
        previous = anchor ? anchor : previous;
    }
    for (const auto& [earlier, id] : merge.graph.coincident)
        writeConnection(merge, earlier->id, id, {});
}

/// Where the writing of a loop begins, once its chain leads to the shadow's home: at written track, or else at its
/// first stop. It is the home itself when the loop has neither.
Node* startOfLoop(Node& shadow)
{
    Node* node = &shadow;
    while (leadsOn(*node))
        node = node->next;
    return node != shadow.home ? node : nextStop(shadow);
}

bool writeLoop(NetMerge& merge, Node& shadow)
{
    // Turns the chain so that it leads from the shadow to the home. If its first segment is
    // already written, there is nothing to do.
    reverseChain(*shadow.home);
    if (!leadsOn(shadow))
        return false;
    Node* const start = startOfLoop(shadow);
    // Taken before the chain is turned back. Afterwards this is the node before the shadow, and
    // pointing it at the home closes the ring, so a walk can pass the joint.
    Node& last = *shadow.next;
    reverseChain(shadow);
    const ValueScope closed{last.next, shadow.home};
    // With fewer than two stops a connection would run from a node to itself. Such a loop is
    // reported, and its segments are marked as written so that the last pass leaves them alone.
    if (nextStop(*start) != start) {
        writeChain(merge, start);
        return true;
    }
    warnAt(str::closedLoop, merge, *start);
    for (Node* node = start; leadsOn(*node); node = node->next)
        node->segment.written = true;
    return false;
}

} // namespace

void rewriteNet(NetMerge& merge)
{
    for (const Keyword kind : {kw::VIA, kw::JPT, kw::CONN})
        for (const VosEntity form : items(merge.net.form, kind))
            removeForm(getQPXdataModel(), form);

    std::deque<Node>& nodes = merge.graph.nodes;
    // Vias and junctions come before the walks, because a connection needs the ids of both its
    // ends.
    for (Node& node : nodes) {
        if (isVia(node))
            writeVia(merge, node);
        else if (!isTerminal(node) && isStop(node))
            writeJunction(merge, node);
    }
    // Starts from the loose ends, which leaves the loops to be closed and walked below.
    for (Node& node : nodes)
        if (node.connections == 1)
            writeChain(merge, &node);
    // Comes before `writeLoop`, which turns the chains that `anchorOf` follows from a home.
    connectGroups(merge);

    int loops = 0;
    // Only nodes with a home stand for a loop, and only loops that were written are counted, not
    // those reported as closed.
    for (Node& node : nodes)
        loops += node.home && writeLoop(merge, node);
    // No walk has yet taken a track that only leads from one loop to another.
    for (Node& node : nodes)
        if (isStop(node))
            writeChain(merge, &node);
    if (loops > 0)
        OXUoutputMessage(str::loopsWritten, Severity::warning, netName(merge.net), loops);
}

} // namespace torvane::jxfqpx

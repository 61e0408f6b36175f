// Building a net's graph from its terminals, vias and segments.
#include "graph.hpp"

namespace torvane::jxfqpx {
namespace {

// Builds a net's graph and keeps its chains free of cycles. Terminals must go in first, then vias,
// then segments, because each step looks up by place what the earlier ones left, and findNode
// gives the oldest match. A segment between two known nodes goes through join, which turns chains
// round before it links, or ends the segment on a shadow if it would close a loop. Without that,
// findChainEnds could walk in a circle for ever.
constexpr int anyLayer = 0;

bool covers(const Node& node, int layer)
{
    return node.lowLayer <= layer && layer <= node.highLayer;
}

Node* findNode(const Graph& graph, DsPoint place, int layer)
{
    if (const auto here = graph.byPlace.find(placeKey(place)); here != graph.byPlace.end())
        for (Node* const node : here->second)
            if (layer == anyLayer || covers(*node, layer))
                return node;
    return nullptr;
}

Node& addNode(Graph& graph, Node::Kind kind, DsPoint place, int lowLayer, int highLayer)
{
    // A deque does not move its elements when it grows at the back, so next, home and byPlace can
    // hold plain pointers to them.
    Node& node = graph.nodes.emplace_back(Node{kind, place, lowLayer, highLayer});
    // Gives a point its layer even while no segment leaves it; wasNode compares that layer.
    node.segment.layer = lowLayer;
    graph.byPlace[placeKey(place)].push_back(&node);
    return node;
}

Node& addPoint(Graph& graph, DsPoint place, int layer)
{
    return addNode(graph, Node::Kind::point, place, layer, layer);
}

Segment reversed(Segment segment)
{
    // An arc's sign goes with the direction of travel: 90 from one end is -90 from the other.
    segment.arc = -segment.arc;
    return segment;
}

void link(Node& from, Node& to, const Segment& segment)
{
    from.next = &to;
    from.segment = segment;
    ++from.connections;
    to.connections += !to.home;
}

/// If the same track already leads from this node, or from a shadow of it, it only takes the greater width.
bool absorb(Graph& graph, const Node& from, const Node& to, const Segment& segment)
{
    for (Node* const node : graph.byPlace[placeKey(from.place)]) {
        const bool joins =
            (node == &from || node->home == &from) && node->next && (node->next == &to || node->next->home == &to);
        if (joins && node->segment.layer == segment.layer && node->segment.arc == segment.arc) {
            node->segment.width = std::max(node->segment.width, segment.width);
            return true;
        }
    }
    return false;
}

void join(Graph& graph, Node& a, Node& b, const Segment& segment)
{
    if (&a == &b || absorb(graph, a, b, segment) || absorb(graph, b, a, reversed(segment)))
        return;
    // Turning b first and a second leaves a without next, free to take the segment. If a leads
    // over c to b, turning b gives b, c, a; turning a then changes nothing, and b.next is still
    // set, so both are in one group and the segment closes a loop. In separate groups b.next stays
    // null.
    reverseChain(b);
    reverseChain(a);
    if (!b.next)
        return link(a, b, segment);
    Node& shadow = addPoint(graph, b.place, segment.layer);
    shadow.home = &b;
    // A connection to a shadow is not counted by link, so a point gets its count here. Terminals
    // and vias are stops at any count.
    b.connections += b.kind == Node::Kind::point;
    link(a, shadow, segment);
}

} // namespace

void addTerminals(Graph& graph, VosEntity net)
{
    for (const Keyword kind : {kw::PIN, kw::COPTERM})
        for (const VosEntity form : items(net, kind)) {
            const auto [place, low, high] = terminalOf(form);
            const VosEntity id = get(form, word::NODEDEF);
            if (Node* const earlier = findNode(graph, place, low))
                graph.coincident.emplace_back(earlier, id);
            else
                addNode(graph, Node::Kind::terminal, place, low, high).id = id;
        }
}

void addVia(Graph& graph, const jxf::NetVia& via, VosEntity viaCode)
{
    const auto [low, high] = std::minmax<int>({via.layers.first, via.layers.last});
    Node* const other = findNode(graph, via.place, anyLayer);
    const bool meets = other && (isTerminal(*other) ? covers(*other, low) || covers(*other, high)
                                                    : low <= other->highLayer && other->lowLayer <= high);
    // Vias on layers 1 to 2 and 2 to 4 at one place become one from 1 to 4. A terminal is not
    // widened: a via with exactly its layers adds nothing, and another that meets it becomes a
    // node linked to it.
    if (meets && (!isTerminal(*other) || (other->lowLayer == low && other->highLayer == high))) {
        other->lowLayer = std::min(other->lowLayer, low);
        other->highLayer = std::max(other->highLayer, high);
        return;
    }
    Node& node = addNode(graph, Node::Kind::via, via.place, low, high);
    node.fixed = via.state == jxf::RouteState::fixed;
    node.viaCode = viaCode;
    if (meets)
        link(node, *other, {.layer = std::max(low, other->lowLayer)});
}

void addSegment(Graph& graph, const jxf::RouteSegment& track)
{
    if (track.start == track.end)
        return;
    const Segment segment{track.layer, track.width, track.arc, track.state == jxf::RouteState::fixed};
    Node* start = findNode(graph, track.start, track.layer);
    Node* const end = findNode(graph, track.end, track.layer);
    if (start && end)
        return join(graph, *start, *end, segment);
    if (end)
        return link(addPoint(graph, track.start, track.layer), *end, segment);
    if (!start)
        start = &addPoint(graph, track.start, track.layer);
    // The new point is the one that leaves, as it has no next that could be lost, so the segment
    // is turned to match.
    link(addPoint(graph, track.end, track.layer), *start, reversed(segment));
}

void reverseChain(Node& node)
{
    Node* previous = &node;
    Segment carried = node.segment;
    for (Node* at = std::exchange(node.next, nullptr); at;) {
        // Each segment moves to the node at its other end. For a, b, c with segments s and t, b
        // takes s reversed and leads to a, then c takes t reversed and leads to b.
        carried = std::exchange(at->segment, reversed(carried));
        Node* const following = std::exchange(at->next, previous);
        previous = std::exchange(at, following);
    }
}

std::vector<Node*> findChainEnds(Graph& graph)
{
    std::vector<Node*> ends;
    for (Node& node : graph.nodes) {
        node.end = node.next ? nullptr : &node;
        if (node.end)
            ends.push_back(&node);
    }
    for (Node& node : graph.nodes) {
        const Node* known = &node;
        // Stops at the first node whose end is known; the loop below then marks the whole path, so
        // later walks are short.
        while (!known->end)
            known = known->next;
        for (Node* at = &node; !at->end; at = at->next)
            at->end = known->end;
    }
    return ends;
}

} // namespace torvane::jxfqpx

// A net's graph, what it lacks, and taking routes out of it and putting them in.
#include "topology.hpp"

namespace torvane::nollet {
namespace {

// Gives the first node entered at the place whose layers overlap low to high, both included. Nodes
// on separate layers can share a place, hence the multimap.
int findNode(const Graph& graph, DsPoint place, int low, int high)
{
    const auto [first, last] = graph.byPlace.equal_range({place.x, place.y});
    for (auto entry = first; entry != last; ++entry)
        if (const Node& node = graph.nodes[entry->second]; node.lowLayer <= high && low <= node.highLayer)
            return entry->second;
    return none;
}

/// The node there that shares a layer with the range and now covers it, or a new one.
int enterNode(Graph& graph, DsPoint place, int low, int high)
{
    int index = findNode(graph, place, low, high);
    if (index == none) {
        index = static_cast<int>(graph.nodes.size());
        graph.nodes.push_back({place, low, high});
        graph.byPlace.insert({{place.x, place.y}, index});
    }
    Node& node = graph.nodes[index];
    node.lowLayer = std::min(node.lowLayer, low);
    node.highLayer = std::max(node.highLayer, high);
    return index;
}

// Takes the known end from the sum: ends 3 and 7 less 3 give 7. The node must be one of the two
// ends.
int across(const Graph& graph, int track, int node)
{
    return graph.ends[track][0] + graph.ends[track][1] - node;
}

// Floods the copper from the first node with a stack. The constructor calls it in ascending order,
// so a group's number is the lowest index of its nodes, and a node already marked ends the call at
// once.
void markGroup(Graph& graph, int first)
{
    for (std::vector<int> waiting{first}; !waiting.empty();) {
        const int node = waiting.back();
        waiting.pop_back();
        if (graph.nodes[node].group != none)
            continue;
        graph.nodes[node].group = first;
        for (const int track : graph.nodes[node].tracks)
            waiting.push_back(across(graph, track, node));
    }
}

Spot spotOf(const Node& node)
{
    return {node.place, node.lowLayer};
}

// Cuts the first straight track, not fixed, that the spot lies on between its ends: (0,0)-(10,0)
// cut at (4,0) becomes (0,0)-(4,0) and (4,0)-(10,0).
void splitAt(Copper& copper, Spot spot)
{
    for (Track& track : copper.tracks) {
        if (track.layer != spot.layer || track.arc != 0 || track.state == jxf::RouteState::fixed ||
            spot.place == track.start || spot.place == track.end ||
            !contains(rectBetween(track.start, track.end), spot.place) ||
            sideOfLine(spot.place, track.start, track.end) != 0)
            continue;
        Track rest = track;
        track.end = rest.start = spot.place;
        // The loop must end here, as push_back may invalidate its iterators.
        return copper.tracks.push_back(rest);
    }
}

void dropIdleVias(const Board& board, int net, Copper& copper)
{
    std::set<int> idle;
    for (const Node& node : Graph{board.nets[net].terminals, copper}.nodes) {
        const auto isLikeFirst = [&](int track) {
            return copper.tracks[track].layer == copper.tracks[node.tracks.front()].layer &&
                   isMovable(board, net, copper.tracks[track]);
        };
        // A via with fewer than two tracks is kept, and so is one whose tracks differ in layer or
        // include one that may not move.
        if (node.via != none && node.terminal == none && node.tracks.size() > 1 &&
            isMovable(board, net, copper.vias[node.via]) && std::ranges::all_of(node.tracks, isLikeFirst))
            idle.insert(node.via);
    }
    eraseAll(copper.vias, idle);
}

/// A track is joined once in a call; false when none was.
bool joinTracks(const Board& board, int net, Copper& copper)
{
    // The graph is older than the changes made here, so the nodes of a changed track wait for the
    // next call. Tracks 0-4, 4-7 and 7-10 in a line become 0-7 and 7-10, then 0-10.
    std::set<int> touched, absorbed;
    for (const Node& node : Graph{board.nets[net].terminals, copper}.nodes) {
        if (!isBend(node) || touched.contains(node.tracks[0]) || touched.contains(node.tracks[1]))
            continue;
        Track& first = copper.tracks[node.tracks[0]];
        const Track& second = copper.tracks[node.tracks[1]];
        const DsPoint start = farEnd(first, node.place);
        const DsPoint end = farEnd(second, node.place);
        // A node without terminal or via spans one layer, so the layers need no test. The
        // rectangle rules out tracks that double back: for 0-10 and 10-4 the node at 10 lies
        // outside 4 to 10's shorter remainder, 0 to 4.
        if (first.arc != 0 || second.arc != 0 || first.width != second.width ||
            sideOfLine(node.place, start, end) != 0 || !contains(rectBetween(start, end), node.place) ||
            !isMovable(board, net, first) || !isMovable(board, net, second))
            continue;
        first.start = start;
        first.end = end;
        touched.insert(node.tracks.begin(), node.tracks.end());
        absorbed.insert(node.tracks[1]);
    }
    eraseAll(copper.tracks, absorbed);
    return !absorbed.empty();
}

} // namespace

// Tracks come last so that those on different layers find the one node of a terminal or via that
// spans them; entered first, they would get a node for each layer.
Graph::Graph(const std::vector<Terminal>& terminals, const Copper& copper)
{
    for (int index = 0; const Terminal& terminal : terminals) {
        Node& node = nodes[enterNode(*this, terminal.place, terminal.lowLayer, terminal.highLayer)];
        node.terminal = index++;
    }
    for (int index = 0; const Via& via : copper.vias) {
        Node& node = nodes[enterNode(*this, via.place, via.layers.first, via.layers.last)];
        node.via = index++;
    }
    for (int index = 0; const Track& track : copper.tracks) {
        ends.push_back({enterNode(*this, track.start, track.layer, track.layer),
                        enterNode(*this, track.end, track.layer, track.layer)});
        for (const int end : ends.back())
            nodes[end].tracks.push_back(index);
        ++index;
    }
    for (int node = 0; node < std::ssize(nodes); ++node)
        markGroup(*this, node);
}

Graph graphOf(const Net& net)
{
    return {net.terminals, net.copper};
}

const Node* nodeAt(const Graph& graph, Spot spot)
{
    const int index = findNode(graph, spot.place, spot.layer, spot.layer);
    return index == none ? nullptr : &graph.nodes[index];
}

bool isBend(const Node& node)
{
    return node.terminal == none && node.via == none && node.tracks.size() == 2 && node.tracks[0] != node.tracks[1];
}

DsPoint farEnd(const Track& track, DsPoint near)
{
    return track.start == near ? track.end : track.start;
}

// Grows a minimum spanning tree in Prim's way: the candidate nearest to those already joined is
// taken next, with a connection if it brings in a new group. Single terminals at 0, 3 and 10 on a
// line give 0-3 and 3-10, not 0-10.
std::vector<Connection> openConnections(const Board& board, int net)
{
    // A group is known by its terminals, which outlast any ripping up; one without any, by its first node.
    const Graph graph = graphOf(board.nets[net]);
    struct Candidate {
        const Node* node;
        const Node* nearest = nullptr;
        std::int64_t distance = INT64_MAX;
    };
    std::vector<Candidate> waiting;
    // Terminals have the lowest indexes, so the first node of a group that has one is itself a
    // terminal, and only groups without any add a bare node.
    for (int index = 0; const Node& node : graph.nodes)
        if (index++ == node.group || node.terminal != none)
            waiting.push_back({&node});

    std::vector<Connection> connections;
    while (!waiting.empty()) {
        const auto next = std::ranges::min_element(waiting, {}, &Candidate::distance);
        const Candidate joined = *next;
        waiting.erase(next);
        if (joined.nearest && joined.nearest->group != joined.node->group)
            connections.push_back({net, spotOf(*joined.nearest), spotOf(*joined.node)});
        // The -1 is below any squared distance, so the rest of a joined group is drawn next,
        // without a connection, before another group is chosen.
        for (Candidate& other : waiting) {
            const std::int64_t distance =
                other.node->group == joined.node->group ? -1 : squaredDistance(other.node->place, joined.node->place);
            if (distance < other.distance)
                other = {other.node, joined.node, distance};
        }
    }
    return connections;
}

std::vector<Connection> openConnections(const Board& board)
{
    std::vector<Connection> connections;
    for (int net = 0; net < std::ssize(board.nets); ++net)
        if (board.nets[net].open)
            std::ranges::copy(openConnections(board, net), std::back_inserter(connections));
    std::ranges::stable_sort(connections, {},
                             [](const Connection& each) { return squaredDistance(each.from.place, each.to.place); });
    return connections;
}

// Walks outwards from both ends of the track until a terminal, a branch, a dead end or copper that
// may not move. The given track is itself removed without a test.
Connection ripUp(Board& board, int net, int track)
{
    Copper copper = board.nets[net].copper;
    const Graph graph = graphOf(board.nets[net]);
    std::set<int> tracks{track}, vias;
    const auto follow = [&](int at) {
        for (int last = track;; at = across(graph, last, at)) {
            const Node& node = graph.nodes[at];
            // With two tracks at the node this is the other one. At a dead end front and back are
            // both last, so next is last again and the insert below stops the walk. With more
            // tracks the size test stops it first.
            const int next = node.tracks.front() + node.tracks.back() - last;
            const bool stays = node.terminal != none || node.tracks.size() > 2 ||
                               (node.via != none && !isMovable(board, net, copper.vias[node.via])) ||
                               !isMovable(board, net, copper.tracks[next]);
            // A via at a dead end goes too, because this runs before the walk stops.
            if (!stays && node.via != none)
                vias.insert(node.via);
            if (stays || !tracks.insert(next).second)
                return Spot{node.place, copper.tracks[last].layer};
            last = next;
        }
    };
    const Connection ends{net, follow(graph.ends[track][0]), follow(graph.ends[track][1])};
    eraseAll(copper.tracks, tracks);
    eraseAll(copper.vias, vias);
    setCopper(board, net, std::move(copper));
    return ends;
}

void lay(Board& board, int net, const Copper& route)
{
    Copper copper = board.nets[net].copper;
    // Only the copper already there is cut, before the route is added: at the ends of the route's
    // tracks, and on each routing layer at its vias.
    for (const Track& track : route.tracks)
        for (const DsPoint end : {track.start, track.end})
            splitAt(copper, {end, track.layer});
    for (const Via& via : route.vias)
        for (const jxf::RoutingLayer& each : board.routingLayers)
            splitAt(copper, {via.place, each.layer});
    std::ranges::copy(route.tracks, std::back_inserter(copper.tracks));
    std::ranges::copy(route.vias, std::back_inserter(copper.vias));
    setCopper(board, net, std::move(copper));
    tidy(board, net);
}

void tidy(Board& board, int net)
{
    Copper copper = board.nets[net].copper;
    // Vias go first: a node with a via is no bend, so its tracks can be joined only once it is
    // gone.
    dropIdleVias(board, net, copper);
    // A pass that returns true has removed at least one track, so the loop ends.
    while (joinTracks(board, net, copper)) {
    }
    setCopper(board, net, std::move(copper));
}

} // namespace torvane::nollet

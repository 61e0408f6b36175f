// The jobs that make routes. The board keeps every spacing between any two steps, so a job can stop anywhere.
#include "jobs.hpp"
#include "maze.hpp"

namespace torvane::nollet {
namespace {

/// Makes the next search think twice about a place that was fought over.
constexpr int contentionStep = 60;

using Finder = Callback<std::optional<Copper>(const Graph&, const Node& from, const Node& to)>;

/// Lays the route that is found, unless the ends are joined already. An end may have been ripped up since.
bool join(Board& board, const Connection& connection, Finder find)
{
    // Built afresh for each connection, since routes laid or ripped up earlier change the net's
    // groups. The two nodes point into it.
    const Graph graph = graphOf(board.nets[connection.net]);
    const Node* from = nodeAt(graph, connection.from);
    const Node* to = nodeAt(graph, connection.to);
    // A lost end counts as failure, ends in one group as success without a search.
    if (!from || !to || from->group == to->group)
        return from && to;
    const auto route = find(graph, *from, *to);
    if (route)
        lay(board, connection.net, *route);
    return route.has_value();
}

// Without a layer where necking is narrower, the second try would only repeat the first search.
bool canNeck(const Board& board, int net)
{
    const jxf::Net& rules = *board.nets[net].rules;
    return std::ranges::any_of(board.routingLayers, [&](const jxf::RoutingLayer& each) {
        return valueOnLayer(rules.necked, each.layer) < valueOnLayer(rules.normal, each.layer);
    });
}

/// The necked width is the second try.
bool route(Maze& maze, const Connection& connection, bool ripping, Callback<bool(const Copper&)> accept)
{
    // The graph and its nodes describe the net as it was before the search, so accept may change
    // other nets but not this one. When accept refuses the normal width, the necked one still gets
    // its chance.
    return join(maze.board, connection, [&](const Graph& graph, const Node& from, const Node& to) {
        for (const bool necked : {false, true})
            if (!necked || canNeck(maze.board, connection.net))
                if (auto found = findRoute(maze, connection.net, graph, from, to, {necked, ripping});
                    found && accept(*found))
                    return found;
        return std::optional<Copper>{};
    });
}

bool route(Maze& maze, const Connection& connection)
{
    return route(maze, connection, false, [](const Copper&) { return true; });
}

std::optional<Copper> findSimpleRoute(const Board& board, int net, const Node& from, const Node& to)
{
    const DsPoint a = from.place;
    const DsPoint b = to.place;
    // The two doglegs come before the two square corners. Where the ends lie in line, corners fall
    // on an end and addTracks drops the empty leg.
    for (const DsPoint corner : {doglegCorner(a, b, true), doglegCorner(a, b, false), {a.x, b.y}, {b.x, a.y}}) {
        for (const bool withBias : {true, false}) {
            for (const jxf::RoutingLayer& on : board.routingLayers) {
                const Offset way = b - a;
                // A way of (300,100) prefers layers with bias X, and an equal way does too. The
                // second round takes the layers with the other bias.
                const char along = std::abs(way.x) >= std::abs(way.y) ? 'X' : 'Y';
                if (on.bias == 'U' || (on.bias == along) != withBias ||
                    on.layer < std::max(from.lowLayer, to.lowLayer) ||
                    on.layer > std::min(from.highLayer, to.highLayer))
                    continue;
                Copper route;
                addTracks(route, on.layer, valueOnLayer(board.nets[net].rules->normal, on.layer), {a, corner, b});
                if (std::ranges::all_of(route.tracks, [&](const Track& track) { return fits(board, net, track); }))
                    return route;
            }
        }
    }
    return {};
}

/// The first of what is in a route's way, in an order that does not depend on the index.
std::optional<Obstacle> firstInTheWay(const Board& board, int net, const Copper& route)
{
    // The least obstacle wins, whatever order the index gives them in, so the same board always
    // loses the same copper.
    std::optional<Obstacle> first;
    const auto look = [&](const std::vector<Probe>& probes) {
        for (const Probe& probe : probes)
            forEachTooClose(board, probe, [&](const Obstacle& obstacle) {
                // The net's own copper counts only where barsOwnNet says so.
                if ((obstacle.net != net || barsOwnNet(obstacle, probe)) && (!first || obstacle < *first))
                    first = obstacle;
            });
    };
    for (const Track& track : route.tracks)
        look(probesOf(net, track));
    for (const Via& via : route.vias)
        look(probesOf(board, net, via));
    return first;
}

/// The track that an obstacle is, or one that ends on the via that it is.
int trackOf(const Copper& copper, const Obstacle& obstacle)
{
    for (int index = 0; const Track& track : copper.tracks) {
        // A via is matched by place alone. A track must agree in layer and in both ends, in the
        // same direction. Pads and other shapes normally match nothing, which gives none.
        if (obstacle.kind == Obstacle::Kind::via
                ? track.start == obstacle.from || track.end == obstacle.from
                : track.layer == obstacle.lowLayer && track.start == obstacle.from && track.end == obstacle.to)
            return index;
        ++index;
    }
    return none;
}

// Must run while the obstacles are still there, as only blocked tracks are marked. Marks add up: a
// cell fought over twice costs 120 more, above the price of a plain step.
void markContention(Maze& maze, int net, const Copper& route)
{
    for (const Track& track : route.tracks)
        for (int plane = 0; plane < std::ssize(maze.board.routingLayers); ++plane)
            if (maze.board.routingLayers[plane].layer == track.layer && firstInTheWay(maze.board, net, {{track}}))
                forEachCell(maze, plane, widened(rectBetween(track.start, track.end), maze.pitch),
                            [&](int cell) { maze.contention[cell] += contentionStep; });
}

using Coppers = std::map<int, Copper>;

// Nets that are not in the map keep their present copper.
void restore(Board& board, const Coppers& coppers)
{
    for (const auto& [net, copper] : coppers)
        setCopper(board, net, copper);
}

/// Clears the way and keeps the nets that lose copper as they were; with too much in the way nothing changes.
bool clearWay(Board& board, int net, const Copper& route, int mostRipped, Coppers& victims)
{
    // Looks again after every removal, because ripping up one track can clear several obstacles.
    // With mostRipped at 2, a third obstacle undoes both removals.
    for (int ripped = 0; const auto obstacle = firstInTheWay(board, net, route); ++ripped) {
        const bool mayGo = ripped < mostRipped && obstacle->yields && obstacle->net != net;
        const int track = mayGo ? trackOf(board.nets[obstacle->net].copper, *obstacle) : none;
        if (track == none) {
            // Emptying the victims lets the necked try start anew, and leaves routeByRipping
            // nothing to mend.
            restore(board, std::exchange(victims, {}));
            return false;
        }
        // Keeps the first copy when a net loses copper more than once, so restoring brings back
        // all of it.
        victims.try_emplace(obstacle->net, board.nets[obstacle->net].copper);
        ripUp(board, obstacle->net, track);
    }
    return true;
}

bool routeByRipping(Maze& maze, const Connection& connection, int mostRipped)
{
    Coppers victims;
    const bool routed = route(maze, connection, true, [&](const Copper& route) {
        // Before clearWay, which removes the very obstacles that are marked. A refused route
        // leaves its marks too.
        markContention(maze, connection.net, route);
        return clearWay(maze.board, connection.net, route, mostRipped, victims);
    });
    // The new route is already laid, so the victims must find a way around it. They search without
    // ripping, so one connection cannot set off a chain; what fails stays open for a later pass.
    for (const auto& [net, before] : victims) {
        tidy(maze.board, net);
        for (const Connection& lost : openConnections(maze.board, net))
            route(maze, lost);
    }
    return routed;
}

Coppers coppersOf(const Board& board)
{
    Coppers coppers;
    for (int net = 0; net < std::ssize(board.nets); ++net)
        if (board.nets[net].open)
            coppers[net] = board.nets[net].copper;
    return coppers;
}

// Bias U leaves the layer's bias out of account. Necked length counts twice and each track adds a
// bend: a line of 300 costs 340, or 640 when necked. Smoothing thereby favours fewer, straighter
// and wider tracks.
std::int64_t costOf(const Maze& maze, int net)
{
    const Net& routed = maze.board.nets[net];
    std::int64_t cost = std::ssize(routed.copper.vias) * Cost::via;
    for (const Track& track : routed.copper.tracks) {
        const bool necked = track.width < valueOnLayer(routed.rules->normal, track.layer);
        cost += std::int64_t{costOfLine(maze, 'U', track.start, track.end)} * (necked ? 2 : 1) + Cost::bend;
    }
    return cost;
}

/// A track of each run between terminals and branches.
std::vector<Track> runsOf(const Board& board, int net)
{
    const Copper& copper = board.nets[net].copper;
    const Graph graph = graphOf(board.nets[net]);
    std::vector<Track> runs;
    std::set<int> seen;
    for (int first = 0; first < std::ssize(copper.tracks); ++first) {
        if (seen.contains(first) || !isMovable(board, net, copper.tracks[first]))
            continue;
        runs.push_back(copper.tracks[first]);
        // Spreads from track to track through nodes where just two meet, and stops at terminals,
        // branches and loose ends. All it passes is marked as seen, so a run is listed once.
        for (std::vector<int> waiting{first}; !waiting.empty();) {
            const int track = waiting.back();
            waiting.pop_back();
            // A node hands back the track it was reached from as well, so repeats are expected
            // here.
            if (!seen.insert(track).second)
                continue;
            for (const int end : graph.ends[track])
                if (const Node& node = graph.nodes[end]; node.terminal == none && node.tracks.size() == 2)
                    waiting.insert(waiting.end(), node.tracks.begin(), node.tracks.end());
        }
    }
    return runs;
}

void reroute(Maze& maze, int net, const Track& track)
{
    Board& board = maze.board;
    const Copper before = board.nets[net].copper;
    const int index = trackOf(before, {Obstacle::Kind::track, net, track.layer, track.layer, track.start, track.end});
    // An earlier reroute in the same pass may have replaced the track.
    if (index == none)
        return;
    const std::int64_t cost = costOf(maze, net);
    // The route must be tried before the new cost is taken. An equal cost also goes back, so
    // smoothing cannot swing between two equal routes.
    if (!route(maze, ripUp(board, net, index)) || costOf(maze, net) >= cost)
        setCopper(board, net, before);
}

} // namespace

void routeSimply(Run& run)
{
    Stopwatch watch;
    report(run, ".mr_str");
    const std::vector<Connection> connections = openConnections(run.board);
    for (const Connection& connection : connections)
        if (!run.observer.stopped())
            join(run.board, connection, [&](const Graph&, const Node& from, const Node& to) {
                return findSimpleRoute(run.board, connection.net, from, to);
            });
    // Connections not tried because of a stop count as failed: 40 connections with 12 still open
    // report 28 and 12.
    const int failed = endPass(run).open;
    report(run, ".mr_end", std::ssize(connections) - failed, failed, watch.lap());
}

void routeWithoutRipping(Run& run)
{
    Stopwatch whole, step;
    Maze maze{run.board};
    Totals totals = totalsOf(run.board);
    const int total = totals.open;
    report(run, ".sp_str", run.job.passes, total);
    // The extra 1 lets the first pass run; later ones need the last pass to have gained. With 10
    // open, then 4, then 4 again, the third pass does not start.
    for (int pass = 1, before = total + 1; pass <= run.job.passes && totals.open < before; ++pass) {
        for (const Connection& connection : openConnections(run.board)) {
            if (run.observer.stopped())
                break;
            const bool routed = route(maze, connection);
            // Failures are told in the first pass only, so a connection that keeps failing is not
            // reported again.
            if (routed || pass == 1)
                report(run, ".sp_cur", routed ? 'S' : 'F', step.lap());
        }
        before = std::exchange(totals, endPass(run)).open;
    }
    report(run, ".sp_end", total - totals.open, totals.vias, totals.tracks, totals.length, whole.lap());
}

void routeWithRipping(Run& run)
{
    Stopwatch whole, step;
    Maze maze{run.board};
    std::size_t fewestOpen = openConnections(run.board).size();
    report(run, ".mp_str", run.job.passes, 0, run.job.mostRipped, fewestOpen);
    // The first pass runs even with nothing open, which still gives its closing report.
    for (int pass = 1; pass <= run.job.passes && (pass == 1 || fewestOpen > 0) && !run.observer.stopped(); ++pass) {
        const Coppers before = coppersOf(run.board);
        for (const Connection& connection : openConnections(run.board)) {
            if (run.observer.stopped())
                break;
            // Ripping is the last resort, after both widths have failed on free ground.
            const bool routed = route(maze, connection) || routeByRipping(maze, connection, run.job.mostRipped);
            report(run, ".mp_cur", pass, routed ? 'S' : 'F', step.lap());
        }
        // A pass that loses more than it gains leaves only its contention, which sends the next another way.
        if (openConnections(run.board).size() > fewestOpen)
            restore(run.board, before);
        const Totals totals = endPass(run);
        fewestOpen = totals.open;
        report(run, ".mp_end", pass, 0, totals.open, totals.vias, totals.tracks, totals.length, whole.lap());
    }
    if (run.job.smoothingPasses > 0 && !run.observer.stopped())
        smooth(run);
}

void smooth(Run& run)
{
    Stopwatch whole, step;
    Maze maze{run.board};
    std::size_t total = 0;
    for (int net = 0; net < std::ssize(run.board.nets); ++net)
        total += runsOf(run.board, net).size();
    report(run, ".sm_str", run.job.smoothingPasses, 0, total);
    for (int pass = 1; pass <= run.job.smoothingPasses && !run.observer.stopped(); ++pass) {
        for (int net = 0; net < std::ssize(run.board.nets); ++net) {
            // The list holds copies, so it survives the changes that reroute makes to the copper.
            for (const Track& track : runsOf(run.board, net)) {
                if (run.observer.stopped())
                    break;
                reroute(maze, net, track);
                report(run, ".sm_cur", pass, step.lap());
            }
        }
        const Totals totals = endPass(run);
        report(run, ".sm_end", pass, totals.vias, totals.tracks, totals.length, whole.lap());
    }
}

} // namespace torvane::nollet

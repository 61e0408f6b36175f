// A best-first search from the cells that one group of copper can reach to those of another.
#include "maze.hpp"

#include <queue>

namespace torvane::nollet {
namespace {

/// Of a large group, only so many nodes near the other end are tried.
constexpr std::size_t mostDoors = 12;

/// A way between a cell and a net's copper: none at all, or short tracks to a place off the grid.
struct Access {
    // Includes the toll for copper in the way. Where the tracks do not bend, corner is the same as
    // place.
    int cost = 0;
    DsPoint place, corner;
};
using Accesses = std::map<int, Access>;

// The order of members matters: survey is fetched with maze, net and attempt, which must be set
// first.
struct Search {
    Maze& maze;
    const int net;
    const Attempt attempt;
    Survey& survey = surveyFor(maze, net, attempt.necked);
    const Board& board = maze.board;
    DsRect goal = emptyRect;
    /// The estimate of the whole route's cost, and the cell; the complement of a cell ends the route there.
    std::priority_queue<std::pair<int, int>, std::vector<std::pair<int, int>>, std::greater<>> queue;
};

// Only the signs count, so a way of (5,-2) is direction 7. Equal points give none, which makes the
// next turn free.
int directionOf(DsPoint from, DsPoint to)
{
    const DsPoint sign{(to.x > from.x) - (to.x < from.x), (to.y > from.y) - (to.y < from.y)};
    const auto found = std::ranges::find(directions, sign);
    return found == std::end(directions) ? none : static_cast<int>(found - directions);
}

/// Nothing for a turn sharper than a right angle.
std::optional<int> costOfTurn(int from, int to)
{
    if (from == none || to == none || from == to)
        return 0;
    // Directions wrap round: from 7 to 0 is one eighth and costs a bend, not seven eighths. Two
    // eighths cost a corner, and three or more are refused.
    const int eighths = std::min(std::abs(from - to), directionCount - std::abs(from - to));
    return eighths > 2 ? std::nullopt : std::optional<int>{eighths == 1 ? Cost::bend : Cost::corner};
}

/// What it costs to pass, if that can be done.
std::optional<int> toll(const Search& search, Bars bars)
{
    // The net's own copper never bars it. Yielding copper of others can be passed when ripping, at
    // 1500 extra.
    const auto isClear = [&](int bar) { return bar == Barred::byNone || bar == search.net; };
    if (!isClear(bars.firm) || (!isClear(bars.yielding) && !search.attempt.ripping))
        return {};
    return isClear(bars.yielding) ? 0 : int{Cost::ripping};
}

void offerDogleg(const Search& search, const Node& node, int cell, bool straightFirst, Accesses& accesses)
{
    const int plane = planeOf(search.maze, cell);
    const jxf::RoutingLayer& on = search.board.routingLayers[plane];
    const Length width = search.survey.widths[plane];
    const DsPoint end = placeOf(search.maze, cell);
    const DsPoint corner = doglegCorner(node.place, end, straightFirst);
    const bool bends = corner != node.place && corner != end;
    const int cost = costOfLine(search.maze, on.bias, node.place, end) + (bends ? Cost::corner : 0);
    // The cheapest access to a cell is kept, so the order in which nodes and doglegs are offered
    // does not decide.
    if (const auto known = accesses.find(cell); known != accesses.end() && known->second.cost <= cost)
        return;
    // The first leg must leave the pad far enough before it bends or ends. Without a land on this
    // layer there is nothing to leave.
    if (node.terminal != none) {
        const DsPoint first = bends ? corner : end;
        const Terminal& terminal = search.board.nets[search.net].terminals[node.terminal];
        if (landOn(terminal.pad, on.layer) &&
            realDistance(node.place, first) < std::max(leastExit(terminal, on.layer, width, first), 1))
            return;
    }
    // Starts from byNone, because the default of unknown would count as a bar in toll. The half
    // width is rounded up: 7 gives 4.
    Bars bars{Barred::byNone};
    for (const DsPoint tip : {node.place, end})
        forEachConflict(
            search.board, {search.net, on.layer, corner, tip, width - width / 2},
            [&](const Obstacle& obstacle) { (obstacle.yields ? bars.yielding : bars.firm) = Barred::forAll; });
    if (const auto extra = toll(search, bars))
        accesses[cell] = {cost + *extra, node.place, bends ? corner : node.place};
}

void addDoors(const Search& search, const Node& node, Accesses& accesses)
{
    const Maze& maze = search.maze;
    for (int plane = 0; plane < std::ssize(search.board.routingLayers); ++plane) {
        const int layer = search.board.routingLayers[plane].layer;
        if (layer < node.lowLayer || layer > node.highLayer)
            continue;
        Length reach = 0;
        if (node.terminal != none) {
            const Terminal& terminal = search.board.nets[search.net].terminals[node.terminal];
            // A drilled pad offers no way out on a layer where it has no land.
            if (terminal.pad->drill > 0 && !landOn(terminal.pad, layer))
                continue;
            for (const Offset direction : directions)
                reach =
                    std::max(reach, leastExit(terminal, layer, search.survey.widths[plane], node.place + direction));
        }
        // The least exit differs with direction, so the greatest of eight sets the reach. The
        // added pitch and a half takes in at least three columns and rows where the grid has them,
        // even around a place off the grid.
        forEachCell(maze, plane, rectAround(node.place, reach + maze.pitch * 3 / 2), [&](int cell) {
            for (const bool straightFirst : {true, false})
                offerDogleg(search, node, cell, straightFirst, accesses);
        });
    }
}

/// A route may branch from any cell along a track that can be split, but not so near a pad as to leave a stub.
void addCellsAlong(const Search& search, const Track& track, Accesses& accesses)
{
    const auto& layers = search.board.routingLayers;
    const auto plane = std::ranges::find(layers, track.layer, &jxf::RoutingLayer::layer);
    // Curved tracks and those that may not move cannot be split.
    if (plane == layers.end() || track.arc != 0 || !isMovable(search.board, search.net, track))
        return;
    const auto leavesStub = [&](DsPoint place) {
        return std::ranges::any_of(search.board.nets[search.net].terminals, [&](const Terminal& terminal) {
            return (terminal.place == track.start || terminal.place == track.end) &&
                   realDistance(terminal.place, place) <= leastExit(terminal, track.layer, track.width, place);
        });
    };
    // The rectangle around a slanting track holds cells beside it, so only those exactly on its
    // line are taken.
    forEachCell(search.maze, static_cast<int>(plane - layers.begin()), rectBetween(track.start, track.end),
                [&](int cell) {
                    if (const DsPoint place = placeOf(search.maze, cell);
                        sideOfLine(place, track.start, track.end) == 0 && !leavesStub(place))
                        accesses[cell] = {0, place, place};
                });
}

Accesses accessesTo(const Search& search, const Graph& graph, int group, DsPoint towards)
{
    Accesses accesses;
    // Ends are listed in the order of the tracks, and either end tells the group. Tracks come
    // before doors: their cells cost nothing, so no dogleg can replace them.
    for (int index = 0; const Track& track : search.board.nets[search.net].copper.tracks)
        if (graph.nodes[graph.ends[index++][0]].group == group)
            addCellsAlong(search, track, accesses);
    std::vector<const Node*> doors;
    for (const Node& node : graph.nodes)
        if (node.group == group && !isBend(node) && isConfined(search.board, node.place))
            doors.push_back(&node);
    // Nearest first, and equal distances keep the graph's order, so the cut to twelve is
    // repeatable.
    std::ranges::stable_sort(doors, {}, [&](const Node* node) { return squaredDistance(node->place, towards); });
    doors.resize(std::min(doors.size(), mostDoors));
    for (const Node* node : doors)
        addDoors(search, *node, accesses);
    return accesses;
}

// A visit with an older search number counts as untouched, which spares clearing the whole grid
// for each route. Settled cells are not opened again.
bool improves(const Maze& maze, int cell, int cost)
{
    const Maze::Visit& visit = maze.visits[cell];
    return visit.search != maze.search || (!visit.settled && cost < visit.cost);
}

// The goal must be complete and not empty, as clamp needs its limits in order. The estimate runs
// to the nearest point of that rectangle without regard to bias.
void reach(Search& search, int cell, int cost, int previous, int direction)
{
    Maze& maze = search.maze;
    if (!improves(maze, cell, cost))
        return;
    maze.visits[cell] = {maze.search, cost, previous, direction};
    const DsPoint place = placeOf(maze, cell);
    const DsPoint nearest{std::clamp(place.x, search.goal.xmin, search.goal.xmax),
                          std::clamp(place.y, search.goal.ymin, search.goal.ymax)};
    search.queue.push({cost + costOfLine(maze, 'U', place, nearest), cell});
}

void expand(Search& search, int cell)
{
    Maze& maze = search.maze;
    const Maze::Visit here = maze.visits[cell];
    const int plane = planeOf(maze, cell);
    const int column = cell % maze.columns;
    // With 10 columns and 5 rows, cell 73 is column 3, row 2 on plane 1.
    const int row = cell / maze.columns % maze.rows;
    // The bars are looked up only when the step would improve the cell even without a toll.
    const auto tryStep = [&](int next, int cost, int direction, auto bars) {
        cost += here.cost + maze.contention[next];
        if (!improves(maze, next, cost))
            return;
        if (const auto extra = toll(search, bars()))
            reach(search, next, cost + *extra, cell, direction);
    };
    for (int direction = 0; direction < directionCount; ++direction) {
        const auto [dx, dy] = directions[direction];
        const auto turn = costOfTurn(here.direction, direction);
        // Checked before the cell number is formed, as a step past the last column would land in
        // the next row.
        if (!turn || !contains(DsRect{0, 0, maze.columns - 1, maze.rows - 1}, DsPoint{column + dx, row + dy}))
            continue;
        const int cost =
            costOfLine(maze, search.board.routingLayers[plane].bias, {}, {dx * maze.pitch, dy * maze.pitch});
        tryStep(cell + dy * maze.columns + dx, cost + *turn, direction,
                [&] { return barsOfStep(maze, search.survey, search.net, cell, direction); });
    }
    // A via reaches any other routing layer at one price. It leaves no direction, so the next step
    // may go any way.
    for (int other = 0; other < std::ssize(search.board.routingLayers); ++other)
        if (other != plane)
            tryStep(cell + (other - plane) * maze.columns * maze.rows, Cost::via, none,
                    [&] { return barsOfVia(maze, search.survey, search.net, cell); });
}

// Works from the end back to the start, with cell moving along; add always takes the layer of the
// current cell.
Copper traceBack(const Search& search, int cell, const Accesses& starts, const Accesses& ends)
{
    const Maze& maze = search.maze;
    Copper route;
    const auto add = [&](std::initializer_list<DsPoint> points) {
        const int plane = planeOf(maze, cell);
        addTracks(route, search.board.routingLayers[plane].layer, search.survey.widths[plane], points);
    };
    add({ends.at(cell).place, ends.at(cell).corner, placeOf(maze, cell)});
    for (int previous; (previous = maze.visits[cell].previous) != none; cell = previous) {
        // Cells joined by a via share their place, so the add that follows lays no track.
        if (planeOf(maze, previous) != planeOf(maze, cell))
            route.vias.push_back(throughVia(search.board, search.net, placeOf(maze, cell)));
        add({placeOf(maze, cell), placeOf(maze, previous)});
    }
    // By now cell is the one where the route began, which is why starts has it.
    add({placeOf(maze, cell), starts.at(cell).corner, starts.at(cell).place});
    return route;
}

} // namespace

// From (0,0) to (100,30) the corner is (70,0) when straight comes first, and (30,30) otherwise. If
// the way is straight or fully diagonal, it falls on one of the ends.
DsPoint doglegCorner(DsPoint from, DsPoint to, bool straightFirst)
{
    const auto [dx, dy] = to - from;
    const std::int64_t both = std::min(std::abs(dx), std::abs(dy));
    const Offset diagonal{dx < 0 ? -both : both, dy < 0 ? -both : both};
    return straightFirst ? to - diagonal : from + diagonal;
}

void addTracks(Copper& copper, int layer, Length width, std::initializer_list<DsPoint> points)
{
    // Needs at least one point, as the end is tested one ahead.
    for (const DsPoint* point = points.begin(); point + 1 != points.end(); ++point)
        if (point[0] != point[1])
            copper.tracks.push_back({.layer = layer, .width = width, .start = point[0], .end = point[1]});
}

std::optional<Copper> findRoute(Maze& maze, int net, const Graph& graph, const Node& from, const Node& to,
                                Attempt attempt)
{
    if (maze.visits.empty())
        return {};
    Search search{maze, net, attempt};
    const Accesses starts = accessesTo(search, graph, from.group, to.place);
    const Accesses ends = accessesTo(search, graph, to.group, from.place);
    if (ends.empty())
        return {};
    // Makes all earlier visits stale, so it must come before the first reach. Counting starts at
    // 1, which no fresh visit holds.
    ++maze.search;
    for (const auto& [cell, access] : ends)
        addPointToRect(placeOf(maze, cell), search.goal);
    // The direction of the last short track is handed on, so the first step on the grid pays for
    // its turn.
    for (const auto& [cell, access] : starts)
        reach(search, cell, access.cost, none, directionOf(access.corner, placeOf(maze, cell)));

    while (!search.queue.empty()) {
        const int cell = search.queue.top().second;
        search.queue.pop();
        // The complement is negative even for cell 0, which becomes -1. A finish waits its turn in
        // the queue, since another end may still turn out cheaper.
        if (cell < 0)
            return traceBack(search, ~cell, starts, ends);
        Maze::Visit& visit = maze.visits[cell];
        // A cell is queued again each time its cost falls, and later entries for it are dropped
        // here.
        if (std::exchange(visit.settled, true))
            continue;
        if (const auto end = ends.find(cell); end != ends.end()) {
            // A turn too sharp at the end is charged like a via instead of being refused.
            const auto turn = costOfTurn(visit.direction, directionOf(placeOf(maze, cell), end->second.corner));
            search.queue.push({visit.cost + end->second.cost + turn.value_or(Cost::via), ~cell});
        }
        // An end cell is expanded as well, as the way to a better end may lead through it.
        expand(search, cell);
    }
    return {};
}

} // namespace torvane::nollet

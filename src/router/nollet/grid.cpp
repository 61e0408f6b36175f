// The grid, and what bars each step on it. That is worked out when first asked, and kept until copper changes nearby.
#include "maze.hpp"

#include <cmath>

namespace torvane::nollet {
namespace {

// The number over all planes that the pitch is chosen to keep to, roughly.
constexpr std::int64_t mostCells = 1'000'000;
constexpr std::size_t mostSurveys = 6;
constexpr int halfTheDirections = directionCount / 2;

// Sums up all obstacles too close to the probe in two bars, one for those that yield and one for
// the rest. A bar names a net as long as that net alone is the cause, so the net itself may still
// pass. Obstacles of nets 3, 3 and 5 give 3, 3 and then a bar for all.
void note(const Board& board, const Probe& probe, Bars& bars)
{
    forEachTooClose(board, probe, [&](const Obstacle& obstacle) {
        const int owner = obstacle.net == none || barsOwnNet(obstacle, probe) ? Barred::forAll : obstacle.net;
        int& bar = obstacle.yields ? bars.yielding : bars.firm;
        bar = bar == Barred::byNone || bar == owner ? owner : Barred::forAll;
    });
}

// Resets the cells near changed copper to unknown, in every survey and on every plane, as a change
// does not tell its layer.
void forgetChanged(Maze& maze)
{
    for (Survey& survey : maze.surveys) {
        // Not less than half the width rounded up, which is the radius barsOfStep uses.
        Length radius = std::ranges::max(survey.widths) / 2 + 1;
        for (const Probe& probe : survey.viaProbes)
            radius = std::max(radius, probe.radius);
        // One pitch more, because a cell also holds the bars of steps that lead to its neighbours.
        const Length reach = clampedLength(std::int64_t{radius} + maze.board.greatestSpacing + maze.pitch);
        for (const DsRect& change : maze.board.changes)
            for (int plane = 0; plane < std::ssize(survey.widths); ++plane)
                forEachCell(maze, plane, widened(change, reach), [&](int cell) { survey.cells[cell] = {}; });
    }
    // Cleared only after every survey has seen the changes. A survey made later starts out unknown
    // and does not need them.
    maze.board.changes.clear();
}

} // namespace

Maze::Maze(Board& routed) : board(routed)
{
    if (isEmptyRect(board.bounds) || board.routingLayers.empty())
        return;
    const DsRect& bounds = board.bounds;
    const double planes = static_cast<double>(board.routingLayers.size());
    const Length grid = std::clamp(board.document.parameters.routerGrid, 1, unitsPerInch);
    // The pitch at which the cells would just number mostCells. Two planes of 20000 by 20000 give
    // about 28.3; with a grid of 25 that rounds up to two grid units, a pitch of 50.
    const double finest = std::sqrt(planes * widthOf(bounds) * heightOf(bounds) / mostCells);
    pitch = grid * std::max(truncated(std::ceil(finest / grid)), 1);
    // A whole multiple of the pitch, so that every cell lies on the grid: 130 with a pitch of 50
    // gives 100.
    origin = {bounds.xmin / pitch * pitch, bounds.ymin / pitch * pitch};
    columns = (bounds.xmax - origin.x) / pitch + 1;
    rows = (bounds.ymax - origin.y) / pitch + 1;
    visits.resize(board.routingLayers.size() * columns * rows);
    contention.resize(visits.size());
}

// Undoes the numbering of forEachCell, which goes by plane, then row, then column. With 10 columns
// and 5 rows, cell 73 is column 3 of row 2 on plane 1.
DsPoint placeOf(const Maze& maze, int cell)
{
    return maze.origin + Offset{cell % maze.columns * maze.pitch, cell / maze.columns % maze.rows * maze.pitch};
}

int planeOf(const Maze& maze, int cell)
{
    return cell / (maze.columns * maze.rows);
}

void forEachCell(const Maze& maze, int plane, const DsRect& rect, Callback<void(int)> visit)
{
    const DsRect within = intersected(rect, maze.board.bounds);
    if (isEmptyRect(within))
        return;
    // Rounded up to the first cell inside, while the high corner is rounded down. A rectangle from
    // 60 to 90 with a pitch of 50 gives 2 and 1, so no cell is visited.
    const DsPoint low = clampedOffset(lowCorner(within) - maze.origin + Offset{maze.pitch - 1, maze.pitch - 1});
    const DsPoint high = clampedOffset(highCorner(within) - maze.origin);
    for (int row = low.y / maze.pitch; row <= high.y / maze.pitch; ++row)
        for (int column = low.x / maze.pitch; column <= high.x / maze.pitch; ++column)
            visit((plane * maze.rows + row) * maze.columns + column);
}

// Finds or starts the survey for nets of this class, via and widths. Nets can share one because
// the bars name their owners. The reference holds only until a later call drops that survey.
Survey& surveyFor(Maze& maze, int net, bool necked)
{
    forgetChanged(maze);
    const Net& routed = maze.board.nets[net];
    std::vector<Length> widths;
    for (const jxf::RoutingLayer& each : maze.board.routingLayers)
        widths.push_back(valueOnLayer(necked ? routed.rules->necked : routed.rules->normal, each.layer));
    for (Survey& survey : maze.surveys)
        if (survey.netClass == routed.netClass && survey.via == routed.rules->via && survey.widths == widths)
            return survey;
    // The survey made first goes, however lately it was used.
    if (maze.surveys.size() == mostSurveys)
        maze.surveys.pop_front();
    maze.surveys.push_back(
        {routed.netClass, routed.rules->via, widths, probesOf(maze.board, net, throughVia(maze.board, net, {}))});
    maze.surveys.back().cells.resize(maze.visits.size());
    return maze.surveys.back();
}

Bars barsOfStep(const Maze& maze, Survey& survey, int net, int cell, int direction)
{
    // A step in the second half of the directions is looked up as the opposite step from the cell
    // it leads to, so each is worked out once. This needs the halves to list opposite directions
    // in the same order, and the step to stay on the grid.
    if (direction >= halfTheDirections) {
        cell += directions[direction].y * maze.columns + directions[direction].x;
        direction -= halfTheDirections;
    }
    Bars& bars = survey.cells[cell][direction];
    if (bars.firm == Barred::unknown) {
        // Set before the obstacles are noted, since note merges each one into what is already
        // there.
        bars.firm = Barred::byNone;
        const int plane = planeOf(maze, cell);
        const DsPoint from = placeOf(maze, cell);
        const DsPoint to = from + Offset{directions[direction].x * maze.pitch, directions[direction].y * maze.pitch};
        const Length width = survey.widths[plane];
        note(maze.board, {net, maze.board.routingLayers[plane].layer, from, to, width - width / 2}, bars);
    }
    return bars;
}

Bars barsOfVia(const Maze& maze, Survey& survey, int net, int cell)
{
    // The via goes through all layers, so its bars are the same on every plane and are kept only
    // on the first, after those of the steps.
    Bars& bars = survey.cells[cell % (maze.columns * maze.rows)].back();
    if (bars.firm != Barred::unknown)
        return bars;
    const DsPoint place = placeOf(maze, cell);
    const Length grid = std::max(maze.board.document.parameters.viaGrid, 1);
    // Off the via grid, or without a pad for this via, no net can place one. That answer is kept
    // like any other.
    if (place.x % grid != 0 || place.y % grid != 0 || !maze.board.pads.contains(survey.via))
        return bars = {Barred::forAll};
    bars.firm = Barred::byNone;
    for (const Probe& land : survey.viaProbes)
        note(maze.board, {net, land.layer, place, place, land.radius, true}, bars);
    return bars;
}

// Spans the lowest to the highest layer, so the document must have at least one.
Via throughVia(const Board& board, int net, DsPoint place)
{
    const auto [low, high] = std::ranges::minmax(board.document.layers, {}, &jxf::RoutingLayer::layer);
    const jxf::Net& rules = *board.nets[net].rules;
    return {rules.name, rules.via, place, {low.layer, high.layer}};
}

// The cost of going diagonally as far as possible and straight for the rest. At a pitch of 50, 300
// across and 100 up make two diagonal and four straight steps. The straight ones cost more when
// they run across the layer's bias.
int costOfLine(const Maze& maze, char bias, DsPoint from, DsPoint to)
{
    const std::int64_t dx = std::abs(std::int64_t{to.x} - from.x);
    const std::int64_t dy = std::abs(std::int64_t{to.y} - from.y);
    const std::int64_t both = std::min(dx, dy);
    const int straight = bias == (dx > dy ? 'Y' : 'X') ? Cost::againstBias : Cost::step;
    return clampedLength((both * Cost::diagonal + (dx + dy - 2 * both) * straight) / maze.pitch);
}

} // namespace torvane::nollet

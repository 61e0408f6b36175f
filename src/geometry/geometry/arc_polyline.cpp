// Arcs as polylines through fixed points of their circles, so that arcs of one circle share their corners.
#include "geometry/geometry/geometry.hpp"
#include "geometry/geometry/offset.hpp"

#include <array>
#include <numbers>

namespace torvane::inline geometry {
using namespace exact;

namespace {

// Turns an arc into a polyline whose inner corners come from a fixed table of directions. `genarc`
// walks that table clockwise, from the end of the anticlockwise form of the arc to its start, with
// a stride chosen by radius, and `circlePoint` scales the table entries to the circle. The stride
// counts from a quarter boundary, so arcs with the same centre and radius pick the same corners
// wherever they begin. `arcPolyline` then reverses the result where needed.
constexpr int rowsPerQuarter = 30;
constexpr int rowsPerTurn = 4 * rowsPerQuarter;
constexpr int tableRadius = 32760;
constexpr Length largestChordRadius = 1000;
constexpr std::size_t mostPoints = 121;

/// Points three degrees apart on a circle of `tableRadius`, clockwise from the top.
const std::array<Offset, rowsPerTurn>& circleTable()
{
    static const auto table = [] {
        std::array<Offset, rowsPerTurn> rows;
        for (int row = 0; row < rowsPerTurn; ++row) {
            const double angle = 2 * std::numbers::pi * row / rowsPerTurn;
            rows[row] = {roundedAway(tableRadius * std::sin(angle)), roundedAway(tableRadius * std::cos(angle))};
        }
        return rows;
    }();
    return table;
}

int rowsPerStep(Length radius)
{
    struct Step {
        Length largestRadius;
        int rows;
    };
    // The row counts all divide 30, so a walk always lands on the quarter points. Limits are
    // inclusive: radius 20000 moves 15 rows, or 45 degrees, at a time, and 20001 moves 10 rows, or
    // 30 degrees.
    constexpr Step steps[] = {{20000, 15}, {40000, 10}, {80000, 6}, {200000, 3}, {400000, 2}};
    for (const Step& step : steps)
        if (radius <= step.largestRadius)
            return step.rows;
    return 1;
}

DsPoint circlePoint(const DsCircle& circle, int row)
{
    const auto scaled = [&](std::int64_t value) {
        return roundedAway(static_cast<double>(value * circle.radius) / tableRadius);
    };
    // The row can pass 119, because a walk may set out in the last quarter and carry on over the
    // top.
    const Offset unit = circleTable()[row % rowsPerTurn];
    return circle.centre + Offset{scaled(unit.x), scaled(unit.y)};
}

/// The first row of the quarter through which a clockwise walk from the point sets out.
int firstRowOfQuarter(DsPoint centre, DsPoint point)
{
    if (point.x >= centre.x && point.y > centre.y)
        return 0;
    if (point.x > centre.x)
        return rowsPerQuarter;
    return point.y < centre.y ? 2 * rowsPerQuarter : 3 * rowsPerQuarter;
}

} // namespace

std::vector<DsPoint> genarc(const DsArc& arc)
{
    const Length startRadius = truncated(realDistance(arc.centre, arc.start));
    const Length endRadius = truncated(realDistance(arc.centre, arc.end));
    // The ends may lie at different distances from the centre, so the corners use the mean, halves
    // up: 2001 and 2002 give 2002.
    const DsCircle circle{arc.centre, clampedLength((std::int64_t{startRadius} + endRadius + 1) >> 1)};
    if (circle.radius <= largestChordRadius || startRadius == 0 || endRadius == 0)
        return {arc.start, arc.end};

    const auto [last, centre, first, _] = anticlockwiseArc(arc);
    const double firstDirection = lineAngle(centre, first);
    const double lastDirection = lineAngle(centre, last);
    const int step = rowsPerStep(circle.radius);

    // Find the first circle point strictly after the start.
    const int quarter = firstRowOfQuarter(centre, first);
    // The row at the quarter's own start is never past the arc's first point, so the search begins
    // one step later. A side of 0 or more means not yet clockwise of that point.
    int row = quarter + step;
    while (row < quarter + rowsPerQuarter && sideOfLine(circlePoint(circle, row), centre, first) >= 0)
        row += step;

    std::vector<DsPoint> points{first};
    for (double previous = firstDirection; points.size() + 1 < mostPoints; row += step) {
        const DsPoint point = circlePoint(circle, row);
        const double direction = lineAngle(centre, point);
        // True once the step from the previous point reaches or passes the arc's last direction;
        // the exact end is then added instead.
        if (betweenAngles(direction, previous, lastDirection))
            break;
        points.push_back(point);
        previous = direction;
    }
    if (points.size() == 1)
        return {arc.start, arc.end};
    points.push_back(last);
    return points;
}

std::vector<DsPoint> arcPolyline(const DsArc& arc)
{
    std::vector<DsPoint> points = genarc(arc);
    // Two-point results already begin at the arc's start, while longer ones run clockwise, so the
    // first point decides.
    if (points.front() != arc.start)
        std::ranges::reverse(points);
    return points;
}

} // namespace torvane::inline geometry

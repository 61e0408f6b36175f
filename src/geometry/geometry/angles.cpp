// Directions, quadrants and the sweeps of arcs.
#include "geometry/geometry/geometry.hpp"
#include "geometry/geometry/offset.hpp"

namespace torvane::inline geometry {
using namespace exact;

namespace {

// A tenth of a degree.
constexpr double angleTolerance = pi / 1800;
/// A little less than `twoPi`, so that a whole sweep stays below a full turn.
constexpr double fullSweep = 6.283185307;

/// The direction of a line, whichever way it is drawn.
double slopeAngle(DsPoint a, DsPoint b)
{
    const double angle = lineAngle(a, b);
    // Opposite directions differ by half a turn, so 225 degrees becomes 45.
    return angle > pi ? angle - pi : angle;
}

} // namespace

double lineAngle(DsPoint from, DsPoint to)
{
    const auto [dx, dy] = to - from;
    // Lines along an axis get exact constants, which callers can compare without rounding error.
    // Two equal points have no direction.
    if (dy == 0)
        return dx == 0 ? noDirection : dx > 0 ? 0.0 : pi;
    if (dx == 0)
        return dy > 0 ? halfPi : threeHalvesPi;
    const double angle = std::atan2(static_cast<double>(dy), static_cast<double>(dx));
    // atan2 gives negative angles below the x axis; a full turn is added, so -45 degrees becomes
    // 315.
    return angle < 0 ? angle + twoPi : angle;
}

bool sameAngle(double a, double b)
{
    return std::abs(a - b) < angleTolerance;
}

bool equalAngles(DsPoint a, DsPoint b, DsPoint c, DsPoint d)
{
    return sameAngle(slopeAngle(a, b), slopeAngle(c, d));
}

bool betweenAngles(double low, double high, double angle)
{
    // When high is below low, the range runs through zero: from 350 to 10 degrees it holds 355 and
    // 5 but not 180. Both ends belong to it.
    return high >= low ? low <= angle && angle <= high : angle >= low || angle <= high;
}

Quadrant findQuadrant(DsPoint centre, DsPoint point)
{
    const auto [dx, dy] = point - centre;
    // Each half axis belongs to the quadrant that follows it anticlockwise: a point straight above
    // the centre is NorthWest, one straight to the left SouthWest. The centre itself counts as
    // NorthEast.
    if (point == centre || (dx > 0 && dy >= 0))
        return Quadrant::NorthEast;
    if (dy > 0)
        return Quadrant::NorthWest;
    return dx < 0 ? Quadrant::SouthWest : Quadrant::SouthEast;
}

Quadrant findQuadrantByAngle(double angle)
{
    // Both limits lie slightly above the exact multiples of a quarter turn, so an angle computed
    // as exactly 90 degrees still falls in the earlier quadrant. This differs from findQuadrant,
    // which puts that direction in NorthWest.
    constexpr double firstQuadrantEnd = 1.570796327;
    constexpr double thirdQuadrantEnd = 4.712388981;

    // fmod keeps the sign, hence the correction below: -90 degrees becomes 270.
    angle = std::fmod(angle, twoPi);
    if (angle < 0)
        angle += twoPi;
    if (angle <= firstQuadrantEnd)
        return Quadrant::NorthEast;
    if (angle <= pi)
        return Quadrant::NorthWest;
    return angle <= thirdQuadrantEnd ? Quadrant::SouthWest : Quadrant::SouthEast;
}

DsPoint calculateEndOfLine(double angle, double length, DsPoint start)
{
    // Sizes are rounded without their sign, which the quadrant supplies afterwards, so lines in
    // opposite directions get offsets of the same size. At 180 degrees and length 10, the offset
    // is -10, 0.
    const Length x = rounded(std::abs(length * std::cos(angle)));
    const Length y = rounded(std::abs(length * std::sin(angle)));
    const Quadrant quadrant = findQuadrantByAngle(angle);
    const bool east = quadrant == Quadrant::NorthEast || quadrant == Quadrant::SouthEast;
    const bool north = quadrant == Quadrant::NorthEast || quadrant == Quadrant::NorthWest;
    return start + Offset{east ? x : -x, north ? y : -y};
}

double angleSubtendingArc(const DsArc& arc)
{
    // Both angles lie within one turn, so the difference may be negative when the arc passes zero.
    // Clockwise from 90 to 0 degrees it is -90 and the sweep 90; anticlockwise the sweep is about
    // 270.
    const double turn = lineAngle(arc.centre, arc.end) - lineAngle(arc.centre, arc.start);
    if (arc.clockwise)
        return turn >= 0 ? fullSweep - turn : -turn;
    return turn >= 0 ? turn : fullSweep + turn;
}

bool isWithinSweep(DsPoint point, const DsArc& arc)
{
    // Once the arc runs anticlockwise, its angles grow from start to end, as betweenAngles
    // expects. Only the direction from the centre is tested, not the distance.
    const DsArc forward = anticlockwiseArc(arc);
    return betweenAngles(lineAngle(arc.centre, forward.start), lineAngle(arc.centre, forward.end),
                         lineAngle(arc.centre, point));
}

void makeStartAngleSmallest(double& start, double& middle, double& end)
{
    if (end >= start)
        return;
    // Turns all three angles so that the start lies at zero. Start 300, middle 350 and end 60
    // degrees become about 0, 50 and 120; the middle passes a full turn and is brought back.
    const double turn = fullSweep - start;
    start = 0;
    end += turn;
    middle += turn;
    if (middle >= fullSweep)
        middle -= fullSweep;
    else if (middle <= 0)
        middle += fullSweep;
}

bool clockwise(DsPoint a, DsPoint b, DsPoint centre)
{
    const double turn = lineAngle(centre, b) - lineAngle(centre, a);
    // True when the turn from a to b, measured with growing lineAngle, is less than half a turn;
    // exactly half gives false. From 350 to 10 degrees the difference of -340 becomes 20.
    return (turn < 0 ? turn + twoPi : turn) < pi;
}

} // namespace torvane::inline geometry

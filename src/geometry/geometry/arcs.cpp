// The circle, the bounds and the distances of an arc.
#include "geometry/geometry/geometry.hpp"
#include "geometry/geometry/offset.hpp"

#include <array>

namespace torvane::inline geometry {
using namespace exact;

// Computes the circle through three points, and the bounds and distances of arcs. An arc's radius
// is taken from its start, while the sweep decides whether the curve itself or one of its ends is
// what counts. The bounds and the segment distance first convert the arc to its anticlockwise
// form, so that they handle one direction of travel. Distances are measured in doubles and then
// rounded or truncated to whole units.
std::optional<DsCircle> arcToCircle(DsPoint a, DsPoint b, DsPoint c)
{
    const Offset u = b - a;
    const Offset v = c - a;
    // Zero when the points are in line or two of them coincide. For (0,0), (4,0) and (0,2) it is
    // 16, dx is 2.5 and dy is 1.5, which truncate to the centre (2,1).
    const auto divisor = static_cast<double>(2 * cross(u, v));
    if (divisor == 0)
        return std::nullopt;
    // The halves round the centre.
    const double dx = static_cast<double>(v.y * dot(u, u) - u.y * dot(v, v)) / divisor + 0.5;
    const double dy = static_cast<double>(u.x * dot(v, v) - v.x * dot(u, u)) / divisor + 0.5;
    const double x = a.x + dx;
    const double y = a.y + dy;
    if (std::min(x, y) < 0 || std::max(x, y) > maxCoordinate)
        return std::nullopt;
    return DsCircle{{truncated(x), truncated(y)}, truncated(std::sqrt(dx * dx + dy * dy))};
}

DsRect arcBoundingBox(const DsArc& arc, bool withCentre)
{
    constexpr int quadrantCount = 4;

    const auto [start, centre, end, _] = anticlockwiseArc(arc);
    const Length radius = distFromPointToPoint(start, centre);
    const Quadrant first = findQuadrant(centre, start);
    const Quadrant last = findQuadrant(centre, end);
    // With both ends in one quadrant, the sweep is either a short piece or nearly a full turn.
    // Anticlockwise travel lowers x in the upper quadrants and raises it in the lower ones, so an
    // end that has not moved that way means the sweep went round. The loop below would add nothing
    // in that case.
    if (first == last && (first <= Quadrant::NorthWest ? end.x >= start.x : end.x <= start.x))
        return rectAround(centre, radius);

    // Indexed by `Quadrant`: the extreme point at which an anticlockwise sweep leaves it. From
    // (600,500) to (400,500) about (500,500), the top and left points are added, giving (400,500)
    // to (600,600).
    const std::array<Offset, quadrantCount> quadrantEnds{{{0, radius}, {-radius, 0}, {0, -radius}, {radius, 0}}};
    DsRect box = rectBetween(start, end);
    for (int at = static_cast<int>(first); at != static_cast<int>(last); at = (at + 1) % quadrantCount)
        addPointToRect(centre + quadrantEnds[at], box);
    if (withCentre)
        addPointToRect(centre, box);
    return box;
}

void addArcToRect(const DsArc& arc, DsRect& rect, bool withCentre)
{
    addRectToRect(arcBoundingBox(arc, withCentre), rect);
}

bool isArcInRect(const DsArc& arc, const DsRect& rect)
{
    return isRectInRect(arcBoundingBox(arc), rect);
}

bool isPointOnArc(DsPoint point, const DsArc& arc)
{
    return distFromPointToPoint(point, arc.centre) == distFromPointToPoint(arc.centre, arc.start) &&
           isWithinSweep(point, arc);
}

Length distFromPointToArc(DsPoint point, const DsArc& arc)
{
    // The sweep is tested as if anticlockwise. A clockwise arc covers the rest of the turn, so its
    // answer is inverted.
    if (isWithinSweep(point, {arc.start, arc.centre, arc.end}) != arc.clockwise)
        return truncated(std::abs(realDistance(arc.centre, arc.start) - realDistance(arc.centre, point)));
    return truncated(std::min(realDistance(point, arc.start), realDistance(point, arc.end)));
}

DsPoint nearestPointOnArc(DsPoint point, const DsArc& arc)
{
    // The centre has no direction and would make the scale below divide by zero. Equal distances
    // choose the end.
    if (point == arc.centre || !isWithinSweep(point, arc))
        return squaredDistance(point, arc.start) < squaredDistance(point, arc.end) ? arc.start : arc.end;
    if (distFromPointToPoint(point, arc.centre) == distFromPointToPoint(arc.start, arc.centre))
        return point;
    const Offset ray = point - arc.centre;
    // Stretches the ray to the arc's radius: with radius 500, a ray of (30,40) has length 50 and
    // becomes (300,400).
    const double scale = realDistance(arc.centre, arc.start) / lengthOf(ray);
    const auto scaled = [&](std::int64_t part) {
        return std::llround(std::floor(scale * static_cast<double>(part) + 0.5));
    };
    return arc.centre + Offset{scaled(ray.x), scaled(ray.y)};
}

Length distFromLineToArc(DsPoint a, DsPoint b, const DsArc& anyArc)
{
    const DsArc arc = anticlockwiseArc(anyArc);
    if (arcCrossesLine(arc, a, b))
        return 0;
    const Length fromArcEnds = std::min(distFromPointToLine(arc.start, a, b), distFromPointToLine(arc.end, a, b));
    const Length radius = distFromPointToPoint(arc.centre, arc.start);
    // Here the segment comes inside the radius without meeting the arc, or has no perpendicular
    // foot between its ends. The shortest gap then involves an end of the arc or of the segment.
    if (distFromPointToLine(arc.centre, a, b) < radius || isPointBeyondLineEnd(arc.centre, a, b))
        return std::min({fromArcEnds, distFromPointToArc(a, arc), distFromPointToArc(b, arc)});

    // The line passes outside the circle, and comes nearest to it at the foot of the perpendicular.
    const DsPoint foot = perpBisect(arc.centre, a, b);
    // Both distances are rounded separately, so the difference is kept from going below 0.
    return isWithinSweep(foot, arc) ? std::max(distFromPointToPoint(arc.centre, foot) - radius, 0) : fromArcEnds;
}

} // namespace torvane::inline geometry

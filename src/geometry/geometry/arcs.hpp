// Circular arcs: their sweeps, bounds, distances, crossings and polylines. Part of geometry.hpp.
#pragma once

#include "geometry/geometry/rects.hpp"

#include <optional>
#include <vector>

namespace torvane::inline geometry {

/// The radius is the start's distance from the centre; the end only gives a direction.
struct DsArc {
    DsPoint start;
    DsPoint centre;
    DsPoint end;
    bool clockwise = false;

    bool operator==(const DsArc&) const = default;
};

struct DsCircle {
    DsPoint centre;
    Length radius = 0;

    bool operator==(const DsCircle&) const = default;
};

/// Where two curves meet. When they meet once, both points are the same.
struct Crossing {
    DsPoint first;
    DsPoint second;
    bool touching = false; ///< False when they cut through each other; the functions say more.
};

/// The same curve running anticlockwise: a clockwise arc has its ends exchanged.
constexpr DsArc anticlockwiseArc(const DsArc& arc)
{
    return arc.clockwise ? DsArc{arc.end, arc.centre, arc.start, false} : arc;
}

/// The sweep in the arc's own direction. Equal ends give 0 anticlockwise and a full turn clockwise.
double angleSubtendingArc(const DsArc& arc);
/// Whether the point's direction from the centre lies on the arc's sweep.
bool isWithinSweep(DsPoint point, const DsArc& arc);
/// Turns three directions of an anticlockwise sweep that passes through 0, so that it starts at 0.
void makeStartAngleSmallest(double& start, double& middle, double& end);
/// Whether the turn about the centre from `b` to `a` is shorter clockwise than anticlockwise.
bool clockwise(DsPoint a, DsPoint b, DsPoint centre);
/// The circle through three points; none when they are in line or its centre lies outside the design range.
std::optional<DsCircle> arcToCircle(DsPoint a, DsPoint b, DsPoint c);

/// Equal ends make a whole circle.
DsRect arcBoundingBox(const DsArc& arc, bool withCentre = false);
void addArcToRect(const DsArc& arc, DsRect& rect, bool withCentre = false);
/// Whether all of the arc lies in the rectangle.
bool isArcInRect(const DsArc& arc, const DsRect& rect);

/// Whether the point lies on the sweep at the arc's radius, both distances rounded.
bool isPointOnArc(DsPoint point, const DsArc& arc);
/// Truncated.
Length distFromPointToArc(DsPoint point, const DsArc& arc);
DsPoint nearestPointOnArc(DsPoint point, const DsArc& arc);
/// 0 when the segment ab meets the arc.
Length distFromLineToArc(DsPoint a, DsPoint b, const DsArc& arc);

/// The two points that the circles share, in or out of the design range; none for concentric circles.
std::optional<Crossing> findCirclesCross(DsCircle a, DsCircle b);
/// Where the segment ab meets the arc, the point of larger x (then y) first. `touching` when they meet in one point, or
/// only at ends. A point within a unit of a or b is that end. Points outside the design range do not count.
std::optional<Crossing> arcCrossesLine(const DsArc& arc, DsPoint a, DsPoint b);
/// `touching` when they are tangent, meet once at an end, or only share ends. Arcs of one circle cross where they
/// overlap.
std::optional<Crossing> arcCrossesArc(const DsArc& a, const DsArc& b);
/// Whether the arc meets a side; one wholly inside does not.
bool arcCrossesRect(const DsArc& arc, const DsRect& rect);

/// A polyline of at most 121 points, finer for larger radii, for devices that draw only straight lines. It always runs
/// clockwise, so from the end to the start of an anticlockwise arc; but a radius of 1000 or less, equal ends or an arc
/// within one step give just {start, end}.
std::vector<DsPoint> genarc(const DsArc& arc);
/// The points of `genarc`, always from the arc's start to its end.
std::vector<DsPoint> arcPolyline(const DsArc& arc);

} // namespace torvane::inline geometry

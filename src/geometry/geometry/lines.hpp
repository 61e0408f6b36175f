// Directions, distances and crossings of points and straight segments. Part of geometry.hpp.
// A "line" is the segment from a to b, unless its function says otherwise.
#pragma once

#include "geometry/geometry/rects.hpp"

namespace torvane::inline geometry {

// Directions are compared exactly, so these are the values that the functions here give, not the nearest doubles.
inline constexpr double pi = 3.141592654;
inline constexpr double twoPi = 6.283185308;
inline constexpr double halfPi = 1.570796326795;
inline constexpr double threeHalvesPi = 4.712388980385;
/// The `lineAngle` of a line without length.
inline constexpr double noDirection = -1.0;

/// Anticlockwise from the positive x axis.
enum class Quadrant { NorthEast = 0, NorthWest = 1, SouthWest = 2, SouthEast = 3 };

/// The direction from one point to another in [0, 2π), or `noDirection`.
double lineAngle(DsPoint from, DsPoint to);
/// Whether they differ by less than a tenth of a degree.
bool sameAngle(double a, double b);
/// Whether ab and cd run parallel within a tenth of a degree. Due left and due right count as different.
bool equalAngles(DsPoint a, DsPoint b, DsPoint c, DsPoint d);
/// Whether the angle lies on the anticlockwise sweep from low to high, which may pass through 0.
bool betweenAngles(double low, double high, double angle);
/// Each half axis belongs to the quadrant that it starts, and the centre to the first.
Quadrant findQuadrant(DsPoint centre, DsPoint point);
/// Each quarter turn belongs to the quadrant that it ends.
Quadrant findQuadrantByAngle(double angle);
/// The end of a line that leaves the start in that direction, to the nearest unit.
DsPoint calculateEndOfLine(double angle, double length, DsPoint start);

/// Exact for points less than 2^31 apart in x and in y, as all in the design range are.
constexpr std::int64_t squaredDistance(DsPoint a, DsPoint b)
{
    const std::int64_t dx = clampedLength(std::int64_t{a.x} - b.x);
    const std::int64_t dy = clampedLength(std::int64_t{a.y} - b.y);
    return dx * dx + dy * dy;
}

/// 1 when the point lies to the left of the endless line from a through b, -1 to the right, 0 exactly on it.
int sideOfLine(DsPoint point, DsPoint a, DsPoint b);
/// Whether the two ways stand at a right angle, exactly at any length; a way without length does so to every way.
bool areSquare(Offset a, Offset b);
/// Whether the two ways lie along one line, exactly at any length; a way without length does so with every way.
bool areParallel(Offset a, Offset b);

/// Not rounded.
double realDistance(DsPoint a, DsPoint b);
/// To the nearest unit.
Length distFromPointToPoint(DsPoint a, DsPoint b);
/// To the nearest unit, but truncated beyond the ends of a horizontal or vertical line.
Length distFromPointToLine(DsPoint point, DsPoint a, DsPoint b);
/// 0 inside; truncated. The corners may be in any order.
Length distFromPointToRect(DsPoint point, const DsRect& rect);
/// 0 when ab and cd meet.
Length distFromLineToLine(DsPoint a, DsPoint b, DsPoint c, DsPoint d);

/// Whether the point projects onto the line at or beyond one of its ends.
bool isPointBeyondLineEnd(DsPoint point, DsPoint a, DsPoint b);
/// The foot of the perpendicular from the point on the endless line through a and b, within two units.
DsPoint perpBisect(DsPoint point, DsPoint a, DsPoint b);
/// Whether the point lies between the ends, at the line's height rounded to a unit.
bool isPointOnLine(DsPoint point, DsPoint a, DsPoint b);
/// Whether ab crosses or touches cd.
bool lineCrossesLine(DsPoint a, DsPoint b, DsPoint c, DsPoint d);
/// Whether any of the line lies in the rectangle, whose corners may be in any order.
bool isLineInRect(DsPoint a, DsPoint b, const DsRect& rect);

} // namespace torvane::inline geometry

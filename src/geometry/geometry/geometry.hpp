// Plane geometry in design units: rectangles, points, straight segments and circular arcs. Everything is pure.
// Angles are radians, anticlockwise from the positive x axis; y grows upwards. Edges and ends always count.
#pragma once

#include "geometry/geometry/arcs.hpp"
#include "geometry/geometry/lines.hpp"
#include "geometry/geometry/rects.hpp"

namespace torvane::inline geometry {

// The transforms work in place. Those that give a bool tell whether the result lies in the design range, and keep it
// even when it does not.

/// Turns a point about a centre by any angle. Quarter turns are exact. True, unchecked, when nothing can move.
bool rotatePoint(double angle, DsPoint& point, DsPoint centre);
/// Mirrors in the horizontal or vertical line through `about`; only the changed coordinate is checked.
bool mirrorPoint(DsPoint& point, DsPoint about, LineAxis mirror);
/// Scales the offset from the centre by the factor's magnitude, rounding away from the centre.
void scalePoint(double factor, DsPoint& point, DsPoint centre);

/// Moves every side outwards (inwards for a negative amount) and normalises.
bool resizeRect(DsRect& rect, Length amount);
bool shiftRect(DsRect& rect, Length dx, Length dy);
bool mirrorRect(DsRect& rect, DsPoint about, LineAxis mirror);
/// Replaces the rectangle by the bounds of its turned corners.
bool rotateRect(double angle, DsPoint centre, DsRect& rect);
bool scaleRect(double factor, DsPoint centre, DsRect& rect);

/// `rotatePoint` as a value.
inline DsPoint rotated(DsPoint point, double angle, DsPoint centre)
{
    rotatePoint(angle, point, centre);
    return point;
}

struct Ratio {
    int mul = 1;
    int div = 1;

    bool operator==(const Ratio&) const = default;
};

/// A factor's magnitude over a power of ten of at most that many digits: 2.5 gives 25/10.
Ratio scaleToMulDiv(double factor, int digits);

} // namespace torvane::inline geometry

// The segments and pieces of a list of shape or route points. Part of vantrel.hpp.
#pragma once

#include "database/stromel/records.hpp"
#include "geometry/geometry/geometry.hpp"

#include <span>

namespace torvane::inline vantrel {

/// The points of a shape: its outline, then each cut-out, each ending with a point of kind `End`.
using ShapePoints = std::span<const SbPoint>;

/// One straight or curved stretch of a shape or route.
struct ShapeSegment {
    DsPoint start;
    DsPoint end;
    std::optional<DsPoint> centre; ///< Set for an arc.
    bool clockwise = false;
    std::size_t index = 0; ///< Of the point that starts it.

    bool operator==(const ShapeSegment&) const = default;
};

/// The segment must have a centre.
constexpr DsArc arcOf(const ShapeSegment& segment)
{
    return {segment.start, *segment.centre, segment.end, segment.clockwise};
}

/// Equal ends make a whole circle.
inline double sweepOf(const ShapeSegment& arc)
{
    return arc.start == arc.end ? twoPi : angleSubtendingArc(arcOf(arc));
}

inline double segmentLength(const ShapeSegment& segment)
{
    return segment.centre ? realDistance(*segment.centre, segment.start) * sweepOf(segment)
                          : realDistance(segment.start, segment.end);
}

/// Without any line width.
inline DsRect segmentBounds(const ShapeSegment& segment)
{
    return segment.centre ? arcBoundingBox(arcOf(segment)) : rectBetween(segment.start, segment.end);
}

/// The segment that starts at one of a list of `SbPoint`s or `RoutePoint`s; another point must follow it.
template <class Points>
ShapeSegment segmentAt(const Points& points, std::size_t index)
{
    const PointKind kind = kindOf(points[index]);
    const DsPoint start = positionOf(points[index]);
    const DsPoint next = positionOf(points[index + 1]);
    if (isArcKind(kind) && index + 2 < points.size())
        return {start, positionOf(points[index + 2]), next, isClockwiseKind(kind), index};
    return {start, next, std::nullopt, false, index};
}

/// Offers the segments in order until one passes the test. An orthogonal corner gives two, with one index.
template <class Points, class Test>
bool anySegment(const Points& points, Test test)
{
    for (std::size_t index = 0; index + 1 < points.size(); ++index) {
        const PointKind kind = kindOf(points[index]);
        if (kind == PointKind::End || kind == PointKind::ArcCentre)
            continue;
        ShapeSegment segment = segmentAt(points, index);
        if (kind == PointKind::CornerXFirst || kind == PointKind::CornerYFirst) {
            ShapeSegment first = segment;
            first.end = kind == PointKind::CornerXFirst ? DsPoint{segment.end.x, segment.start.y}
                                                        : DsPoint{segment.start.x, segment.end.y};
            segment.start = first.end;
            if (test(first))
                return true;
        }
        if (test(segment))
            return true;
    }
    return false;
}

template <class Points, class Visit>
void forEachSegment(const Points& points, Visit visit)
{
    anySegment(points, [&](const ShapeSegment& segment) {
        visit(segment);
        return false;
    });
}

/// The piece that starts at an index, with its closing point. At 0 it is the outline.
ShapePoints pieceAt(ShapePoints points, std::size_t start);
/// The outline, then each cut-out.
std::vector<ShapePoints> piecesOf(ShapePoints points);
bool hasCutouts(ShapePoints points);

/// Where a point lies in its shape. Segments are numbered from 0 through all pieces, and an arc counts once.
struct PlaceInShape {
    int segment = none;         ///< The last that starts at or before the point.
    std::size_t pieceStart = 0; ///< The index of the first point of its piece.
    int firstSegment = 0;       ///< The number of the segment that starts there.
    std::size_t lastStart = 0;  ///< The index of the point that starts the piece's last segment.
    int lastSegment = none;

    bool operator==(const PlaceInShape&) const = default;
};
PlaceInShape findStartAndEndOfShape(const Shape& shape, std::size_t index);

} // namespace torvane::inline vantrel

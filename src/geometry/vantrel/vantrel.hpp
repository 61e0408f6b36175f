// Shapes as the database stores them: whether they cross, what they hold, where a scan line cuts them, and whether they
// may be stored. Line widths play no part. Nothing here sets the last error.
#pragma once

#include "geometry/vantrel/segments.hpp"

namespace torvane::inline vantrel {

enum class Meeting { Apart, Touching, Crossing };

/// Straight segments only touch when an end of one lies on the other; for arcs see `arcCrossesLine` and
/// `arcCrossesArc`.
Meeting segmentCrossesSegment(const ShapeSegment& a, const ShapeSegment& b);
/// Whether it crosses or touches the outline or a cut-out. A straight segment is written `{start, end}`.
bool segmentCrossesShape(const ShapeSegment& segment, const Shape& shape);
/// Whether their edges cross or touch; one wholly inside the other does not.
bool shapeCrossesShape(const Shape& a, const Shape& b);

bool pointOnSegment(DsPoint point, const ShapeSegment& segment);
bool pointOnShape(DsPoint point, const Shape& shape);
/// Whether the point lies on an edge, or inside the outline and in no cut-out.
bool pointInShape(DsPoint point, const Shape& shape);
/// The rectangle is normalised, and the shape's `bounds` must be up to date.
bool rectOverlapsShape(const DsRect& rect, const Shape& shape);

/// Where the horizontal line y = value, or the vertical line x = value, passes through the shape's edges, in ascending
/// order. For a closed shape each pair is a stretch inside it; where the line only touches there is no point.
std::vector<DsPoint> cutShape(const Shape& shape, LineAxis line, Length value);

/// The closed outline from one corner, first along x; only 2 points without width or height, and 1 without both.
std::vector<SbPoint> rectToSbPoints(DsPoint corner, DsPoint opposite);
/// The bounds of the points alone, with the centres of arcs but not their bulges; `emptyRect` for none.
DsRect sbPointsToRect(ShapePoints points);
DsRect sbRoutePointsToRect(std::span<const RoutePoint> points);

// Validity

/// Whether any two segments meet, other than neighbours that only touch.
bool selfIntersectingShape(ShapePoints points);
/// A closed shape must not cross itself, and its cut-outs and copper terminals must be valid.
bool validShape(const Shape& shape);
/// The same for a valid shape in which only the segments that start at so many points from `first` have changed.
bool validShapeSegments(const Shape& shape, std::size_t first, std::size_t count);
/// Whether a further cut-out lies inside the shape, clear of itself, of the outline and of the other cut-outs.
bool validCutout(const Shape& shape, const Shape& cutout);
bool validShapeCutouts(const Shape& shape);
/// Whether the terminals of the shape's `owner` lie in it or, when it is open, on it.
bool validCopperTerminals(const Shape& copper);

// Normal forms

/// Makes a closed outline start at its lowest-left point.
void orderShape(Shape& shape);
/// Orders the shape, and makes a cut-out of every hole that the outline runs into and out of along one line.
void touchingSegmentShapeToCutouts(Shape& shape);

} // namespace torvane::inline vantrel

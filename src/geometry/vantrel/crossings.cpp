// Whether points, segments, rectangles and shapes meet the edges of a shape.
#include "geometry/vantrel/point_lists.hpp"

namespace torvane::inline vantrel {
using namespace lists;

namespace {

// Finds out whether edges meet by comparing segments in pairs, after a cheap comparison of their
// bounding rectangles has ruled out the distant ones. A pair is judged as apart, touching or
// crossing, and the tests on whole shapes count both of the last two as meeting. These tests look
// at edges alone, so a shape lying wholly inside another does not meet it; rectOverlapsShape adds
// its own tests for that case.
Meeting meetingOf(const std::optional<Crossing>& crossing)
{
    return !crossing ? Meeting::Apart : crossing->touching ? Meeting::Touching : Meeting::Crossing;
}

bool hasEndOn(const ShapeSegment& segment, const ShapeSegment& line)
{
    return distFromPointToLine(segment.start, line.start, line.end) == 0 ||
           distFromPointToLine(segment.end, line.start, line.end) == 0;
}

bool meetsEdge(const ShapeSegment& segment, ShapePoints points)
{
    // Computed once, as it is compared with edge after edge, and the exact test runs only where
    // the rectangles overlap.
    const DsRect reach = reachOf(segment);
    return anySegment(points, [&](const ShapeSegment& edge) {
        return overlaps(reach, reachOf(edge)) && segmentCrossesSegment(segment, edge) != Meeting::Apart;
    });
}

} // namespace

Meeting segmentCrossesSegment(const ShapeSegment& a, const ShapeSegment& b)
{
    if (a.centre && b.centre)
        return meetingOf(arcCrossesArc(arcOf(a), arcOf(b)));
    // The arc is passed first whichever argument it came from, since the mixed test takes an arc
    // and then a line.
    if (a.centre)
        return meetingOf(arcCrossesLine(arcOf(a), b.start, b.end));
    if (b.centre)
        return meetingOf(arcCrossesLine(arcOf(b), a.start, a.end));
    if (!lineCrossesLine(a.start, a.end, b.start, b.end))
        return Meeting::Apart;
    // Lines that meet merely touch if an end of one lies on the other: (0,0)-(10,0) is touched by
    // (5,0)-(5,5) but crossed by (5,-5)-(5,5).
    return hasEndOn(a, b) || hasEndOn(b, a) ? Meeting::Touching : Meeting::Crossing;
}

bool segmentCrossesShape(const ShapeSegment& segment, const Shape& shape)
{
    return meetsEdge(segment, shape.points);
}

bool lists::edgesMeet(ShapePoints a, ShapePoints b)
{
    // The common bounds of all segments of `a` discard those of `b` that cannot meet any of them,
    // so the index is built over the rest alone.
    DsRect reach = emptyRect;
    forEachSegment(a, [&](const ShapeSegment& segment) { addRectToRect(reachOf(segment), reach); });
    std::vector<ShapeSegment> near;
    forEachSegment(b, [&](const ShapeSegment& segment) {
        if (overlaps(reach, reachOf(segment)))
            near.push_back(segment);
    });
    if (near.empty())
        return false;

    // The keys of the index are positions in `near`, so that list must not change while the index
    // is in use.
    const SpatialIndex index = indexOf(near);
    return anySegment(a, [&](const ShapeSegment& segment) {
        return index.any(reachOf(segment), [&](const SpatialIndex::Entry& entry) {
            return segmentCrossesSegment(segment, near[entry.key]) != Meeting::Apart;
        });
    });
}

bool shapeCrossesShape(const Shape& a, const Shape& b)
{
    // Compares edges only; the bounds and the inside of the shapes play no part.
    return edgesMeet(a.points, b.points);
}

bool pointOnSegment(DsPoint point, const ShapeSegment& segment)
{
    if (!segment.centre)
        return isPointOnLine(point, segment.start, segment.end);
    // An arc's end may lie a little off its circle.
    return point == segment.end || isPointOnArc(point, arcOf(segment));
}

bool lists::liesOn(DsPoint point, ShapePoints points)
{
    return anySegment(points, [&](const ShapeSegment& segment) { return pointOnSegment(point, segment); });
}

bool pointOnShape(DsPoint point, const Shape& shape)
{
    return liesOn(point, shape.points);
}

bool rectOverlapsShape(const DsRect& rect, const Shape& shape)
{
    // Besides saving work, this guards the call of front() below, which needs at least one point.
    if (shape.points.empty() || !overlaps(rect, shape.bounds))
        return false;
    // Three cases: a shape wholly inside the rectangle has its first point there, a rectangle
    // wholly inside the shape has its low corner there, and otherwise a side must meet an edge. A
    // rectangle from 40 to 50 in a square from 0 to 100 is found by the second test alone.
    return contains(rect, positionOf(shape.points.front())) || pointInShape(lowCorner(rect), shape) ||
           anySegment(rectToSbPoints(lowCorner(rect), highCorner(rect)),
                      [&](const ShapeSegment& side) { return meetsEdge(side, shape.points); });
}

} // namespace torvane::inline vantrel

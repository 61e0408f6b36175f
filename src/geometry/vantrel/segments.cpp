// The pieces and segments of point lists, and the points of rectangles.
#include "geometry/vantrel/point_lists.hpp"

namespace torvane::inline vantrel {
namespace {

DsRect boundsOfPoints(const auto& points)
{
    DsRect bounds = emptyRect;
    for (const auto& point : points)
        addPointToRect(positionOf(point), bounds);
    return bounds;
}

} // namespace

// `start` may be at most the size of the list. The closing point is included, and without an `End`
// the piece runs to the end of the list.
ShapePoints pieceAt(ShapePoints points, std::size_t start)
{
    const ShapePoints rest = points.subspan(start);
    const auto closing =
        std::ranges::find_if(rest, [](const SbPoint& point) { return kindOf(point) == PointKind::End; });
    return closing == rest.end() ? rest : ShapePoints{rest.begin(), closing + 1};
}

std::vector<ShapePoints> piecesOf(ShapePoints points)
{
    std::vector<ShapePoints> pieces;
    // The step reads the piece just added, which has at least one point because `start` lies
    // inside the list, so the loop moves on each time.
    for (std::size_t start = 0; start < points.size(); start += pieces.back().size())
        pieces.push_back(pieceAt(points, start));
    return pieces;
}

bool hasCutouts(ShapePoints points)
{
    // Cut-outs follow the outline, so the flags of the last point alone give the answer.
    return !points.empty() && hasFlag(points.back().flags, ShapePointFlag::Cutout);
}

PlaceInShape findStartAndEndOfShape(const Shape& shape, std::size_t index)
{
    PlaceInShape place;
    // With a closed rectangle in points 0 to 4 and a rectangular cut-out in 5 to 9, index 6 gives
    // piece start 5, first segment 4, segment 5, last start 8 and last segment 7.
    for (std::size_t at = 0; at < shape.points.size(); ++at) {
        const PointKind kind = kindOf(shape.points[at]);
        if (isStraightKind(kind) || isArcKind(kind)) {
            place.lastStart = at;
            ++place.lastSegment;
        }
        if (at <= index)
            place.segment = place.lastSegment;
        if (kind != PointKind::End)
            continue;
        // The walk goes on past the index to its piece's `End`, as the last segment is known only
        // there.
        if (at >= index)
            break;
        place.pieceStart = at + 1;
        place.firstSegment = place.lastSegment + 1;
    }
    return place;
}

std::vector<SbPoint> rectToSbPoints(DsPoint corner, DsPoint opposite)
{
    using enum PointKind;
    const auto point = [](DsPoint position, PointKind kind) { return pointAt<SbPoint>(position, kind); };
    if (corner == opposite)
        return {point(corner, End)};
    if (corner.x == opposite.x || corner.y == opposite.y)
        return {point(corner, corner.x == opposite.x ? Vertical : Horizontal), point(opposite, End)};
    // Corners (0, 0) and (4, 3) give (0, 0), (4, 0), (4, 3), (0, 3) and (0, 0) again.
    return {point(corner, Horizontal), point({opposite.x, corner.y}, Vertical), point(opposite, Horizontal),
            point({corner.x, opposite.y}, Vertical), point(corner, End)};
}

DsRect sbPointsToRect(ShapePoints points)
{
    return boundsOfPoints(points);
}

DsRect sbRoutePointsToRect(std::span<const RoutePoint> points)
{
    return boundsOfPoints(points);
}

DsRect lists::reachOf(const ShapeSegment& segment)
{
    constexpr Length arcRounding = 2;
    return widened(segmentBounds(segment), segment.centre ? arcRounding : 0);
}

std::vector<ShapeSegment> lists::segmentsOf(ShapePoints points)
{
    std::vector<ShapeSegment> segments;
    segments.reserve(points.size());
    forEachSegment(points, [&](const ShapeSegment& segment) { segments.push_back(segment); });
    return segments;
}

SpatialIndex lists::indexOf(std::span<const ShapeSegment> segments)
{
    std::vector<SpatialIndex::Entry> entries;
    entries.reserve(segments.size());
    // The size is read before the entry goes in, so keys run 0, 1, 2. The segment's own `index`
    // would not do, as both halves of an orthogonal corner share it.
    for (const ShapeSegment& segment : segments)
        entries.push_back({reachOf(segment), entries.size()});
    return SpatialIndex{entries};
}

} // namespace torvane::inline vantrel

// Whether a shape that was drawn or edited may be stored.
#include "database/stromel/stromel.hpp"
#include "geometry/vantrel/point_lists.hpp"

namespace torvane::inline vantrel {
using namespace lists;

namespace {

/// A tidy copy without orthogonal corners, in which the segments that start in the range carry the scratch flag.
Shape workingCopy(ShapePoints points, std::size_t first, std::size_t count)
{
    Shape copy = newRecord<Shape>(ItemClass::Figure);
    copy.closed = positionOf(pieceAt(points, 0).back()) == positionOf(points.front());
    copy.points.reserve(points.size());
    for (std::size_t index = 0; index < points.size(); ++index) {
        SbPoint point = points[index];
        // The range is carried as flags because splitting corners shifts the indices. Testing
        // `index >= first` before subtracting keeps the unsigned difference from wrapping.
        point.flags = withFlag(point.flags & (pointKindBits | ShapePointFlag::Cutout), ShapePointFlag::Scratch,
                               index >= first && index - first < count);
        const PointKind kind = kindOf(point);
        // A `CornerXFirst` from (0, 0) to (4, 3) becomes slanted points at (0, 0) and (4, 0). Both
        // halves keep the flag of the point they came from.
        if ((kind == PointKind::CornerXFirst || kind == PointKind::CornerYFirst) && index + 1 < points.size()) {
            setKind(point, PointKind::Slanted);
            copy.points.push_back(point);
            if (kind == PointKind::CornerXFirst)
                point.x = points[index + 1].x;
            else
                point.y = points[index + 1].y;
        }
        copy.points.push_back(point);
    }
    for (std::size_t index = 0; index < copy.points.size(); ++index)
        resetAngle(copy.points, index);
    tidyShape(copy);
    return copy;
}

/// Whether a segment that starts in the range meets any other, but for a neighbour that it only touches.
bool crossesItself(ShapePoints points, std::size_t first, std::size_t count)
{
    // `workingCopy` reads the first point, so an empty list must stop here.
    if (points.empty())
        return false;
    const Shape copy = workingCopy(points, first, count);

    constexpr std::size_t noSegment = std::numeric_limits<std::size_t>::max();
    std::vector<ShapeSegment> segments;
    // Runs parallel to `segments`: the number of the segment that comes next in the same piece, or
    // `noSegment` after the last of an open one.
    std::vector<std::size_t> following;
    std::vector<bool> tested;
    for (const ShapePoints piece : piecesOf(copy.points)) {
        const std::size_t pieceStart = segments.size();
        forEachSegment(piece, [&](const ShapeSegment& segment) {
            segments.push_back(segment);
            following.push_back(segments.size());
            // `segment.index` counts from the start of the piece, not of the whole copy.
            tested.push_back(hasFlag(piece[segment.index].flags, ShapePointFlag::Scratch));
        });
        // The last segment leads back to the first when the piece closes, so a triangle in the
        // first piece gives 1, 2, 0. A piece without segments is passed over, or it would
        // overwrite the entry of the piece before.
        if (segments.size() > pieceStart)
            following.back() = positionOf(piece.front()) == positionOf(piece.back()) ? pieceStart : noSegment;
    }

    const SpatialIndex index = indexOf(segments);
    for (std::size_t at = 0; at < segments.size(); ++at) {
        const auto conflicts = [&](const SpatialIndex::Entry& entry) {
            const std::size_t other = entry.key;
            // Two tested segments are compared once, on the turn of the later: with 2 and 5
            // tested, 2 skips 5 and 5 looks at 2. Untested ones have no turn, so they are always
            // compared.
            if (other >= at && tested[other])
                return false; // Itself, or one whose own turn is still to come.
            const Meeting meeting = segmentCrossesSegment(segments[at], segments[other]);
            const bool neighbours = following[at] == other || following[other] == at;
            return meeting == Meeting::Crossing || (meeting == Meeting::Touching && !neighbours);
        };
        if (tested[at] && index.any(reachOf(segments[at]), conflicts))
            return true;
    }
    return false;
}

bool anyCutoutStart(ShapePoints points, Callback<bool(DsPoint)> test)
{
    // The outline's own start is left out, since no `End` comes before it.
    for (std::size_t index = 1; index < points.size(); ++index)
        if (kindOf(points[index - 1]) == PointKind::End && test(positionOf(points[index])))
            return true;
    return false;
}

bool fitsAsCutout(ShapePoints shape, ShapePoints cutout)
{
    // Once no edges meet, the cut-out is wholly inside or wholly outside, so one of its points
    // settles which. The last test finds an older cut-out swallowed by the new one: a hole from 4
    // to 6 inside a new one from 2 to 8 meets no edge, but its start lies within.
    return !cutout.empty() && liesIn(positionOf(cutout.front()), shape) && !selfIntersectingShape(cutout) &&
           !edgesMeet(cutout, shape) && !anyCutoutStart(shape, [&](DsPoint start) { return liesIn(start, cutout); });
}

/// Whether the cut-outs are still valid after an edit of the piece that holds this point. Crossings with an edited
/// outline have been looked for already.
bool cutoutsSurviveEdit(const Shape& shape, std::size_t edited)
{
    const std::size_t start = findStartAndEndOfShape(shape, edited).pieceStart;
    const ShapePoints piece = pieceAt(shape.points, start);
    // An edited outline need only still hold the start of each cut-out.
    if (start == 0)
        return !anyCutoutStart(shape.points, [&](DsPoint point) { return !liesIn(point, piece); });

    // An edited cut-out is judged like a new one against everything else. The points are removed
    // from a copy, so `piece` still views the shape's own list.
    std::vector<SbPoint> rest = shape.points;
    rest.erase(rest.begin() + start, rest.begin() + start + piece.size());
    return fitsAsCutout(rest, piece);
}

bool keepsItsTerminals(const Shape& shape)
{
    return shape.itemClass != ItemClass::CopperShape || shape.owner == none || validCopperTerminals(shape);
}

} // namespace

bool selfIntersectingShape(ShapePoints points)
{
    return crossesItself(points, 0, points.size());
}

bool validShape(const Shape& shape)
{
    return !(shape.closed && selfIntersectingShape(shape.points)) &&
           (!hasCutouts(shape.points) || validShapeCutouts(shape)) && keepsItsTerminals(shape);
}

bool validShapeSegments(const Shape& shape, std::size_t first, std::size_t count)
{
    // Only the piece that holds `first` is checked against the others, so the changed segments
    // must all belong to one piece.
    return !(shape.closed && crossesItself(shape.points, first, count)) &&
           (!hasCutouts(shape.points) || cutoutsSurviveEdit(shape, first)) && keepsItsTerminals(shape);
}

bool validCutout(const Shape& shape, const Shape& cutout)
{
    return fitsAsCutout(shape.points, cutout.points);
}

bool validShapeCutouts(const Shape& shape)
{
    const ShapePoints points = shape.points;
    return std::ranges::all_of(piecesOf(points), [&](ShapePoints piece) {
        // Holds all points before this piece, and is empty for the outline, which passes. Of two
        // cut-outs the second is tested against the outline and the first, so each pair is
        // compared once.
        const ShapePoints earlier{points.data(), piece.data()};
        return earlier.empty() || fitsAsCutout(earlier, piece);
    });
}

bool validCopperTerminals(const Shape& copper)
{
    Junction record;
    // A terminal that cannot be read is skipped, and an owner without terminals gives true.
    for (const Handle terminal : each(nextCopperTerminal, copper.owner))
        if (getCopperTerminal(copper.owner, terminal, record) &&
            !(copper.closed ? pointInShape : pointOnShape)(record.position, copper))
            return false;
    return true;
}

} // namespace torvane::inline vantrel

// Taking shapes and routes apart into paths, and putting them together again.

#include "outline.hpp"

#include "tools.hpp"

namespace torvane::fendry {
namespace {

// Turns the point lists of shapes and routes into paths of corners, and paths back into records.
// Reading splits the points at each End and folds an arc's centre into the corner where the arc
// starts; writing derives each point's kind anew from the geometry. An outline keeps its original
// record beside the pieces, so that everything but the points survives the round trip. Callers
// read an outline, change its pieces, check it with isValid() and then write it, since writing
// does not check validity.
template <OutlinePoint Point>
std::vector<Path> pathsOf(const std::vector<Point>& points, Flags marked)
{
    std::vector<Path> pieces;
    bool pieceEnded = true;
    for (std::size_t index = 0; index < points.size(); ++index) {
        const Point& point = points[index];
        if (pieceEnded)
            pieces.emplace_back();
        pieceEnded = kindOf(point) == PointKind::End;
        // The kind is left out because append() works it out again, and marks are not carried
        // over.
        Corner corner{.at = positionOf(point), .flags = point.flags & ~(pointKindBits | marked)};
        if constexpr (std::is_same_v<Point, RoutePoint>) {
            corner.teardropIn = point.teardropIn;
            corner.teardropOut = point.teardropOut;
        }
        // An arc takes three points: start, centre and end. The points A, C, B thus become two
        // corners, A with centre C, and B. An arc kind without both points after it is read as a
        // straight segment.
        if (isArcKind(kindOf(point)) && index + 2 < points.size()) {
            corner.centre = positionOf(points[++index]);
            corner.clockwise = isClockwiseKind(kindOf(point));
        }
        pieces.back().push_back(corner);
    }
    return pieces;
}

PointKind kindBetween(const Corner& from, DsPoint to)
{
    // Equal x is tested first, so a segment without length counts as vertical.
    if (!from.centre)
        return from.at.x == to.x ? PointKind::Vertical : from.at.y == to.y ? PointKind::Horizontal : PointKind::Slanted;
    // An arc is a half circle when its centre is exactly midway: from (0,0) about (5,0) to (10,0),
    // both differences are (-5,0).
    if (from.at - *from.centre == *from.centre - to)
        return from.clockwise ? PointKind::HalfCw : PointKind::HalfAcw;
    return from.clockwise ? PointKind::ArcCw : PointKind::ArcAcw;
}

template <OutlinePoint Point>
void append(std::vector<Point>& points, const Path& path, Flags extra = 0)
{
    for (std::size_t index = 0; index < path.size(); ++index) {
        const Corner& corner = path[index];
        const bool last = index + 1 == path.size();
        const PointKind kind = last ? PointKind::End : kindBetween(corner, path[index + 1].at);
        points.push_back(pointAt<Point>(corner.at, kind, corner.flags | extra));
        if constexpr (std::is_same_v<Point, RoutePoint>) {
            // No segment leads into the first corner or out of the last, so those teardrops are
            // cleared.
            points.back().teardropIn = index == 0 ? 0 : corner.teardropIn;
            points.back().teardropOut = last ? 0 : corner.teardropOut;
        }
        if (isArcKind(kind))
            points.push_back(pointAt<Point>(*corner.centre, PointKind::ArcCentre, extra));
    }
}

SegmentBuffer tidyRecordOf(Outline outline)
{
    // Works on its own copy of the outline, so the caller's pieces keep their corners and
    // numbering.
    for (Path& piece : outline.pieces)
        dropRepeats(piece);
    SegmentBuffer record = recordOf(outline);
    if (auto* shape = std::get_if<Shape>(&record))
        tidyShape(*shape);
    else
        tidyRoute(std::get<Connection>(record));
    return record;
}

} // namespace

Corner cornerLike(const Corner& model, DsPoint at)
{
    return {.at = at, .flags = model.flags, .layer = model.layer, .viaCode = model.viaCode};
}

ShapeSegment segmentOf(const Path& path, std::size_t index)
{
    return {path[index].at, path[index + 1].at, path[index].centre, path[index].clockwise};
}

std::size_t nearerEnd(const Path& path, std::size_t segment, DsPoint point)
{
    // At equal distances the segment's start wins.
    return segment + (squaredDistance(point, path[segment + 1].at) < squaredDistance(point, path[segment].at));
}

Path reversed(const Path& path)
{
    Path result;
    for (std::size_t index = path.size(); index-- > 0;) {
        // A corner holds the segment that starts at it, so the reversed one takes its segment from
        // the corner before. For A, B, C with an arc from B to C, the result starts at C with that
        // arc's centre. Position and via stay with the corner itself, while the teardrops swap
        // sides and the arc changes direction.
        Corner corner = path[index == 0 ? 0 : index - 1];
        corner.at = path[index].at;
        corner.viaCode = path[index].viaCode;
        corner.teardropIn = path[index].teardropOut;
        corner.teardropOut = path[index].teardropIn;
        corner.clockwise = !corner.clockwise;
        if (index == 0)
            corner.centre.reset();
        result.push_back(corner);
    }
    return result;
}

void dropRepeats(Path& path)
{
    Path kept;
    for (const Corner& corner : path) {
        if (kept.empty() || kept.back().at != corner.at) {
            kept.push_back(corner);
        } else {
            const Angle teardropIn = std::max(kept.back().teardropIn, corner.teardropIn);
            // The later corner wins because it holds the segment that goes on. The larger incoming
            // teardrop is kept, as it may belong to the corner that is replaced.
            kept.back() = corner;
            kept.back().teardropIn = teardropIn;
        }
    }
    // If all corners coincide, two equal ones remain, so that there is still one segment.
    if (kept.size() == 1)
        kept.assign(2, cornerLike(path.front(), path.front().at));
    path = std::move(kept);
}

Path pathOf(const Connection& connection)
{
    // A connection has one path, so the first piece is all of it. It must have at least one point.
    Path path = std::move(pathsOf(connection.points, RoutePointFlag::Marked).front());
    for (Corner& corner : path)
        corner.layer = connection.routed ? connection.layer : PseudoLayer::None;
    return path;
}

void setPath(Connection& connection, const Path& path)
{
    // Layers and via codes of the corners are not written; the record keeps its own layer.
    connection.points.clear();
    append(connection.points, path);
    connection.hasTeardrops = std::ranges::any_of(
        connection.points, [](const RoutePoint& point) { return point.teardropIn != 0 || point.teardropOut != 0; });
    connection.bounds = getBounds(connection);
}

void setPaths(Shape& shape, std::span<const Path> pieces)
{
    shape.points.clear();
    // The first piece is the outline; those after it are flagged as cut-outs on each point, arc
    // centres included.
    for (const Path& piece : pieces)
        append(shape.points, piece, shape.points.empty() ? Flags{} : ShapePointFlag::Cutout);
    shape.bounds = getBounds(shape);
}

bool Outline::isClosed() const
{
    const auto* shape = std::get_if<Shape>(&original);
    return shape && shape->closed;
}

std::optional<Outline> readOutline(ItemClass itemClass, Handle item)
{
    Outline outline;
    if (!getDsItem(refTo(itemClass, item), outline.original))
        return std::nullopt;
    headOf(outline.original).marked = false;
    if (const Connection* connection = outline.connection())
        outline.pieces.push_back(pathOf(*connection));
    else if (const auto* shape = std::get_if<Shape>(&outline.original))
        outline.pieces = pathsOf(shape->points, ShapePointFlag::Marked);
    else
        return std::nullopt;
    return outline;
}

std::optional<Place> findSegment(const Outline& outline, int number)
{
    // Numbers run on through the pieces, and an arc counts once. With pieces of 4 and 3 segments,
    // number 5 is piece 1, corner 1. Negative numbers and those past the end find nothing.
    for (std::size_t piece = 0; piece < outline.pieces.size() && number >= 0; ++piece) {
        const int segments = static_cast<int>(outline.pieces[piece].size()) - 1;
        if (number < segments)
            return Place{piece, static_cast<std::size_t>(number)};
        number -= segments;
    }
    return std::nullopt;
}

SegmentBuffer recordOf(const Outline& outline)
{
    SegmentBuffer record = outline.original;
    if (auto* shape = std::get_if<Shape>(&record))
        setPaths(*shape, outline.pieces);
    else
        setPath(std::get<Connection>(record), outline.pieces.front());
    return record;
}

bool isValid(const Outline& outline)
{
    if (outline.connection())
        return true;
    // Tidied first, since repeated corners would otherwise count towards the body.
    const Shape shape = std::get<Shape>(tidyRecordOf(outline));
    const auto hasBody = [&](ShapePoints piece) {
        // A closed piece needs at least four points, as a triangle has with its closing point. An
        // open one of two points needs two different ends.
        return shape.closed ? piece.size() > 3 : piece.size() > 2 || positionOf(piece[0]) != positionOf(piece.back());
    };
    return std::ranges::all_of(piecesOf(shape.points), hasBody) && validShape(shape);
}

bool isCurrent(const Outline& outline)
{
    const ItemRecord& head = headOf(outline.original);
    const auto stored = readOutline(head.itemClass, head.handle);
    // The shape is compared by its bounds and layer; a connection must also keep its net and both
    // end nodes.
    if (!stored || headOf(stored->original).bounds != head.bounds || headOf(stored->original).layer != head.layer)
        return false;
    const Connection *now = stored->connection(), *then = outline.connection();
    return !now || (now->start == then->start && now->end == then->end && now->net == then->net);
}

bool writeOutline(const Outline& outline)
{
    const SegmentBuffer record = tidyRecordOf(outline);
    // Covers the old and the new bounds, so that the former picture disappears too.
    repaint(united(headOf(outline.original).bounds, getBounds(record)));
    return putDsItem(record);
}

} // namespace torvane::fendry

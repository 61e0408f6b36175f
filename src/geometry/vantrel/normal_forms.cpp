// Gives closed shapes their standard starting point, and turns keyholes into cut-outs.
#include "database/stromel/stromel.hpp"
#include "geometry/vantrel/point_lists.hpp"

namespace torvane::inline vantrel {
using namespace lists;

namespace {

/// Whether two straight segments lie on one line and meet there.
bool runTogether(const ShapeSegment& a, const ShapeSegment& b)
{
    DsRect shared = emptyRect;
    for (const auto& [end, other] : {std::pair{a.start, &b}, {a.end, &b}, {b.start, &a}, {b.end, &a}})
        if (isPointOnLine(end, other->start, other->end))
            addPointToRect(end, shared);
    if (isEmptyRect(shared))
        return false;
    return lowCorner(shared) != highCorner(shared) ||
           (sideOfLine(b.start, a.start, a.end) == 0 && sideOfLine(b.end, a.start, a.end) == 0);
}

/// The way into a hole and the way out again, as the indexes in their piece of the points that start them.
struct Bridge {
    std::size_t in;
    std::size_t out;
};

bool isBridge(ShapePoints piece, const ShapeSegment& in, const ShapeSegment& out)
{
    if (in.centre || out.centre || kindOf(piece[in.index]) != kindOf(piece[out.index]) || !runTogether(in, out))
        return false;
    const bool continues = in.end == out.start && in.start != out.end &&
                           (out.index == in.index + 1 || contains(rectBetween(in.start, out.end), in.end));
    const bool continuesRoundStart = in.index == 0 && out.index + 2 == piece.size();
    return !continues && !continuesRoundStart;
}

std::optional<Bridge> findBridge(ShapePoints piece)
{
    const std::vector<ShapeSegment> segments = segmentsOf(piece);
    const SpatialIndex index = indexOf(segments);
    for (const ShapeSegment& in : segments) {
        std::size_t out = piece.size();
        index.query(reachOf(in), [&](const SpatialIndex::Entry& entry) {
            const ShapeSegment& later = segments[entry.key];
            if (later.index > in.index && later.index < out && isBridge(piece, in, later))
                out = later.index;
        });
        if (out < piece.size())
            return Bridge{in.index, out};
    }
    return std::nullopt;
}

/// Moves the points after `in`, up to and with `out`, behind the rest as a cut-out.
void splitOffHole(Shape& shape, std::size_t in, std::size_t out)
{
    constexpr std::size_t fewestEnclosing = 3;

    std::vector<SbPoint>& points = shape.points;
    std::vector<SbPoint> hole(points.begin() + in + 1, points.begin() + out + 1);
    points.erase(points.begin() + in + 1, points.begin() + out + 1);
    resetAngle(points, in);

    if (positionOf(hole.back()) == positionOf(hole.front()))
        hole.pop_back();
    // A bare spike leaves no hole.
    if (hole.size() >= fewestEnclosing) {
        hole.push_back(pointAt<SbPoint>(positionOf(hole.front()), PointKind::End));
        resetAngle(hole, hole.size() - 2);
        for (SbPoint& point : hole)
            point.flags |= ShapePointFlag::Cutout;
        points.insert(points.end(), hole.begin(), hole.end());
    }
    tidyShape(shape);
}

/// Whether a piece starts at the tip of a spike: it arrives there along the line on which it leaves.
bool startsAtSpike(ShapePoints piece)
{
    const SbPoint& last = piece.end()[-2];
    const DsPoint before = positionOf(last), tip = positionOf(piece[0]), after = positionOf(piece[1]);
    return isStraightKind(kindOf(last)) && isStraightKind(kindOf(piece[0])) && sideOfLine(after, before, tip) == 0 &&
           !contains(rectBetween(before, after), tip);
}

/// Where one bridge led to several holes, a stump of it is left on a cut-out, or is all that a cut-out has.
void trimStumps(Shape& shape)
{
    constexpr std::size_t pointsOfSpike = 3;

    std::vector<SbPoint> trimmed;
    for (const ShapePoints whole : piecesOf(shape.points)) {
        std::vector<SbPoint> piece(whole.begin(), whole.end());
        const auto hasStump = [&] { return !trimmed.empty() && piece.size() >= pointsOfSpike && startsAtSpike(piece); };
        while (hasStump()) {
            piece.erase(piece.begin());
            piece.pop_back();
            if (positionOf(piece.back()) != positionOf(piece.front()))
                piece.push_back(piece.front());
            setKind(piece.back(), PointKind::End);
        }
        if (piece.size() > 1)
            trimmed.insert(trimmed.end(), piece.begin(), piece.end());
    }
    if (trimmed.size() != shape.points.size()) {
        shape.points = std::move(trimmed);
        tidyShape(shape);
    }
}

} // namespace

void orderShape(Shape& shape)
{
    const std::span outline = std::span{shape.points}.first(pieceAt(shape.points, 0).size());
    DsPoint lowest{getDesignMaxCoord(Axis::X), getDesignMaxCoord(Axis::Y)};
    std::size_t first = 0;
    for (std::size_t index = 0; index + 1 < outline.size(); ++index) {
        const SbPoint& point = outline[index];
        if (kindOf(point) != PointKind::ArcCentre && point.x <= lowest.x && point.y <= lowest.y) {
            lowest = positionOf(point);
            first = index;
        }
    }
    if (first == 0)
        return;

    std::rotate(outline.begin(), outline.begin() + first, outline.end() - 1);
    outline.back() = outline.front();
    setKind(outline.back(), PointKind::End);
    for (std::size_t index = 0; index < outline.size(); ++index)
        resetAngle(outline, index);
}

void touchingSegmentShapeToCutouts(Shape& shape)
{
    orderShape(shape);
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t start = 0; start < shape.points.size(); start += pieceAt(shape.points, start).size()) {
            if (const auto bridge = findBridge(pieceAt(shape.points, start))) {
                splitOffHole(shape, start + bridge->in, start + bridge->out);
                changed = true;
                // Tidying can shorten the earlier pieces too.
                start = findStartAndEndOfShape(shape, std::min(start, shape.points.size() - 1)).pieceStart;
            }
        }
    }
    trimStumps(shape);
}

} // namespace torvane::inline vantrel

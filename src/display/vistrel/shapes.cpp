// The outlines of shapes, and whether they are filled.

#include "easel.hpp"

#include "common/settings/settings.hpp"

namespace torvane::vistrel {
namespace {

PartState stateOf(const Shape& shape, const SbPoint& point)
{
    return {hasFlag(point.flags, ShapePointFlag::Selected),
            shape.marked || hasFlag(point.flags, ShapePointFlag::Marked)};
}

/// Offers the segments as they are drawn: corners are square only while new segments are. An arc of any radius stays an
/// arc, since the window layer maps and clips it in wide numbers; drawn as its chord, a circle wider than the window
/// would be a line through its centre, and in XOR its two halves would undo each other.
void forEachDrawnSegment(const Shape& shape, auto visit)
{
    std::optional<std::size_t> cornerDone;
    forEachSegment(shape.points, [&](ShapeSegment segment) {
        if (kindOf(shape.points[segment.index]) >= PointKind::CornerXFirst &&
            getSegmentMode() != SegmentMode::Orthogonal) {
            if (std::exchange(cornerDone, segment.index) == segment.index)
                return;
            segment = segmentAt(shape.points, segment.index);
        }
        visit(segment);
    });
}

/// What became of an outline's segments.
struct Outline {
    bool drawn = false;
    bool anyAdmitted = false;
    bool allSelected = true;
    bool fillable = true; ///< Whatever was left out is selected and at rest, so the selection will draw it.
};

Outline drawOutline(const Easel& easel, const Shape& shape, int own, Length width)
{
    Outline outline;
    const Rgb plainInk = inkOf(easel, own);
    forEachDrawnSegment(shape, [&](const ShapeSegment& segment) {
        const PartState state = stateOf(shape, shape.points[segment.index]);
        outline.allSelected &= state.selected;
        if (!admits(easel, state)) {
            outline.fillable &= state.selected && !state.marked;
            return;
        }
        outline.anyAdmitted = true;
        takePen(easel, state.selected ? inkOf(easel, own, true) : plainInk, width);
        outline.drawn |= strokeSegment(easel, segment, width);
    });
    return outline;
}

bool drawLonePoint(const Easel& easel, const Shape& shape, int own, Length width, Length penWidth)
{
    const PartState state = stateOf(shape, shape.points.front());
    const DsPoint position = positionOf(shape.points.front());
    if (!admits(easel, state) || !easel.shows(rectAround(position, width)))
        return false;
    takePen(easel, inkOf(easel, own, state.selected), penWidth);
    strokeCircle(easel, position, width / 2);
    return true;
}

} // namespace

bool draw(Easel& easel, const Shape& shape, SymbolKind kind)
{
    const Look look = lookOf(shape, kind);
    const Length width = getAssShapeWidth(shape.itemClass, shape.code, shape.layer);
    const auto own = width > 0 && !shape.points.empty() ? ownColour(look) : std::nullopt;
    if (!own)
        return false;
    const bool trueSize = isTrueSize(easel, look);
    if (shape.points.size() == 1)
        return drawLonePoint(easel, shape, *own, width, trueSize ? width : 0);

    const Outline outline = drawOutline(easel, shape, *own, trueSize ? width : 0);
    if (!trueSize || !shape.closed || shape.fill == Fill::Clear || !outline.anyAdmitted || !outline.fillable)
        return outline.drawn;
    // With no edge in sight, the clip lies wholly inside the shape or wholly outside it.
    if (!outline.drawn && !pointInShape(centreOfRect(easel.clip), shape))
        return false;
    fillShape(easel, shape, width, inkOf(easel, *own, outline.allSelected));
    return true;
}

} // namespace torvane::vistrel

// Pushes the sides of a rectilinear outline outward, pass after pass, until nothing moves.

#include "growth.hpp"

#include "geometry/vantrel/vantrel.hpp"

#include <algorithm>

namespace torvane::fulvar {
namespace {

// Grows copper from a unit square at the seed by pushing each side of its outline outward until an
// obstacle or the outline itself stops it. growCopper repeats passes of split and pushSides,
// dividing the sides more finely when a pass moves nothing, and tidied removes the needless points
// after each pass. The finished outline is turned into a shape, which addGrownCopper puts into the
// design and, where a net is given, connects to it. The outline must stay anticlockwise, since the
// outward direction is worked out from the order of its corners.
constexpr std::size_t mostPoints = 10000;
constexpr int mostPasses = 100;
constexpr int finestSplit = 8;

/// The corners, anticlockwise from the lowest-left, without the closing one. The outside is on the right of each side.
using Outline = std::vector<DsPoint>;

constexpr Length signOf(Length value)
{
    return (value > 0) - (value < 0);
}

constexpr DsPoint directionOf(DsPoint from, DsPoint to)
{
    return {signOf(to.x - from.x), signOf(to.y - from.y)};
}

Outline split(const Outline& outline, int pieces)
{
    Outline result;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // The last piece takes the remainder of the division: a side of 10 in 4 pieces has steps
        // of 2, with points at 0, 2, 4 and 6, and its last piece runs from 6 to 10. A side too
        // short for a step of 1 stays whole.
        const Offset side = outline[(i + 1) % outline.size()] - outline[i];
        const Offset step{side.x / pieces, side.y / pieces};
        for (int piece = 0; piece < (step == Offset{} ? 1 : pieces); ++piece)
            result.push_back(outline[i] + Offset{step.x * piece, step.y * piece});
    }
    return result;
}

/// Also true where the outline turns straight back, or stands still.
constexpr bool isNoCorner(DsPoint before, DsPoint at, DsPoint after)
{
    return (before.x == at.x && at.x == after.x) || (before.y == at.y && at.y == after.y);
}

Outline tidied(const Outline& points)
{
    Outline corners;
    for (const DsPoint point : points) {
        // Removing one point can make the one before it needless too, hence a loop and not a
        // single test.
        while (corners.size() > 1 && isNoCorner(corners.end()[-2], corners.back(), point))
            corners.pop_back();
        corners.push_back(point);
    }
    // The loop above does not see the seam between the last and first points, so both ends are
    // tested here until neither yields or four corners are left.
    for (bool again = true; again && corners.size() > 4;) {
        if (isNoCorner(corners.end()[-2], corners.back(), corners.front()))
            corners.pop_back();
        else if (isNoCorner(corners.back(), corners[0], corners[1]))
            corners.erase(corners.begin());
        else
            again = false;
    }
    std::ranges::rotate(corners, std::ranges::min_element(corners, {}, [](DsPoint point) {
                            return std::pair{point.y, point.x};
                        }));
    return corners;
}

/// How far a side can go outward, up to `reach`, before it meets a rectangle that lies ahead of it.
Length roomAhead(const SpatialIndex& rects, SpatialIndex::Key own, const DsRect& side, DsPoint outward, Length reach)
{
    const Offset offset{outward.x * reach, outward.y * reach};
    const DsRect swept = united(side, rectBetween(lowCorner(side) + offset, highCorner(side) + offset));
    rects.any(swept, [&](const SpatialIndex::Entry& other) {
        const DsRect& box = other.bounds;
        // The comparisons are strict, so a box that merely touches the side's line of advance at
        // its edge does not block it. This lets neighbouring sides, which share a corner, move
        // independently.
        const bool inLine =
            outward.y ? box.xmax > side.xmin && box.xmin < side.xmax : box.ymax > side.ymin && box.ymin < side.ymax;
        // The gap is measured from the side to the box's near edge: a side at y = 10 going up
        // towards a box that starts at y = 30 has 20. A negative gap means the near edge is
        // already behind the side.
        const Length gap = outward.y > 0   ? box.ymin - side.ymin
                           : outward.y < 0 ? side.ymin - box.ymax
                           : outward.x > 0 ? box.xmin - side.xmin
                                           : side.xmin - box.xmax;
        if (inLine && gap >= 0 && other.key != own)
            reach = std::min(reach, gap);
        return reach == 0;
    });
    return reach;
}

/// One pass; true when a side moved.
bool pushSides(Outline& outline, const Obstacles& obstacles)
{
    // Obstacles are all stored under key 0, which is also the index of the first side. Passing
    // noSide when searching them keeps that side from skipping every obstacle as its own.
    constexpr SpatialIndex::Key noSide = SIZE_MAX, newSide = SIZE_MAX - 1;
    const std::size_t count = outline.size();
    std::vector<SpatialIndex::Entry> entries;
    for (std::size_t i = 0; i < count; ++i)
        entries.push_back({rectBetween(outline[i], outline[(i + 1) % count]), i});
    SpatialIndex sides{entries};

    const Length farthest = std::max(widthOf(obstacles.region), heightOf(obstacles.region));
    Outline pushed;
    bool isSwallowed = false; // The last push ran along this side, which therefore waits for the next pass.
    for (std::size_t i = 0; i < count; ++i) {
        const DsPoint start = outline[i], end = outline[(i + 1) % count];
        pushed.push_back(start);
        // The skipped side still contributes its start point, pushed above, so the outline stays
        // connected.
        if (std::exchange(isSwallowed, false))
            continue;
        const DsPoint along = directionOf(start, end);
        // Turning the direction clockwise gives the outside: a bottom side running along (1, 0) is
        // pushed towards (0, -1).
        const DsPoint outward{along.y, -along.x};
        Length room = roomAhead(obstacles.rects, noSide, entries[i].bounds, outward, farthest);
        room = room > 0 ? roomAhead(sides, i, entries[i].bounds, outward, room) : 0;
        if (room == 0)
            continue;
        const Offset offset{outward.x * room, outward.y * room};
        // Together with the start already pushed and the end that the next round adds, these form
        // the bulge. Where it doubles back over a neighbour, tidied removes the overlap.
        pushed.insert(pushed.end(), {start + offset, end + offset});
        // Later sides of this pass must stop at the new edges as well, or two bulges could run
        // across each other.
        for (const DsRect& box : {rectBetween(start, start + offset), rectBetween(start + offset, end + offset),
                                  rectBetween(end, end + offset)})
            sides.insert(box, newSide);
        isSwallowed = directionOf(end, outline[(i + 2) % count]) == outward;
    }
    outline = tidied(pushed);
    // Each push adds two points and a pass without one adds none beyond the originals, so the size
    // before tidying tells whether anything moved.
    return pushed.size() > count;
}

void setOutline(Shape& shape, const Outline& outline)
{
    shape.points.clear();
    for (const DsPoint corner : outline)
        shape.points.push_back(pointAt<SbPoint>(corner));
    shape.points.push_back(pointAt<SbPoint>(outline.front(), PointKind::End));
    for (std::size_t i = 0; i < outline.size(); ++i)
        resetAngle(shape.points, i);
    shape.bounds = getBounds(shape);
}

/// At the first end of the net that lies in the copper, or else from the net's first node to the copper's first corner.
bool connect(const Shape& copper, Handle net)
{
    Handle connection = nextNetConnection(net, none);
    NodeRef node = getConNodes(connection).start;
    DsPoint position = positionOf(copper.points.front());
    for (const Handle candidate : each(nextNetConnection, net)) {
        const auto [start, end] = getConNodes(candidate);
        // If the start is outside, the end is taken unchecked, and the next test decides whether
        // it lies in the copper.
        const NodeRef nearer = pointInShape(getPositionOfNode(start), copper) ? start : end;
        if (pointInShape(getPositionOfNode(nearer), copper)) {
            std::tie(connection, node, position) = std::tuple{candidate, nearer, getPositionOfNode(nearer)};
            break;
        }
    }
    auto terminal = newRecord<Junction>(ItemClass::CopperTerminal);
    terminal.position = position;
    terminal.layer = copper.layer;
    NodeRef terminalNode{copper.handle, none, ItemClass::CopperTerminal};
    return addCopperTerminal(terminalNode, terminal) &&
           addConToNet(net, node, terminalNode, getConWidth(connection)) != none;
}

} // namespace

Shape growCopper(DsPoint seed, const Shape& boundary, const Obstacles& obstacles, Callback<void(const Shape&)> show)
{
    Shape copper = boundary;
    copper.fill = getDefaultShapeFill(ItemClass::CopperShape);
    copper.crosshatch = getDefaultShapeCrosshatch(ItemClass::CopperShape);
    Outline outline{seed, seed + Offset{1, 0}, seed + Offset{1, 1}, seed + Offset{0, 1}};
    setOutline(copper, outline);

    // A pass without movement doubles the pieces, 1, 2, 4, 8, and the loop ends when they would
    // become 16. Any movement goes back to whole sides.
    for (int pass = 0, pieces = 1; pass < mostPasses && pieces <= finestSplit; ++pass) {
        Outline next = split(outline, pieces);
        const bool moved = pushSides(next, obstacles);
        // The oversized outline is discarded, and the copper keeps the last stage that was shown.
        if (next.size() >= mostPoints)
            break;
        pieces = moved ? 1 : 2 * pieces;
        if (moved) {
            outline = std::move(next);
            setOutline(copper, outline);
            show(copper);
        }
    }
    return copper;
}

bool addGrownCopper(Shape& copper, Handle net)
{
    touchingSegmentShapeToCutouts(copper);
    // The copper is added first because connect refers to it by its handle.
    return addCopperItem(copper) && (net == none || connect(copper, net));
}

} // namespace torvane::fulvar

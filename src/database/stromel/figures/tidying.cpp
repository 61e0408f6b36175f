// The kinds of straight segments, and points that an outline does not need.
#include "database/stromel/figures/figures.hpp"

namespace torvane::inline stromel {
namespace {

// The kind of a point describes the segment that leaves it, so the last point keeps what it has.
// Only kinds up to `Slanted` are rewritten, which relies on the order of `PointKind`. A segment
// without length counts as vertical, because x is compared first.
template <OutlinePoint Point>
void resetKind(std::span<Point> points, std::size_t index)
{
    if (index + 1 >= points.size())
        return;
    Point& point = points[index];
    const Point& next = points[index + 1];
    // In a shape, an end before a cutout point closes one piece, and must stay an end or the
    // pieces would be joined by a line.
    const bool endsPiece = kindOf(point) == PointKind::End && std::is_same_v<Point, SbPoint> &&
                           hasFlag(next.flags, ShapePointFlag::Cutout);
    if (kindOf(point) <= PointKind::Slanted && !endsPiece)
        setKind(point, next.x == point.x   ? PointKind::Vertical
                       : next.y == point.y ? PointKind::Horizontal
                                           : PointKind::Slanted);
}

/// The point that stands for both ends of a segment without length.
SbPoint merged(const SbPoint& first, SbPoint second)
{
    // The second point's kind survives, as it describes the segment that goes on; only the cutout
    // mark has to be carried over.
    second.flags |= first.flags & ShapePointFlag::Cutout;
    return second;
}

RoutePoint merged(const RoutePoint& first, RoutePoint second)
{
    // The teardrop into the spot comes from the first point if it has one. The one out of it stays
    // with the second, which takes over the first's only if it has none and the route goes on.
    // Each selection mark moves with its teardrop.
    if (first.teardropIn != 0) {
        second.teardropIn = first.teardropIn;
        second.teardropInSelected = first.teardropInSelected;
    }
    if (second.teardropOut == 0 && kindOf(second) != PointKind::End) {
        second.teardropOut = first.teardropOut;
        second.teardropOutSelected = first.teardropOutSelected;
    }
    return second;
}

/// Whether the segment from `middle` on only continues the one from `start`.
template <OutlinePoint Point>
bool continues(const Point& start, const Point& middle, const Point& end)
{
    if constexpr (std::is_same_v<Point, RoutePoint>)
        if (middle.teardropIn != 0 || middle.teardropOut != 0)
            return false;
    // The flags must agree too, so a necked stretch is not joined to a plain one. The rectangle
    // test keeps a line that doubles back: in 0, 10, 5 along one axis the middle point lies
    // outside 0 to 5 and stays.
    const DsPoint a = positionOf(start), b = positionOf(middle), c = positionOf(end);
    return isStraightKind(kindOf(start)) && isStraightKind(kindOf(middle)) &&
           !hasFlag(start.flags ^ middle.flags, ~(pointKindBits | ShapePointFlag::Cutout)) &&
           sideOfLine(b, a, c) == 0 && contains(rectBetween(a, c), b);
}

template <OutlinePoint Point>
void tidyPoints(std::vector<Point>& points)
{
    std::vector<Point> kept;
    kept.reserve(points.size());
    // Comparing with the kept points, not the original neighbours, lets a whole run collapse: 0,
    // 5, 10, 20 on one line becomes 0, 20.
    for (const Point& point : points) {
        if (!kept.empty() && isStraightKind(kindOf(kept.back())) && positionOf(kept.back()) == positionOf(point))
            kept.back() = merged(kept.back(), point);
        else if (kept.size() >= 2 && continues(kept[kept.size() - 2], kept.back(), point))
            kept.back() = point;
        else
            kept.push_back(point);
    }
    // A route whose points all coincide would shrink to one point and lose its only segment, so
    // both ends stay.
    if (std::is_same_v<Point, RoutePoint> && kept.size() == 1 && points.size() > 1)
        kept = {points.front(), points.back()};
    points = std::move(kept);
    // Dropped points change which point comes next, so kinds are set only now.
    for (std::size_t index = 0; index < points.size(); ++index)
        if (isStraightKind(kindOf(points[index])))
            resetKind<Point>(points, index);
}

} // namespace

// Renews this one point only. After a point has moved, the one before it needs the same call,
// since its segment ends there.
void resetAngle(std::span<SbPoint> points, std::size_t index)
{
    resetKind(points, index);
}

void resetRouteAngle(std::span<RoutePoint> points, std::size_t index)
{
    resetKind(points, index);
}

void tidyShape(Shape& shape)
{
    tidyPoints(shape.points);
    // Measured after the tidying, from the points that remain.
    shape.bounds = getBounds(shape);
}

void tidyRoute(Connection& route)
{
    tidyPoints(route.points);
    route.bounds = getBounds(route);
}

} // namespace torvane::inline stromel

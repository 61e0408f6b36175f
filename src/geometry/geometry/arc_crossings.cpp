// Where arcs meet straight segments, rectangles and each other. All sums are made relative to a centre.
#include "geometry/geometry/geometry.hpp"
#include "geometry/geometry/offset.hpp"

namespace torvane::inline geometry {
using namespace exact;

namespace {

using Real = long double;

DsPoint roundedPoint(DsPoint origin, Real dx, Real dy)
{
    return {rounded(static_cast<double>(origin.x + dx)), rounded(static_cast<double>(origin.y + dy))};
}

bool isEndOf(DsPoint point, const DsArc& arc)
{
    return point == arc.start || point == arc.end;
}

/// The points that count, as a crossing in which a lone point stands for both.
std::optional<Crossing> keep(const Crossing& points, bool first, bool second)
{
    if (!first && !second)
        return std::nullopt;
    return Crossing{first ? points.first : points.second, second ? points.second : points.first};
}

/// Short enough that a product of four such offsets fits. No offset within the design range is changed.
Offset limitedOffset(DsPoint from, DsPoint to)
{
    const auto [x, y] = to - from;
    return {clampedLength(x), clampedLength(y)};
}

/// Where the endless line through a and b meets an arc's circle; a line without length counts as vertical.
std::optional<Crossing> circleCrossesLine(const DsArc& arc, DsPoint a, DsPoint b)
{
    const Offset radius = limitedOffset(arc.centre, arc.start);
    const Offset along = a.x == b.x ? Offset{0, 1} : a.x < b.x ? limitedOffset(a, b) : limitedOffset(b, a);
    const Product moment = cross(limitedOffset(arc.centre, a), along);
    const Product discriminant = dot(radius, radius) * dot(along, along) - moment * moment;
    if (discriminant < 0)
        return std::nullopt;

    const auto squaredLength = static_cast<Real>(dot(along, along));
    const auto across = static_cast<Real>(moment);
    const auto pointAt = [&](Real reach) {
        return roundedPoint(arc.centre, (across * along.y + reach * along.x) / squaredLength,
                            (reach * along.y - across * along.x) / squaredLength);
    };
    const Real root = std::sqrt(static_cast<Real>(discriminant));
    return Crossing{pointAt(root), pointAt(-root)};
}

enum class Contact { None, AtEnd, Inside };

/// How a point of both the circle and the endless line lies on the arc and the segment. One beside an end of the
/// segment becomes that end.
Contact classify(DsPoint& point, const DsArc& arc, DsPoint a, DsPoint b)
{
    const DsPoint nearerEnd = squaredDistance(point, a) <= squaredDistance(point, b) ? a : b;
    const bool atLineEnd = contains(rectAround(nearerEnd, 1), point);
    if (atLineEnd)
        point = nearerEnd;
    if (!contains(designRange, point) || (!atLineEnd && isPointBeyondLineEnd(point, a, b)))
        return Contact::None;
    if (isEndOf(point, arc))
        return Contact::AtEnd;
    if (!isWithinSweep(point, arc))
        return Contact::None;
    return atLineEnd ? Contact::AtEnd : Contact::Inside;
}

/// The ends that two curves have in common. An arc's end is seldom exactly on its circle, so these cannot be computed.
std::optional<Crossing> sharedEnds(const DsArc& arc, DsPoint a, DsPoint b)
{
    auto ends = keep({a, b}, isEndOf(a, arc), isEndOf(b, arc));
    if (ends)
        ends->touching = true;
    return ends;
}

/// Two anticlockwise arcs of one circle.
std::optional<Crossing> overlapOnCircle(const DsArc& a, const DsArc& b)
{
    const auto startsInside = [](const DsArc& arc, const DsArc& other) {
        return isWithinSweep(arc.start, other) && lineAngle(arc.centre, arc.start) != lineAngle(arc.centre, other.end);
    };
    const auto overlapFromStart = [](const DsArc& arc, const DsArc& other) {
        return Crossing{arc.start, isWithinSweep(other.end, arc) ? other.end : arc.end};
    };
    if (startsInside(b, a))
        return overlapFromStart(b, a);
    if (startsInside(a, b))
        return overlapFromStart(a, b);

    auto ends = keep({a.start, b.start}, isWithinSweep(a.start, b), isWithinSweep(b.start, a));
    if (ends)
        ends->touching = true;
    return ends;
}

} // namespace

std::optional<Crossing> findCirclesCross(DsCircle a, DsCircle b)
{
    if (a.radius < b.radius)
        std::swap(a, b);
    if (a.centre == b.centre)
        return std::nullopt;

    // Both measured in units of the distance between the centres: how far along that the common chord lies, and the
    // square of half its length.
    const Offset apart = b.centre - a.centre;
    const Product squaredApart = dot(apart, apart);
    const auto square = [](std::int64_t value) { return Product{value} * value; };
    if (squaredApart > square(std::int64_t{a.radius} + b.radius) ||
        squaredApart < square(std::int64_t{a.radius} - b.radius))
        return std::nullopt;
    const Real along = static_cast<Real>(square(a.radius) + squaredApart - square(b.radius)) / (2 * squaredApart);
    const Real squaredAcross = static_cast<Real>(square(a.radius)) / squaredApart - along * along;

    // The first point is the one of larger x; of two above each other, the upper when the smaller circle is to the
    // right.
    const Real across = std::sqrt(std::max<Real>(squaredAcross, 0)) * (apart.y > 0 ? 1 : -1);
    const auto pointAt = [&](Real side) {
        return roundedPoint(a.centre, along * apart.x + side * apart.y, along * apart.y - side * apart.x);
    };
    const DsPoint first = pointAt(across);
    const DsPoint second = pointAt(-across);
    return Crossing{first, second, first == second};
}

std::optional<Crossing> arcCrossesLine(const DsArc& anyArc, DsPoint a, DsPoint b)
{
    const DsArc arc = anticlockwiseArc(anyArc);
    if (!isLineInRect(a, b, arcBoundingBox(arc)))
        return std::nullopt;
    if (auto points = circleCrossesLine(arc, a, b)) {
        const Contact first = classify(points->first, arc, a, b);
        const Contact second = classify(points->second, arc, a, b);
        if (auto crossing = keep(*points, first != Contact::None, second != Contact::None)) {
            crossing->touching =
                crossing->first == crossing->second || (first != Contact::Inside && second != Contact::Inside);
            return crossing;
        }
    }
    return sharedEnds(arc, a, b);
}

std::optional<Crossing> arcCrossesArc(const DsArc& a, const DsArc& b)
{
    const DsCircle circleA{a.centre, truncated(realDistance(a.centre, a.start))};
    const DsCircle circleB{b.centre, truncated(realDistance(b.centre, b.start))};
    const auto shared = sharedEnds(a, b.start, b.end);
    if (a.centre == b.centre)
        return circleA == circleB || shared ? overlapOnCircle(anticlockwiseArc(a), anticlockwiseArc(b)) : std::nullopt;

    auto points = findCirclesCross(circleA, circleB);
    // Two circles meet at most twice, so each shared end stands for one of the computed points.
    if (!points || (shared && (points->touching || shared->first != shared->second)))
        return shared;
    if (shared) {
        const DsPoint end = shared->first;
        (squaredDistance(end, points->first) <= squaredDistance(end, points->second) ? points->first : points->second) =
            end;
    }

    const auto counts = [&](DsPoint point) { return isWithinSweep(point, a) && isWithinSweep(point, b); };
    auto crossing = keep(*points, counts(points->first), counts(points->second));
    if (crossing && crossing->first == crossing->second)
        crossing->touching = points->touching || isEndOf(crossing->first, a) || isEndOf(crossing->first, b);
    return crossing;
}

bool arcCrossesRect(const DsArc& arc, const DsRect& rect)
{
    const DsPoint lowRight{rect.xmax, rect.ymin};
    const DsPoint highLeft{rect.xmin, rect.ymax};
    return arcCrossesLine(arc, lowCorner(rect), lowRight) || arcCrossesLine(arc, highCorner(rect), lowRight) ||
           arcCrossesLine(arc, highCorner(rect), highLeft) || arcCrossesLine(arc, lowCorner(rect), highLeft);
}

} // namespace torvane::inline geometry

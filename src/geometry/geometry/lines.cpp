// Distances and crossings of points and straight segments. Sides are decided by exact products, never by angles, so
// that the answers hold up to the largest coordinate.
#include "geometry/geometry/lines.hpp"

#include "geometry/geometry/offset.hpp"

namespace torvane::inline geometry {
using namespace exact;

namespace {

// These three take the line's ends as seen from the point.

bool isBeyondEnd(Offset a, Offset b)
{
    return dot(a, b - a) >= 0 || dot(b, a - b) >= 0;
}

double wholeDistance(Offset to)
{
    return std::floor(lengthOf(to) + 0.5);
}

/// The sine of the angle at a, times the whole distance to a.
Length perpendicularDistance(Offset a, Offset b)
{
    const double sine = std::abs(static_cast<double>(cross(a, b))) / (lengthOf(a) * lengthOf(b - a));
    return rounded(sine * wholeDistance(a));
}

bool liesExactlyOnLine(DsPoint point, DsPoint a, DsPoint b)
{
    return contains(rectBetween(a, b), point) && sideOfLine(point, a, b) == 0;
}

} // namespace

int sideOfLine(DsPoint point, DsPoint a, DsPoint b)
{
    const Product turn = cross(b - a, point - a);
    return (turn > 0) - (turn < 0);
}

bool areSquare(Offset a, Offset b)
{
    return dot(a, b) == 0;
}

bool areParallel(Offset a, Offset b)
{
    return cross(a, b) == 0;
}

double realDistance(DsPoint a, DsPoint b)
{
    return lengthOf(b - a);
}

Length distFromPointToPoint(DsPoint a, DsPoint b)
{
    const auto [dx, dy] = b - a;
    return dx == 0 || dy == 0 ? clampedLength(std::abs(dx + dy)) : rounded(lengthOf({dx, dy}));
}

Length distFromPointToRect(DsPoint point, const DsRect& rect)
{
    const DsRect box = normalised(rect);
    const auto [dx, dy] =
        DsPoint{std::clamp(point.x, box.xmin, box.xmax), std::clamp(point.y, box.ymin, box.ymax)} - point;
    return dx == 0 || dy == 0 ? clampedLength(std::abs(dx + dy)) : truncated(lengthOf({dx, dy}));
}

Length distFromPointToLine(DsPoint point, DsPoint a, DsPoint b)
{
    if (a.x == b.x || a.y == b.y)
        return distFromPointToRect(point, rectBetween(a, b));
    if (isPointBeyondLineEnd(point, a, b))
        return std::min(distFromPointToPoint(point, a), distFromPointToPoint(point, b));
    return perpendicularDistance(a - point, b - point);
}

Length distFromLineToLine(DsPoint a, DsPoint b, DsPoint c, DsPoint d)
{
    if (lineCrossesLine(a, b, c, d))
        return 0;
    return std::min({distFromPointToLine(a, c, d), distFromPointToLine(b, c, d), distFromPointToLine(c, a, b),
                     distFromPointToLine(d, a, b)});
}

bool isPointBeyondLineEnd(DsPoint point, DsPoint a, DsPoint b)
{
    return isBeyondEnd(a - point, b - point);
}

DsPoint perpBisect(DsPoint point, DsPoint a, DsPoint b)
{
    if (a.x == b.x)
        return {a.x, point.y};
    if (a.y == b.y)
        return {point.x, a.y};

    // Double the line towards the point until the foot lies on it.
    Offset from = a - point;
    Offset to = b - point;
    while (isBeyondEnd(from, to)) {
        if (wholeDistance(from) >= wholeDistance(to))
            to = to + (to - from);
        else
            from = from + (from - to);
    }

    const Offset along = to - from;
    const double towardsRight = perpendicularDistance(from, to) * sideOfLine(point, a, b);
    const auto share = [&](std::int64_t part) {
        return roundedAway(towardsRight * static_cast<double>(part) / lengthOf(along));
    };
    return point + Offset{share(along.y), share(-along.x)};
}

bool isPointOnLine(DsPoint point, DsPoint a, DsPoint b)
{
    if (!contains(rectBetween(a, b), point))
        return false;
    if (a.x == b.x)
        return true;
    if (a.x > b.x)
        std::swap(a, b);
    // The line's height above the point, times the run, must lie in [-run / 2, run / 2).
    const Offset along = b - a;
    const Product twiceHeight = 2 * cross(point - a, along);
    return -along.x <= twiceHeight && twiceHeight < along.x;
}

bool lineCrossesLine(DsPoint a, DsPoint b, DsPoint c, DsPoint d)
{
    if (!overlaps(rectBetween(a, b), rectBetween(c, d)))
        return false;
    if (liesExactlyOnLine(a, c, d) || liesExactlyOnLine(b, c, d) || liesExactlyOnLine(c, a, b) ||
        liesExactlyOnLine(d, a, b))
        return true;
    // Seen from a, c and d lie in one direction: ab can only run along cd, which it may do within half a unit.
    if (sideOfLine(a, c, d) == 0)
        return isPointOnLine(c, a, b) || isPointOnLine(d, a, b);
    return sideOfLine(c, a, b) * sideOfLine(d, a, b) < 0 && sideOfLine(a, c, d) * sideOfLine(b, c, d) < 0;
}

bool isLineInRect(DsPoint a, DsPoint b, const DsRect& rect)
{
    const DsRect box = normalised(rect);
    if (!overlaps(rectBetween(a, b), box))
        return false;
    // What is left misses the rectangle only by passing to one side of the diagonal that lies across it.
    const bool rising = (a.x < b.x) == (a.y < b.y);
    const DsPoint left{box.xmin, rising ? box.ymax : box.ymin};
    const DsPoint right{box.xmax, rising ? box.ymin : box.ymax};
    return sideOfLine(left, a, b) * sideOfLine(right, a, b) <= 0;
}

} // namespace torvane::inline geometry

// Turning, mirroring, scaling and shifting of points and rectangles.
#include "geometry/geometry/geometry.hpp"
#include "geometry/geometry/offset.hpp"

#include <array>

namespace torvane::inline geometry {
using namespace exact;

namespace {

// Changes points and rectangles in place, and the bool results report on the range: a false answer
// comes after the new value has been written, so a caller that wants the old one must keep a copy.
// Rectangles are turned and scaled by sending four corners through the point functions and taking
// the bounds of the results, while mirroring and shifting compute the two extreme corners
// directly.
constexpr double hundredthsOfDegreePerRadian = 5729.577951308;
constexpr int hundredthsPerQuarterTurn = 9000;

bool isInDesignRange(const DsRect& rect)
{
    return contains(designRange, rect);
}

/// The bounds of the four corners after each has been transformed in place.
template <class Transform>
DsRect boundsOfCorners(const DsRect& rect, Transform transform)
{
    DsRect bounds = emptyRect;
    for (DsPoint corner :
         std::array<DsPoint, 4>{lowCorner(rect), {rect.xmax, rect.ymin}, highCorner(rect), {rect.xmin, rect.ymax}}) {
        transform(corner);
        addPointToRect(corner, bounds);
    }
    return bounds;
}

double directionByQuadrant(DsPoint centre, DsPoint point)
{
    const auto [dx, dy] = point - centre;
    // Absolute lengths keep the slope between 0 and a quarter turn, and the quadrant then places
    // it: an offset of (-3, 3) has slope pi/4 and direction 3pi/4.
    const double slope = std::atan2(static_cast<double>(std::abs(dy)), static_cast<double>(std::abs(dx)));
    switch (findQuadrant(centre, point)) {
    case Quadrant::NorthEast: return slope;
    case Quadrant::NorthWest: return pi - slope;
    case Quadrant::SouthWest: return pi + slope;
    default: return twoPi - slope;
    }
}

} // namespace

bool rotatePoint(double angle, DsPoint& point, DsPoint centre)
{
    if (angle == 0 || point == centre)
        return true;
    angle = std::fmod(angle, twoPi);
    if (angle < 0)
        angle += twoPi;

    const auto [dx, dy] = point - centre;
    // Quarter turns swap and negate the offsets, which keeps them exact where trigonometry would
    // round. The comparison is in hundredths of a degree, so 90.004 degrees also counts as 90, and
    // the offset (10, 0) becomes (0, 10).
    switch (rounded(angle * hundredthsOfDegreePerRadian)) {
    case hundredthsPerQuarterTurn: point = centre + Offset{-dy, dx}; break;
    case 2 * hundredthsPerQuarterTurn: point = centre + Offset{-dx, -dy}; break;
    case 3 * hundredthsPerQuarterTurn: point = centre + Offset{dy, -dx}; break;
    default:
        point = calculateEndOfLine(std::fmod(directionByQuadrant(centre, point) + angle, twoPi), lengthOf({dx, dy}),
                                   centre);
    }
    return contains(designRange, point);
}

bool mirrorPoint(DsPoint& point, DsPoint about, LineAxis mirror)
{
    const DsPoint opposite = about + (about - point);
    // The coordinate along the mirror line stays as it was and is not checked. With `about` at x =
    // 10, a point at x = 3 goes to 17.
    const Length changed = mirror == LineAxis::Vertical ? point.x = opposite.x : point.y = opposite.y;
    return changed >= 0 && changed <= maxCoordinate;
}

void scalePoint(double factor, DsPoint& point, DsPoint centre)
{
    const auto scaled = [&](std::int64_t length) {
        // The sign of the factor is dropped, so a negative factor scales without mirroring.
        return roundedAway(std::abs(factor) * static_cast<double>(length));
    };
    const auto [dx, dy] = point - centre;
    point = centre + Offset{scaled(dx), scaled(dy)};
}

bool resizeRect(DsRect& rect, Length amount)
{
    rect = normalised(widened(rect, amount));
    return isInDesignRange(rect);
}

bool shiftRect(DsRect& rect, Length dx, Length dy)
{
    const DsPoint low = lowCorner(rect) + Offset{dx, dy};
    const DsPoint high = highCorner(rect) + Offset{dx, dy};
    rect = {low.x, low.y, high.x, high.y};
    return isInDesignRange(rect);
}

bool mirrorRect(DsRect& rect, DsPoint about, LineAxis mirror)
{
    // Mirroring swaps the extremes, so the new low corner comes from the old high one: x from 2 to
    // 5 about 10 becomes 15 to 18.
    const DsPoint low = about + (about - highCorner(rect));
    const DsPoint high = about + (about - lowCorner(rect));
    rect = mirror == LineAxis::Vertical ? DsRect{low.x, rect.ymin, high.x, rect.ymax}
                                        : DsRect{rect.xmin, low.y, rect.xmax, high.y};
    return isInDesignRange(rect);
}

bool rotateRect(double angle, DsPoint centre, DsRect& rect)
{
    bool inRange = true;
    // The call stands before `&& inRange` so that later corners are still turned after one has
    // failed.
    rect = boundsOfCorners(rect, [&](DsPoint& corner) { inRange = rotatePoint(angle, corner, centre) && inRange; });
    return inRange;
}

bool scaleRect(double factor, DsPoint centre, DsRect& rect)
{
    rect = boundsOfCorners(rect, [&](DsPoint& corner) { scalePoint(factor, corner, centre); });
    return isInDesignRange(rect);
}

Ratio scaleToMulDiv(double factor, int digits)
{
    constexpr int mostDigits = std::numeric_limits<int>::digits10 + 1;

    factor = std::abs(factor);
    int divisor = 1;
    double fraction = std::fmod(factor, 1.0);
    // Each decimal place of the fraction multiplies the divisor by 10, so 1.25 with 4 digits gives
    // 125/100, not reduced. At most nine rounds run, and 10^9 still fits an int.
    for (int digit = 1; fraction != 0 && digit < std::min(digits, mostDigits); ++digit) {
        fraction = std::fmod(fraction * 10, 1.0);
        divisor *= 10;
    }
    return {rounded(divisor * factor), divisor};
}

} // namespace torvane::inline geometry

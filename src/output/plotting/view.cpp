// The view transform.
#include "output/plotting/view.hpp"

#include "database/stromel/units.hpp"

namespace torvane::plotting {
namespace {

/// Rounds as `MulDiv` does, but keeps a wide result: an enlarged position fits again only once it has been placed.
std::int64_t timesRatio(std::int64_t value, int mul, int div)
{
    const std::int64_t product = value * mul;
    // Half the divisor is added away from zero, so halves round outwards: 7 times 1/2 gives 4, and
    // -7 gives -4. A divisor of zero leaves the value as it is.
    return div == 0 ? value : (product + (product < 0 ? -div : div) / 2) / div;
}

} // namespace

DsPoint ViewTransform::placed(DsPoint point) const
{
    if (mirrored)
        mirrorPoint(point, centre, LineAxis::Vertical);
    if (rotation != 0)
        rotatePoint(dsAngleToRadians(rotation), point, centre);
    const auto place = [&](Length value, Length middle, Length landing) {
        // Point and centre are scaled by the same rounding before they are subtracted, so the
        // centre itself lands exactly on the target.
        return clampedLength(timesRatio(value, scale.mul, scale.div) - timesRatio(middle, scale.mul, scale.div) +
                             landing);
    };
    return {place(point.x, centre.x, target.x), place(point.y, centre.y, target.y)};
}

Length ViewTransform::scaled(Length length) const
{
    return clampedLength(timesRatio(length, scale.mul, scale.div));
}

Length ViewTransform::unscaled(Length length) const
{
    // The ratio is turned over by exchanging its two parts.
    return clampedLength(timesRatio(length, scale.div, scale.mul));
}

Angle ViewTransform::turned(Angle angle) const
{
    // The order is that of `placed`. A mirrored angle of 30 degrees becomes 150, and a view turned
    // by 90 makes it 240.
    return normalAngle((mirrored ? halfTurn - angle : angle) + rotation);
}

ViewTransform transformOf(const tamblo::IdfView& view, DsPoint lowCornerOfArea)
{
    return {centreOfRect(view.bounds), lowCornerOfArea + Offset{view.origin}, view.scale, view.rotation, view.mirrored};
}

} // namespace torvane::plotting

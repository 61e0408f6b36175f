// The scale and position of a plot.
#include "output/morvik/placement.hpp"

#include "database/stromel/units.hpp"

namespace torvane::morvik {
namespace {

using tamblo::PlacementType;
using tamblo::PPselections;

// The product is formed in floating point, so a long length times a large multiplier cannot
// overflow an integer. The rounded result is then clamped by withinReach. The divisor must not be
// zero.
DsPoint scaled(Offset vector, Ratio scale)
{
    const auto along = [&](std::int64_t length) {
        return roundedAway(static_cast<double>(length) * scale.mul / scale.div);
    };
    return withinReach(along(vector.x), along(vector.y));
}

// The shift rounds down, so an odd size loses half a unit: 5 gives 2.
DsPoint halved(DsPoint size)
{
    return {size.x >> 1, size.y >> 1};
}

// Clamped again after turning, because a turned vector can have a longer component than before:
// (a, a) turned by 45 degrees puts about 1.41 a on one axis.
DsPoint turned(DsPoint vector, Angle angle)
{
    const DsPoint result = rotated(vector, dsAngleToRadians(angle), {});
    return withinReach(result.x, result.y);
}

/// The scale that brings an extent into the room, in tenths of a millimetre and with terms of at most 1000.
Ratio scaleToFit(std::int64_t room, std::int64_t extent)
{
    constexpr std::int64_t step = unitsPerMm / 10;
    constexpr std::int64_t largest = 1000;
    // The room is rounded down and the extent up, so rounding can only make the plot smaller than
    // the room, not larger.
    std::int64_t mul = room / step;
    std::int64_t div = (extent + step - 1) / step;
    if (mul <= 0 || div <= 0)
        return {};
    // Enlarging: the multiplier becomes 1000 and the divisor is rounded up, again to the small
    // side. A room of 3000 steps and an extent of 700 give 1000:234, about 4.27 where 4.29 would
    // fill the room.
    if (mul > largest && div < mul) {
        div = (mul + div * largest - 1) / mul;
        mul = largest;
    } else if (div > largest) {
        // Reducing: the multiplier is rounded down, so 1000 to 2001 becomes 499:1000. The lower
        // limit of 1 keeps the scale from becoming zero; 5 to 8000 thus gives 1:1000, which is
        // still too large for the room and fails the test in placeAndTestFit.
        mul = std::max<std::int64_t>(mul * largest / div, 1);
        div = largest;
    }
    return {static_cast<int>(mul), static_cast<int>(div)};
}

void scaleAutomatically(PPselections& run)
{
    const DsPoint room = pagesSize(run);
    std::int64_t alongX = widthOf(run.bounds);
    std::int64_t alongY = heightOf(run.bounds);
    // Turns the plot only if its longer side would lie along the shorter side of the pages. If
    // either of the two is square, it stays upright.
    const bool crosswise = (room.x < room.y && alongX > alongY) || (room.x > room.y && alongX < alongY);
    run.rotation = crosswise ? quarterTurn : 0;
    // From here on the extents are those of the plot as it lies on the pages.
    if (crosswise)
        std::swap(alongX, alongY);
    // Compares room.y / alongY with room.x / alongX by cross-multiplying, and fits the tighter
    // axis. For a room of 200 by 100 and a plot of 300 by 100, 30000 is more than 20000, so x
    // decides and the scale is 200:300.
    run.scale = room.y * alongX <= room.x * alongY ? scaleToFit(room.y, alongY) : scaleToFit(room.x, alongX);
}

} // namespace

// Takes 64-bit values so that callers can add and multiply first and narrow to Length only here.
// Values beyond maxCoordinate stop at the limit instead of wrapping.
DsPoint withinReach(std::int64_t x, std::int64_t y)
{
    const auto clamped = [](std::int64_t value) {
        return static_cast<Length>(std::clamp<std::int64_t>(value, -maxCoordinate, maxCoordinate));
    };
    return {clamped(x), clamped(y)};
}

DsPoint plotSize(const PPselections& run)
{
    const DsRect bounds = normalised(run.bounds);
    return scaled({widthOf(bounds), heightOf(bounds)}, run.scale);
}

DsPoint pagesSize(const PPselections& run)
{
    // Widened before the multiplication, since the area times the page count may exceed Length.
    return withinReach(std::int64_t{widthOf(run.deviceArea)} * run.pagesAcross,
                       std::int64_t{heightOf(run.deviceArea)} * run.pagesDown);
}

DsPoint placeOnDevice(const PPselections& run, DsPoint offset)
{
    // The origin is where the plot's centre lands. Mirroring must come before turning: at a
    // quarter turn, negating x afterwards would leave the point (10, 0) where an unmirrored plot
    // has it.
    return run.origin + Offset{turned({run.mirrored ? -offset.x : offset.x, offset.y}, run.rotation)};
}

// All four corners are needed, because after turning any of them may be the outermost. The result
// is upright on the device and encloses the turned plot.
DsRect plotRect(const PPselections& run)
{
    const DsPoint half = halved(plotSize(run));
    DsRect rect = emptyRect;
    for (const DsPoint corner : {half, {-half.x, half.y}, {half.x, -half.y}, {-half.x, -half.y}})
        addPointToRect(placeOnDevice(run, corner), rect);
    return rect;
}

void placeAutomatically(PPselections& run)
{
    if (run.autoScale)
        scaleAutomatically(run);
    // Automatic scaling implies centring, whatever autoPosition says.
    if (run.autoScale || run.autoPosition)
        run.origin = halved(pagesSize(run));
}

bool placeAndTestFit(PPselections& run)
{
    // DXF output passes without a test, and its scale and origin are left as they are.
    if (run.device == tamblo::Device::Dxf)
        return true;
    placeAutomatically(run);
    return contains(rectBetween({}, pagesSize(run)), plotRect(run));
}

// Add the result to the origin to get the position to show, and subtract it from a typed position
// to get the origin. The corner is the plot's own low corner before turning, so at a half turn it
// lies at the upper right.
DsPoint anchorOffset(const PPselections& run, DsPoint reference)
{
    if (run.placement == PlacementType::Centre)
        return {};
    const DsPoint half = halved(plotSize(run));
    return turned(run.placement == PlacementType::Corner ? DsPoint{-half.x, -half.y}
                                                         : scaled(reference - centreOfRect(run.bounds), run.scale),
                  run.rotation);
}

} // namespace torvane::morvik

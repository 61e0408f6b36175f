// Solid and hatched fills. Scan lines are limited to the clip, and to one for each pixel.

#include "easel.hpp"

#include <cmath>

namespace torvane::vistrel {
namespace {

/// Offers the stretches inside a shape of the scan lines at every multiple of a step, within some bounds.
void scanShape(const Shape& shape, LineAxis axis, Length step, const DsRect& within, auto visit)
{
    const DsRect bounds = getShapeBoundsWithWidth(shape, 0);
    const bool across = axis == LineAxis::Horizontal;
    const double low = across ? std::max(bounds.ymin, within.ymin) : std::max(bounds.xmin, within.xmin);
    const Length high = across ? std::min(bounds.ymax, within.ymax) : std::min(bounds.xmax, within.xmax);
    for (auto line = static_cast<std::int64_t>(std::floor(low / step) + 1) * step; line <= high; line += step) {
        const std::vector<DsPoint> cuts = cutShape(shape, axis, static_cast<Length>(line));
        for (std::size_t index = 1; index < cuts.size(); index += 2)
            visit(cuts[index - 1], cuts[index]);
    }
}

void hatch(const Easel& easel, const Shape& shape, Length spacing, Length width, Angle angle, Rgb ink)
{
    if (spacing <= 0)
        return;
    const Length step = truncated(std::ceil(easel.pixel / spacing) * spacing);
    DsRect clip = widened(easel.clip, width);
    takePen(easel, ink, width);
    if (angle == 0 || angle == quarterTurn)
        return scanShape(shape, angle == 0 ? LineAxis::Horizontal : LineAxis::Vertical, step, clip,
                         [&](DsPoint from, DsPoint to) { strokeLine(easel, from, to); });

    // Slanted lines are horizontal ones in a turned copy, which is moved by whole steps out of the negative range.
    Shape turned = shape;
    rotateBuffer(-angle, turned, {});
    const auto liftFor = [&](Length low) { return low < 0 ? truncated(std::ceil(-1.0 * low / step) * step) : 0; };
    const DsPoint lift{liftFor(turned.bounds.xmin), liftFor(turned.bounds.ymin)};
    shiftBuffer(turned, lift);
    rotateRect(dsAngleToRadians(normalAngle(-angle)), {}, clip);
    shiftRect(clip, lift.x, lift.y);

    const LocalFrame back{{}, angle};
    const auto placed = [&](DsPoint point) { return back.at(1.0 * point.x - lift.x, 1.0 * point.y - lift.y); };
    scanShape(turned, LineAxis::Horizontal, step, clip,
              [&](DsPoint from, DsPoint to) { strokeLine(easel, placed(from), placed(to)); });
}

void fillSolid(Easel& easel, const Shape& shape, Length width, Rgb ink)
{
    takePen(easel, ink, 0, true);
    const auto isArc = [](const SbPoint& point) { return isArcKind(kindOf(point)); };
    if (!hasCutouts(shape.points) && std::ranges::none_of(shape.points, isArc))
        return strokePolygon(easel, shape.points);

    // Bands as high as the outline is wide, so that the outline hides their steps.
    const Length step = std::max(width, truncated(easel.pixel));
    scanShape(shape, LineAxis::Horizontal, step, widened(easel.clip, step), [&](DsPoint from, DsPoint to) {
        const Length bottom = from.y - step / 2;
        drawRectangle(easel.context, toLogical({from.x, bottom}), toLogical({to.x, bottom + step}));
    });
}

} // namespace

void fillShape(Easel& easel, const Shape& shape, Length width, Rgb ink)
{
    if (shape.fill == Fill::Solid)
        return fillSolid(easel, shape, width, ink);
    const Crosshatch code = getAssCh(shape.crosshatch);
    hatch(easel, shape, code.step1, code.width1, code.angle1, ink);
    if (code.crossed)
        hatch(easel, shape, code.step2, code.width2, code.angle2, ink);
}

} // namespace torvane::vistrel

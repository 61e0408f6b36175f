// Each kind of record with the printer's pens and brushes.
#include "output/gastrel/page_painter.hpp"

#include "database/stromel/units.hpp"

namespace torvane::gastrel {
namespace {

constexpr Length hairline = 1;

Point logical(DsPoint point)
{
    return {point.x, point.y};
}

bool hasArcs(ShapePoints outline)
{
    return std::ranges::any_of(outline, [](const SbPoint& point) { return isArcKind(kindOf(point)); });
}

PointKind mirroredKind(PointKind kind)
{
    using enum PointKind;
    switch (kind) {
    case ArcCw: return ArcAcw;
    case ArcAcw: return ArcCw;
    case HalfCw: return HalfAcw;
    case HalfAcw: return HalfCw;
    default: return kind;
    }
}

} // namespace

bool PagePainter::shows(const DsRect& bounds, Length width) const
{
    return isRectTouchingRect(widened(bounds, width / 2), page);
}

void PagePainter::take(Rgb colour, Length width, bool filled)
{
    const Rgb ink = blackOnly ? rgbBlack : colour;
    setPen(context, Pen{ink, width});
    setBrush(context, filled ? std::optional{ink} : std::nullopt);
}

void PagePainter::strokeLine(DsPoint from, DsPoint to)
{
    drawLine(context, logical(from), logical(to));
}

void PagePainter::strokeArc(const DsArc& arc)
{
    const DsRect square = rectAround(arc.centre, distFromPointToPoint(arc.centre, arc.start));
    const DsArc forward = anticlockwiseArc(arc);
    drawArc(context, logical(lowCorner(square)), logical(highCorner(square)), logical(forward.start),
            logical(forward.end));
}

void PagePainter::paintCircle(DsPoint centre, Length radius)
{
    const DsRect square = rectAround(centre, radius);
    drawEllipse(context, logical(lowCorner(square)), logical(highCorner(square)));
}

/// Arcs count as their chords.
void PagePainter::paintPolygons(ShapePoints outline)
{
    std::vector<Point> corners;
    std::vector<int> ringSizes;
    for (const ShapePoints piece : piecesOf(outline)) {
        const std::size_t before = corners.size();
        for (const SbPoint& point : piece)
            if (kindOf(point) != PointKind::ArcCentre)
                corners.push_back({point.x, point.y});
        ringSizes.push_back(static_cast<int>(corners.size() - before));
    }
    drawPolygons(context, corners, ringSizes);
}

bool PagePainter::trace(ShapePoints outline)
{
    return walkOutline(outline, [&](const ShapeSegment& segment) {
        segment.centre ? strokeArc(vantrel::arcOf(segment)) : strokeLine(segment.start, segment.end);
    });
}

bool PagePainter::draw(const IdfLine& line)
{
    const DsPoint from = view.placed(line.from);
    const DsPoint to = view.placed(line.to);
    if (shows(rectBetween(from, to), line.width)) {
        take(line.colour, line.width);
        strokeLine(from, to);
    }
    return true;
}

bool PagePainter::draw(const IdfArc& arc)
{
    const DsArc placed{view.placed(arc.from), view.placed(arc.centre), view.placed(arc.to),
                       arc.anticlockwise == view.mirrored};
    if (shows(arcBoundingBox(placed), arc.width)) {
        take(arc.colour, arc.width);
        strokeArc(placed);
    }
    return true;
}

bool PagePainter::draw(const IdfSemicircle& half)
{
    return draw(IdfArc{half.from, half.to, plotting::arcOf(half).centre, half.anticlockwise, half.colour, half.width});
}

bool PagePainter::draw(const IdfCircle& circle)
{
    const DsPoint centre = view.placed(circle.centre);
    if (shows(rectAround(centre, circle.radius), circle.width)) {
        take(circle.colour, circle.width, circle.filled);
        paintCircle(centre, circle.radius);
    }
    return true;
}

bool PagePainter::draw(const IdfShape& record)
{
    if (record.fill < IdfFill::Outline || record.fill > IdfFill::Solid)
        return fail(SystemError::invalidData);
    IdfShape shape = record;
    for (SbPoint& point : shape.points)
        point = pointOf(view.placed(positionOf(point)), view.mirrored ? mirroredKind(kindOf(point)) : kindOf(point));
    if (shape.points.empty() || !shows(getShapeBoundsWithWidth(idfShapeToDsShape(shape), 0), shape.width))
        return true;

    const bool solid = shape.fill == IdfFill::Solid;
    take(shape.colour, shape.width, solid);
    if (!hasArcs(shape.points) && (solid || (shape.closed && shape.fill == IdfFill::Outline))) {
        paintPolygons(shape.points);
        return true;
    }
    if (!trace(shape.points))
        return false;
    for (const IdfHatch& hatch : hatchesOf(shape)) {
        take(shape.colour, hatch.width);
        hatchFill(shape, hatch, [&](DsPoint from, DsPoint to) { strokeLine(from, to); });
    }
    if (solid) {
        // The outline hides the steps of bands that are as high as it is wide.
        const DsPoint halfBand{0, (shape.width + 1) / 2};
        take(shape.colour, 0, true);
        solidFill(shape, shape.width, [&](DsPoint from, DsPoint to) {
            drawRectangle(context, logical(from - halfBand), logical(to + halfBand));
        });
    }
    return true;
}

void PagePainter::paintPad(const IdfPad& pad, Length half, Length penWidth, bool filled)
{
    take(pad.colour, penWidth, filled);
    const Outline outline = padOutline(pad, half);
    if (outline.empty())
        return paintCircle(pad.centre, half);
    if (!filled && hasArcs(outline)) {
        trace(outline);
        return;
    }
    paintPolygons(outline);
    for (const SbPoint& point : outline)
        if (kindOf(point) == PointKind::ArcCentre)
            paintCircle(positionOf(point), half);
}

bool PagePainter::draw(const IdfPad& record)
{
    using enum PlotSymbol;
    IdfPad pad = record;
    pad.centre = view.placed(pad.centre);
    pad.rotation = view.turned(pad.rotation);
    const Length gap = setup.design.isolationGap;
    const Length half = pad.size / 2;
    if (!shows(rectAround(pad.centre, pad.size + std::max(pad.size2, pad.size3) + gap), gap))
        return true;

    if (isThermal(pad.symbol)) {
        take(pad.colour, gap);
        return trace(reliefOutline(pad, setup.design));
    }
    if (isIsolated(pad.symbol)) {
        paintPad(plainPad(pad), (gap + pad.size) / 2, gap, pad.filled);
    } else if (pad.symbol < Annulus || pad.symbol > Square) {
        return fail(SystemError::invalidData);
    } else if (pad.symbol != Annulus && pad.symbol != Box) {
        paintPad(pad, half, hairline, pad.filled);
    } else if (pad.filled) {
        const Length rim = (pad.size - pad.size2) / 2;
        paintPad(pad, half - rim / 2, rim, false);
    } else {
        paintPad(pad, half, hairline, false);
        paintPad(pad, pad.size2 / 2, hairline, false);
    }
    return true;
}

bool PagePainter::draw(const IdfText& text)
{
    const TextCode size{.width = text.width, .height = text.height, .lineWidth = text.lineWidth};
    const Angle angle = normalAngle((view.mirrored ? -text.angle : text.angle) + view.rotation);
    const DsRect bounds = calculateTextBounds(view.placed(text.origin), angle, text.mirrored != view.mirrored, size,
                                              text.text, setup.font);
    if (shows(bounds, text.lineWidth)) {
        take(text.colour, text.lineWidth);
        const auto stroke = [&](DsPoint from, DsPoint to) { strokeLine(view.placed(from), view.placed(to)); };
        strokeText(
            text, setup.font, [](DsPoint) {}, stroke);
    }
    return true;
}

} // namespace torvane::gastrel

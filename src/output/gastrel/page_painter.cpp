// Each kind of record with the printer's pens and brushes.
#include "output/gastrel/page_painter.hpp"

#include "database/stromel/units.hpp"

namespace torvane::gastrel {
namespace {

// Draws the records of a drawing file on one page of the printer. Each draw call moves its record
// to the page through placed and grain, skips it if it doesn't touch the page, sets pen and brush
// with take, and then strokes or paints. Mirroring turns arcs the other way round, so directions
// are swapped along with positions. A skipped record still gives true, and false is kept for
// invalid data or an outline that can't be walked. Pen and brush stay in force between calls, so
// take must come before each change of width or fill.
constexpr Length hairline = 1;

Point logical(DsPoint point)
{
    return {point.x, point.y};
}

bool hasArcs(ShapePoints outline)
{
    return std::ranges::any_of(outline, [](const SbPoint& point) { return isArcKind(kindOf(point)); });
}

// A mirrored arc runs the other way round; points that carry no direction keep their kind.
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

// Finds small arcs whose ends differ in the drawing but meet on the page. With a reducing grain of
// 3052, coordinates 1000 and 1200 both become 0. Drawn as an arc, equal ends would read as a full
// circle. An arc of half a turn or more is kept, and so is one whose ends were equal from the
// start.
bool PagePainter::shrinksToDot(const DsArc& arc) const
{
    return arc.start != arc.end && placed(arc.start) == placed(arc.end) &&
           radiansToDsAngle(angleSubtendingArc(arc)) < halfTurn;
}

IdfShape PagePainter::placed(const IdfShape& record) const
{
    IdfShape shape = record;
    for (Length* length : {&shape.width, &shape.firstHatch.width, &shape.firstHatch.spacing, &shape.secondHatch.width,
                           &shape.secondHatch.spacing})
        *length = grain(*length);
    shape.points.clear();
    for (std::size_t index = 0; index < record.points.size(); ++index) {
        const PointKind kind = kindOf(record.points[index]);
        // An arc takes three points: start, centre and end. The start and centre are dropped and
        // the end is taken in the next round, which keeps the corner because both ends lie on the
        // same place.
        if (isArcKind(kind) && index + 2 < record.points.size() &&
            shrinksToDot(vantrel::arcOf(segmentAt(ShapePoints{record.points}, index))))
            ++index; // Its centre goes with it.
        else
            shape.points.push_back(
                pointOf(placed(positionOf(record.points[index])), view.mirrored ? mirroredKind(kind) : kind));
    }
    return shape;
}

// Widens by half the pen, since a line of width 10 reaches 5 to each side of its path and may
// touch the page when the path doesn't.
bool PagePainter::shows(const DsRect& bounds, Length width) const
{
    return isRectTouchingRect(widened(bounds, width / 2), page);
}

// Without a fill the brush is taken away, so that closed figures stay hollow and don't keep the
// fill of an earlier record.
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

// The platform call takes the square around the whole circle and two points on it, so the arc is
// first put in anticlockwise order and a clockwise one has its ends exchanged.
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
    // Each piece becomes one ring, and all rings go to a single call so that they are painted as
    // one figure. Centres are left out, as they are not on the edge.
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
    const DsPoint from = placed(line.from);
    const DsPoint to = placed(line.to);
    const Length width = grain(line.width);
    if (shows(rectBetween(from, to), width)) {
        take(line.colour, width);
        strokeLine(from, to);
    }
    return true;
}

bool PagePainter::draw(const IdfArc& arc)
{
    // Tested on the record as it came, because the test compares the ends before and after
    // placing. A line between them leaves a dot of the pen's width.
    if (shrinksToDot(plotting::arcOf(arc)))
        return draw(IdfLine{arc.from, arc.to, arc.colour, arc.width});
    // The last member is true for clockwise: an anticlockwise arc gives false on a plain page and
    // true on a mirrored one.
    const DsArc curve{placed(arc.from), placed(arc.centre), placed(arc.to), arc.anticlockwise == view.mirrored};
    if (shows(arcBoundingBox(curve), grain(arc.width))) {
        take(arc.colour, grain(arc.width));
        strokeArc(curve);
    }
    return true;
}

bool PagePainter::draw(const IdfSemicircle& half)
{
    return draw(IdfArc{half.from, half.to, plotting::arcOf(half).centre, half.anticlockwise, half.colour, half.width});
}

bool PagePainter::draw(const IdfCircle& circle)
{
    const DsPoint centre = placed(circle.centre);
    if (shows(rectAround(centre, grain(circle.radius)), grain(circle.width))) {
        take(circle.colour, grain(circle.width), circle.filled);
        paintCircle(centre, grain(circle.radius));
    }
    return true;
}

bool PagePainter::draw(const IdfShape& record)
{
    // The fill comes from the file and steers the choices below, so a value outside the known
    // range is refused before anything is drawn.
    if (record.fill < IdfFill::Outline || record.fill > IdfFill::Solid)
        return fail(SystemError::invalidData);
    const IdfShape shape = placed(record);
    if (shape.points.empty() || !shows(getShapeBoundsWithWidth(idfShapeToDsShape(shape), 0), shape.width))
        return true;

    const bool solid = shape.fill == IdfFill::Solid;
    take(shape.colour, shape.width, solid);
    // Only straight edges can go to the polygon call exactly. Open outlines, hatched shapes and
    // shapes with arcs are traced line by line instead.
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
        const Offset halfBand{0, (shape.width + 1) / 2};
        take(shape.colour, 0, true);
        solidFill(shape, shape.width, [&](DsPoint from, DsPoint to) {
            drawRectangle(context, logical(from - halfBand), logical(to + halfBand));
        });
    }
    return true;
}

// Expects the pad to be placed already, and draws it at the given half size rather than its own. A
// symbol without an outline is round and becomes a circle.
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
    // The polygon cuts rounded ends off at their chords, and a circle of the same half size about
    // each arc centre fills them in again. Hollow outlines with arcs were traced above, so the
    // circles appear only on filled pads.
    paintPolygons(outline);
    for (const SbPoint& point : outline)
        if (kindOf(point) == PointKind::ArcCentre)
            paintCircle(positionOf(point), half);
}

bool PagePainter::draw(const IdfPad& record)
{
    using enum PlotSymbol;
    IdfPad pad = record;
    pad.centre = placed(pad.centre);
    pad.rotation = view.turned(pad.rotation);
    for (Length* size : {&pad.size, &pad.size2, &pad.size3})
        *size = grain(*size);
    const Length gap = grain(setup.design.isolationGap);
    const Length half = pad.size / 2;
    // Deliberately generous: the whole size is taken to each side instead of half, with the larger
    // of the other two sizes and the gap added, so that a turned or long pad isn't missed.
    if (!shows(rectAround(pad.centre, pad.size + std::max(pad.size2, pad.size3) + gap), gap))
        return true;

    if (isThermal(pad.symbol)) {
        take(pad.colour, gap);
        IdfDesignInfo plane;
        plane.isolationGap = gap;
        plane.thermalRelief = grain(setup.design.thermalRelief);
        return trace(reliefOutline(pad, plane));
    }
    if (isIsolated(pad.symbol)) {
        // The pen is as wide as the gap and runs outside the pad. For size 60 and gap 10 the path
        // lies at 35 and covers 30 to 40.
        paintPad(plainPad(pad), (gap + pad.size) / 2, gap, pad.filled);
    } else if (pad.symbol < Annulus || pad.symbol > Square) {
        return fail(SystemError::invalidData);
    } else if (pad.symbol != Annulus && pad.symbol != Box) {
        paintPad(pad, half, hairline, pad.filled);
    } else if (pad.filled) {
        // A filled ring is one thick stroke along its middle. For sizes 100 and 60 the rim is 20
        // and the path lies at 40, so the ink covers 30 to 50.
        const Length rim = (pad.size - pad.size2) / 2;
        paintPad(pad, half - rim / 2, rim, false);
    } else {
        // The hollow form shows both edges of the ring as hairlines, the outer at half the size
        // and the inner at half of size2.
        paintPad(pad, half, hairline, false);
        paintPad(pad, pad.size2 / 2, hairline, false);
    }
    return true;
}

bool PagePainter::draw(const IdfText& text)
{
    const TextCode size{.width = grain(text.width), .height = grain(text.height), .lineWidth = grain(text.lineWidth)};
    // Used for the bounds only. Mirroring reverses the turn before the page's rotation is added:
    // 30 degrees on a mirrored page rotated by 90 gives 60.
    const Angle angle = normalAngle((view.mirrored ? -text.angle : text.angle) + view.rotation);
    const DsRect bounds =
        calculateTextBounds(placed(text.origin), angle, text.mirrored != view.mirrored, size, text.text, setup.font);
    if (shows(bounds, size.lineWidth)) {
        take(text.colour, size.lineWidth);
        // The strokes are worked out in the record's own units and each end is placed afterwards,
        // so mirroring, rotation and grain are applied once.
        const auto stroke = [&](DsPoint from, DsPoint to) { strokeLine(placed(from), placed(to)); };
        strokeText(
            text, setup.font, [](DsPoint) {}, stroke);
    }
    return true;
}

} // namespace torvane::gastrel

// Pens, lines, arcs and polygons in design units.

#include "easel.hpp"

#include <cmath>

namespace torvane::vistrel {
namespace {

/// Grid dots closer than this many pixels, or letters lower, cannot be told apart.
constexpr int fewestReadablePixels = 6;

/// The ends of a shorter arc may be rounded past each other, which would turn it into nearly a whole circle.
constexpr Length shortestArc = 4 * logicalUnit;

void strokeArc(const Easel& easel, const DsArc& given)
{
    // Ends that lie close together belong either to a tiny arc or to a nearly whole circle. The
    // angle tells them apart: only below half a turn does a line replace the arc. Ends that
    // coincide exactly are left to the arc drawing.
    if (given.start != given.end && realDistance(given.start, given.end) < shortestArc &&
        angleSubtendingArc(given) < pi)
        return strokeLine(easel, given.start, given.end);
    // The arc call receives two end points and no direction, so the arc is first brought to the
    // one direction that it assumes.
    const DsArc arc = anticlockwiseArc(given);
    const Point centre = toLogical(arc.centre);
    // Rounded once and then applied to the rounded centre on all sides, which keeps the box
    // exactly square.
    const int radius = rounded(realDistance(given.start, given.centre) / logicalUnit);
    drawArc(easel.context, {centre.x - radius, centre.y + radius}, {centre.x + radius, centre.y - radius},
            toLogical(arc.start), toLogical(arc.end));
}

} // namespace

// The initialisers run before the body, so the clip box is read from the context as it was handed
// over, and only then is the mapping set. A window of 2000 units across a viewport of 1000 pixels
// makes `pixel` twice logicalUnit.
Easel::Easel(DeviceContext target, const Mapping& mapping, Flags drawingMode)
    : context(target), mode(drawingMode), clip(worldOf(mapping, getClipBox(target))),
      pixel(static_cast<double>(logicalUnit) * mapping.windowExtent.width / mapping.viewportExtent.width)
{
    setMapping(context, mapping);
    // Erasing also uses the copy mix; its effect comes from inkOf, which then gives the background
    // colour.
    setMix(context, isXor() ? Mix::exclusiveOr : Mix::copy);
}

bool isTooSmallToRead(const Easel& easel, Length length)
{
    // With a pixel of 100 units, a length of 599 gives 5.99 and is too small, while 600 is
    // readable.
    return length / easel.pixel < fewestReadablePixels;
}

void takePen(const Easel& easel, Rgb ink, Length width, bool filled)
{
    // A width below one logicalUnit divides to 0 and so becomes the one-pixel pen.
    setPen(easel.context, Pen{ink, width / logicalUnit});
    setBrush(easel.context, filled ? std::optional{ink} : std::nullopt);
}

void strokeLine(const Easel& easel, DsPoint from, DsPoint to)
{
    drawLine(easel.context, toLogical(from), toLogical(to));
}

bool strokeSegment(const Easel& easel, const ShapeSegment& segment, Length width)
{
    // Half of the width lies on either side of the segment's middle line, so the bounds grow by
    // that much before the test.
    if (!easel.shows(widened(segmentBounds(segment), width / 2)))
        return false;
    if (segment.centre)
        strokeArc(easel, arcOf(segment));
    else
        strokeLine(easel, segment.start, segment.end);
    return true;
}

void strokeCircle(const Easel& easel, DsPoint centre, Length diameter)
{
    const DsRect box = rectAround(centre, diameter / 2);
    drawEllipse(easel.context, toLogical(lowCorner(box)), toLogical(highCorner(box)));
}

void strokeCross(const Easel& easel, DsPoint centre, Length reach)
{
    const DsRect box = rectAround(centre, reach);
    strokeLine(easel, {box.xmin, centre.y}, {box.xmax, centre.y});
    strokeLine(easel, {centre.x, box.ymin}, {centre.x, box.ymax});
}

LocalFrame::LocalFrame(DsPoint centre, Angle angle) : origin(centre)
{
    // At angle 0 the defaults 1 and 0 stay, so unturned shapes need no trigonometry.
    if (angle != 0) {
        cosine = std::cos(dsAngleToRadians(angle));
        sine = std::sin(dsAngleToRadians(angle));
    }
}

DsPoint LocalFrame::at(double x, double y) const
{
    // The usual anticlockwise rotation: after a quarter turn, (10, 0) lands 10 above the origin.
    return {roundedAway(origin.x + x * cosine - y * sine), roundedAway(origin.y + x * sine + y * cosine)};
}

void strokePolygon(Easel& easel, const LocalFrame& frame, std::initializer_list<Corner> corners)
{
    // Clearing keeps the memory for the next polygon, but overwrites the last path, so the path
    // must not be held across calls.
    easel.path.clear();
    for (const auto [x, y] : corners)
        easel.path.push_back(toLogical(frame.at(x, y)));
    drawPolygon(easel.context, easel.path);
}

void strokePolygon(Easel& easel, ShapePoints points)
{
    easel.path.clear();
    for (const SbPoint& point : points)
        easel.path.push_back(toLogical(positionOf(point)));
    drawPolygon(easel.context, easel.path);
}

} // namespace torvane::vistrel

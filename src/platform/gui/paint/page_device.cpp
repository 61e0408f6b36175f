// Shapes as paths for the toolkit's painter.

#include "page_device.hpp"

#include <numbers>

namespace torvane::inline gui::qt {
namespace {

// Draws shapes on a page by building painter paths and handing them to Qt's painter. Rectangles
// and ellipses go through polygons and arcs through polyline, and both end in paint, which sets
// the pen and brush; dots and fills go straight to the painter. Every route calls applyClip first
// and draws nothing once the painter is inactive.
constexpr double fullCircle = 2 * std::numbers::pi;
constexpr double fewestChords = 8;
constexpr double mostChords = 4096;

void addLines(QPainterPath& path, std::span<const Spot> points)
{
    for (const Spot& point : points)
        &point == points.data() ? path.moveTo(point.x, point.y) : path.lineTo(point.x, point.y);
}

/// Chords that keep within a quarter of a pixel of the curve, whose ends are exact.
std::vector<Spot> chordsOf(const Box& box, double start, double angle)
{
    const double radius = std::max(box.high.x - box.low.x, box.high.y - box.low.y) / 2;
    // A chord spanning angle t strays from a circle by about radius * t * t / 8. Steps of sqrt(2 /
    // radius) make that a quarter of a pixel: radius 200 and a full turn give 62.8, so 63 chords.
    const int count = static_cast<int>(std::clamp(angle * std::sqrt(radius / 2), fewestChords, mostChords)) + 1;
    std::vector<Spot> points;
    for (int index = 0; index <= count; ++index)
        points.push_back(pointOn(box, start + angle * index / count));
    return points;
}

} // namespace

bool PageDevice::applyClip()
{
    if (!painter.isActive())
        return false;
    // A painter that has just begun has no clipping, so comparing with the remembered rectangle
    // alone would not be enough.
    if (const QRect wanted = clip ? clip->boundingRect() : bounds(); wanted != appliedClip || !painter.hasClipping())
        painter.setClipRect(appliedClip = wanted);
    return true;
}

void PageDevice::paint(const QPainterPath& path, bool filled)
{
    if (!applyClip())
        return;
    const double width = pen && pen->width > 1 ? std::max(1.0, penWidth()) : 1;
    if (pen && path.controlPointRect().isNull()) {
        // The painter leaves out a line of no length.
        painter.setPen(Qt::NoPen);
        painter.setBrush(toColour(pen->colour));
        painter.drawEllipse(path.currentPosition(), width / 2, width / 2);
        return;
    }
    painter.setPen(pen ? QPen{toColour(pen->colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin} : Qt::NoPen);
    painter.setBrush(filled && brush ? QBrush{toColour(*brush)} : Qt::NoBrush);
    painter.drawPath(path);
}

void PageDevice::polyline(std::span<const Spot> points)
{
    QPainterPath path;
    addLines(path, points);
    paint(path, false);
}

void PageDevice::polygons(std::span<const Spot> points, std::span<const int> ringSizes)
{
    QPainterPath path;
    for (const int size : ringSizes) {
        addLines(path, points.first(size));
        path.closeSubpath();
        points = points.subspan(size);
    }
    // With no rings the path is empty, and paint would take its null rectangle for a dot.
    if (path.elementCount() > 0)
        paint(path, true);
}

void PageDevice::rectangle(const Box& box)
{
    polygons(std::array{box.low, Spot{box.high.x, box.low.y}, box.high, Spot{box.low.x, box.high.y}}, std::array{4});
}

void PageDevice::ellipse(const Box& box)
{
    const std::vector<Spot> points = chordsOf(box, 0, fullCircle);
    polygons(points, std::array{static_cast<int>(points.size())});
}

void PageDevice::arc(const Box& box, const std::optional<Sweep>& sweep)
{
    const double start = sweep ? parameterOf(box, sweep->from) : 0;
    // The sweep has to run forwards: from 3 to -3 gives -6, which becomes about 0.28 after a full
    // turn is added.
    const double angle = sweep ? parameterOf(box, sweep->to) - start : fullCircle;
    polyline(chordsOf(box, start, angle < 0 ? angle + fullCircle : angle));
}

void PageDevice::dot(Spot at, Rgb colour)
{
    if (applyClip())
        painter.fillRect(QRectF{at.x - 0.5, at.y - 0.5, 1, 1}, toColour(colour));
}

void PageDevice::fill(const QRect& pixels, Rgb colour)
{
    if (applyClip())
        painter.fillRect(pixels, toColour(colour));
}

} // namespace torvane::inline gui::qt

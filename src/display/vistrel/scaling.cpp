// From the view to the world rectangle, and between design units and pixels.

#include "scaling.hpp"

#include <map>

namespace torvane::vistrel {
namespace {

/// How far rounding can carry a drawing beyond its true place, in pixels and in logical units alike.
constexpr int roundingMargin = 2;

/// So many logical units show on so many pixels.
struct Extents {
    int logical = 1;
    int pixels = 1;
};
/// At the scale that each window's picture was last framed at.
std::map<Window, Extents> framings;

/// At a scale, whatever the window's size; true to the scale within a few millionths.
Extents extentsAt(double scale)
{
    constexpr int fine = 1 << 24;
    const int perInch = getPixelsPerInch();
    const double perPixel = lengthOfPixels(perInch, scale) / perInch / logicalUnit;
    const auto whole = [](double value) { return std::max(1, rounded(value)); };
    return perPixel >= 1 ? Extents{fine, whole(fine / perPixel)} : Extents{whole(fine * perPixel), fine};
}

/// Where a stretch of some size about a centre starts, once it is moved inside the limits.
Length startWithin(Length centre, Length size, Length low, Length high, bool& moved)
{
    const std::int64_t wanted = std::int64_t{centre} + size / 2 - size;
    const auto start = static_cast<Length>(std::clamp<std::int64_t>(wanted, low, high - size));
    moved |= start != wanted;
    return start;
}

void placeScrollBars(Window window, const DsRect& world)
{
    const auto position = [&](ScrollBar bar, Length low, Axis axis) {
        const Length logical = low / logicalUnit;
        return truncated(static_cast<double>(logical) * getScrollRange(window, bar) /
                         std::max(1, getDesignMaxCoord(axis) / logicalUnit));
    };
    setScrollPosition(window, ScrollBar::horizontal, position(ScrollBar::horizontal, world.xmin, Axis::X));
    setScrollPosition(window, ScrollBar::vertical,
                      getScrollRange(window, ScrollBar::vertical) - position(ScrollBar::vertical, world.ymin, Axis::Y));
}

DsPoint clientToDsu(Window window, Point pixel)
{
    return fromLogical(deviceToLogical(mappingOf(window), pixel));
}

} // namespace

void setScale(ViewRecord& view, double scale)
{
    const Ratio ratio = scaleToMulDiv(scale, scaleDigits);
    view.scaleMul = ratio.mul;
    view.scaleDiv = ratio.div;
}

double lengthOfPixels(int pixels, double scale)
{
    return unitsToDsu(Units::Inch, static_cast<double>(pixels) / getPixelsPerInch()) / scale;
}

Framing frameView(Window window, ViewRecord& view)
{
    const DsRect area = getDesignArea();
    const Rect client = getClientRect(window);
    const auto shown = [&](int pixels) { return lengthOfPixels(std::max(1, pixels), scaleOf(view)); };

    Framing framing;
    for (const auto& [pixels, room] : {std::pair{client.width(), widthOf(area)}, {client.height(), heightOf(area)}})
        if (room > 0 && truncated(shown(pixels)) > room) {
            setScale(view, scaleOf(view) * shown(pixels) / room);
            framing.scaleRaised = framing.corrected = true;
        }

    const Length width = std::min(truncated(shown(client.width())), widthOf(area));
    const Length height = std::min(truncated(shown(client.height())), heightOf(area));
    const DsPoint low{startWithin(view.centre.x, width, area.xmin, area.xmax, framing.corrected),
                      startWithin(view.centre.y, height, area.ymin, area.ymax, framing.corrected)};
    framing.world = rectBetween(low, low + Offset{width, height});
    return framing;
}

void applyView(Window window)
{
    if (getDesignType() == DesignType::NoDesign)
        return;
    const ViewRecord stored = getDisCurrentView();
    ViewRecord view = stored;
    setScale(view, scaleOf(view));
    const Framing framing = frameView(window, view);
    framings[window] = extentsAt(scaleOf(view));
    if (framing.corrected) {
        if (!framing.scaleRaised)
            view = stored;
        view.centre = centreOfRect(framing.world);
        putDisCurrentView(view);
    }
    GUIsetWorldRect(window, framing.world);
    placeScrollBars(window, framing.world);
    GUIscaleDragTolerance(stored.scaleMul, stored.scaleDiv);
}

Mapping mappingOf(Window window)
{
    const DsRect world = GUIgetWorldRect(window);
    const Rect client = getClientRect(window);
    Mapping mapping{
        .windowExtent = {std::max(1, widthOf(world) / logicalUnit), -std::max(1, heightOf(world) / logicalUnit)},
        .viewportExtent = {std::max(1, client.width()), std::max(1, client.height())}};
    // The world rectangle's whole logical units would give each size of window a scale a little its own, and what a
    // resized window keeps in view would not meet what a whole paint gives. A framed window takes its scale's.
    if (const auto framed = framings.find(window); framed != framings.end()) {
        mapping.windowExtent = {framed->second.logical, -framed->second.logical};
        mapping.viewportExtent = {framed->second.pixels, framed->second.pixels};
    }
    // The window's corner is brought to a whole pixel, so that views of one scale differ by whole pixels and a
    // scrolled or resized picture joins its new strips without a seam.
    const Point corner = logicalToDevice(mapping, toLogical({world.xmin, world.ymax}));
    mapping.viewportOrigin = {-corner.x, -corner.y};
    return mapping;
}

Rect pixelsOf(const Mapping& mapping, const DsRect& rect)
{
    const DsRect reach = widened(normalised(rect), roundingMargin * logicalUnit);
    const Point topLeft = logicalToDevice(mapping, toLogical({reach.xmin, reach.ymax}));
    const Point bottomRight = logicalToDevice(mapping, toLogical({reach.xmax, reach.ymin}));
    const auto moved = [](int pixel, std::int64_t by) { return clampedLength(pixel + by); };
    return {moved(topLeft.x, -roundingMargin), moved(topLeft.y, -roundingMargin),
            moved(bottomRight.x, roundingMargin + 1), moved(bottomRight.y, roundingMargin + 1)};
}

DsRect worldOf(const Mapping& mapping, const Rect& pixels)
{
    const auto at = [&](int x, int y) { return fromLogical(deviceToLogical(mapping, {x, y})); };
    return widened(rectBetween(at(pixels.left - roundingMargin, pixels.top - roundingMargin),
                               at(pixels.right + roundingMargin, pixels.bottom + roundingMargin)),
                   roundingMargin * logicalUnit);
}

void invalidateView(Window window)
{
    applyView(window);
    invalidate(window);
}

void initVistrelScaling()
{
    GUIsetTransformCallback(clientToDsu);
}

Point dsuToClient(Window window, DsPoint point)
{
    return logicalToDevice(mappingOf(window), toLogical(point));
}

bool isPointOnScreen(DsPoint point)
{
    const Window window = GUIgetActiveGraphicsWindow();
    return window != Window::none && isPointInRect(point, GUIgetWorldRect(window));
}

bool moveCursorToPosition(DsPoint point)
{
    if (!isPointOnScreen(point))
        return false;
    const Window window = GUIgetActiveGraphicsWindow();
    setPointerPosition(clientToScreen(window, dsuToClient(window, point)));
    return true;
}

} // namespace torvane::vistrel

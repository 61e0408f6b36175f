// Device contexts: their settings, and the mapping of every shape to the device's pixels.

#include "device.hpp"
#include "platform/gui/frame/frame.hpp"

#include <numeric>

namespace torvane::inline gui {
namespace qt {
namespace {

// The open devices belong to this list, and a `DeviceContext` is just a number that is looked up
// in it.
struct Contexts {
    std::vector<std::pair<DeviceContext, std::unique_ptr<Device>>> open; ///< Seldom more than two.
    std::uint32_t last = 0;
    std::vector<Spot> spots; ///< Reused by every shape.
} contexts;

// From origin 0 and extent 100 to origin 10 and extent 400, 50 becomes 50 * 400 / 100 + 10 = 210.
// Extents of opposite sign flip the axis, and a source extent of zero sends every value to the
// target origin. Working in doubles keeps the subtraction from overflowing.
double mapAxis(int value, int fromOrigin, int fromExtent, int toOrigin, int toExtent)
{
    const double offset = static_cast<double>(value) - fromOrigin;
    return (fromExtent ? offset * toExtent / fromExtent : 0) + toOrigin;
}

Spot toSpot(const Mapping& mapping, Point logical)
{
    // The names are bound by position, so they depend on the order of the members of `Mapping`.
    const auto& [origin, extent, viewportOrigin, viewportExtent] = mapping;
    return {mapAxis(logical.x, origin.x, extent.width, viewportOrigin.x, viewportExtent.width),
            mapAxis(logical.y, origin.y, extent.height, viewportOrigin.y, viewportExtent.height)};
}

// Halves round up, so 2.5 gives 3 and -2.5 gives -2. Clamping comes before the cast, which would
// be undefined for a value outside the range of int.
Point nearestPoint(Spot spot)
{
    const auto nearest = [](double value) {
        return static_cast<int>(std::clamp<double>(std::floor(value + 0.5), -INT32_MAX, INT32_MAX));
    };
    return {nearest(spot.x), nearest(spot.y)};
}

// The corners are sorted after mapping, because a flipped axis changes which of them is at the top
// left.
Box toBox(const Mapping& mapping, Point corner, Point opposite)
{
    const Spot a = toSpot(mapping, corner), b = toSpot(mapping, opposite);
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

// The result views the shared buffer, so it holds only until the next call.
std::span<const Spot> toSpots(const Mapping& mapping, std::span<const Point> points)
{
    contexts.spots.clear();
    for (const Point point : points)
        contexts.spots.push_back(toSpot(mapping, point));
    return contexts.spots;
}

/// Nothing when the rays coincide. They are compared before mapping, where that is exact.
std::optional<Sweep> toSweep(const Mapping& mapping, Point corner, Point opposite, Point from, Point to)
{
    // This is twice the way from the centre to the end, which avoids halving: for corners (0, 0)
    // and (5, 5), the end (5, 0) gives (5, -5).
    const auto ray = [&](Point end) {
        return Spot{2.0 * end.x - corner.x - opposite.x, 2.0 * end.y - corner.y - opposite.y};
    };
    const Spot a = ray(from), b = ray(to);
    // A zero cross product means that the rays lie on one line, and the other product tells same
    // from opposite: opposite rays still give half an ellipse. An end exactly at the centre counts
    // as coinciding.
    if (a.x * b.y == a.y * b.x && a.x * b.x + a.y * b.y >= 0)
        return {};
    // With both origins zero, mapping (1, 1) gives the scale of each axis with its sign, so
    // flipped axes flip the rays too.
    const Spot scale = toSpot({{}, mapping.windowExtent, {}, mapping.viewportExtent}, {1, 1});
    return Sweep{{a.x * scale.x, a.y * scale.y}, {b.x * scale.x, b.y * scale.y}};
}

DeviceContext openOn(Canvas* canvas)
{
    if (canvas)
        return openContext(makeCanvasDevice(*canvas));
    setLastError(SystemError::invalidHandle);
    return DeviceContext::none;
}

Canvas* findPaintedArea(Window dialog, int control)
{
    // The search goes through all levels, so the check of `window()` is what keeps out canvases
    // that belong to another window nested in this dialog.
    if (const QWidget* parent = widgetOf(dialog))
        for (QWidget* child : parent->findChildren<QWidget*>())
            if (auto* canvas = dynamic_cast<Canvas*>(child);
                canvas && canvas->control == control && canvas->window() == parent)
                return canvas;
    return nullptr;
}

} // namespace

// The y axis points down, hence the minus. Multiplying by the other axis's size replaces a
// division that a flat ellipse would spoil. With a width of 200 and a height of 100, the direction
// (2, -1) gives atan2(200, 200), an eighth of a turn.
double parameterOf(const Box& ellipse, Spot direction)
{
    return std::atan2(-direction.y * (ellipse.high.x - ellipse.low.x), direction.x * (ellipse.high.y - ellipse.low.y));
}

// Parameter 0 is the rightmost point, and a quarter turn is the top, where y is `low.y`.
Spot pointOn(const Box& ellipse, double parameter)
{
    return {std::lerp(ellipse.low.x, ellipse.high.x, (1 + std::cos(parameter)) / 2),
            std::lerp(ellipse.low.y, ellipse.high.y, (1 - std::sin(parameter)) / 2)};
}

DeviceContext openContext(std::unique_ptr<Device> device)
{
    // Handles run from 1 to INT32_MAX and then start at 1 again, so 0 is not given out.
    contexts.last = contexts.last % INT32_MAX + 1;
    return contexts.open.emplace_back(static_cast<DeviceContext>(contexts.last), std::move(device)).first;
}

// The pointer is good until `closeContext` destroys the device.
Device* deviceOf(DeviceContext context)
{
    for (const auto& [handle, device] : contexts.open)
        if (handle == context)
            return device.get();
    return nullptr;
}

void closeContext(DeviceContext context)
{
    std::erase_if(contexts.open, [&](const auto& entry) { return entry.first == context; });
}

// Each edge is clamped before the subtraction, so far edges cannot overflow it. Within 0 to 100, a
// left of 150 and a right of -20 become 100 and 0, sorted to 0 and 100. A rectangle wholly outside
// shrinks to no width or no height.
QRect partWithin(const Rect& pixels, const QRect& bounds)
{
    const Rect limit = toRect(bounds);
    const auto [left, right] = std::minmax(
        {std::clamp(pixels.left, limit.left, limit.right), std::clamp(pixels.right, limit.left, limit.right)});
    const auto [top, bottom] = std::minmax(
        {std::clamp(pixels.top, limit.top, limit.bottom), std::clamp(pixels.bottom, limit.top, limit.bottom)});
    return {left, top, right - left, bottom - top};
}

// Right and bottom lie one past the last pixel here, unlike `QRect::right()` and
// `QRect::bottom()`.
Rect toRect(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height()};
}

} // namespace qt

using namespace qt;

Drawing::Drawing(Window window) : context(openOn(widgetAs<Canvas>(window))) {}

Drawing::Drawing(Window dialog, int control) : context(openOn(findPaintedArea(dialog, control))) {}

Drawing::Drawing(Window window, InvalidRegion) : Drawing(window)
{
    if (auto* graphics = widgetAs<GraphicsWindow>(window)) {
        // `openOn` has opened a context only if the window is a `Canvas`, so this relies on a
        // `GraphicsWindow` being one.
        Device& device = *deviceOf(context);
        // Taking the region leaves the window with none, so what is invalidated from now on is
        // gathered for a later paint. The clip must be set before the fill, which then clears just
        // the invalid part.
        device.clip = std::exchange(graphics->invalid, {}) & device.bounds();
        device.fill(device.bounds(), graphics->background);
    }
}

Drawing::~Drawing()
{
    closeContext(context);
}

Point logicalToDevice(const Mapping& mapping, Point logical)
{
    return nearestPoint(toSpot(mapping, logical));
}

// Swapping window and viewport inverts the mapping, apart from rounding: with a window extent of
// 400 and a viewport extent of 100, 401 goes to 100 and comes back as 400.
Point deviceToLogical(const Mapping& mapping, Point device)
{
    return logicalToDevice({mapping.viewportOrigin, mapping.viewportExtent, mapping.windowOrigin, mapping.windowExtent},
                           device);
}

void setMapping(DeviceContext context, const Mapping& mapping)
{
    if (Device* device = deviceOf(context))
        device->mapping = mapping;
}

Size getDeviceSize(DeviceContext context)
{
    const Device* device = deviceOf(context);
    return device ? Size{device->bounds().width(), device->bounds().height()} : Size{};
}

// A clip of several parts is given as the box around them, which may hold pixels that are not
// drawn.
Rect getClipBox(DeviceContext context)
{
    const Device* device = deviceOf(context);
    return device ? toRect(device->clip ? device->clip->boundingRect() : device->bounds()) : Rect{};
}

// A clip can only shrink here: columns 0 to 50 and then 30 to 80 leave 30 to 50. The rectangle is
// in device pixels and is not mapped.
void clipTo(DeviceContext context, const Rect& pixels)
{
    if (Device* device = deviceOf(context))
        device->clip = device->clip.value_or(device->bounds()) & partWithin(pixels, device->bounds());
}

void setMix(DeviceContext context, Mix mix)
{
    if (Device* device = deviceOf(context))
        device->mix = mix;
}

// Without a pen, lines and arcs are skipped and closed shapes are only filled. The width is
// logical and is mapped at drawing time, so a later `setMapping` changes it.
void setPen(DeviceContext context, std::optional<Pen> pen)
{
    if (Device* device = deviceOf(context))
        device->pen = pen;
}

void setBrush(DeviceContext context, std::optional<Rgb> colour)
{
    if (Device* device = deviceOf(context))
        device->brush = colour;
}

void drawPixel(DeviceContext context, Point at, Rgb colour)
{
    if (Device* device = deviceOf(context))
        device->dot(toSpot(device->mapping, at), colour);
}

void drawLine(DeviceContext context, Point from, Point to)
{
    if (Device* device = deviceOf(context); device && device->pen)
        device->polyline(std::array{toSpot(device->mapping, from), toSpot(device->mapping, to)});
}

void drawPolyline(DeviceContext context, std::span<const Point> points)
{
    // A single point has nothing to be joined to, so it draws nothing.
    if (Device* device = deviceOf(context); device && device->pen && points.size() > 1)
        device->polyline(toSpots(device->mapping, points));
}

void drawRectangle(DeviceContext context, Point corner, Point opposite)
{
    if (Device* device = deviceOf(context))
        device->rectangle(toBox(device->mapping, corner, opposite));
}

void drawEllipse(DeviceContext context, Point corner, Point opposite)
{
    if (Device* device = deviceOf(context))
        device->ellipse(toBox(device->mapping, corner, opposite));
}

void drawArc(DeviceContext context, Point corner, Point opposite, Point from, Point to)
{
    if (Device* device = deviceOf(context); device && device->pen)
        device->arc(toBox(device->mapping, corner, opposite), toSweep(device->mapping, corner, opposite, from, to));
}

void drawPolygon(DeviceContext context, std::span<const Point> points)
{
    drawPolygons(context, points, std::array{static_cast<int>(points.size())});
}

void drawPolygons(DeviceContext context, std::span<const Point> points, std::span<const int> ringSizes)
{
    // The device cuts the points up by these sizes unchecked, so a negative size or a sum beyond
    // the points would read outside them. Such a call draws nothing, while points left over are
    // ignored. Summing as `std::size_t` avoids overflow in int.
    const bool sound = std::ranges::all_of(ringSizes, [](int size) { return size >= 0; }) &&
                       std::accumulate(ringSizes.begin(), ringSizes.end(), std::size_t{}) <= points.size();
    if (Device* device = deviceOf(context); device && sound)
        device->polygons(toSpots(device->mapping, points), ringSizes);
}

// The rectangle is in device pixels, and neither mapping, pen nor brush matters. Cutting it to the
// bounds meets what `fill` requires.
void fillPixels(DeviceContext context, const Rect& pixels, Rgb colour)
{
    if (Device* device = deviceOf(context))
        device->fill(partWithin(pixels, device->bounds()), colour);
}

} // namespace torvane::inline gui

// What stands behind a device context: its settings, and a device that draws shapes already mapped to its pixels.
#pragma once

#include "platform/gui/drawing.hpp"
#include "platform/gui/loop/loop.hpp"

#include <QRegion>

namespace torvane::inline gui::qt {

/// A position in a device's pixels, before rounding.
struct Spot {
    double x = 0;
    double y = 0;
};

/// Two opposite corners, the first at the top left.
struct Box {
    Spot low;
    Spot high;
};

/// The directions, from an ellipse's centre, between which an arc runs anticlockwise as seen.
struct Sweep {
    Spot from;
    Spot to;
};

/// The angle, anticlockwise as seen, whose cosine and sine times the ellipse's radii point in a direction.
double parameterOf(const Box& ellipse, Spot direction);
Spot pointOn(const Box& ellipse, double parameter);

class Device : Pinned {
public:
    virtual ~Device() = default;

    virtual QRect bounds() const = 0;
    virtual void polyline(std::span<const Spot> points) = 0;
    virtual void polygons(std::span<const Spot> points, std::span<const int> ringSizes) = 0;
    virtual void rectangle(const Box& box) = 0;
    virtual void ellipse(const Box& box) = 0;
    /// Without a sweep, the whole way round.
    virtual void arc(const Box& box, const std::optional<Sweep>& sweep) = 0;
    virtual void dot(Spot at, Rgb colour) = 0;
    /// The rectangle lies within the bounds.
    virtual void fill(const QRect& pixels, Rgb colour) = 0;

    /// The pen's width in pixels.
    double penWidth() const
    {
        const int logical = mapping.windowExtent.width;
        return logical ? std::abs(static_cast<double>(pen->width) * mapping.viewportExtent.width / logical) : 0;
    }

    Mapping mapping;
    Mix mix = Mix::copy;
    std::optional<Pen> pen = Pen{};
    std::optional<Rgb> brush = rgbWhite;
    std::optional<QRegion> clip;
};

DeviceContext openContext(std::unique_ptr<Device> device);
/// Null for a context that is not open.
Device* deviceOf(DeviceContext context);
void closeContext(DeviceContext context);

/// A device that draws straight into a canvas's picture.
std::unique_ptr<Device> makeCanvasDevice(Canvas& canvas);

/// What lies within the bounds, of a rectangle whose edges may be in any order and far away.
QRect partWithin(const Rect& pixels, const QRect& bounds);
Rect toRect(const QRect& rect);

} // namespace torvane::inline gui::qt

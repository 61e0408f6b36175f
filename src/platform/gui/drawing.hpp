// Drawing on graphics windows, painted areas and pages. There is no antialiasing, and what is drawn twice in XOR is
// gone.
#pragma once

#include "platform/base/base.hpp"
#include "platform/gui/pixels.hpp"

#include <optional>
#include <span>

namespace torvane::inline gui {

/// Owns a device context. A new one copies, with a thin black pen and a white brush, in pixels and unclipped.
class [[nodiscard]] Drawing : Pinned {
public:
    /// On a graphics window, at any time; what is drawn shows by itself.
    explicit Drawing(Window window);
    /// On a painted area of a dialog, which keeps its picture.
    Drawing(Window dialog, int control);
    struct InvalidRegion {};
    /// Begins a paint: erases the window's invalid region, clips to it and empties it.
    Drawing(Window window, InvalidRegion);
    ~Drawing();

    operator DeviceContext() const { return context; }

private:
    DeviceContext context;
};

// The invalid region. Only invalidating and resizing raise EV_WINDOW_PAINT.

/// Without a rectangle, the whole window.
void invalidate(Window window, std::optional<Rect> pixels = {});
void validate(Window window, std::optional<Rect> pixels = {});
/// The bounds of the invalid region, if there is one.
std::optional<Rect> getInvalidRect(Window window);
/// Delivers the window's paint at once, if one is due.
void updateWindow(Window window);
void setWindowBackground(Window window, Rgb colour);
/// Moves the picture, and its invalid region, by so many pixels. The uncovered strips are the caller's to invalidate.
void scrollPicture(Window window, Point by);

/// device = (logical - windowOrigin) * viewportExtent / windowExtent + viewportOrigin. Extents may be negative.
struct Mapping {
    Point windowOrigin;
    Size windowExtent{1, 1};
    Point viewportOrigin;
    Size viewportExtent{1, 1};
};

Point logicalToDevice(const Mapping& mapping, Point logical);
Point deviceToLogical(const Mapping& mapping, Point device);
void setMapping(DeviceContext context, const Mapping& mapping);

/// In pixels.
Size getDeviceSize(DeviceContext context);
Rect getClipBox(DeviceContext context);
/// Narrows the clip to a rectangle of pixels.
void clipTo(DeviceContext context, const Rect& pixels);

enum class Mix { copy, exclusiveOr };

/// The width is logical; 0 is one pixel. Wide pens have round ends and joins.
struct Pen {
    Rgb colour = rgbBlack;
    int width = 0;

    bool operator==(const Pen&) const = default;
};

void setMix(DeviceContext context, Mix mix);
/// Without a pen shapes have no outline, and without a brush they are hollow.
void setPen(DeviceContext context, std::optional<Pen> pen);
void setBrush(DeviceContext context, std::optional<Rgb> colour);

// Coordinates are logical, and may lie far outside the device.

void drawPixel(DeviceContext context, Point at, Rgb colour);
void drawLine(DeviceContext context, Point from, Point to);
void drawPolyline(DeviceContext context, std::span<const Point> points);
void drawRectangle(DeviceContext context, Point corner, Point opposite);
void drawEllipse(DeviceContext context, Point corner, Point opposite);
/// The part of that ellipse between two rays from its centre, anticlockwise as seen; all of it when they coincide.
void drawArc(DeviceContext context, Point corner, Point opposite, Point from, Point to);
void drawPolygon(DeviceContext context, std::span<const Point> points);
/// Several rings, filled by the even-odd rule.
void drawPolygons(DeviceContext context, std::span<const Point> points, std::span<const int> ringSizes);
/// Fills a rectangle of pixels, whatever the pen, brush and mapping.
void fillPixels(DeviceContext context, const Rect& pixels, Rgb colour);

} // namespace torvane::inline gui

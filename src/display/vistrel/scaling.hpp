// How a design lies in a window: the view gives a world rectangle, and that maps logical coordinates to pixels.
#pragma once

#include "vistrel.hpp"

#include "database/stromel/stromel.hpp"
#include "geometry/geometry/geometry.hpp"
#include "platform/gui/gui.hpp"

namespace torvane::vistrel {

/// All drawing is done in logical units of this many design units.
inline constexpr Length logicalUnit = 3064;
inline constexpr int logicalOffset = 16384;
/// The digits of a scale that a view keeps.
inline constexpr int scaleDigits = 4;

constexpr Point toLogical(DsPoint point)
{
    return {point.x / logicalUnit - logicalOffset, point.y / logicalUnit - logicalOffset};
}

constexpr DsPoint fromLogical(Point point)
{
    return {clampedLength((std::int64_t{point.x} + logicalOffset) * logicalUnit),
            clampedLength((std::int64_t{point.y} + logicalOffset) * logicalUnit)};
}

inline double scaleOf(const ViewRecord& view)
{
    return static_cast<double>(view.scaleMul) / view.scaleDiv;
}

void setScale(ViewRecord& view, double scale);

/// The length that so many pixels show at a scale.
double lengthOfPixels(int pixels, double scale);

/// What a window shows of a view, kept inside the design area.
struct Framing {
    DsRect world;
    bool corrected = false;
    bool scaleRaised = false;
};
/// Raises the view's scale when the window would show more than the design area.
Framing frameView(Window window, ViewRecord& view);

/// Brings the window's world rectangle and scroll bars into line with the current view, correcting that if need be.
void applyView(Window window);
/// For the window's world rectangle.
Mapping mappingOf(Window window);
/// The pixels in which anything within a rectangle can be drawn.
Rect pixelsOf(const Mapping& mapping, const DsRect& rect);
/// All that can be drawn into a rectangle of pixels.
DsRect worldOf(const Mapping& mapping, const Rect& pixels);

/// Applies the view and has the whole window painted.
void invalidateView(Window window);

} // namespace torvane::vistrel

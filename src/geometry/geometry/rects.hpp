// Rectangles, and the rounding that all geometry shares. Part of geometry.hpp.
#pragma once

#include "platform/base/types.hpp"

#include <algorithm>

namespace torvane::inline geometry {

/// The direction of a mirror, a scan line or a coordinate axis.
enum class LineAxis { Horizontal = 0, Vertical = 1 };

/// Drops the fraction, towards zero.
constexpr Length truncated(double value)
{
    return static_cast<Length>(std::clamp<double>(value, -largestLength, largestLength));
}

/// Adds a half and drops the fraction; so a negative value is not brought to the nearest unit.
constexpr Length rounded(double value)
{
    return truncated(value + 0.5);
}

/// The nearest unit, halves away from zero.
constexpr Length roundedAway(double value)
{
    return truncated(value > 0 ? value + 0.5 : value - 0.5);
}

// These take normalised rectangles, or `emptyRect`.

/// Holds nothing and overlaps nothing; adding a point or a rectangle to it gives just that.
inline constexpr DsRect emptyRect{largestLength, largestLength, -largestLength, -largestLength};
/// Where coordinates are valid.
inline constexpr DsRect designRange{0, 0, maxCoordinate, maxCoordinate};

constexpr bool isEmptyRect(const DsRect& rect)
{
    return rect.xmax < rect.xmin || rect.ymax < rect.ymin;
}

/// The rectangle with these opposite corners, in any order.
constexpr DsRect rectBetween(DsPoint a, DsPoint b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

constexpr DsPoint lowCorner(const DsRect& rect)
{
    return {rect.xmin, rect.ymin};
}

constexpr DsPoint highCorner(const DsRect& rect)
{
    return {rect.xmax, rect.ymax};
}

/// An upright rectangle whose corners may lie farther out than any position, as those of a long row of pins.
struct WideRect {
    Offset low;
    Offset high;

    /// The rectangle with these opposite corners, in any order.
    constexpr WideRect(Offset a, Offset b)
        : low{std::min(a.x, b.x), std::min(a.y, b.y)}, high{std::max(a.x, b.x), std::max(a.y, b.y)}
    {
    }
    constexpr WideRect(const DsRect& rect) : low(lowCorner(rect)), high(highCorner(rect)) {}
};

constexpr Length widthOf(const DsRect& rect)
{
    return clampedLength(std::int64_t{rect.xmax} - rect.xmin);
}

constexpr Length heightOf(const DsRect& rect)
{
    return clampedLength(std::int64_t{rect.ymax} - rect.ymin);
}

constexpr bool contains(const DsRect& rect, DsPoint point)
{
    return rect.xmin <= point.x && point.x <= rect.xmax && rect.ymin <= point.y && point.y <= rect.ymax;
}

constexpr bool contains(const DsRect& outer, const DsRect& inner)
{
    return contains(outer, lowCorner(inner)) && contains(outer, highCorner(inner));
}

/// Whether they share a point, be it only a corner.
constexpr bool overlaps(const DsRect& a, const DsRect& b)
{
    return a.xmin <= b.xmax && b.xmin <= a.xmax && a.ymin <= b.ymax && b.ymin <= a.ymax;
}

/// With a margin on every side. A negative margin can leave it empty.
constexpr DsRect widened(const DsRect& rect, Length margin)
{
    const std::int64_t by = margin;
    return {clampedLength(rect.xmin - by), clampedLength(rect.ymin - by), clampedLength(rect.xmax + by),
            clampedLength(rect.ymax + by)};
}

/// The square that reaches this far from a point.
constexpr DsRect rectAround(DsPoint centre, Length reach = 0)
{
    return widened(rectBetween(centre, centre), reach);
}

constexpr DsRect united(const DsRect& a, const DsRect& b)
{
    return {std::min(a.xmin, b.xmin), std::min(a.ymin, b.ymin), std::max(a.xmax, b.xmax), std::max(a.ymax, b.ymax)};
}

/// What both cover; `isEmptyRect` when they do not overlap.
constexpr DsRect intersected(const DsRect& a, const DsRect& b)
{
    return {std::max(a.xmin, b.xmin), std::max(a.ymin, b.ymin), std::min(a.xmax, b.xmax), std::min(a.ymax, b.ymax)};
}

/// Widens the target to hold the source.
constexpr void addRectToRect(const DsRect& source, DsRect& target)
{
    target = united(source, target);
}

constexpr void addCoordToRect(LineAxis axis, Length value, DsRect& rect)
{
    Length& low = axis == LineAxis::Horizontal ? rect.xmin : rect.ymin;
    Length& high = axis == LineAxis::Horizontal ? rect.xmax : rect.ymax;
    low = std::min(low, value);
    high = std::max(high, value);
}

constexpr void addPointToRect(DsPoint point, DsRect& rect)
{
    addCoordToRect(LineAxis::Horizontal, point.x, rect);
    addCoordToRect(LineAxis::Vertical, point.y, rect);
}

// These take rectangles with their corners in any order.

constexpr DsRect normalised(const DsRect& rect)
{
    return rectBetween(lowCorner(rect), highCorner(rect));
}

constexpr void normaliseRect(DsRect& rect)
{
    rect = normalised(rect);
}

/// Halves are rounded down.
constexpr DsPoint centreOfRect(const DsRect& rect)
{
    return {static_cast<Length>((std::int64_t{rect.xmin} + rect.xmax) >> 1),
            static_cast<Length>((std::int64_t{rect.ymin} + rect.ymax) >> 1)};
}

constexpr bool isPointInRect(DsPoint point, const DsRect& rect)
{
    return contains(normalised(rect), point);
}

constexpr bool isRectInRect(const DsRect& inner, const DsRect& outer)
{
    return contains(normalised(outer), inner);
}

constexpr bool isRectTouchingRect(const DsRect& a, const DsRect& b)
{
    return overlaps(normalised(a), normalised(b));
}

} // namespace torvane::inline geometry

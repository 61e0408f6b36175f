// Differences of points, wide enough that neither they nor their products overflow. Private to the library.
#pragma once

#include "geometry/geometry/rects.hpp"

#include <cmath>

namespace torvane::inline geometry::exact {

using Product = __int128;

struct Offset {
    std::int64_t x = 0;
    std::int64_t y = 0;

    bool operator==(const Offset&) const = default;
    friend constexpr Offset operator+(Offset a, Offset b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Offset operator-(Offset a, Offset b) { return {a.x - b.x, a.y - b.y}; }
};

constexpr Offset offset(DsPoint from, DsPoint to)
{
    return {std::int64_t{to.x} - from.x, std::int64_t{to.y} - from.y};
}

constexpr DsPoint moved(DsPoint point, Offset by)
{
    return {clampedLength(point.x + by.x), clampedLength(point.y + by.y)};
}

constexpr Product dot(Offset a, Offset b)
{
    return Product{a.x} * b.x + Product{a.y} * b.y;
}

/// Positive when b turns anticlockwise from a.
constexpr Product cross(Offset a, Offset b)
{
    return Product{a.x} * b.y - Product{a.y} * b.x;
}

inline double lengthOf(Offset of)
{
    const auto x = static_cast<double>(of.x);
    const auto y = static_cast<double>(of.y);
    return std::sqrt(x * x + y * y);
}

} // namespace torvane::inline geometry::exact

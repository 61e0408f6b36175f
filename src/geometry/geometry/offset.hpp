// Products of differences of points, wide enough that they do not overflow. Private to the library.
#pragma once

#include "geometry/geometry/rects.hpp"

#include <cmath>

namespace torvane::inline geometry::exact {

using Product = __int128;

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

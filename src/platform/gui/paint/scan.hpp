// Scan conversion: which pixels a shape covers, as runs along rows.
//
// A shape's corners are whole pixels and everything is worked out relative to them, so its pixels depend neither on
// the clip nor on where it lies. Only the rows and columns inside the clip cost any time.
#pragma once

#include "device.hpp"

namespace torvane::inline gui::qt {

using Coordinate = std::int64_t;

inline Coordinate floorOf(double value)
{
    constexpr double farthest = 1e15;
    value = std::clamp(value, -farthest, farthest);
    const auto whole = static_cast<Coordinate>(value);
    return whole - (value < static_cast<double>(whole));
}

inline Coordinate ceilingOf(double value)
{
    return -floorOf(-value);
}

struct Pixel {
    explicit Pixel(Spot spot) : x(floorOf(spot.x + 0.5)), y(floorOf(spot.y + 0.5)) {}
    Pixel(Coordinate column, Coordinate row) : x(column), y(row) {}

    Coordinate x;
    Coordinate y;
};

/// The pixels of a row from `first` to `last`, both included.
struct Run {
    int y;
    int first;
    int last;
};

/// Gathers the runs of one shape that lie inside a rectangle. They may overlap until they are merged.
struct Coverage {
    Rect limit;
    std::vector<Run> runs;

    void add(Coordinate y, Coordinate first, Coordinate last)
    {
        first = std::max<Coordinate>(first, limit.left);
        last = std::min<Coordinate>(last, limit.right - 1);
        if (first <= last && y >= limit.top && y < limit.bottom)
            runs.push_back({static_cast<int>(y), static_cast<int>(first), static_cast<int>(last)});
    }
    /// Leaves each pixel in one run only.
    void merge();
};

// Lines include both ends, and boxes both corners. Widths are at least 1.

void scanLine(Coverage& coverage, Pixel from, Pixel to, Coordinate width);
void scanBox(Coverage& coverage, Pixel low, Pixel high);
/// The inside of the rings, by the even-odd rule.
void scanPolygons(Coverage& coverage, std::span<const Spot> points, std::span<const int> ringSizes);
void scanEllipse(Coverage& coverage, Pixel low, Pixel high);
void scanArc(Coverage& coverage, Pixel low, Pixel high, Coordinate width, const std::optional<Sweep>& sweep);

} // namespace torvane::inline gui::qt

// Positions and colours on a screen or page.
#pragma once

#include <cstdint>

namespace torvane::inline gui {

/// In device pixels, y downwards; or in the logical coordinates of a device context.
struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

/// The right and bottom edges lie outside.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const Rect&) const = default;
};

/// 0x00BBGGRR.
using Rgb = std::uint32_t;

constexpr Rgb rgb(int red, int green, int blue)
{
    return static_cast<Rgb>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}

inline constexpr Rgb rgbBlack = rgb(0, 0, 0);
inline constexpr Rgb rgbWhite = rgb(255, 255, 255);

/// value * multiplier / divisor, with halves rounded away from zero; -1 for a zero divisor or an overflow.
constexpr int MulDiv(int value, int multiplier, int divisor)
{
    if (divisor == 0)
        return -1;
    const std::int64_t product = std::int64_t{value} * multiplier * (divisor < 0 ? -1 : 1);
    const std::int64_t by = divisor < 0 ? -std::int64_t{divisor} : divisor;
    const std::int64_t result = (product < 0 ? product - by / 2 : product + by / 2) / by;
    return result < -INT32_MAX || result > INT32_MAX ? -1 : static_cast<int>(result);
}

} // namespace torvane::inline gui

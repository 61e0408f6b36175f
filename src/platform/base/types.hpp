// The plain values that every floor of the system exchanges.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace torvane::inline base {

/// A distance or coordinate in design units of 10 nm.
using Length = std::int32_t;
/// Tenths of a degree, anticlockwise.
using Angle = std::int32_t;
/// Names an item, net, definition, part or group of the current design.
using Handle = std::int32_t;
/// The number of a text in the resource library; a module's texts start at its number times 1000.
using StringId = int;
/// The number of a help page.
using HelpContext = int;

/// No handle, code or layer; also the start and the end of every walk.
inline constexpr Handle none = -1;
/// A length that is not set, such as that of an empty field.
inline constexpr Length noValue = static_cast<Length>(0x80000001);

inline constexpr Length maxCoordinate = 0x3FFFFFFF;
inline constexpr Length unitsPerThou = 2540;
inline constexpr Length unitsPerInch = 1000 * unitsPerThou;
inline constexpr Length unitsPerMm = 100000;

inline constexpr Angle quarterTurn = 900;
inline constexpr Angle halfTurn = 1800;
inline constexpr Angle fullTurn = 3600;

constexpr Length operator""_thou(unsigned long long thou)
{
    return static_cast<Length>(thou * unitsPerThou);
}

constexpr Length operator""_mm(unsigned long long mm)
{
    return static_cast<Length>(mm * unitsPerMm);
}

constexpr Length operator""_mm(long double mm)
{
    return static_cast<Length>(static_cast<long long>(mm * unitsPerMm * 2 + 1) / 2);
}

inline constexpr Length largestLength = std::numeric_limits<Length>::max();

/// A wide result as a length; one that does not fit stops at the largest.
constexpr Length clampedLength(std::int64_t value)
{
    return static_cast<Length>(std::clamp<std::int64_t>(value, -largestLength, largestLength));
}

struct DsPoint;

/// The way from one position to another. Positions reach the largest length on both sides of 0, so the way between
/// two of them may be longer than any length.
struct Offset {
    std::int64_t x = 0;
    std::int64_t y = 0;

    constexpr Offset() = default;
    constexpr Offset(std::int64_t x, std::int64_t y) : x(x), y(y) {}
    /// The way to a point from (0, 0).
    constexpr Offset(DsPoint to);

    bool operator==(const Offset&) const = default;
    friend constexpr Offset operator+(Offset a, Offset b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Offset operator-(Offset a, Offset b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Offset operator-(Offset a) { return {-a.x, -a.y}; }
};

/// A position in design units, y upwards. The way between two positions is an `Offset`, exact however far apart
/// they lie; a position moved along a way stops at the largest length, so no sum of coordinates can overflow. Two
/// positions are never added.
struct DsPoint {
    Length x = 0;
    Length y = 0;

    bool operator==(const DsPoint&) const = default;
    /// The way from `from` to `to`.
    friend constexpr Offset operator-(DsPoint to, DsPoint from)
    {
        return {std::int64_t{to.x} - from.x, std::int64_t{to.y} - from.y};
    }
    /// Where the way leads; a coordinate that would pass the largest length stops there.
    friend constexpr DsPoint operator+(DsPoint point, Offset by)
    {
        return {clampedLength(point.x + by.x), clampedLength(point.y + by.y)};
    }
    friend constexpr DsPoint operator-(DsPoint point, Offset by) { return point + -by; }
    friend DsPoint operator+(DsPoint, DsPoint) = delete;
};

constexpr Offset::Offset(DsPoint to) : x(to.x), y(to.y) {}

/// The way as lengths, each stopping at the largest.
constexpr DsPoint clampedOffset(Offset way)
{
    return DsPoint{} + way;
}

/// An upright rectangle that includes its edges.
struct DsRect {
    Length xmin = 0;
    Length ymin = 0;
    Length xmax = 0;
    Length ymax = 0;

    bool operator==(const DsRect&) const = default;
};

/// The database lists the classes; events only carry them.
enum class ItemClass : std::int32_t;

/// Names an item or a piece of one, for picking and selecting. The database's selection.hpp lists the pieces.
struct ItemRef {
    bool state = true; ///< True selects, false deselects.
    ItemClass itemClass{none};
    Handle handle = none;
    ItemClass sub1{none}; ///< The class of the sub-item; `ItemClass::None` for the whole item.
    int sub2 = none;      ///< Its index or handle.
    int sub3 = none;      ///< A segment's number (an arc counts once), or minus that for the segment's whole cut-out.

    bool operator==(const ItemRef&) const = default;
};

/// A frame, graphics window, bar or dialog of the window layer.
enum class Window : std::int32_t { any = -1, none = 0 };
/// Something to draw on: a graphics window, a painted area of a dialog or a printer's page.
enum class DeviceContext : std::int32_t { none = 0 };

} // namespace torvane::inline base

// The plain values that every floor of the system exchanges.
#pragma once

#include <cstdint>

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

/// A position in design units, y upwards. Its sum and difference hold for positions in the design range; a way to or
/// from one that may lie beyond it (a gentle arc's centre, an item stopped at the largest length) is an `Offset`.
struct DsPoint {
    Length x = 0;
    Length y = 0;

    bool operator==(const DsPoint&) const = default;
    friend constexpr DsPoint operator+(DsPoint a, DsPoint b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr DsPoint operator-(DsPoint a, DsPoint b) { return {a.x - b.x, a.y - b.y}; }
};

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

// The arcs, lines and points to which everything on a layer is reduced, and their exact outlines.
#pragma once

#include "database/stromel/numbers.hpp"
#include "geometry/vantrel/segments.hpp"

#include <array>

namespace torvane::ruvex {

/// In the order of the sweep's passes.
enum class Form : std::uint8_t { line, point, arc };

enum class CapKind : std::uint8_t { flat = 0, round = 1, triangle = 2, octagon = 3 };

struct Cap {
    CapKind kind = CapKind::round;
    Length extent = 0; ///< How far it reaches beyond the end.
};

constexpr Length halfWidth(Length width)
{
    return width - width / 2;
}

/// A band along a centre line, closed by two caps. A point's two ends are equal, and an arc runs anticlockwise.
struct CheckingItem {
    ItemClass type = ItemClass::None;
    Handle net = none; ///< Below `none` a pseudo net, which keeps the pieces of one netless thing together.
    DsRect bounds;
    DsPoint start;
    DsPoint end;
    DsPoint centre; ///< Of an arc.
    Length width = 0;
    Cap startCap;
    Cap endCap;
    Angle orientation = 0; ///< From the start cap to the end cap; it counts only for items with corners.
    Form form = Form::line;
};

/// An item with round caps that has no place yet.
constexpr CheckingItem roundItem(ItemClass type, Handle net, Length width)
{
    const Cap cap{CapKind::round, halfWidth(width)};
    return {.type = type, .net = net, .width = width, .startCap = cap, .endCap = cap};
}

constexpr bool isRound(const CheckingItem& item)
{
    return item.width == 0 || (item.startCap.kind == CapKind::round && item.endCap.kind == CapKind::round);
}

constexpr ShapeSegment centreLineOf(const CheckingItem& item)
{
    return {item.start, item.end, item.form == Form::arc ? std::optional{item.centre} : std::nullopt};
}

/// The convex polygon of an item that is not round, anticlockwise. A round cap adds its disc to that.
struct Corners {
    std::array<DsPoint, 8> points;
    std::size_t count = 0;

    ShapeSegment edge(std::size_t index) const { return {points[index], points[(index + 1) % count]}; }
};
Corners cornersOf(const CheckingItem& item);

/// Covers the whole outline.
DsRect boundsOf(const CheckingItem& item);

/// The items of one layer.
struct ItemTables {
    std::vector<CheckingItem> items;
    /// Once sorted, the indices of the lines, then the points, then the arcs; each by lowest y and then lowest x.
    std::vector<std::uint32_t> order;
};
void sortItemTables(ItemTables& tables);

} // namespace torvane::ruvex

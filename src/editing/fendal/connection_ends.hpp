// The ends of a new connection: how they are picked, where they lie, and what is made for them.
#pragma once

#include "tools.hpp"

#include <algorithm>

namespace torvane::fendal {

/// The point of a rectangle that is nearest to another.
constexpr DsPoint clampedTo(DsPoint point, const DsRect& rect)
{
    return {std::clamp(point.x, rect.xmin, rect.xmax), std::clamp(point.y, rect.ymin, rect.ymax)};
}

// connection_ends.cpp

/// A pin, via, junction, loose end or terminal at a point or, failing that, a route or copper.
std::optional<ItemRef> pickConnectionEnd(DsPoint point);
/// Refuses a point outside the picked copper, and an arc of a route.
bool canEndAt(const ItemRef& pick, DsPoint point);
/// A node without an item has yet to be made; one without a kind is no end at all.
NodeRef nodeFromPick(const ItemRef& pick);
Handle netOfPick(const ItemRef& pick);
bool isSameNode(const NodeRef& a, const NodeRef& b);
DsPoint nodePosition(const NodeRef& node, const ItemRef& pick, DsPoint pointer);

// connection_commit.cpp

/// The picks tell which segment a new junction splits.
struct EndPicks {
    ItemRef start;
    ItemRef finish;
};

/// Adds a connection with whatever its ends need, or nothing at all. The record becomes the connection as it is stored,
/// which at a loose end includes the one that it prolongs. A failure is reported, unless such ends never go together.
bool commitConnection(Connection& connection, const EndPicks& picks);

} // namespace torvane::fendal

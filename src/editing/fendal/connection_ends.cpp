// Turning a pick into an end of a connection.

#include "connection_ends.hpp"

#include "editing/tolvin/tolvin.hpp"
#include "geometry/mavrel/mavrel.hpp"
#include "geometry/vantrel/vantrel.hpp"

namespace torvane::fendal {
namespace {

bool isCopper(const ItemRef& pick)
{
    return pick.itemClass == ItemClass::Copper;
}

bool isTerminalPick(const ItemRef& pick, ItemClass terminal)
{
    return pick.sub1 == terminal || pick.sub1 == ItemClass::TerminalSignal;
}

/// Open copper has no inside, so being picked is enough.
bool pointInPickedShape(const ItemRef& pick, DsPoint point)
{
    Shape shape;
    return getCopperShape(pick.handle, shape) && (!shape.closed || pointInShape(point, shape));
}

bool isArcSegmentPicked(const ItemRef& pick)
{
    Connection route;
    getConItem(pick.handle, route);
    const std::size_t index = tolvin::findPickedRouteSegment(pick.sub3, route.points);
    return index < route.points.size() && isArcKind(kindOf(route.points[index]));
}

/// For a point inside the shape: the nearest grid point if that is inside too; from a grid column, the grid point one
/// column to the left if that is; otherwise the point itself.
DsPoint nudgeIntoShape(DsPoint point, const Shape& shape)
{
    const DsPoint snapped = snapPointToGrid(point);
    if (pointInShape(snapped, shape))
        return snapped;
    // The search looks right, down and up only from where the look before it stayed on the point's own line, and a look
    // that is not made tries the point itself, which lies inside. So after the left it always ends at the point.
    const DsPoint left = addGridStepToPoint(snapped, GridId::Working, GridDirection::Left);
    return snapped.x == point.x && pointInShape(left, shape) ? left : point;
}

DsPoint snapToShapeOutline(DsPoint point, const ItemRef& pick)
{
    Shape shape;
    if (!getItem(pick.itemClass, pick.handle, shape))
        return point;
    const std::size_t index =
        pick.sub3 < 0 ? shape.points.size() : tolvin::findPickedShapeSegment(pick.sub3, shape.points);
    if ((shape.closed && shape.fill == Fill::Solid) || index + 1 >= shape.points.size())
        return pointInShape(point, shape) ? nudgeIntoShape(point, shape) : point;

    const ShapeSegment segment = segmentAt(shape.points, index);
    point = snapPointToGrid(point);
    if (segment.centre)
        return nearestPointOnArc(point, arcOf(segment));
    if (kindOf(shape.points[index]) == PointKind::Slanted)
        point = perpBisect(point, segment.start, segment.end);
    return clampedTo(point, segmentBounds(segment));
}

} // namespace

std::optional<ItemRef> pickConnectionEnd(DsPoint point)
{
    resetPicking({PickGroup::SubItems});
    setPickEnabled(ItemClass::Pin, true, PickMode::InSymbols);
    for (const ItemClass node : {ItemClass::Via, ItemClass::Junction, ItemClass::Dangler, ItemClass::BlockTerminal})
        setPickEnabled(node, true);
    if (const auto pick = pickAtPoint(point); pick && (!isSymbolKind(pick->itemClass) || pick->sub1 == ItemClass::Pin))
        return pick;

    resetPicking({PickGroup::Segments, PickGroup::Interiors});
    setPickEnabled(ItemClass::Route, true);
    setPickEnabled(ItemClass::Copper, true, PickMode::Interior);
    return pickAtPoint(point);
}

bool canEndAt(const ItemRef& pick, DsPoint point)
{
    if (isCopper(pick))
        return pointInPickedShape(pick, point);
    return pick.itemClass != ItemClass::Route || (pick.sub3 >= 0 && !isArcSegmentPicked(pick));
}

NodeRef nodeFromPick(const ItemRef& pick)
{
    if (isSymbolKind(pick.itemClass))
        return {pick.handle, pick.sub2, pick.itemClass};
    switch (pick.itemClass) {
    case ItemClass::Dangler:
    case ItemClass::Junction:
    case ItemClass::Via: return {none, pick.handle, pick.itemClass};
    case ItemClass::Block:
        if (isTerminalPick(pick, ItemClass::BlockTerminal))
            return {pick.handle, pick.sub2, ItemClass::BlockTerminal};
        return pick.sub1 == ItemClass::BlockShape ? NodeRef{pick.handle, none, ItemClass::BlockTerminal} : NodeRef{};
    case ItemClass::Bus: return {pick.handle, none, ItemClass::BusTerminal};
    case ItemClass::Copper: return {pick.handle, none, ItemClass::CopperTerminal};
    case ItemClass::Route: return {none, none, ItemClass::Junction};
    case ItemClass::Connection: {
        NodeRef node = getConNodes(pick.handle).start;
        if (node.kind == ItemClass::BusTerminal || node.kind == ItemClass::CopperTerminal)
            node.item = none;
        return node;
    }
    default: return {};
    }
}

Handle netOfPick(const ItemRef& pick)
{
    if (isCopper(pick))
        return getCopperNet(pick.handle);
    if (isConnectionClass(pick.itemClass))
        return getConNet(pick.handle);
    NodeRef node = nodeFromPick(pick);
    if (pick.itemClass == ItemClass::Bus && isTerminalPick(pick, ItemClass::BusTerminal))
        node.item = pick.sub2;
    return node.item == none ? none : getNodeNet(node);
}

bool isSameNode(const NodeRef& a, const NodeRef& b)
{
    // An end that names no item has yet to be made, a node of its own; on copper it joins the copper's node.
    // A dangler that exists is the same node as itself, as a junction is: a connection to itself would join nothing.
    const bool exists = a.item != none || a.kind == ItemClass::CopperTerminal;
    return exists && nodeReached(a) == nodeReached(b);
}

DsPoint nodePosition(const NodeRef& node, const ItemRef& pick, DsPoint pointer)
{
    if (node.item != none)
        return getPositionOfNode(node);
    return classOfArray(node.kind) == ClassFamily::Terminal ? snapToShapeOutline(pointer, pick) : pointer;
}

} // namespace torvane::fendal

// Making a drawn connection part of the design, with the terminals, loose ends and junctions that it needs.

#include "connection_ends.hpp"

#include "editing/tolvin/tolvin.hpp"
#include "geometry/geometry/geometry.hpp"

#include <ranges>

namespace torvane::fendal {
namespace {

enum Verdict { add, refuse, drop };

// clang-format off
/// By the kind of the start, and then of the finish.
constexpr Verdict connectionCommitTable[7][7] = {
    // pin   via     block   bus     copper  dangler junction
    {add,    add,    add,    refuse, add,    add,    add},    // pin
    {add,    add,    add,    refuse, add,    drop,   add},    // via
    {add,    add,    add,    refuse, drop,   add,    add},    // block
    {refuse, refuse, refuse, refuse, drop,   refuse, refuse}, // bus
    {add,    add,    drop,   drop,   add,    drop,   add},    // copper
    {add,    drop,   refuse, refuse, drop,   add,    add},    // dangler
    {add,    add,    add,    refuse, add,    add,    add},    // junction
};
// clang-format on

std::optional<std::size_t> placeInTable(ItemClass kind)
{
    using enum ItemClass;
    constexpr ItemClass kinds[] = {Component, Via, BlockTerminal, BusTerminal, CopperTerminal, Dangler, Junction};
    const auto found = std::ranges::find(kinds, isSymbolKind(kind) && kind != DocSymbol ? Component : kind);
    return found == std::end(kinds) ? std::nullopt : std::optional<std::size_t>{found - kinds};
}

Verdict verdictOn(const Connection& connection)
{
    const auto start = placeInTable(connection.start.kind), finish = placeInTable(connection.end.kind);
    return start && finish ? connectionCommitTable[*start][*finish] : drop;
}

/// What a commit has done so far, and what it still has to take away when it succeeds.
struct Commit {
    std::vector<NodeRef> madeNodes;
    std::vector<Connection> halves; ///< Of the routes that were split, with their selection marks.
    std::vector<Handle> replaced;
    std::vector<NodeRef> passedDanglers;
};

/// The route up to a point on one of its segments, and the rest of it.
std::pair<Connection, Connection> splitAt(const Connection& route, std::size_t segment, DsPoint at)
{
    Connection first = route, second = route;
    first.points.resize(segment + 1);
    first.points.push_back(pointAt<RoutePoint>(at, PointKind::End));
    resetRouteAngle(first.points, segment);

    second.points.erase(second.points.begin(), second.points.begin() + static_cast<std::ptrdiff_t>(segment));
    second.points.front() = {at.x, at.y, route.points[segment].flags};
    resetRouteAngle(second.points, 0);
    return {std::move(first), std::move(second)};
}

bool addJunctionOnRoute(NodeRef& node, RoutePoint& end, const ItemRef& pick, Commit& commit)
{
    Connection route;
    if (!getConItem(pick.handle, route))
        return false;
    const std::size_t segment = tolvin::findPickedRouteSegment(pick.sub3, route.points);
    if (segment + 1 >= route.points.size() || !isStraightKind(kindOf(route.points[segment])))
        return fail(AddError::cannotAdd);

    DsPoint at = snapPointToGrid(positionOf(end));
    if (kindOf(route.points[segment]) != PointKind::Slanted)
        at = clampedTo(at, rectBetween(positionOf(route.points[segment]), positionOf(route.points[segment + 1])));
    setPosition(end, at);
    Junction junction = tolvin::setUpJunction(at, route.layer);
    if (!addJunctionItem(junction))
        return false;
    node.item = junction.handle;
    commit.madeNodes.push_back(node);

    auto [first, second] = splitAt(route, segment, at);
    first.end = second.start = node;
    for (Connection* half : {&first, &second}) {
        if (!addConItem(*half))
            return false;
        commit.halves.push_back(*half);
    }
    commit.replaced.push_back(route.handle);
    return true;
}

/// Makes the item for a node that has none.
bool makeEnd(NodeRef& node, RoutePoint& end, const ItemRef& pick, Layer layer, Commit& commit)
{
    if (node.item != none)
        return true;
    if (node.kind == ItemClass::Junction)
        return addJunctionOnRoute(node, end, pick, commit);

    auto record = newRecord<Junction>(node.kind);
    record.position = positionOf(end);
    if (node.kind == ItemClass::CopperTerminal) {
        record.layer = getCopperLayer(node.owner);
        if (!addCopperTerminal(node, record))
            return false;
    } else if (node.kind == ItemClass::Dangler) {
        record.layer = layer;
        record.padCode = getActualDefaultCode(ItemClass::Dangler);
        if (!addDanglerItem(record))
            return false;
        node.item = record.handle;
    } else {
        return fail(AddError::endsRefused);
    }
    commit.madeNodes.push_back(node);
    return true;
}

/// The way through two connections that meet at a node, with the first one's layer and code.
Connection joinConnections(Connection first, Connection second, const NodeRef& joint)
{
    if (first.end != joint)
        tolvin::reverseRoute(first);
    if (second.start != joint)
        tolvin::reverseRoute(second);
    first.end = second.end;
    first.points.pop_back();
    first.points.insert(first.points.end(), second.points.begin(), second.points.end());
    return first;
}

/// Prolongs the record by the connection that hangs at one of its ends.
bool joinAtDangler(Connection& connection, NodeRef dangler, Commit& commit)
{
    for (const Handle handle : each(nextItemConnection, dangler)) {
        Connection old;
        if (std::ranges::count(commit.replaced, handle) > 0 || !getConItem(handle, old))
            continue;
        connection = connection.start == dangler ? joinConnections(old, connection, dangler)
                                                 : joinConnections(connection, old, dangler);
        commit.replaced.push_back(handle);
        commit.passedDanglers.push_back(dangler);
        return true;
    }
    return fail(AddError::cannotAdd);
}

bool addWithEnds(Connection& connection, const EndPicks& picks, Commit& commit)
{
    const NodeRef start = connection.start, finish = connection.end;
    if (start == finish && start.kind == ItemClass::Junction && picks.start.handle == picks.finish.handle)
        return fail(AddError::endsRefused);
    if (!makeEnd(connection.start, connection.points.front(), picks.start, connection.layer, commit) ||
        !makeEnd(connection.end, connection.points.back(), picks.finish, connection.layer, commit))
        return false;
    for (const NodeRef& node : {finish, start})
        if (node.kind == ItemClass::Dangler && node.item != none && !joinAtDangler(connection, node, commit))
            return false;
    return connection.start == connection.end ? fail(AddError::endsRefused) : addConItem(connection);
}

void undo(const Commit& commit)
{
    for (const Connection& half : commit.halves)
        delRingConnection(half.handle);
    for (const NodeRef& node : commit.madeNodes | std::views::reverse)
        tolvin::deleteNode(node);
}

/// Keeps the selection of a split route on its half.
void reselect(const Connection& half)
{
    int segment = 0;
    for (const RoutePoint& point : half.points) {
        if (!isStraightKind(kindOf(point)) && !isArcKind(kindOf(point)))
            continue;
        if (hasFlag(point.flags, RoutePointFlag::Selected))
            setItemSelection({.itemClass = ItemClass::Route, .handle = half.handle, .sub3 = segment}, false);
        ++segment;
    }
}

void complete(const Commit& commit)
{
    for (const Connection& half : commit.halves) {
        reselect(half);
        vistrel::setupPaintRect(getConBounds(half.handle));
    }
    for (const Handle old : commit.replaced) {
        vistrel::setupPaintRect(getConBounds(old));
        delRingConnection(old);
    }
    for (const NodeRef& dangler : commit.passedDanglers)
        tolvin::deleteNode(dangler);
    for (const NodeRef& node : commit.madeNodes)
        if (node.kind == ItemClass::Dangler || (node.kind == ItemClass::Junction && !isDesignClassPcb()))
            drawStored(refTo(node.kind, node.item), DrawMode::DrawItem);
}

} // namespace

bool commitConnection(Connection& connection, const EndPicks& picks)
{
    const Verdict verdict = verdictOn(connection);
    if (verdict == drop)
        return false;
    Commit commit;
    if (verdict == refuse ? fail(AddError::endsRefused) : addWithEnds(connection, picks, commit)) {
        complete(commit);
        getConItem(connection.handle, connection);
        vistrel::sbDraw(connection, DrawMode::DrawItem);
        return true;
    }
    const ErrorCode reason = getLastError();
    undo(commit);
    reportError(reason);
    return false;
}

} // namespace torvane::fendal

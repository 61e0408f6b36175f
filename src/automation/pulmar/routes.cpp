// Walks two routes from a node along their common path, and leaves that path to one of them.

#include "merging.hpp"

#include "editing/tolvin/tolvin.hpp"
#include "geometry/geometry/geometry.hpp"

#include <algorithm>

namespace torvane::pulmar {
namespace {

/// A route as seen from the node being merged, which is its start.
struct Leg {
    Connection route;
    // write has to undo the reversal, and changeConNode needs the end as the design has it.
    bool reversed = false; ///< The design has it the other way round.

    DsPoint at(std::size_t index) const { return positionOf(route.points[index]); }
    bool endsAt(std::size_t index) const { return index + 1 == route.points.size(); }
};

struct Merge {
    Handle net;
    NodeRef node;
    std::vector<NodeRef> pending; ///< Nodes still to be merged at.
};

Leg legOf(Handle connection, const NodeRef& node)
{
    Leg leg;
    getConItem(connection, leg.route);
    leg.reversed = leg.route.start != node;
    if (leg.reversed)
        tolvin::reverseRoute(leg.route);
    return leg;
}

/// Whether the segment that starts at a point is straight, free and of some length.
bool canMerge(const Leg& leg, std::size_t index)
{
    const RoutePoint& point = leg.route.points[index];
    return !hasFlag(point.flags, RoutePointFlag::Fixed) && !isArcKind(kindOf(point)) &&
           leg.at(index) != leg.at(index + 1);
}

bool runTogether(const Leg& a, const Leg& b, std::size_t index)
{
    // Parallel steps can still point opposite ways, so the signs are compared too: (10, 0) and
    // (-4, 0) are parallel, but their x signs differ. Lengths may differ. Neither leg may end at
    // index, since the point after it is read before any test.
    const Offset u = a.at(index + 1) - a.at(index), v = b.at(index + 1) - b.at(index);
    return canMerge(a, index) && canMerge(b, index) &&
           !hasFlag(a.route.points[index].flags ^ b.route.points[index].flags, RoutePointFlag::Necked) &&
           areParallel(u, v) && (u.x > 0) == (v.x > 0) && (u.y > 0) == (v.y > 0);
}

bool hasSelectedSegment(const Leg& leg)
{
    return std::ranges::any_of(leg.route.points,
                               [](const RoutePoint& point) { return hasFlag(point.flags, RoutePointFlag::Selected); });
}

bool write(Leg leg)
{
    tidyRoute(leg.route);
    if (leg.reversed)
        tolvin::reverseRoute(leg.route);
    return putConItem(leg.route);
}

/// Makes a route start at another node, which lies on the segment that starts at `common`.
bool cutBack(const Merge& merge, Leg leg, std::size_t common, const NodeRef& start)
{
    const DsPoint position = getPositionOfNode(start);
    // A start on the corner drops the whole segment, while one inside it only shortens it. With
    // points P0 to P3 and common 1, a start between P1 and P2 gives start, P2, P3, and a start on
    // P2 gives P2, P3. If P2 is the last point, the point before it is kept and moved, so that two
    // remain.
    const bool isAtCorner = leg.at(common + 1) == position && !leg.endsAt(common + 1);
    std::vector<RoutePoint>& points = leg.route.points;
    points.erase(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(common + isAtCorner));
    points.front() = {position.x, position.y, points.front().flags};

    const ConEnd end = leg.reversed ? ConEnd::End : ConEnd::Start;
    if (changeConNode(leg.route.handle, end, start) && write(leg))
        return true;
    changeConNode(leg.route.handle, end, merge.node);
    return false;
}

void revisit(Merge& merge, const NodeRef& node)
{
    if (merge.pending.empty() || merge.pending.back() != node)
        merge.pending.push_back(node);
}

bool mergeEqualRoutes(Merge& merge, const Leg& main, const Leg& second, std::size_t common)
{
    if (main.route.end == second.route.end)
        return delRingConnection(second.route.handle);
    const auto joining = findJoining(main.route.end, second.route.end);
    // The two ends share a place but must stay apart, so the second route shrinks to a link from
    // the first one's end to its own.
    if (!joining)
        return cutBack(merge, second, common, main.route.end);
    // This has to precede the join: with both routes present, join would find two tracks between
    // the same nodes and could delete main, whose handle the caller goes on using.
    delRingConnection(second.route.handle);
    join(merge.net, *joining);
    revisit(merge, joining->survives);
    return true;
}

/// Puts a junction where two routes part, and gives the new connection that leads to it, or none.
Handle part(const Merge& merge, const Leg& nearer, const Leg& farther, std::size_t common)
{
    const DsPoint place = nearer.at(common + 1);
    Junction record = tolvin::setUpJunction(place, nearer.route.layer);
    if (!addJunctionItem(record))
        return none;
    const NodeRef junction{none, record.handle, ItemClass::Junction};

    Leg trunk = farther;
    // The trunk keeps points 0 to common and gains the parting place as its end. With common 0, a
    // nearer corner at 30 and a farther one at 50, the trunk runs from 0 to 30 and the farther
    // route is later cut to start at 30.
    trunk.route.points.resize(common + 1);
    trunk.route.points.push_back(pointAt<RoutePoint>(place, PointKind::End));
    trunk.route.handle = addConToNet(merge.net, trunk.reversed ? junction : merge.node,
                                     trunk.reversed ? merge.node : junction, trunk.route.code);
    if (!write(trunk) || !cutBack(merge, nearer, common, junction)) {
        // The farther route has not been moved yet, and cutBack attaches the nearer one to its old
        // node again when it fails, so the trunk and the junction can both be taken out.
        delRingConnection(trunk.route.handle);
        delJunctionItem(junction.item);
        return none;
    }
    if (hasSelectedSegment(trunk))
        setItemSelection(refTo(ItemClass::Route, trunk.route.handle), false);
    return cutBack(merge, farther, common, junction) ? trunk.route.handle : none;
}

/// Gives the route that holds the common path afterwards, or none after a failure.
Handle mergeRoutes(Merge& merge, const Leg& main, const Leg& second)
{
    const Leg* nearer = &main;
    const Leg* farther = &second;
    // On each turn the legs agree up to point common and leave it in the same direction. The
    // caller has checked this for 0, and the last test in the loop checks it for the next turn.
    for (std::size_t common = 0;; ++common) {
        const std::size_t next = common + 1;
        const auto reach = [&](const Leg* leg) {
            const Offset step = leg->at(next) - leg->at(common);
            return std::abs(step.x) + std::abs(step.y);
        };
        // Both steps have one direction, so the sum of their x and y lengths orders them by
        // length: 30 against 50 makes the first the nearer.
        if (reach(farther) < reach(nearer))
            std::swap(nearer, farther);
        const bool meet = nearer->at(next) == farther->at(next);

        if (meet && nearer->endsAt(next) && farther->endsAt(next))
            return mergeEqualRoutes(merge, main, second, common) ? main.route.handle : none;
        // When the corners coincide but only one route ends there, that one has to be nearer,
        // because the next test looks at nearer alone.
        if (meet && farther->endsAt(next))
            std::swap(nearer, farther);
        // The other route passes over the end node of nearer, so it is cut to start there, and the
        // node is queued because it has gained a route.
        if (nearer->endsAt(next)) {
            revisit(merge, nearer->route.end);
            return cutBack(merge, *farther, common, nearer->route.end) ? nearer->route.handle : none;
        }
        if (!meet || !runTogether(main, second, next))
            return part(merge, *nearer, *farther, common);
    }
}

/// The routes that can be merged at the node, those with the most points first, and of those the newest.
std::vector<Handle> routesAt(const Merge& merge)
{
    std::vector<std::pair<std::size_t, Handle>> found;
    for (const Handle connection : each(nextNodeConnection, merge.node, merge.net))
        if (const Leg leg = legOf(connection, merge.node);
            leg.route.routed && leg.route.start != leg.route.end && canMerge(leg, 0))
            found.emplace_back(leg.route.points.size(), connection);
    std::ranges::sort(found, std::greater{});
    std::vector<Handle> routes;
    for (const auto& [points, connection] : found)
        routes.push_back(connection);
    return routes;
}

bool mergeAtNode(Merge& merge)
{
    const auto isStillHere = [&](Handle connection) {
        return isItemDefined(ItemClass::Connection, connection) &&
               (getConNodes(connection).start == merge.node || getConNodes(connection).end == merge.node);
    };
    // A snapshot is needed, as merging adds, moves and deletes connections at this node. Its
    // handles can go stale, so isStillHere is asked before a route is read.
    const std::vector<Handle> routes = routesAt(merge);
    for (auto first = routes.begin(); first != routes.end(); ++first) {
        // mergeRoutes may hand back another route, even one that part created and the list lacks;
        // the remaining routes are then compared with that one.
        Handle trunk = *first;
        for (auto other = first + 1; other != routes.end() && isStillHere(trunk); ++other) {
            if (*other == trunk || !isStillHere(*other))
                continue;
            const Leg main = legOf(trunk, merge.node), second = legOf(*other, merge.node);
            if (main.route.code == second.route.code && main.route.layer == second.route.layer &&
                runTogether(main, second, 0))
                trunk = mergeRoutes(merge, main, second);
            if (trunk == none)
                return false;
        }
    }
    return true;
}

} // namespace

bool mergeFromNode(Handle net, const NodeRef& node)
{
    Merge merge{.net = net, .pending = {node}};
    while (!merge.pending.empty()) {
        merge.node = merge.pending.back();
        merge.pending.pop_back();
        if (!mergeAtNode(merge))
            return false;
    }
    return true;
}

} // namespace torvane::pulmar

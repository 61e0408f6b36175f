// Making a drawn connection part of the design, with the terminals, loose ends and junctions that it needs.

#include "connection_ends.hpp"

#include "editing/tolvin/tolvin.hpp"
#include "geometry/geometry/geometry.hpp"

#include <ranges>

namespace torvane::fendal {
namespace {

/// What a commit has done so far, and what it still has to take away when it succeeds.
struct Commit {
    // The caller's own record. New ends, moved points and joined routes are written straight into
    // it, and `undo` takes back only what was added to the design.
    Connection& connection;
    const EndPicks& picks;
    // In the order of their making, which `undo` follows backwards. `commitPlain` also looks here
    // to tell a new dangler from one that was there before.
    std::vector<NodeRef> madeNodes;
    std::vector<Connection> halves; ///< Of the routes that were split, with their selection marks.
    // Connections that the new ones stand in for. They stay in the design until `complete`, so a
    // failed commit has nothing to restore.
    std::vector<Handle> replaced;
    // Danglers that a joined route now runs through. They are deleted only on success, after the
    // connections that hung on them.
    std::vector<NodeRef> passedDanglers;
    bool showJunctions = !isDesignClassPcb(); ///< A board draws its junctions only where a route starts at one.
};

enum class End { start, finish };

NodeRef& endNode(Commit& commit, End end)
{
    return end == End::start ? commit.connection.start : commit.connection.end;
}

// The route needs at least one point. The reference is into the record's own list, so it must not
// be kept while points are added or removed.
RoutePoint& endPoint(Commit& commit, End end)
{
    return end == End::start ? commit.connection.points.front() : commit.connection.points.back();
}

const ItemRef& endPick(const Commit& commit, End end)
{
    return end == End::start ? commit.picks.start : commit.picks.finish;
}

/// The route up to a point on one of its segments, and the rest of it.
std::pair<Connection, Connection> splitAt(const Connection& route, std::size_t segment, DsPoint at)
{
    Connection first = route, second = route;
    // With points A, B, C, D and segment 1, the first half becomes A, B, cut and the second
    // becomes cut, C, D.
    first.points.resize(segment + 1);
    first.points.push_back(pointAt<RoutePoint>(at, PointKind::End));
    resetRouteAngle(first.points, segment);

    second.points.erase(second.points.begin(), second.points.begin() + static_cast<std::ptrdiff_t>(segment));
    // The cut takes over the flags of the point that began the segment, so the second half keeps
    // its selection mark, which `reselect` reads later.
    second.points.front() = {at.x, at.y, route.points[segment].flags};
    resetRouteAngle(second.points, 0);
    return {std::move(first), std::move(second)};
}

/// Splits the picked route where the end lies, and puts the end on the junction between the halves.
bool addJunctionOnRoute(Commit& commit, End end)
{
    NodeRef& node = endNode(commit, end);
    RoutePoint& point = endPoint(commit, end);
    const ItemRef& pick = endPick(commit, end);
    Connection route;
    if (!getConItem(pick.handle, route))
        return false;
    const std::size_t segment = tolvin::findPickedRouteSegment(pick.sub3, route.points);
    // The segment needs a point after it to end at, and only straight segments are cut; an arc is
    // refused before anything has been added.
    if (segment + 1 >= route.points.size() || !isStraightKind(kindOf(route.points[segment])))
        return fail(AddError::cannotAdd);

    // Snapping can carry the point off the route. Between ends at (0, 5) and (10, 5), a snapped
    // (12, 6) is clamped to (10, 5). The box of a slanted segment is not a line, so there the grid
    // point stays and both halves run to it.
    DsPoint at = snapPointToGrid(positionOf(point));
    if (kindOf(route.points[segment]) != PointKind::Slanted)
        at = clampedTo(at, rectBetween(positionOf(route.points[segment]), positionOf(route.points[segment + 1])));
    // The drawn connection has to end where the junction lies, not where the pointer was.
    setPosition(point, at);
    Junction junction = tolvin::setUpJunction(at, route.layer);
    if (!addJunctionItem(junction))
        return false;
    node.item = junction.handle;
    // Noted before the halves are added, so that `undo` removes the junction if one of them fails.
    commit.madeNodes.push_back(node);

    auto [first, second] = splitAt(route, segment, at);
    // Only the inner ends change; the outer ones stay on the nodes of the old route.
    first.end = second.start = node;
    for (Connection* half : {&first, &second}) {
        if (!addConItem(*half))
            return false;
        // Copied after the adding, because `undo` and `complete` need the handle, and one at a
        // time, so that a failure of the second still leaves the first to be undone.
        commit.halves.push_back(*half);
    }
    commit.replaced.push_back(route.handle);
    return true;
}

// The ends. An end that exists already is taken as it is; a loose one is joined when the connection is added.

bool junctionEnd(Commit& commit, End end)
{
    return endNode(commit, end).item != none || addJunctionOnRoute(commit, end);
}

bool danglerEnd(Commit& commit, End end)
{
    NodeRef& node = endNode(commit, end);
    // An existing dangler is left for `commitPlain`, which joins the connection hanging on it.
    if (node.item != none)
        return true;
    auto dangler = newRecord<Junction>(ItemClass::Dangler);
    dangler.position = positionOf(endPoint(commit, end));
    dangler.layer = commit.connection.layer;
    dangler.padCode = getActualDefaultCode(ItemClass::Dangler);
    if (!addDanglerItem(dangler))
        return false;
    node.item = dangler.handle;
    commit.madeNodes.push_back(node);
    return true;
}

bool copperEnd(Commit& commit, End end)
{
    NodeRef& node = endNode(commit, end);
    if (node.item != none)
        return true;
    auto terminal = newRecord<Junction>(ItemClass::CopperTerminal);
    terminal.position = positionOf(endPoint(commit, end));
    // The layer is that of the copper that owns the node, while a dangler takes the layer of the
    // connection.
    terminal.layer = getCopperLayer(node.owner);
    if (!addCopperTerminal(node, terminal))
        return false;
    commit.madeNodes.push_back(node);
    return true;
}

/// Blocks have their terminals drawn on them; a connection cannot make one.
bool blockEnd(Commit& commit, End end)
{
    // A pick on a block's outline names no item, so it ends here with an error.
    return endNode(commit, end).item != none || fail(AddError::endsRefused);
}

/// A bus is entered only through its own editor.
bool busEnd(Commit&, End)
{
    // Refuses even an end whose item exists, unlike `blockEnd`.
    return fail(AddError::endsRefused);
}

/// The way through two connections that meet at a node, with the first one's layer and code.
Connection joinConnections(Connection first, Connection second, const NodeRef& joint)
{
    // Turns both so that the first ends at the joint and the second starts there.
    if (first.end != joint)
        tolvin::reverseRoute(first);
    if (second.start != joint)
        tolvin::reverseRoute(second);
    first.end = second.end;
    // The joint is in both lists, and the second one's copy is kept because its flags belong to
    // the segment that follows. A, B, J and J, C give A, B, J, C.
    first.points.pop_back();
    first.points.insert(first.points.end(), second.points.begin(), second.points.end());
    return first;
}

/// Prolongs the record by the connection that hangs at one of its ends.
bool joinAtDangler(Commit& commit, NodeRef dangler)
{
    Connection& connection = commit.connection;
    for (const Handle handle : each(nextItemConnection, dangler)) {
        Connection old;
        // Connections already replaced are still in the design and must not be joined again. For a
        // split route, its half is found instead. If a connection is drawn between both loose ends
        // of one route, the second search finds nothing and the commit fails.
        if (std::ranges::count(commit.replaced, handle) > 0 || !getConItem(handle, old))
            continue;
        // The direction of the drawn connection is kept. When it starts at the dangler, the old
        // one goes in front and gives the result its layer and code.
        connection = connection.start == dangler ? joinConnections(old, connection, dangler)
                                                 : joinConnections(connection, old, dangler);
        commit.replaced.push_back(handle);
        commit.passedDanglers.push_back(dangler);
        return true;
    }
    return fail(AddError::cannotAdd);
}

/// Adds the connection, through the loose ends that it was drawn from or to.
bool commitPlain(Commit& commit)
{
    Connection& connection = commit.connection;
    // Copies, because joining at one end rewrites the ends of the record.
    const NodeRef start = connection.start, finish = connection.end;
    for (const NodeRef& node : {finish, start})
        if (node.kind == ItemClass::Dangler && std::ranges::count(commit.madeNodes, node) == 0 &&
            !joinAtDangler(commit, node))
            return false;
    // Compared after the joins, which can close a loop: drawn from a via to the loose end of a
    // route from that same via, the result would start and end at the via. Adding is the last
    // step, so a handler that fails has never added the connection itself.
    return connection.start == connection.end ? fail(AddError::endsRefused) : addConItem(connection);
}

// The handlers, by the kinds of the two ends.

bool commitToBlockTerminal(Commit& commit)
{
    // The start is a pin or a via, which exists already, so only the finish needs preparing. As in
    // the other handlers, the first step that fails stops the rest, and `commitConnection` cleans
    // up.
    return blockEnd(commit, End::finish) && commitPlain(commit);
}

bool commitToBusTerminal(Commit& commit)
{
    return busEnd(commit, End::finish) && commitPlain(commit);
}

bool commitToCopper(Commit& commit)
{
    return copperEnd(commit, End::finish) && commitPlain(commit);
}

bool commitToDangler(Commit& commit)
{
    return danglerEnd(commit, End::finish) && commitPlain(commit);
}

bool commitToJunction(Commit& commit)
{
    return junctionEnd(commit, End::finish) && commitPlain(commit);
}

bool commitBlockToBlock(Commit& commit)
{
    return blockEnd(commit, End::start) && blockEnd(commit, End::finish) && commitPlain(commit);
}

bool commitBlockToBus(Commit& commit)
{
    return blockEnd(commit, End::start) && busEnd(commit, End::finish) && commitPlain(commit);
}

bool commitBlockToDangler(Commit& commit)
{
    // The block is checked first, so a refusal comes before a dangler is made.
    return blockEnd(commit, End::start) && danglerEnd(commit, End::finish) && commitPlain(commit);
}

bool commitBlockToJunction(Commit& commit)
{
    // Has a new junction drawn on a board too, where the flag starts out false.
    commit.showJunctions = true;
    return blockEnd(commit, End::start) && junctionEnd(commit, End::finish) && commitPlain(commit);
}

bool commitFromBlockTerminal(Commit& commit)
{
    return blockEnd(commit, End::start) && commitPlain(commit);
}

bool commitCopperToCopper(Commit& commit)
{
    return copperEnd(commit, End::start) && copperEnd(commit, End::finish) && commitPlain(commit);
}

bool commitCopperToJunction(Commit& commit)
{
    return copperEnd(commit, End::start) && junctionEnd(commit, End::finish) && commitPlain(commit);
}

bool commitFromCopper(Commit& commit)
{
    return copperEnd(commit, End::start) && commitPlain(commit);
}

bool commitDanglerToDangler(Commit& commit)
{
    return danglerEnd(commit, End::start) && danglerEnd(commit, End::finish) && commitPlain(commit);
}

bool commitDanglerToJunction(Commit& commit)
{
    return junctionEnd(commit, End::finish) && danglerEnd(commit, End::start) && commitPlain(commit);
}

bool commitFromDangler(Commit& commit)
{
    return danglerEnd(commit, End::start) && commitPlain(commit);
}

bool commitJunctionToBlock(Commit& commit)
{
    // The route may be split before the block refuses; `undo` then removes the halves and the
    // junction.
    return junctionEnd(commit, End::start) && blockEnd(commit, End::finish) && commitPlain(commit);
}

bool commitJunctionToBus(Commit& commit)
{
    return junctionEnd(commit, End::start) && busEnd(commit, End::finish) && commitPlain(commit);
}

bool commitJunctionToCopper(Commit& commit)
{
    return junctionEnd(commit, End::start) && copperEnd(commit, End::finish) && commitPlain(commit);
}

bool commitJunctionToDangler(Commit& commit)
{
    return junctionEnd(commit, End::start) && danglerEnd(commit, End::finish) && commitPlain(commit);
}

/// Two new junctions on one route would cut it into three with nothing between the cuts.
bool commitJunctionToJunction(Commit& commit)
{
    const Connection& connection = commit.connection;
    // The second cut would also start from the old route, which is still in the design, and so
    // would ignore the first. If either junction exists already, there is at most one cut and the
    // pair is allowed.
    if (connection.start.item == none && connection.end.item == none &&
        commit.picks.start.handle == commit.picks.finish.handle)
        return fail(AddError::endsRefused);
    return junctionEnd(commit, End::start) && junctionEnd(commit, End::finish) && commitPlain(commit);
}

bool commitFromJunction(Commit& commit)
{
    commit.showJunctions = true;
    return junctionEnd(commit, End::start) && commitPlain(commit);
}

bool refuseCommit(Commit&)
{
    // A listed refusal sets an error for the user to see, while a pair without a row fails
    // silently.
    return fail(AddError::endsRefused);
}

using Handler = bool (*)(Commit&);
using Kinds = std::span<const ItemClass>;

// A row covers each pairing of a kind from its start list with one from its finish list.
struct CommitRow {
    Kinds start;
    Kinds finish;
    Handler handler;
};

constexpr ItemClass fixedKinds[] = {ItemClass::OffPageConnector, ItemClass::SignalConnector, ItemClass::Component,
                                    ItemClass::TestPoint, ItemClass::Via};
// Relies on Via standing last in `fixedKinds`. Vias are kept apart because the table joins no via
// to a dangler, in either direction.
constexpr Kinds pins = Kinds{fixedKinds}.first(4);
constexpr ItemClass blockTerminals[] = {ItemClass::BlockTerminal}, busTerminals[] = {ItemClass::BusTerminal},
                    copperTerminals[] = {ItemClass::CopperTerminal}, danglers[] = {ItemClass::Dangler},
                    junctions[] = {ItemClass::Junction}, vias[] = {ItemClass::Via},
                    busAndBlockTerminals[] = {ItemClass::BlockTerminal, ItemClass::BusTerminal},
                    fromBus[] = {ItemClass::BlockTerminal, ItemClass::BusTerminal,      ItemClass::Dangler,
                                 ItemClass::Junction,      ItemClass::OffPageConnector, ItemClass::SignalConnector,
                                 ItemClass::Component,     ItemClass::TestPoint,        ItemClass::Via};

// clang-format off
/// Searched from the top for the kinds of the start and the finish. Pairs that it lacks are never joined.
constexpr CommitRow connectionCommitTable[] = {
    {fixedKinds,      fixedKinds,           commitPlain},
    {pins,            blockTerminals,       commitToBlockTerminal},
    {pins,            busTerminals,         commitToBusTerminal},
    {pins,            copperTerminals,      commitToCopper},
    {pins,            danglers,             commitToDangler},
    {pins,            junctions,            commitToJunction},
    {vias,            blockTerminals,       commitToBlockTerminal},
    {vias,            busTerminals,         commitToBusTerminal},
    {vias,            copperTerminals,      commitToCopper},
    {vias,            junctions,            commitToJunction},
    {blockTerminals,  blockTerminals,       commitBlockToBlock},
    {blockTerminals,  busTerminals,         commitBlockToBus},
    {blockTerminals,  danglers,             commitBlockToDangler},
    {blockTerminals,  junctions,            commitBlockToJunction},
    {blockTerminals,  fixedKinds,           commitFromBlockTerminal},
    {busTerminals,    fromBus,              refuseCommit},
    {copperTerminals, copperTerminals,      commitCopperToCopper},
    {copperTerminals, junctions,            commitCopperToJunction},
    {copperTerminals, fixedKinds,           commitFromCopper},
    {danglers,        busAndBlockTerminals, refuseCommit},
    {danglers,        danglers,             commitDanglerToDangler},
    {danglers,        junctions,            commitDanglerToJunction},
    {danglers,        pins,                 commitFromDangler},
    {junctions,       blockTerminals,       commitJunctionToBlock},
    {junctions,       busTerminals,         commitJunctionToBus},
    {junctions,       copperTerminals,      commitJunctionToCopper},
    {junctions,       danglers,             commitJunctionToDangler},
    {junctions,       junctions,            commitJunctionToJunction},
    {junctions,       fixedKinds,           commitFromJunction},
};
// clang-format on

Handler handlerFor(const Connection& connection)
{
    // The first match wins. A via to a junction passes the first row, which lacks junctions as a
    // finish, and the pin rows, which lack vias as a start, and gets `commitToJunction`.
    for (const CommitRow& row : connectionCommitTable)
        if (std::ranges::count(row.start, connection.start.kind) > 0 &&
            std::ranges::count(row.finish, connection.end.kind) > 0)
            return row.handler;
    return nullptr;
}

void undo(const Commit& commit)
{
    // The halves end at the new junctions, so they go before the nodes. Replaced connections and
    // passed danglers need nothing here, since they were never removed.
    for (const Connection& half : commit.halves)
        delRingConnection(half.handle);
    for (const NodeRef& node : commit.madeNodes | std::views::reverse)
        tolvin::deleteNode(node);
}

/// Keeps the selection of a split route on its half.
void reselect(const Connection& half)
{
    // Counts segments, not points: points that begin neither a straight segment nor an arc are
    // passed over, so the number can be lower than the index in the list.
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
    // A half that was joined at a dangler is also in `replaced`, so this loop has to come before
    // the deletions.
    for (const Connection& half : commit.halves) {
        reselect(half);
        vistrel::setupPaintRect(getConBounds(half.handle));
    }
    for (const Handle old : commit.replaced) {
        // The bounds must be read while the old connection still exists; the area it covered has
        // to be painted again.
        vistrel::setupPaintRect(getConBounds(old));
        delRingConnection(old);
    }
    for (const NodeRef& dangler : commit.passedDanglers)
        tolvin::deleteNode(dangler);
    // New copper terminals are not drawn, and new junctions only if the flag allows it.
    for (const NodeRef& node : commit.madeNodes)
        if (node.kind == ItemClass::Dangler || (node.kind == ItemClass::Junction && commit.showJunctions))
            drawStored(refTo(node.kind, node.item), DrawMode::DrawItem);
}

} // namespace

bool commitConnection(Connection& connection, const EndPicks& picks)
{
    const Handler handler = handlerFor(connection);
    // Nothing has changed yet, so there is nothing to undo.
    if (!handler)
        return false;
    Commit commit{connection, picks};
    if (handler(commit)) {
        complete(commit);
        // Reads the stored record back, so that the drawing and the caller get what the design
        // holds.
        getConItem(connection.handle, connection);
        vistrel::sbDraw(connection, DrawMode::DrawItem);
        return true;
    }
    // The deletions in `undo` could replace the last error, so the reason is saved around them and
    // reported afterwards.
    const SavedError reason = saveLastError();
    undo(commit);
    restoreLastError(reason);
    reportLastError();
    return false;
}

} // namespace torvane::fendal

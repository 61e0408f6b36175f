// Copies connections, and then gives their nets their names and classes.
#include "job.hpp"
#include "questions.hpp"

#include "common/errors/errors.hpp"
#include "common/tollam/tollam.hpp"
#include "common/utility/utility.hpp"
#include "geometry/mavrel/mavrel.hpp"

#include <algorithm>
#include <cmath>

namespace torvane::transfer {
namespace {

/// How far the two radii of an arc may differ.
constexpr Length radiusTolerance = 5;

/// The copy of the item that a node is or belongs to; none when that was not copied.
Handle copyOfHolder(const Job& job, const NodeRef& node)
{
    const ItemClass holderClass = node.kind == ItemClass::CopperTerminal ? ItemClass::Copper : node.kind;
    return translateHandle(job.tables, holderClass, node.owner == none ? node.item : node.owner);
}

/// A copper terminal is copied when the first connection to it is.
bool translateNode(Job& job, NodeRef& node)
{
    const NodeRef original = node;
    (node.owner == none ? node.item : node.owner) = copyOfHolder(job, original);
    if (node.kind != ItemClass::CopperTerminal)
        return true;
    node.item = translateHandle(job.tables, node.kind, original.item);
    if (node.item != none)
        return true;

    Junction terminal;
    if (!getCopperTerminal(original.owner, original.item, terminal))
        return false;
    const DesignScope inTarget{job.target};
    translateRecord(job, terminal);
    if (!addCopperTerminal(node, terminal))
        return false;
    recordTranslation(job.tables, node.kind, original.item, node.item);
    return true;
}

/// Straightens the arc around a point if it is one no longer.
void tidyCorner(std::vector<RoutePoint>& points, std::size_t centre)
{
    const auto radiusTo = [&](std::size_t end) {
        return std::hypot(double(points[end].x) - points[centre].x, double(points[end].y) - points[centre].y);
    };
    if (points.size() <= 2 || kindOf(points[centre]) != PointKind::ArcCentre ||
        std::abs(radiusTo(centre - 1) - radiusTo(centre + 1)) <= radiusTolerance)
        return;
    setKind(points[centre - 1], PointKind::Slanted);
    points.erase(points.begin() + static_cast<std::ptrdiff_t>(centre));
}

/// An end moves when the target's own definition of a symbol has its pins elsewhere.
void followMovedEnds(Connection& route)
{
    std::vector<RoutePoint>& points = route.points;
    const auto moveTo = [](RoutePoint& point, const NodeRef& node) {
        const DsPoint before = positionOf(point);
        setPosition(point, getPositionOfNode(node));
        return positionOf(point) != before;
    };
    const bool startMoved = moveTo(points.front(), route.start);
    const bool endMoved = moveTo(points.back(), route.end);
    if (startMoved)
        tidyCorner(points, 1);
    if (endMoved)
        tidyCorner(points, points.size() - 2);
}

bool addConnection(const Job& job, Connection& connection)
{
    const DesignScope inTarget{job.target};
    connection.code = translateHandle(job.tables, AssignmentKind::Route, connection.code);
    connection.layer = translateLayer(job.tables, connection.layer);
    connection.workspaceFlags = 0;
    if (connection.routed && connection.points.size() > 2)
        followMovedEnds(connection);
    // The pieces of a whole net need not touch, so one that hangs on nothing yet is put into the net by hand.
    const Handle net = translateHandle(job.tables, ItemClass::Net, connection.net);
    if (!job.all || net == none || getNodeNet(connection.start) != none || getNodeNet(connection.end) != none)
        return addConItem(connection);
    connection.net = net;
    connection.handle = addConToNet(net, connection.start, connection.end, connection.code);
    return connection.handle != none && putConItem(connection);
}

/// One whose ends were not both copied is skipped.
bool copyConnection(Job& job, Handle original, Connection& record)
{
    if (!getConItem(original, record))
        return false;
    if (copyOfHolder(job, record.start) == none || copyOfHolder(job, record.end) == none)
        return true;
    const Handle net = record.net;
    if (!translateNode(job, record.start) || !translateNode(job, record.end) || !addConnection(job, record))
        return false;
    // Adding may have merged away the net that was noted before.
    setTranslationTarget(job.tables, ItemClass::Net, net, record.net);
    return finishItem(job, ItemClass::Connection, original, record.handle);
}

// The target is current for all that concerns names.

/// Joins a copied net to another with a connection as wide as the widest in either, and makes `net` the result.
bool joinNets(Handle& net, Handle existing)
{
    const Handle first = nextNetConnection(net, none);
    auto link = newRecord<Connection>(ItemClass::Connection);
    link.layer = PseudoLayer::None;
    link.start = getConNodes(first).start;
    link.end = getConNodes(nextNetConnection(existing, none)).start;
    link.code = getConWidth(first);
    for (const Handle member : {net, existing})
        for (const Handle connection : each(nextNetConnection, member))
            if (getAssRou(getConWidth(connection)).width > getAssRou(link.code).width)
                link.code = getConWidth(connection);
    if (!addConItem(link))
        return false;
    net = link.net;
    return true;
}

bool isNetNameTaken(const std::string& name)
{
    return findNetName(name) != none;
}

bool askAboutNetName(Job& job, Handle& net, const std::string& name)
{
    const auto rename = [&](Dialog dialog) {
        const auto newName =
            displayCustomNewNameDialog(dialog, HelpTopic::autoAdd, name, name, {str::takenNetName, str::newNetName},
                                       {.longest = NameLimit::net, .exists = isNetNameTaken, .isValid = validNetName});
        if (!newName)
            return;
        putNetName(net, *newName) ? endDialog(dialog, true) : reportLastError();
    };
    const auto merge = [&](Dialog dialog) {
        job.mergingNets = true;
        joinNets(net, findNetName(name)) ? endWithAutoAddQuestion(dialog) : reportLastError();
    };
    return runQuestion("TRANSFER_RESOLVE_NETS", GUIgetMainWindow(), str::netNames, HelpTopic::question,
                       {.opened = [&](Dialog dialog) { setText(dialog, control::taken, name); },
                        .on = {clicked(control::renameNet, rename), clicked(control::mergeNets, merge)}});
}

bool nameNet(Job& job, Handle& net, std::string name)
{
    // A net without connections has nothing to be joined to, and is only its name.
    if (const Handle holder = findNetName(name); holder != none && getNetNumCons(holder) == 0)
        delNetItem(holder);
    if (!job.fresh && isNetNameTaken(name)) {
        if (!isAutoAdding())
            return askAboutNetName(job, net, name);
        if (job.mergingNets)
            return joinNets(net, findNetName(name));
        while (isNetNameTaken(name))
            incNameString(name, NameLimit::net);
    }
    return putNetName(net, name);
}

bool classifyNet(Handle net, const std::string& className)
{
    Handle netClass = findNetClassItem(className);
    if (netClass == none)
        netClass = addNetClassItem(className);
    return netClass != none && putNetNetClass(net, netClass);
}

bool copyNetProperties(Job& job, Handle original)
{
    // An automatic name would be taken from the net of the target that has it.
    const bool keepsName = job.fresh || isNetNamed(original);
    const std::string name = getNetName(original);
    const Handle netClass = getNetNetClass(original);
    const std::string className = netClass == none ? "" : getNetClassItem(netClass);

    const DesignScope inTarget{job.target};
    Handle net = translateHandle(job.tables, ItemClass::Net, original);
    return (!keepsName || nameNet(job, net, name)) && (className.empty() || classifyNet(net, className));
}

} // namespace

bool transferConnections(Job& job)
{
    beginSeries(str::connections);
    Connection record;
    const auto copy = [&](Handle connection) { return copyConnection(job, connection, record); };
    if (!std::ranges::all_of(itemsToCopy(job, ItemClass::Connection), copy)) {
        if (getLastError() != DatabaseError::ConnectionRefused)
            return false;
        job.leftOut.insert(ItemClass::Connection);
    }
    for (const Handle net : job.tables[TableKind{ItemClass::Net}.number].sources)
        if (!copyNetProperties(job, net)) {
            if (getLastError() != DatabaseError::NetRefused)
                return false;
            job.leftOut.insert(ItemClass::Net);
        }
    return true;
}

} // namespace torvane::transfer

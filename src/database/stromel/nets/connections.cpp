// Adding, re-hooking and deleting connections.

#include "database/stromel/store/store.hpp"

namespace torvane::inline stromel {

using namespace store;

namespace {

StoredConnection* lookUpConnection(Handle connection)
{
    return lookUp<StoredConnection>(ItemClass::Connection, connection);
}

// `type_identity_t` keeps the fallback out of template deduction, so `none` converts to the
// field's type instead of competing with it.
template <class Value>
Value fieldOf(Handle connection, Value Connection::*field, std::type_identity_t<Value> otherwise)
{
    const StoredConnection* stored = lookUpConnection(connection);
    return stored ? stored->record.*field : otherwise;
}

/// Gives a record its stored form; false when it has none.
bool admitNew(Connection& record)
{
    // `findNode` rewrites both ends into their stored form, with a terminal's owner read from its
    // item. Hooking and comparing nodes rely on that form. A refused record may already be
    // changed, so callers pass one they can afford to lose.
    const std::optional<NodeRef> start = findNode(record.start);
    const std::optional<NodeRef> end = findNode(record.end);
    if (!start || !end)
        return fail(DatabaseError::ConnectionRefused);
    record.start = *start;
    record.end = *end;
    conformHead(record, ItemClass::Connection, none);
    conform(record);
    return checkRecord(record);
}

Item& shelveInNet(Connection&& admitted, const StoredNet& net)
{
    std::unique_ptr<Item> made = makeItem(ItemClass::Connection);
    // The item has its handle as soon as it is made, and the record must take it over before it is
    // moved inside.
    admitted.handle = made->handle;
    admitted.net = net.handle;
    as<StoredConnection>(made.get())->record = std::move(admitted);
    noteChange();
    return shelve(std::move(made));
}

// Going through `joinedLinksOf` lets a copper terminal answer for its whole copper, so a terminal
// without connections of its own still finds the net of the others.
StoredNet* netAt(const NodeRef& node)
{
    const Links& links = joinedLinksOf(node);
    return links.empty() ? nullptr : &netOf(connectionAt(links.after(none)));
}

/// The net for a new connection between two nodes: a new one, that of either, or both merged.
StoredNet& joinNets(const NodeRef& start, const NodeRef& end)
{
    StoredNet* kept = netAt(start);
    StoredNet* other = netAt(end);
    // The start's net is preferred, unless it is missing or only the end's has a given name. With
    // "$7" at the start and "GND" at the end, "GND" survives; with "$7" and "$9", "$7" does.
    if (!kept || (other && isAutomaticNetName(kept->name) && !isAutomaticNetName(other->name)))
        std::swap(kept, other);
    if (!kept)
        return makeNet();
    // Both ends often lie in one net already, and a net must not be merged with itself.
    if (other && other != kept)
        mergeNets(*kept, *other);
    return *kept;
}

// `end` must refer to the connection's own start or end, since it is overwritten in place. The old
// node is unhooked first, while `end` still names it. Nets are not merged or split here, so the
// net is only marked as perhaps in pieces.
void rehook(StoredConnection& connection, NodeRef& end, const NodeRef& node)
{
    unhook(end, connection.handle);
    end = node;
    hook(end, connection.handle);
    netOf(connection).mayHaveIslands = true;
    noteItemChange(connection);
}

} // namespace

// The handle must be that of an existing connection: the result of the search is dereferenced
// unchecked.
StoredConnection& store::connectionAt(Handle connection)
{
    return *peek<StoredConnection>(ItemClass::Connection, connection);
}

bool store::addConnection(Connection& record)
{
    // Works on a copy, so a refused record goes back to the caller unchanged. Nets are joined only
    // after admission, so a refusal neither makes nor merges one.
    Connection admitted = record;
    if (!admitNew(admitted))
        return false;
    const StoredNet& net = joinNets(admitted.start, admitted.end);
    Item& item = shelveInNet(std::move(admitted), net);
    item.fixed = record.fixed;
    record.handle = item.handle;
    record.net = net.handle;
    return putConWorkspaceFlags(item.handle, record.workspaceFlags);
}

void store::cutConnection(StoredConnection& connection)
{
    StoredNet& net = netOf(connection);
    // The nodes are copied because `discard` destroys the record that holds them, and the split
    // still needs both.
    const NodeRef start = connection.record.start;
    const NodeRef end = connection.record.end;
    discard(connection);
    // The net itself may be gone after this, so a caller must not hold on to a reference to it.
    if (net.members->connections.empty())
        discard(net);
    else
        splitIfApart(net, start, end);
}

void store::cutConnections(const Links& links)
{
    // `links` must be the live list of a node: each cut takes its connection out of it, which is
    // what ends the loop.
    while (!links.empty())
        cutConnection(connectionAt(links.handles().back()));
}

ConnectionNodes getConNodes(Handle connection)
{
    const StoredConnection* stored = lookUpConnection(connection);
    return stored ? ConnectionNodes{stored->record.start, stored->record.end} : ConnectionNodes{};
}

Handle getConNet(Handle connection)
{
    const StoredConnection* stored = lookUpConnection(connection);
    // The membership is asked, not `record.net`, because merging and splitting move connections
    // between memberships without touching their records.
    return stored ? stored->members->net : none;
}

Layer getConLayer(Handle connection)
{
    return fieldOf<Layer>(connection, &Connection::layer, none);
}

Code getConWidth(Handle connection)
{
    return fieldOf(connection, &Connection::code, none);
}

bool isConRouted(Handle connection)
{
    return fieldOf(connection, &Connection::routed, false);
}

bool isConHighlighted(Handle connection)
{
    return isNetHighlighted(getConNet(connection));
}

int countRouteSegments(const Connection& connection)
{
    int count = 0;
    forEachSegment(connection.points, [&](std::size_t, int) { ++count; });
    return count;
}

Handle addConToNet(Handle net, const NodeRef& start, const NodeRef& end, Code routeCode)
{
    auto* stored = lookUp<StoredNet>(ItemClass::Net, net);
    Connection record;
    record.layer = PseudoLayer::None;
    record.code = routeCode;
    record.start = start;
    record.end = end;
    if (!stored || !admitNew(record))
        return none;
    // Nothing checks that the new connection touches the rest of the net, so a later split may not
    // assume that the net is in one piece.
    stored->mayHaveIslands = true;
    return shelveInNet(std::move(record), *stored).handle;
}

bool changeConNode(Handle connection, ConEnd end, const NodeRef& node)
{
    StoredConnection* stored = lookUpConnection(connection);
    const std::optional<NodeRef> target = findNode(node);
    if (!stored || !target)
        return fail(DatabaseError::NoSuchItem);
    rehook(*stored, end == ConEnd::Start ? stored->record.start : stored->record.end, *target);
    // The route still ends at the old place until its end point is pulled to the new node.
    followNodes(*linksOf(*target));
    return true;
}

bool replaceNode(const NodeRef& from, const NodeRef& to)
{
    const std::optional<NodeRef> source = findNode(from);
    const std::optional<NodeRef> target = findNode(to);
    if (!source || !target)
        return fail(DatabaseError::NoSuchItem);
    // Each `rehook` takes one connection off the source's list until it is empty. When both nodes
    // are the same the list would never shrink, hence the test for `source != target`.
    for (const Links& links = *linksOf(*source); source != target && !links.empty();) {
        StoredConnection& connection = connectionAt(links.handles().back());
        rehook(connection, connection.record.start == source ? connection.record.start : connection.record.end,
               *target);
    }
    followNodes(*linksOf(*target));
    return true;
}

bool delRingConnection(Handle connection)
{
    StoredConnection* stored = lookUpConnection(connection);
    if (!stored)
        return false;
    // Unlike `cutConnection`, this looks for no split and leaves an emptied net in place. The mark
    // is set before `discard`, while the connection can still name its net.
    netOf(*stored).mayHaveIslands = true;
    discard(*stored);
    return true;
}

} // namespace torvane::inline stromel

// Nodes: where they are, and which connections end on them.

#include "database/stromel/store/store.hpp"

namespace torvane::inline stromel {

using namespace store;

namespace {

/// The copper's list, for one of its terminals.
Links* copperLinksOf(const NodeRef& node)
{
    return node.kind == ItemClass::CopperTerminal ? &peek<StoredShape>(ItemClass::Copper, node.owner)->links : nullptr;
}

} // namespace

// For a pin, `owner` is the symbol and `item` the pin's index from 0; for the other nodes `item`
// is the handle. The cast turns a negative index into a huge one, so the single comparison refuses
// it too. Null means that there is no such node, which is how `findNode` tests for one.
Links* store::linksOf(const NodeRef& node)
{
    if (isSymbolKind(node.kind)) {
        auto* symbol = peek<StoredSymbol>(node.kind, node.owner);
        return symbol && static_cast<std::size_t>(node.item) < symbol->pinLinks.size() ? &symbol->pinLinks[node.item]
                                                                                       : nullptr;
    }
    Item* item = peek(node.kind, node.item);
    if (auto* via = as<StoredVia>(item))
        return &via->links;
    auto* junction = as<StoredNode>(item);
    return junction ? &junction->links : nullptr;
}

// Copper joins its terminals, so a search that reaches one must go on from them all. The node must
// exist and be in stored form, because the copper is found through `owner`.
Links& store::joinedLinksOf(const NodeRef& node)
{
    Links* shared = copperLinksOf(node);
    return shared ? *shared : *linksOf(node);
}

NodeRef store::nodeOf(const Item& item)
{
    const auto* node = as<StoredNode>(&item);
    return {node ? node->record.owner : none, item.handle, item.itemClass};
}

std::optional<NodeRef> store::findNode(const NodeRef& node)
{
    if (!linksOf(node))
        return std::nullopt;
    // Rebuilding the node from its item replaces whatever owner the caller gave, so two references
    // to one terminal compare equal. A pin is already complete, as its symbol and index are what
    // locate it.
    return isSymbolKind(node.kind) ? node : nodeOf(*peek(node.kind, node.item));
}

// A terminal's connection is entered twice, in its own list and in the copper's. `unhook` must
// undo both, or searches would follow a connection that no longer ends there.
void store::hook(const NodeRef& node, Handle connection)
{
    linksOf(node)->insert(connection);
    if (Links* shared = copperLinksOf(node))
        shared->insert(connection);
}

void store::unhook(const NodeRef& node, Handle connection)
{
    linksOf(node)->erase(connection);
    if (Links* shared = copperLinksOf(node))
        shared->erase(connection);
}

void store::followNodes(const Links& links)
{
    // The list does not tell which end of a connection lies on the moved node, so both ends are
    // compared and set. Points in between stay where they are.
    for (const Handle handle : links.handles()) {
        StoredConnection& connection = connectionAt(handle);
        std::vector<RoutePoint>& points = connection.record.points;
        const DsPoint start = getPositionOfNode(connection.record.start);
        const DsPoint end = getPositionOfNode(connection.record.end);
        // Teardrops grow with their pads, even where nothing has moved.
        if (start == positionOf(points.front()) && end == positionOf(points.back()) && !connection.record.hasTeardrops)
            continue;
        setPosition(points.front(), start);
        setPosition(points.back(), end);
        resetRouteAngle(points, 0);
        // A point describes the segment that starts at it, so with 5 points the last segment
        // belongs to point 3. The route needs at least two points.
        resetRouteAngle(points, points.size() - 2);
        notePlaceChange(connection);
    }
}

DsPoint getPositionOfNode(const NodeRef& node)
{
    // Once `linksOf` has found the node, the lookups below cannot come back null. A missing node
    // sets the error and gives a default point, which alone cannot be told from a real position.
    if (!linksOf(node)) {
        setLastError(DatabaseError::NoSuchItem);
        return {};
    }
    // A pin has no position of its own stored here; it is worked out from the symbol's placement,
    // so it follows when the symbol moves.
    if (isSymbolKind(node.kind))
        return placedPinPosition(peek<StoredSymbol>(node.kind, node.owner)->record, node.item);
    const Item* item = peek(node.kind, node.item);
    const auto* via = as<StoredVia>(item);
    return via ? via->record.position : as<StoredNode>(item)->record.position;
}

Handle nextNodeConnection(const NodeRef& node, Handle net, Handle previous)
{
    const Links* links = linksOf(node);
    if (!links)
        return none;
    // Steps at least once, then passes over connections of other nets. A node can carry several
    // nets, since `addConToNet` and `changeConNode` do not merge them.
    do
        previous = links->after(previous);
    while (previous != none && net != none && connectionAt(previous).members->net != net);
    return previous;
}

Handle nextItemConnection(const NodeRef& node, Handle previous)
{
    return nextNodeConnection(node, none, previous);
}

Handle getConIndexForTerminal(Handle copper, Handle terminal)
{
    return nextItemConnection({copper, terminal, ItemClass::CopperTerminal}, none);
}

Handle getNodeNet(const NodeRef& node)
{
    // Looks only at the node's own list: a terminal without connections gives `none` even if its
    // copper has some at other terminals.
    const Handle first = nextItemConnection(node, none);
    return first == none ? none : connectionAt(first).members->net;
}

Handle findConInNet(Handle net, const NodeRef& a, const NodeRef& b)
{
    // Both nodes are put into stored form first, as the comparisons below take in the owner as
    // well.
    const std::optional<NodeRef> from = findNode(a);
    const std::optional<NodeRef> to = findNode(b);
    if (from && to)
        for (const Handle handle : each(nextNodeConnection, *from, net)) {
            const Connection& record = connectionAt(handle).record;
            if ((record.start == from && record.end == to) || (record.start == to && record.end == from))
                return handle;
        }
    return none;
}

} // namespace torvane::inline stromel

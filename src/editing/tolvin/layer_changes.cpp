// Bringing the routes at a surface pin or copper terminal to its layer.

#include "nodes.hpp"

namespace torvane::tolvin {
namespace {

std::optional<Layer> pinLayer(const NodeRef& node)
{
    Pin pin;
    if (!getSymbolPin(node.kind, node.owner, node.item, pin) || pin.side == PadSide::Through)
        return {};
    const Layer layer = findElecLayerForPhysicalLayer(pin.side == PadSide::Top ? 1 : getMaxPhysicalLayer());
    return layer == none ? std::nullopt : std::optional{layer};
}

/// Marks a connection, unless one of its ends has yet to be brought to its layer.
void markHandled(Handle connection)
{
    const auto [start, end] = getConNodes(connection);
    const Layer layer = getConLayer(connection);
    const bool settled = !isConRouted(connection) ||
                         (requiredLayer(start).value_or(layer) == layer && requiredLayer(end).value_or(layer) == layer);
    if (settled)
        putConWorkspaceFlags(connection, connectionHandled);
}

void putOnLayer(Connection& route, Layer layer)
{
    route.layer = layer;
    putConItem(route);
    repaintItem(ItemClass::Connection, route.handle);
    markHandled(route.handle);
}

std::optional<NodeRef> addViaBetween(Layer first, Layer second, DsPoint position)
{
    return addViaNode(setUpVia(getLayerPhysicalLayer(first), getLayerPhysicalLayer(second), position));
}

void addHandledRoute(Connection& route)
{
    if (!addConItem(route))
        return;
    repaintItem(ItemClass::Connection, route.handle);
    markHandled(route.handle);
}

/// The route without length that leads from a node to a via on top of it. Only a route of two points counts, and only
/// to a via: a longer one that begins with a doubled point goes elsewhere, and moving routes to its far end would
/// tear them from the node.
std::optional<Connection> findLinkToVia(const NodeRef& node)
{
    Connection route;
    for (Handle at = none; (at = getNextNodeRoutedCon(node, at, route)) != none;)
        if (route.points.size() == 2 && positionOf(route.points[0]) == positionOf(route.points[1]) &&
            farNode(route, node).kind == ItemClass::Via)
            return route;
    return {};
}

void moveRoutes(const NodeRef& from, const NodeRef& to, Callback<bool(Handle)> chosen)
{
    for (const Handle connection : connectionsAt(from))
        if (isConRouted(connection) && chosen(connection) && moveConnectionEnd(connection, from, to))
            markHandled(connection);
}

/// Leaves a route on its layer, ending at a via on top of the node; a route without length joins the two.
void insertViaForLayerChange(const NodeRef& node, Layer layer, const Connection& route)
{
    const DsPoint position = getPositionOfNode(node);
    std::optional<NodeRef> via;
    if (std::optional<Connection> link = findLinkToVia(node)) {
        via = farNode(*link, node);
        const auto onLayer = [&](Handle other) { return getConLayer(other) == layer; };
        moveRoutes(*via, node, [&](Handle other) { return farNodeOf(other, *via) != node && onLayer(other); });
        moveRoutes(node, *via, [&](Handle other) { return farNodeOf(other, node) != *via && !onLayer(other); });
        putOnLayer(*link, layer);
    } else if ((via = addViaBetween(route.layer, layer, position))) {
        Connection added = route;
        added.layer = layer;
        added.start = node;
        added.end = *via;
        added.points = {pointAt<RoutePoint>(position), pointAt<RoutePoint>(position, PointKind::End)};
        addHandledRoute(added);
        moveRoutes(node, *via, [&](Handle other) { return other != added.handle; });
    }
    if (const auto layers = via ? findMinAndMaxLayers(*via) : std::nullopt)
        refitVia(via->item, *layers);
}

/// Takes the first segment from the node to the layer, with a via at its other end. The rest keeps the route's handle.
void splitAtFirstSegment(const NodeRef& node, Layer layer, Connection rest)
{
    const bool reversed = rest.start != node;
    if (reversed)
        reverseRoute(rest);
    const auto corner = static_cast<std::ptrdiff_t>(findPickedRouteSegment(1, rest.points));
    const std::optional<NodeRef> via = addViaBetween(rest.layer, layer, positionOf(rest.points.begin()[corner]));
    if (!via)
        return;

    Connection first = rest;
    first.layer = layer;
    first.end = *via;
    first.points.erase(first.points.begin() + corner + 1, first.points.end());
    RoutePoint& arrival = first.points.back();
    arrival = {.x = arrival.x, .y = arrival.y, .teardropIn = arrival.teardropIn};

    rest.points.erase(rest.points.begin(), rest.points.begin() + corner);
    rest.points.front().teardropIn = 0;
    rest.points.front().teardropInSelected = false;
    if (reversed) {
        reverseRoute(first);
        reverseRoute(rest);
    }
    addHandledRoute(first);
    changeConNode(rest.handle, reversed ? ConEnd::End : ConEnd::Start, *via);
    putOnLayer(rest, rest.layer);
}

void bringRouteToLayer(const NodeRef& node, Layer layer, Connection& route, const DeletionNotice& deleting)
{
    repaintItem(ItemClass::Connection, route.handle);
    const NodeRef far = farNode(route, node);
    if (countRouteSegments(route) > 1) {
        splitAtFirstSegment(node, layer, route);
    } else if (far.kind == ItemClass::CopperTerminal || requiredLayer(far)) {
        insertViaForLayerChange(node, layer, route);
    } else {
        putOnLayer(route, layer);
        if (!isSymbolKind(far.kind))
            changeNodeToKeepConnectivity(far, deleting);
    }
}

} // namespace

std::optional<Layer> requiredLayer(const NodeRef& node)
{
    if (isSymbolKind(node.kind))
        return pinLayer(node);
    if (node.kind != ItemClass::CopperTerminal)
        return {};
    const Layer layer = getCopperLayer(node.owner);
    const LayerType type = isLayerDefined(layer) ? getLayerType(layer) : LayerType::None;
    return type == LayerType::Electrical || type == LayerType::PowerPlane ? std::optional{layer} : std::nullopt;
}

void routeAtNodeToLayer(const NodeRef& node, Layer layer, const DeletionNotice& deleting)
{
    const std::vector<Handle> connections = node.kind == ItemClass::CopperTerminal
                                                ? std::vector{getConIndexForTerminal(node.owner, node.item)}
                                                : connectionsAt(node);
    Connection route;
    for (const Handle connection : connections) {
        // Settling one route may have moved another off the node, or joined it to a third.
        if (!isItemDefined(ItemClass::Connection, connection) || !getConItem(connection, route) ||
            (route.start != node && route.end != node) || route.workspaceFlags == connectionHandled)
            continue;
        if (route.routed && route.layer != layer)
            bringRouteToLayer(node, layer, route, deleting);
        else
            markHandled(connection);
    }
}

} // namespace torvane::tolvin

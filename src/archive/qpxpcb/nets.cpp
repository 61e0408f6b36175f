// Nets, with their nodes, connections and routes.
#include "outlines.hpp"

namespace torvane::qpxpcb {
namespace {

/// An unfinished node for the pin of a component that could not be placed.
NodeRef pinOf(const Reader& in, VosEntity form)
{
    const auto [kind, symbol] = resolve(in, in.symbols, form, get(form, word::COMPID));
    if (symbol == none)
        return {};
    const int number = getInteger(form, word::PINNO);
    // The archive counts pins from 1 and nodes count them from 0. For a symbol with 14 pins, pin 3
    // becomes 2, while 0 and 15 are refused.
    if (number < 1 || number > getSymbolNumPins(kind, symbol))
        refuse(form, formatString(str::noSuchPin, number));
    return {symbol, number - 1, kind};
}

// Looks up in two steps: the copper by its id, then the terminal by its number among those that
// readCopper stored. A number that the copper lacks is refused by name.
NodeRef terminalOf(const Reader& in, VosEntity form)
{
    const auto& terminals = resolve(in, in.terminalsOfCopper, form, get(form, word::COPID));
    const int number = getInteger(form, word::TERMNO);
    const auto found = terminals.find(number);
    if (found == terminals.end())
        refuse(form, formatString(str::undefined, "TERM " + std::to_string(number)));
    return found->second;
}

// Callers fill in what is special to their kind; position, adding and common items are handled
// here. The node has no owner, unlike a pin, and is known by its own handle.
NodeRef placeNode(Reader& in, VosEntity form, auto record)
{
    record.position = pointOf(in, form, Reach::item);
    require(addItem(record.itemClass, record), form);
    readCommonItems(in, form, record.itemClass, record.handle);
    return {none, record.handle, record.itemClass};
}

NodeRef readVia(Reader& in, VosEntity form)
{
    auto via = newRecord<Via>(ItemClass::Via);
    // A via is described by its layer pair and has no single layer.
    via.layer = PseudoLayer::None;
    via.viaCode = codeOf(in, form, AssignmentKind::Via);
    via.layerPair = codeOf(in, form, AssignmentKind::LayerPair);
    return placeNode(in, form, via);
}

NodeRef readJunction(Reader& in, VosEntity form)
{
    auto junction = newRecord<Junction>(ItemClass::Junction);
    junction.layer = layerOf(in, form);
    return placeNode(in, form, junction);
}

// Pins and copper terminals are only looked up, but vias and junctions are created here, so a
// second call for the same net would place them twice. The names hold for this net alone.
Names<NodeRef> readNodes(Reader& in, VosEntity net)
{
    Names<NodeRef> nodes;
    for (const VosEntity form : itemsAfterRequired(getQPXdataModel(), net)) {
        switch (idOf(form)) {
        case kw::PIN: nodes.define(form, pinOf(in, form)); break;
        case kw::COPTERM: nodes.define(form, terminalOf(in, form)); break;
        case kw::VIA: nodes.define(form, readVia(in, form)); break;
        case kw::JPT: nodes.define(form, readJunction(in, form)); break;
        default: break;
        }
    }
    return nodes;
}

/// Every flag belongs to the point that has been reached.
void readRoute(const Reader& in, VosEntity route, Connection& connection)
{
    std::vector<RoutePoint>& points = connection.points;
    // With the start in the list before the loop, there is always a last point for a flag to go
    // to.
    points.push_back(pointAt<RoutePoint>(pointOf(in, route, Reach::item, word::ROUSTART), PointKind::End));
    for (const VosEntity step : itemsAfterRequired(getQPXdataModel(), route)) {
        // Steps that extend the path are used up here. The rest describe the last point: start, a
        // line to P, then FIX marks P and not the start.
        if (extend(in, route, step, points))
            continue;
        switch (idOf(step)) {
        case kw::NECKED: points.back().flags |= RoutePointFlag::Necked; break;
        case kw::FIX: points.back().flags |= RoutePointFlag::Fixed; break;
        case kw::TDROPATSTART: points.back().teardropOut = getInteger(step, word::ANGLE); break;
        default: points.back().teardropIn = getInteger(step, word::ANGLE);
        }
    }
}

// A copper terminal takes its net from the copper that owns it; every other node is asked itself.
Handle netAt(const NodeRef& node)
{
    return node.kind == ItemClass::CopperTerminal ? getCopperNet(node.owner) : getNodeNet(node);
}

void readConnection(Reader& in, VosEntity form, Handle net, const Names<NodeRef>& nodes)
{
    auto connection = newRecord<Connection>(ItemClass::Connection);
    connection.start = resolve(in, nodes, form, get(form, word::NODE1));
    connection.end = resolve(in, nodes, form, get(form, word::NODE2));
    connection.code = codeOf(in, form, AssignmentKind::Route);
    // Both ends are checked before the connection is added. An end that could not be placed drops
    // the connection without an error, while one that is already in another net refuses the
    // archive.
    for (const NodeRef& node : {connection.start, connection.end}) {
        if (node.kind == ItemClass::None)
            return;
        if (const Handle other = netAt(node); other != none && other != net)
            refuse(form, formatString(str::inTwoNets, getNetName(other)));
    }
    // When adding, an unrouted connection between two nodes that are already connected brings
    // nothing new and is left out. A routed one is added all the same.
    const VosEntity route = get(form, kw::ROUTE);
    if (in.adding && !route && findConInNet(net, connection.start, connection.end) != none)
        return;

    connection.handle = added(addConToNet(net, connection.start, connection.end, connection.code), form);
    // A route takes precedence over an unrouted path. The latter supplies a layer but no points,
    // and with neither the connection stays as addConToNet made it.
    if (const VosEntity path = route ? route : get(form, kw::UNROUTE)) {
        connection.layer = layerOf(in, path);
        connection.routed = bool{route};
        if (route)
            readRoute(in, route, connection);
        require(putConItem(connection), form);
    }
    readCommonItems(in, form, ItemClass::Connection, connection.handle);
}

/// The net of a design that is being added to: that of the same name, or else that of one of its pins.
Handle findExistingNet(const Reader& in, VosEntity form)
{
    if (const Handle named = findNetName(getText(form, kw::SIGNAME)); named != none)
        return named;
    // The first pin that already has a net decides, and later pins are not asked. If they belong
    // to a different net, readConnection refuses the connection.
    for (const VosEntity pin : items(form, kw::PIN))
        if (const Handle net = getNodeNet(pinOf(in, pin)); net != none)
            return net;
    return none;
}

} // namespace

void readNet(Reader& in, VosEntity form)
{
    if (has(form, kw::STUB))
        return;
    // Existing nets are considered only when adding; otherwise each form makes a net of its own.
    Handle net = in.adding ? findExistingNet(in, form) : none;
    if (net == none)
        net = added(addNetItem(getText(form, kw::SIGNAME)), form);
    if (const VosEntity ref = get(form, kw::NETCLASSREF))
        putNetNetClass(net, resolve(in, in.netClasses, ref, get(ref, word::NETCLAID)));
    if (has(form, kw::HIGHLIT))
        setNetHighlighted(net, true);

    // All nodes are read before the connections, which name their ends by them. Vias and junctions
    // are thus placed even if no connection uses them.
    const Names<NodeRef> nodes = readNodes(in, form);
    for (const VosEntity connection : items(form, kw::CONN))
        readConnection(in, connection, net, nodes);
}

} // namespace torvane::qpxpcb

// Nets, with their nodes, connections and routes.
#include "writer.hpp"

namespace torvane::pcbqpx {
namespace {

/// One kind of a net's nodes, numbered in the order in which its connections first name them.
struct NodeList {
    // A node's id is this prefix and its position in the list, so the third via of a net is V2.
    std::string_view prefix;
    std::vector<NodeRef> nodes;
};

// The nodes of one net. addNet makes a fresh one each time, so numbers start again at 0 and an id
// such as P0 has meaning only within its own net.
struct NetNodes {
    NodeList pins{"P"}, vias{"V"}, junctions{"JP"}, terminals{"CT"};
    // Holds the id word of every enrolled node, ready for both the node's definition and the links
    // that name it.
    std::map<NodeRef, VosEntity> ids;
};

NodeList& listFor(NetNodes& net, const NodeRef& node)
{
    // Pins of components and of test points share one list and one run of numbers.
    switch (node.kind) {
    case ItemClass::Via: return net.vias;
    case ItemClass::Junction: return net.junctions;
    case ItemClass::CopperTerminal: return net.terminals;
    case ItemClass::Component:
    case ItemClass::TestPoint: break;
    default: reportUnknownItem();
    }
    return net.pins;
}

// Gives a node its id the first time it is seen; a node where several connections meet keeps that
// id.
void enrol(NetNodes& net, const NodeRef& node)
{
    const auto [entry, isNew] = net.ids.try_emplace(node);
    if (!isNew)
        return;
    NodeList& list = listFor(net, node);
    // The id is taken before the node joins the list, so the list's size is the new node's
    // position and the first pin is P0.
    entry->second = makeWord(word::NODEDEF, identifier(list.prefix, list.nodes.size()));
    list.nodes.push_back(node);
}

void addPins(Writer& out, VosEntity form, const NetNodes& net)
{
    // Item numbers are raised by one for the archive, so item 0 is written as 1. symbolRef adds a
    // stub for the owner if its kind was not chosen.
    for (const NodeRef& pin : net.pins.nodes)
        addForm(form, kw::PIN, net.ids.at(pin), symbolRef(out, pin.kind, pin.owner), pin.item + 1);
}

// Writes full definitions of the vias and junctions. addNet calls this only when it writes the
// real connections, as the chain that replaces them does not touch these nodes.
void addViasAndJunctions(Writer& out, VosEntity form, const NetNodes& net)
{
    for (const NodeRef& node : net.vias.nodes) {
        Via via;
        getViaItem(node.item, via);
        addCommonItems(out,
                       addForm(form, kw::VIA, net.ids.at(node), codeRef(out, AssignmentKind::Via, via.viaCode),
                               codeRef(out, AssignmentKind::LayerPair, via.layerPair), via.position),
                       node.kind, node.item);
    }
    for (const NodeRef& node : net.junctions.nodes) {
        Junction junction;
        getJunctionItem(node.item, junction);
        addCommonItems(out, addForm(form, kw::JPT, net.ids.at(node), layerRef(out, junction.layer), junction.position),
                       node.kind, node.item);
    }
}

// Writes each terminal as its copper's id and its place among that copper's terminals, counted
// from 1 to match the TERM numbers in the layout.
void addTerminals(Writer& out, VosEntity form, const NetNodes& net)
{
    std::map<Handle, std::vector<Handle>> byCopper;
    for (const NodeRef& node : net.terminals.nodes) {
        std::vector<Handle>& terminals = byCopper[node.owner];
        // An empty list means that this copper has not been walked yet, so later terminals of the
        // same copper reuse the result.
        if (terminals.empty())
            for (const Handle terminal : each(nextCopperTerminal, node.owner))
                terminals.push_back(terminal);
        addForm(form, kw::COPTERM, net.ids.at(node), out.coppers.idOf(node.owner),
                std::ranges::lower_bound(terminals, node.item) - terminals.begin() + 1);
    }
}

/// A point's flags come before the corner or arc that leaves it.
void addRoute(Writer& out, VosEntity form, const Connection& connection)
{
    // The list must hold at least one point, since the route starts at the first. A point's kind
    // tells how the segment that leaves it runs.
    const std::vector<RoutePoint>& points = connection.points;
    const VosEntity route = addForm(form, kw::ROUTE, layerRef(out, connection.layer), positionOf(points.front()));
    for (std::size_t index = 0; index < points.size(); ++index) {
        const RoutePoint& point = points[index];
        addFlag(route, kw::NECKED, hasFlag(point.flags, RoutePointFlag::Necked));
        addFlag(route, kw::FIX, hasFlag(point.flags, RoutePointFlag::Fixed));
        if (point.teardropIn != 0)
            addForm(route, kw::TDROPATEND, point.teardropIn);
        if (point.teardropOut != 0)
            addForm(route, kw::TDROPATSTART, point.teardropOut);
        if (isArcKind(kindOf(point))) {
            // An arc uses the next two points. If point 0 starts an arc, points 1 and 2 are
            // written, and the loop goes on at 2. The flags of point 1 are never read, and an arc
            // must be followed by two points.
            ++index;
            addForm(route, isClockwiseKind(kindOf(point)) ? kw::CWARC : kw::ACWARC, positionOf(points[index]),
                    positionOf(points[index + 1]));
        } else if (index + 1 < points.size()) {
            // The last point has no segment leaving it, so it adds only its flags and teardrops.
            put(route, word::CORNER, positionOf(points[index + 1]));
        }
    }
}

// Both ends must have been enrolled before, because at() throws for a node without an id.
VosEntity addLink(Writer& out, VosEntity form, const NetNodes& net, const NodeRef& from, const NodeRef& to, Code code)
{
    return addForm(form, kw::CONN, net.ids.at(from), net.ids.at(to), codeRef(out, AssignmentKind::Route, code));
}

void addConnection(Writer& out, VosEntity form, const NetNodes& net, const Connection& connection)
{
    const VosEntity link = addLink(out, form, net, connection.start, connection.end, connection.code);
    // A routed connection gets its path and an unrouted one just its layer. Without a layer
    // either, the bare link is all there is.
    if (connection.routed)
        addRoute(out, link, connection);
    else if (connection.layer != PseudoLayer::None)
        addForm(link, kw::UNROUTE, layerRef(out, connection.layer));
    addCommonItems(out, link, ItemClass::Connection, connection.handle);
}

/// Stands in for routes that were not chosen: the pins and then the terminals, each joined to the next.
void addChain(Writer& out, VosEntity form, const NetNodes& net, Code code)
{
    // Pins P0 and P1 with terminal CT0 give the links P0 to P1 and P1 to CT0. Fewer than two nodes
    // give no link.
    std::vector<NodeRef> chain = net.pins.nodes;
    chain.insert(chain.end(), net.terminals.nodes.begin(), net.terminals.nodes.end());
    for (std::size_t index = 1; index < chain.size(); ++index)
        addLink(out, form, net, chain[index - 1], chain[index], code);
}

// Walks the net's connections twice: first to enrol the nodes, so that they can be defined ahead
// of the links that name them, then to write the links. The connection record is only working
// space shared between nets.
void addNet(Writer& out, Handle handle, Connection& connection)
{
    const VosEntity form = addBareNet(out, handle);
    addFlag(form, kw::HIGHLIT, isNetHighlighted(handle));

    NetNodes net;
    bool routed = false;
    Code lastCode = none;
    for (const Handle link : each(nextNetConnection, handle)) {
        const auto [start, end] = getConNodes(link);
        enrol(net, start);
        enrol(net, end);
        routed = routed || isConRouted(link);
        // The chain has no codes of its own, so all its links take the code of the last connection
        // walked.
        lastCode = getConWidth(link);
    }

    addPins(out, form, net);
    // The chain is used only if something in the net is routed and routes were not chosen. A net
    // with no routing keeps its real connections either way.
    if (routed && !isQPXcategoryOn(out, ItemClass::Route)) {
        addTerminals(out, form, net);
        addChain(out, form, net, lastCode);
    } else {
        addViasAndJunctions(out, form, net);
        addTerminals(out, form, net);
        for (const Handle link : each(nextNetConnection, handle)) {
            getConItem(link, connection);
            addConnection(out, form, net, connection);
        }
    }
    if (const Handle netClass = getNetNetClass(handle); netClass != none)
        addForm(form, kw::NETCLASSREF, netClassId(netClass));
}

} // namespace

// Does nothing unless nets were chosen; a net then appears only as a stub, when something refers
// to it.
void addNets(Writer& out)
{
    Connection reused;
    if (isQPXcategoryOn(out, ItemClass::Connection))
        for (const Handle net : out.nets.handles)
            addNet(out, net, reused);
}

} // namespace torvane::pcbqpx

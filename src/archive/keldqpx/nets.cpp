// Nets. The earlier product routes a connection from pin to pin across layers; an archive's connection keeps to one
// layer, so it is split at a via or junction wherever the route changes layer or breaks off.
#include "conversion.hpp"

namespace torvane::keldqpx {
namespace {

// Turns the store's trees of connections into the net forms of the layout. buildNets opens one Net
// per tree, and addConnection follows the route points of a connection, with a Piece holding the
// form being extended and the last point passed. Pins and junctions are looked up in the Net's
// maps, so connections of one net that meet there share a node, while each via gets a node of its
// own. The maps and the via count last as long as their Net, so node numbers start again at 1 in
// the next one.
struct Net {
    Conversion& work;
    VosEntity form;
    std::map<ds::ConEnd, std::string> pins;
    std::map<std::tuple<int, Length, Length>, std::string> junctions;
    int vias = 0;
};

/// The piece of a connection that is being followed.
struct Piece {
    VosEntity connection;
    VosEntity route; ///< None while it is unrouted.
    // Its stroke describes the segment that leaves this point, so the shape of a segment is known
    // before its end is reached.
    ds::RouPoint last;
};

// Pins count from 0 in the store and from 1 in the PIN form, which is added the first time the pin
// is met.
std::string pinNode(Net& net, ds::ConEnd end)
{
    const int pads = ds::getNumPads(end.component);
    ds::require(pads == none || end.pin < pads);
    // The number is worked out from the map's size before the insertion, so the third distinct pin
    // gets 3. For a pin already present the new name is dropped and the old one returned.
    const auto [node, isNew] = net.pins.try_emplace(end, numbered("P", static_cast<int>(net.pins.size()) + 1));
    if (isNew)
        addForm(net.form, kw::PIN, node->second, componentId(end.component), end.pin + 1);
    return node->second;
}

// Two points are the same junction only if the layer and both coordinates are equal; the same
// place on another layer gives another node.
std::string junctionNode(Net& net, const ds::RouPoint& point)
{
    const auto [node, isNew] = net.junctions.try_emplace({point.layer, point.at.x, point.at.y},
                                                         numbered("J", static_cast<int>(net.junctions.size()) + 1));
    if (isNew)
        addForm(net.form, kw::JPT, node->second, net.work.layer(point.layer + 1), point.at);
    return node->second;
}

std::string viaNode(Net& net, const ds::RouPoint& point)
{
    std::string id = numbered("V", ++net.vias);
    addForm(net.form, kw::VIA, id, net.work.code(viaCodes, point.viaCode), net.work.code(layerPairs, point.layerPair),
            point.at);
    return id;
}

DsPoint padPosition(ds::ConEnd end)
{
    return ds::getNumPads(end.component) == none ? ds::getComItem(end.component).position
                                                 : ds::getPadItem(end.component, end.pin);
}

// The stroke of the first point decides what the piece is. An unrouted one leaves the route empty,
// which turns addSegment into a no-op until the next piece begins.
Piece startPiece(Conversion& work, VosEntity connection, const ds::RouPoint& start)
{
    const std::string layer = work.layer(start.layer + 1);
    if (start.stroke == ds::Stroke::unrouted) {
        addForm(connection, kw::UNROUTE, layer);
        return {connection, {}, start};
    }
    const VosEntity route = addForm(connection, kw::ROUTE, layer, start.at);
    addFlag(route, kw::NECKED, start.necked);
    return {connection, route, start};
}

// Draws from piece.last to the given point. The centre matters to full arcs only.
void addSegment(const Piece& piece, DsPoint centre, DsPoint to)
{
    if (!piece.route)
        return;
    // A half circle has its centre midway between its ends: from (0, 0) to (10, 4) that is (5, 2).
    const DsPoint middle{(piece.last.at.x + to.x) / 2, (piece.last.at.y + to.y) / 2};
    switch (piece.last.stroke) {
    case ds::Stroke::clockwiseArc: addForm(piece.route, kw::CWARC, centre, to); break;
    case ds::Stroke::anticlockwiseArc: addForm(piece.route, kw::ACWARC, centre, to); break;
    case ds::Stroke::clockwiseHalf: addForm(piece.route, kw::CWARC, middle, to); break;
    case ds::Stroke::anticlockwiseHalf: addForm(piece.route, kw::ACWARC, middle, to); break;
    default: put(piece.route, word::CORNER, to);
    }
}

void addConnection(Net& net, int index)
{
    const ds::ConItem item = ds::getConItem(index);
    const std::string code = net.work.code(routeCodes, item.code);
    const std::string from = pinNode(net, item.from);
    const std::string to = pinNode(net, item.to);
    const VosEntity whole = addForm(net.form, kw::CONN, from, to, code);
    std::vector<ds::RouPoint> points = ds::getRouItem(index);
    if (points.empty())
        return;

    // The route has to start on the pin itself, so the pad's position replaces the stored one. The
    // last segment is likewise drawn to the pad of the other end.
    points[0].at = padPosition(item.from);
    Piece piece = startPiece(net.work, whole, points[0]);
    DsPoint centre;
    for (const ds::RouPoint& point : std::span{points}.subspan(1)) {
        // A centre is not a corner. It is kept for the arc that ends at the next point, and must
        // not become piece.last, whose stroke says which way that arc turns.
        if (point.stroke == ds::Stroke::centre) {
            centre = point.at;
            continue;
        }
        addSegment(piece, centre, point.at);
        const bool sameLayer = point.layer == piece.last.layer;
        // The piece goes on only if it is routed, stays on its layer and is still routed after
        // this point. An unrouted piece therefore ends at its next point in any case.
        if (piece.route && sameLayer && point.stroke != ds::Stroke::unrouted) {
            addFlag(piece.route, kw::NECKED, point.necked);
            piece.last = point;
            continue;
        }
        // A route that goes from layer 0 to layer 1 breaks at a via; one that becomes unrouted on
        // layer 0 breaks at a junction.
        const std::string node = sameLayer ? junctionNode(net, point) : viaNode(net, point);
        put(piece.connection, word::NODE2, node);
        // The new piece is given the far pin as its second node at once, so the last piece needs
        // no correction; the others have NODE2 set to the break.
        piece = startPiece(net.work, addForm(net.form, kw::CONN, node, to, code), point);
    }
    addSegment(piece, centre, padPosition(item.to));
}

} // namespace

void buildNets(Conversion& work)
{
    const VosEntity layout = get(work.root, kw::LAYOUT);
    int connectionsLeft = ds::getNumberCons();
    // The count is kept apart from the index, so skipped trees leave no gaps in the net numbers.
    for (int index = 0, count = 0; index < ds::getNumberTrees(); ++index) {
        const ds::TreeItem tree = ds::getTreeItem(index);
        if (tree.firstConnection == none)
            continue;
        // Checked before the tree's connections are read. With 10 in the store, trees of 6 and 5
        // leave 4 and then -1, and the second is refused.
        connectionsLeft -= tree.connections;
        ds::require(connectionsLeft >= 0);
        Net net{work, addForm(layout, kw::NET, numbered("N", ++count))};
        if (!tree.name.empty())
            addForm(net.form, kw::SIGNAME, tree.name);
        for (int n = 0; n < tree.connections; ++n)
            addConnection(net, tree.firstConnection + n);
    }
}

} // namespace torvane::keldqpx

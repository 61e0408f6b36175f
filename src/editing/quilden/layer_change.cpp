// Moving a connection to another layer, or splitting it with vias.

#include "layer_change.hpp"
#include "quilden.hpp"
#include "writing.hpp"

#include "editing/tolvin/tolvin.hpp"
#include "geometry/vantrel/vantrel.hpp"

namespace torvane::quilden {
namespace {

// Ends that a change of layer does not take along: the pins of symbols, and copper terminals.
bool isAnchor(const NodeRef& node)
{
    return isSymbolKind(node.kind) || node.kind == ItemClass::CopperTerminal;
}

// Other nodes may always follow. A copper terminal never may, and a symbol's pin only when it goes
// through the board; a pin that cannot be read counts as one that may not.
bool endMayChangeLayer(const NodeRef& node)
{
    Pin pin;
    return !isAnchor(node) || (isSymbolKind(node.kind) && getSymbolPin(node.kind, node.owner, node.item, pin) &&
                               pin.side == PadSide::Through);
}

/// Neighbouring segments that all move or all stay, by the indices of their first and last points.
struct Run {
    std::size_t from = 0;
    // Inclusive, and shared: the last point of one run is the first point of the next.
    std::size_t to = 0;
    bool moves = false;
    // Tells of the last segment only. A run that stays can hold both selected segments, kept back
    // by an end, and unselected ones.
    bool endsSelected = false;
};

// With points 0 to 3, the last two segments selected and the route ending at a surface pin, the
// runs are 0-1 staying, 1-2 moving and 2-3 staying, the last with endsSelected set.
std::vector<Run> runsOf(const Connection& route)
{
    std::vector<Run> runs;
    forEachSegment(route.points, [&](const ShapeSegment& segment) {
        // A segment with a centre has that point between its two ends, so it spans three points
        // instead of two.
        const std::size_t end = segment.index + (segment.centre ? 2 : 1);
        const bool selected = hasFlag(route.points[segment.index].flags, RoutePointFlag::Selected);
        // The selection is kept at a segment's first point. Only the first and last segments touch
        // a node of the route, so only they ask whether that end may change layer.
        const bool moves = selected && (segment.index > 0 || endMayChangeLayer(route.start)) &&
                           (end + 1 < route.points.size() || endMayChangeLayer(route.end));
        if (runs.empty() || runs.back().moves != moves)
            runs.push_back({.from = segment.index, .moves = moves});
        runs.back().to = end;
        runs.back().endsSelected = selected;
    });
    return runs;
}

Connection pieceOf(const Connection& route, const Run& run)
{
    Connection piece = route;
    // The extra 1 is there because `to` is inclusive. The point at a joint is thereby copied into
    // both neighbouring pieces.
    piece.points = {route.points.begin() + run.from, route.points.begin() + run.to + 1};
    piece.points.front().teardropIn = piece.points.back().teardropOut = 0;
    // Replaces all the flags, including a selection that belongs to the segment starting here,
    // which is now in the next piece.
    piece.points.back().flags = static_cast<Flags>(PointKind::End);
    piece.marked = false;
    return piece;
}

/// The pieces stay in the route's group, and the first takes its attributes.
void inherit(Handle route, const std::vector<RoutePiece>& pieces)
{
    Text attribute;
    for (const ItemClass name : each(nextExtraAttrib, ItemClass::Route, route))
        if (getExtraAttrib(ItemClass::Route, route, name, attribute))
            addExtraAttrib(ItemClass::Route, pieces.front().handle, name, attribute);
    if (const Handle group = findGroup(ItemClass::Route, route); group != none)
        for (const RoutePiece& piece : pieces)
            addGroupMember(group, ItemClass::Route, piece.handle);
}

void deleteOldCons(const std::vector<Handle>& replaced)
{
    for (const Handle route : replaced) {
        // Repainting refers to the route by its handle, so it has to come before the deletion.
        repaint(refTo(ItemClass::Route, route));
        delRingConnection(route);
    }
}

} // namespace

// Adds one piece for each run and a via at each joint, so three runs give three pieces and two
// vias. The old route is left alone. If any item cannot be added, the result is empty and what was
// added is deleted again.
std::optional<std::vector<RoutePiece>> splitRoute(const Connection& route, Layer oldLayer, Layer newLayer)
{
    std::vector<RoutePiece> pieces;
    std::vector<Handle> vias;
    // Declared after both lists, so that it runs while they still exist. Pieces go before the vias
    // at which they end.
    Finally undo{[&] {
        for (const RoutePiece& piece : pieces)
            delRingConnection(piece.handle);
        for (const Handle via : vias)
            delViaItem(via);
    }};

    // Carries each new via from the end of one piece to the start of the next.
    NodeRef node = route.start;
    for (const Run& run : runsOf(route)) {
        Connection piece = pieceOf(route, run);
        piece.layer = run.moves ? newLayer : oldLayer;
        piece.start = node;
        // The last piece gets no via and keeps the route's own end, copied by pieceOf.
        if (run.to + 1 < route.points.size()) {
            Via via = tolvin::setUpVia(getLayerPhysicalLayer(newLayer), getLayerPhysicalLayer(oldLayer),
                                       positionOf(piece.points.back()));
            // The via is added before the piece, whose end needs its handle.
            if (!addViaItem(via))
                return {};
            vias.push_back(via.handle);
            repaint(refTo(ItemClass::Via, via.handle));
            node = piece.end = {none, via.handle, ItemClass::Via};
        }
        if (!addConItem(piece))
            return {};
        pieces.push_back({piece.handle, run.moves, run.endsSelected});
        repaint(refTo(ItemClass::Route, piece.handle));
    }
    undo.dismiss();
    return pieces;
}

bool mayChangeLayer(const Connection& connection)
{
    // The layers of a schematic are its sheets.
    if (!isDesignClassPcb())
        return false;
    // For an unrouted connection one end that is no anchor is enough. Here a through pin is an
    // anchor like any other, unlike in endMayChangeLayer.
    return connection.routed ? std::ranges::any_of(runsOf(connection), &Run::moves)
                             : !isAnchor(connection.start) || !isAnchor(connection.end);
}

bool changeLayer(Connection& connection, Layer layer, Code code, LayerChange& change)
{
    if (!mayChangeLayer(connection) || (connection.routed && layer == PseudoLayer::None))
        return false;
    // mayChangeLayer has found a run that moves, so a single run means that the whole route does.
    // The caller still has to write the record.
    if (!connection.routed || runsOf(connection).size() == 1) {
        connection.layer = layer;
        change.toSelect.push_back(connection.handle);
        for (const NodeRef& node : {connection.start, connection.end})
            if (connection.routed || !isSymbolKind(node.kind))
                change.nodes.push_back(node);
        return false;
    }

    const auto pieces = splitRoute(connection, connection.layer, layer);
    // On failure the record still has its old layer, and `change` is untouched.
    if (!stored(pieces.has_value()))
        return false;
    inherit(connection.handle, *pieces);
    change.replaced.push_back(connection.handle);
    // Only an end whose piece moved can disagree with its node; the new vias already join both
    // layers.
    if (pieces->front().moved)
        change.nodes.push_back(connection.start);
    if (pieces->back().moved)
        change.nodes.push_back(connection.end);
    for (const RoutePiece& piece : *pieces)
        if (piece.selected) {
            change.toSelect.push_back(piece.handle);
            editItem<Connection>(refTo(ItemClass::Route, piece.handle), [&](Connection& route) { route.code = code; });
        }
    return true;
}

void finishLayerChange(const LayerChange& change)
{
    // The old routes go first, so that the nodes are brought into line with the new pieces alone.
    deleteOldCons(change.replaced);
    clearAllWorkspaceFlags(ItemClass::Connection);
    // A node that has gone has no connections, and is passed over.
    for (const NodeRef& node : change.nodes)
        tolvin::changeNodeToKeepConnectivity(node);
    clearAllWorkspaceFlags(ItemClass::Connection);

    // Nothing was moved, so the user's selection stays as it is.
    if (change.toSelect.empty())
        return;
    // Must come before deselectAll, after which the selection can no longer be listed.
    for (const ItemRef& item : getSelection(EnumFlag::OncePerItem))
        repaint(item);
    deselectAll();
    // Bringing the nodes into line may have removed a connection, so each handle is checked before
    // use.
    for (const Handle connection : change.toSelect)
        if (isItemDefined(ItemClass::Connection, connection)) {
            setItemSelection(refTo(ItemClass::Connection, connection), false);
            repaint(refTo(ItemClass::Connection, connection));
        }
}

} // namespace torvane::quilden

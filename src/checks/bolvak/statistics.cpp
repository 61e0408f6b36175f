// Gathers the figures of the board status report.

#include "bolvak.hpp"

#include "database/stromel/stromel.hpp"
#include "geometry/mavrel/appearance.hpp"
#include "geometry/vantrel/segments.hpp"

#include <cmath>
#include <set>

namespace torvane::bolvak {
namespace {

/// What lies on a pseudo-layer counts on each layer that it stands for.
void countOnLayer(Statistics& statistics, Layer itemLayer, int LayerCounts::*counter)
{
    // Real layers are 0 or above, pseudo-layers are negative. An item on a pseudo-layer that
    // stands for four layers adds 1 to each of the four, and so 4 to the total of the report.
    if (itemLayer >= 0)
        ++(statistics.layers[itemLayer].*counter);
    else
        for (const Layer layer : each(nextLayerItem))
            statistics.layers[layer].*counter += liesOnLayer(itemLayer, layer);
}

template <class Record>
void countByLayer(Statistics& statistics, ItemClass itemClass, int LayerCounts::*counter)
{
    Record record;
    for (const Handle item : each(nextItem, itemClass))
        if (getItem(itemClass, item, record))
            countOnLayer(statistics, record.layer, counter);
}

void countSymbols(Statistics& statistics)
{
    Symbol symbol;
    for (const Handle handle : each(nextSymbolItem, ItemClass::Component)) {
        getSymbolItem(ItemClass::Component, handle, symbol);
        // The flag is the index: 0 is the top and 1, for a mirrored component, the bottom.
        ++statistics.components[symbol.mirrored];
        // The area is that of the bounding box. The factor 1.0 comes first so that the product is
        // formed in floating point and cannot overflow an integer.
        statistics.componentArea[symbol.mirrored] += 1.0 * widthOf(symbol.bounds) * heightOf(symbol.bounds);
        // Counted by the side of the component, while the next loop counts by the side of the pad.
        // A component on top with 16 through pins adds 16 to the top here and 16 to the through
        // pins there.
        statistics.pinsOfComponents[symbol.mirrored] += std::ssize(symbol.pins);
        for (const Pin& pin : symbol.pins)
            ++statistics.componentPins[static_cast<int>(pin.side)];
        for (const Shape& detail : symbol.details)
            countOnLayer(statistics, detail.layer, &LayerCounts::componentCopper);
    }
    for (const Handle handle : each(nextSymbolItem, ItemClass::TestPoint)) {
        getSymbolItem(ItemClass::TestPoint, handle, symbol);
        ++statistics.testPoints[symbol.mirrored];
        // A test point counts with its first pin only.
        if (!symbol.pins.empty())
            ++statistics.testPointPins[static_cast<int>(symbol.pins.front().side)];
    }
}

/// The polygon through the corners and the centres of the arcs, with each arc's sector added or taken away.
double areaOfPiece(ShapePoints piece)
{
    // The signed area between the line from a to b and the x axis, positive when x grows. Round
    // the square (0,0), (0,10), (10,10), (10,0) only the upper side adds anything, 10 * 20 / 2 =
    // 100, so a clockwise outline comes out positive.
    const auto under = [](DsPoint a, DsPoint b) { return (1.0 * b.x - a.x) * (1.0 * b.y + a.y) / 2; };
    double clockwiseArea = 0;
    forEachSegment(piece, [&](const ShapeSegment& segment) {
        if (segment.centre) {
            // Half the squared radius times the sweep, which must be in radians: a quarter turn of
            // radius 10 gives about 78.5. The polygon runs through the centre, so a clockwise arc
            // adds its sector and the other kind takes it away.
            const double sector = squaredDistance(*segment.centre, segment.start) * sweepOf(segment) / 2;
            clockwiseArea += under(segment.start, *segment.centre) + under(*segment.centre, segment.end) +
                             (segment.clockwise ? sector : -sector);
        } else {
            clockwiseArea += under(segment.start, segment.end);
        }
    });
    // The corners may run either way round; only the size of the sum counts.
    return std::abs(clockwiseArea);
}

void measureBoard(Statistics& statistics)
{
    Shape board;
    // Without a board the sizes stay 0, which the report shows as blanks.
    if (!getBoardItem(nextBoardItem(none), board))
        return;
    // The first piece is the outline and is added; the exchange then leaves -1 for the rest, which
    // are holes. Pieces of 100, 10 and 5 give 85.
    for (int sign = 1; const ShapePoints piece : piecesOf(board.points))
        statistics.boardArea += std::exchange(sign, -1) * areaOfPiece(piece);
    // Half the line lies outside the outline on each side, so one full width comes off the bounds.
    const Length lineWidth = getAssShapeWidth(ItemClass::Board, board.code, board.layer);
    statistics.boardWidth = widthOf(board.bounds) - lineWidth;
    statistics.boardHeight = heightOf(board.bounds) - lineWidth;
}

void countRoute(Statistics& statistics, const Connection& route)
{
    RouteCodeCounts& byCode = statistics.routeCodes[route.code];
    LayerCounts& onLayer = statistics.layers[route.layer];
    forEachSegment(route.points, [&](const ShapeSegment& segment) {
        const RoutePoint& start = route.points[segment.index];
        ++onLayer.segments;
        ++(isNecked(start) ? byCode.neckedSegments : byCode.normalSegments);
        // Each segment is cut to whole units before it is added: two of 10.7 give 20, not 21.
        onLayer.routedLength += std::trunc(segmentLength(segment));
        onLayer.teardrops += (start.teardropIn != 0) + (start.teardropOut != 0);
    });
    // The loop looks at the point where each segment starts, and the last point starts none. The
    // route must have at least one point.
    onLayer.teardrops += route.points.back().teardropIn != 0;
}

void countConnection(Statistics& statistics, const Connection& connection)
{
    if (connection.routed) {
        countRoute(statistics, connection);
    } else if (isSymbolKind(connection.start.kind) && isSymbolKind(connection.end.kind)) {
        // Not counted on a layer, unlike the other unrouted connections below.
        ++statistics.routeCodes[connection.code].openPinConnections;
    } else {
        ++statistics.routeCodes[connection.code].otherUnrouted;
        if (connection.layer != PseudoLayer::None)
            ++statistics.layers[connection.layer].unrouted;
    }
}

void countNets(Statistics& statistics)
{
    Connection connection;
    for (const Handle net : each(nextNetItem)) {
        // A set, because a pin at which several connections meet must count once. A net with the
        // connections A-B and B-C has three pins and needs two connections.
        std::set<NodeRef> pins;
        std::set<Code> codes;
        for (const Handle handle : each(nextNetConnection, net)) {
            getConItem(handle, connection);
            countConnection(statistics, connection);
            codes.insert(connection.code);
            for (const NodeRef& node : {connection.start, connection.end})
                if (node.kind == ItemClass::Component || node.kind == ItemClass::TestPoint)
                    pins.insert(node);
        }
        ++statistics.nets;
        statistics.mixedNets += codes.size() > 1;
        // A net without pins needs no connection; it must not take one away from the others.
        statistics.minimumConnections += std::max(static_cast<int>(pins.size()) - 1, 0);
    }
}

} // namespace

Statistics initReport()
{
    // The counters start at 0 and the steps below only add to them or fill fields of their own, so
    // the steps do not depend on their order.
    Statistics statistics;
    countSymbols(statistics);
    measureBoard(statistics);
    Via via;
    for (const Handle handle : each(nextViaItem))
        if (getViaItem(handle, via))
            ++statistics.vias[via.layerPair];
    countNets(statistics);
    countByLayer<Shape>(statistics, ItemClass::Copper, &LayerCounts::copper);
    countByLayer<Text>(statistics, ItemClass::Text, &LayerCounts::texts);
    countByLayer<ErrorMarker>(statistics, ItemClass::ErrorMarker, &LayerCounts::errors);
    countByLayer<Shape>(statistics, ItemClass::Figure, &LayerCounts::figures);
    countByLayer<Shape>(statistics, ItemClass::Area, &LayerCounts::areas);
    return statistics;
}

} // namespace torvane::bolvak

// Connections, routes and their teardrops.

#include "easel.hpp"

namespace torvane::vistrel {
namespace {

bool isNecked(const RoutePoint& point)
{
    return hasFlag(point.flags, RoutePointFlag::Necked);
}

Length widthFor(const RouteCode& code, bool necked)
{
    return necked && code.neckWidth > 0 ? code.neckWidth : code.width;
}

Look lookOf(const Connection& connection, ItemClass category)
{
    return {category, connection.layer, ItemClass::None, connection.code, connection.highlighted};
}

bool drawSegments(const Easel& easel, const Connection& connection, ItemClass category, const RouteCode& code)
{
    const Look look = lookOf(connection, category);
    const auto own = code.width > 0 ? ownColour(look) : std::nullopt;
    if (!own)
        return false;
    const bool trueSize = isTrueSize(easel, look);
    const Rgb plainInk = inkOf(easel, *own);

    bool drawn = false;
    forEachSegment(connection.points, [&](const ShapeSegment& segment) {
        const RoutePoint& start = connection.points[segment.index];
        const PartState state{hasFlag(start.flags, RoutePointFlag::Selected),
                              connection.marked || hasFlag(start.flags, RoutePointFlag::Marked)};
        if (!admits(easel, state))
            return;
        const Length width = trueSize ? widthFor(code, isNecked(start)) : 0;
        takePen(easel, state.selected ? inkOf(easel, *own, true) : plainInk, width);
        drawn |= strokeSegment(easel, segment, width);
    });
    return drawn;
}

/// The pad that a node has on a layer; a junction has none.
PadCode padAt(const NodeRef& node, Layer layer)
{
    if (Via via; node.kind == ItemClass::Via && getViaItem(node.item, via))
        return getAssVia(via.viaCode, layer);
    if (Pin pin; isSymbolKind(node.kind) && getSymbolPin(node.kind, node.owner, node.item, pin))
        return getAssPad(pin.padCode, layer);
    return {};
}

/// The teardrop at one end of a segment. Within the route it widens a neck to the route's full width.
bool drawTeardrop(Easel& easel, const Connection& route, const RouteCode& code, const ShapeSegment& segment,
                  bool atStart, int colour)
{
    const std::size_t index = atStart ? segment.index : segment.index + (segment.centre ? 2 : 1);
    const RoutePoint& start = route.points[segment.index];
    const RoutePoint& point = route.points[index];
    const Angle angle = atStart ? (point.teardropIn ? 0 : point.teardropOut) : point.teardropIn;
    const PartState state{atStart ? point.teardropOutSelected : point.teardropInSelected,
                          route.marked || hasFlag(start.flags, RoutePointFlag::Marked)};
    if (angle == 0 || !admits(easel, state))
        return false;

    const bool inner = index > 0 && index + 1 < route.points.size();
    const NodeRef node = inner ? NodeRef{} : atStart ? route.start : route.end;
    const PadCode pad = inner ? PadCode{.width = code.width} : padAt(node, route.layer);
    const Length width = widthFor(code, inner || isNecked(start));
    Shape outline;
    if (!calcTeardrop(pad, positionOf(point), atStart ? segment.end : segment.start, angle, width, node, outline) ||
        !easel.shows(outline.bounds))
        return false;

    const bool trueSize = isTrueSize(easel, lookOf(route, ItemClass::Route));
    takePen(easel, inkOf(easel, colour, state.selected), trueSize ? width : 0, trueSize);
    strokePolygon(easel, outline.points);
    return true;
}

bool drawTeardrops(Easel& easel, const Connection& route, const RouteCode& code)
{
    const auto own = ownColour(lookOf(route, ItemClass::Teardrop));
    if (!own)
        return false;
    const int colour = route.highlighted ? *own : highlightOr(Highlight::Teardrop, *own);
    bool drawn = false;
    forEachSegment(route.points, [&](const ShapeSegment& segment) {
        for (const bool atStart : {true, false})
            drawn |= drawTeardrop(easel, route, code, segment, atStart, colour);
    });
    return drawn;
}

} // namespace

bool draw(Easel& easel, const Connection& connection)
{
    if (!connection.routed)
        return connection.end.kind != ItemClass::None &&
               drawSegments(easel, connection, ItemClass::Connection, {.width = getAssLwid(thinLineWidth)});

    const RouteCode code = getAssRou(connection.code, connection.layer);
    const bool drawn = drawSegments(easel, connection, ItemClass::Route, code);
    return (connection.hasTeardrops && code.width > 0 && drawTeardrops(easel, connection, code)) || drawn;
}

} // namespace torvane::vistrel

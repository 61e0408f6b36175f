// Connections, routes and their teardrops.

#include "easel.hpp"

namespace torvane::vistrel {
namespace {

Look lookOf(const Connection& connection, ItemClass category)
{
    return {category, connection.layer, ItemClass::None, connection.code, connection.highlighted};
}

// Strokes the segments that the mode admits and that reach into the clip. The result is true only
// if at least one was stroked.
bool drawSegments(const Easel& easel, const Connection& connection, ItemClass category, const RouteCode& code)
{
    const Look look = lookOf(connection, category);
    // A code without width hides the whole connection. Without this test its segments would still
    // appear, since a pen of width 0 is one pixel wide.
    const auto own = code.width > 0 ? ownColour(look) : std::nullopt;
    if (!own)
        return false;
    const bool trueSize = isTrueSize(easel, look);
    const Rgb plainInk = inkOf(easel, *own);

    bool drawn = false;
    forEachSegment(connection.points, [&](const ShapeSegment& segment) {
        const RoutePoint& start = connection.points[segment.index];
        // A segment takes its flags from the point at which it starts. A mark on the connection as
        // a whole counts for each of its segments.
        const PartState state{hasFlag(start.flags, RoutePointFlag::Selected),
                              connection.marked || hasFlag(start.flags, RoutePointFlag::Marked)};
        if (!admits(easel, state))
            return;
        const Length width = trueSize ? widthFor(code, isNecked(start)) : 0;
        takePen(easel, state.selected ? inkOf(easel, *own, true) : plainInk, width);
        // The operator |= evaluates its right side even when `drawn` is already true, so later
        // segments are still stroked.
        drawn |= strokeSegment(easel, segment, width);
    });
    return drawn;
}

bool drawTeardrop(Easel& easel, const Connection& route, const RouteCode& code, const ShapeSegment& segment,
                  bool atStart, int colour)
{
    const auto teardrop = teardropAt(route, code, segment, atStart);
    const bool marked = route.marked || hasFlag(route.points[segment.index].flags, RoutePointFlag::Marked);
    if (!teardrop || !admits(easel, {teardrop->selected, marked}) || !easel.shows(teardrop->outline.bounds))
        return false;

    // True size is asked for the class Route, not Teardrop, so a teardrop is filled or hollow in
    // step with the segments it adjoins.
    const bool trueSize = isTrueSize(easel, lookOf(route, ItemClass::Route));
    takePen(easel, inkOf(easel, colour, teardrop->selected), trueSize ? teardrop->width : 0, trueSize);
    strokePolygon(easel, teardrop->outline.points);
    return true;
}

bool drawTeardrops(Easel& easel, const Connection& route, const RouteCode& code)
{
    const auto own = ownColour(lookOf(route, ItemClass::Teardrop));
    if (!own)
        return false;
    // A highlighted route's teardrops keep the colour that the highlight gave them. On other
    // routes the Teardrop highlight, if switched on, replaces their own colour.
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
    // An unrouted connection is drawn only when its end has a kind, as thin lines and without
    // teardrops.
    if (!connection.routed)
        return connection.end.kind != ItemClass::None &&
               drawSegments(easel, connection, ItemClass::Connection, {.width = getAssLwid(thinLineWidth)});

    const RouteCode code = getAssRou(connection.code, connection.layer);
    const bool drawn = drawSegments(easel, connection, ItemClass::Route, code);
    // The teardrops stand to the left of || so that they are drawn even when segments were. With
    // `drawn` first, the evaluation would stop there and leave them out.
    return (connection.hasTeardrops && code.width > 0 && drawTeardrops(easel, connection, code)) || drawn;
}

} // namespace torvane::vistrel

// Routes, their teardrops, and connections that have no route.
#include "output/selvar/front_end.hpp"

namespace torvane::selvar {
namespace {

/// Pulls the route's ends back to their pads, and drops an end segment that is too short for that.
void trimAtPads(Connection& route)
{
    // The route must have points, as its first or last may be changed below.
    const RouteEndsFit fit = offsetRoute(route);
    // As an end point the first one starts no segment, so the first segment vanishes while the
    // point stays in the list.
    if (!fit.start)
        setKind(route.points.front(), PointKind::End);
    if (!fit.end)
        route.points.pop_back();
}

bool writeSegments(const Connection& connection, const RouteCode& widths, int colour)
{
    // The callback answers true for a failed write, so the result is negated to report success.
    return !anySegment(connection.points, [&](const ShapeSegment& segment) {
        // The start point of a segment carries its kind and whether it is necked.
        const RoutePoint& start = connection.points[segment.index];
        const Length width = widthFor(widths, isNecked(start));
        return !(segment.centre ? idfWriteArc(segment.start, segment.end, *segment.centre, kindOf(start), colour, width)
                                : idfWriteLine(segment.start, segment.end, colour, width));
    });
}

bool writeTeardrops(const Connection& route, const RouteCode& widths, Length padGrowth, bool trueSize, int colour)
{
    const auto write = [&](const ShapeSegment& segment, bool atStart) {
        const auto teardrop = teardropAt(route, widths, segment, atStart, padGrowth);
        // An end without a teardrop counts as written. When not in true size, the teardrop is an
        // unfilled outline in hairlines.
        return !teardrop || idfWriteShape(teardrop->outline.points, true, trueSize ? Fill::Solid : Fill::Clear, {},
                                          colour, trueSize ? teardrop->width : hairline);
    };
    return !anySegment(route.points,
                       [&](const ShapeSegment& segment) { return !write(segment, true) || !write(segment, false); });
}

bool writeRoute(const PPselections& run, const Connection& route, bool trueSize, int colour)
{
    const bool plane = run.runType == RunType::PowerPlane;
    RouteCode widths = getAssRou(route.code, route.layer);
    // On a power plane, only routes on the plane's layer that belong to another net are drawn.
    // Leaving a route out is a success, so the run goes on.
    if (widths.width <= 0 || (plane && (route.layer != run.planeLayer || route.net == run.planeNet)))
        return true;
    // The gap is needed on both sides of the route: in a negative, a width of 10 with a gap of 8
    // becomes 26.
    const Length clearance = plane ? 2 * run.isolationGap : 0;
    if (run.negative)
        widths = {widths.width + clearance, widthFor(widths, true) + clearance};

    // Trimming works on a copy, because the teardrops below are computed from the route with its
    // original ends.
    Connection trimmed = route;
    if (plane || (run.plot && run.runType == RunType::Artwork))
        trimAtPads(trimmed);
    return writeSegments(trimmed, trueSize ? widths : RouteCode{hairline, hairline}, colour) &&
           (!route.hasTeardrops || writeTeardrops(route, widths, clearance, trueSize, colour));
}

} // namespace

bool writeConnection(const PPselections& run, const Connection& connection)
{
    const Look look{.itemClass = connection.routed ? ItemClass::Route : ItemClass::Connection,
                    .layer = connection.layer,
                    .routeCode = connection.code};
    const auto colour = ownColour(look);
    // An item without a colour is not drawn, and that is no failure.
    if (!colour)
        return true;
    const bool trueSize = isTrueSize(run, look);
    if (connection.routed)
        return writeRoute(run, connection, trueSize, *colour);
    // A connection without a route is written as it stands, with neither trimming nor teardrops.
    return writeSegments(connection, {trueSize ? getAssLwid(thinLineWidth) : hairline}, *colour);
}

} // namespace torvane::selvar

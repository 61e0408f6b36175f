// The checking items of routes and teardrops, and the rules on single segments.

#include "run.hpp"

#include "database/stromel/stromel.hpp"
#include "geometry/mavrel/appearance.hpp"
#include "geometry/mavrel/mavrel.hpp"

namespace torvane::ruvex {
namespace {

// Both ends of each segment are tried, and teardropAt gives nothing where there is no teardrop.
// The outline becomes items of type Teardrop that carry the route's net, so they fall under the
// teardrop rows of the pair rules.
void addTeardrops(Run& run, const Connection& route, const RouteCode& code)
{
    forEachSegment(route.points, [&](const ShapeSegment& segment) {
        for (const bool atStart : {true, false})
            if (const auto teardrop = teardropAt(route, code, segment, atStart))
                addOutlineItems(run, teardrop->outline, roundItem(ItemClass::Teardrop, route.net, teardrop->width));
    });
}

/// Pulls the ends back as a plot does; an end that cannot be is marked and dropped.
void checkOffsets(Run& run, Connection& route)
{
    const RouteEndsFit fit = offsetRoute(route);
    std::vector<RoutePoint>& points = route.points;
    if (!fit.start) {
        addErrorMarker(run, positionOf(points.front()), positionOf(points.front()), ErrorRule::RouOffset);
        points.erase(points.begin());
    }
    // At least one point is kept. If neither end of a route of two points can be pulled back, the
    // start is marked and dropped, and the end then stays without a marker.
    if (!fit.end && points.size() > 1) {
        addErrorMarker(run, positionOf(points.back()), positionOf(points.back()), ErrorRule::RouOffset);
        points.pop_back();
    }
}

/// Only a straight inner segment that differs in necking from both of its neighbours has a least length.
bool isShortSegment(const Run& run, const std::vector<RoutePoint>& points, const ShapeSegment& segment)
{
    const std::size_t index = segment.index;
    // Leaves out arcs and the first and last segments. Of five points, the segments starting at 1
    // and 2 pass, while the one at 3 is the last, since 3 + 2 reaches the size.
    if (segment.centre || index == 0 || index + 2 >= points.size())
        return false;
    // A segment's necking is kept at its first point. When the point before this one is an arc's
    // centre, the previous segment began two places back; asking for an index above 1 keeps the
    // subtraction from going below zero.
    const std::size_t previous = index - (index > 1 && kindOf(points[index - 1]) == PointKind::ArcCentre ? 2 : 1);
    const bool necked = isNecked(points[index]);
    // The comparison is strict, so a segment of exactly the least length passes.
    return isNecked(points[previous]) != necked && isNecked(points[index + 1]) != necked &&
           realDistance(segment.start, segment.end) <
               run.spacings.byCode[necked ? SpacingCode::MinNeckedLength : SpacingCode::MinUnneckedLength];
}

// Tests both rules without asking whether they are selected, since addErrorMarker drops what is
// not wanted. The width comes from the caller, already chosen for a necked or normal segment.
void checkSegment(Run& run, const Connection& route, const ShapeSegment& segment, Length width)
{
    if (isShortSegment(run, route.points, segment))
        addErrorMarker(run, segment.start, segment.end, ErrorRule::ShortSegment);
    if (width < run.spacings.byCode[SpacingCode::MinRouteWidth])
        addErrorMarker(run, segment.start, segment.centre.value_or(segment.end), ErrorRule::ThinSegment);
}

} // namespace

void generateRoutes(Run& run)
{
    const bool checksOffsets = isRuleSelected(run.rules, ErrorRule::RouOffset);
    const bool needsItems = isTypeChecked(run, ItemClass::Route);
    const bool needsTeardrops = isTypeChecked(run, ItemClass::Teardrop);
    if (!checksOffsets && !needsItems && !needsTeardrops && !isRuleSelected(run.rules, ErrorRule::ShortSegment) &&
        !isRuleSelected(run.rules, ErrorRule::ThinSegment))
        return;

    Connection route;
    for (const Handle handle : each(nextConItem)) {
        // The layer is compared first, from the handle alone, so the routes of other layers are
        // never read in full.
        if (getConLayer(handle) != run.layer || !getConItem(handle, route) || !route.routed ||
            !isNearCheckArea(run, route.bounds))
            continue;
        const RouteCode code = getAssRou(route.code, run.layer);
        // Teardrops come before checkOffsets, which changes the route's points; they are worked
        // out from the route as stored.
        if (needsTeardrops && route.hasTeardrops)
            addTeardrops(run, route, code);
        if (checksOffsets)
            checkOffsets(run, route);
        // Walks the points as checkOffsets left them, so segment.index fits the shortened list.
        forEachSegment(route.points, [&](const ShapeSegment& segment) {
            const Length width = widthFor(code, isNecked(route.points[segment.index]));
            if (needsItems)
                addItemAlong(run, roundItem(ItemClass::Route, route.net, width), segment);
            checkSegment(run, route, segment, width);
        });
        // Counts no steps, but gives Cancel a chance even on a route that added no items.
        keepAlive(run.progress);
    }
}

} // namespace torvane::ruvex

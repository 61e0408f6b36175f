// How a pad relates to its hole and to the routes that end on it.
#include "database/stromel/stromel.hpp"
#include "geometry/geometry/geometry.hpp"
#include "geometry/mavrel/appearance.hpp"
#include "geometry/mavrel/mavrel.hpp"

#include <cmath>

namespace torvane::inline mavrel {
namespace {

/// How far from the pad's centre a route that leaves in this direction should end.
std::int64_t pullBack(const PadCode& pad, std::int64_t width, Angle direction)
{
    // Negative where the pad is wider than the route: width 10 on a pad of 30 gives -10, which
    // moves the end away from its neighbour.
    const std::int64_t overhang = (width - pad.width) >> 1;
    switch (pad.shape) {
    case PadShape::Finger:
    case PadShape::Rectangle:
    case PadShape::Bullet:
    case PadShape::Pointer:
    case PadShape::Box:
        // The directions are compared exactly, so the pad must already be turned as it lies on the
        // board, as padAtNode returns it.
        if (direction == pad.angle)
            return (width >> 1) + pad.secondLength - (pad.width >> 1);
        if (direction == normalAngle(pad.angle + halfTurn))
            return (width >> 1) + pad.firstLength - (pad.width >> 1);
        return overhang;
    // Puts the route's round end just outside the opening: width 10 and an opening of 30 give 20,
    // and the round end reaches back 5, to the opening's edge at 15.
    case PadShape::Annulus: return (width + pad.firstLength) >> 1;
    // For the other valid shapes the end is never pushed outwards, and an unknown shape leaves it
    // in place.
    default: return isValidPadShape(pad.shape) ? std::max<std::int64_t>(overhang, 0) : 0;
    }
}

bool offsetEnd(RoutePoint& end, const RoutePoint& neighbour, const NodeRef& node, Layer layer, Length width)
{
    const auto pad = padAtNode(node, layer);
    // Moving an arc's end towards its centre would change its radius.
    if (!pad || kindOf(neighbour) == PointKind::ArcCentre)
        return true;
    const double length = truncated(realDistance(positionOf(end), positionOf(neighbour)));
    if (length == 0)
        return false;

    // Converting before subtracting keeps the difference of two far coordinates from overflowing.
    const double dx = static_cast<double>(neighbour.x) - end.x;
    const double dy = static_cast<double>(neighbour.y) - end.y;
    const auto distance = static_cast<double>(pullBack(*pad, width, normalAngle(radiansToDsAngle(std::atan2(dy, dx)))));
    // Splits the distance in proportion to the segment: 5 along an offset of (30, 40), whose
    // length is 50, gives 3 and 4.
    const double alongX = std::trunc(distance * std::abs(dx) / length);
    const double alongY = std::trunc(std::abs(dy) / length * distance);
    // Tested before either coordinate is written, so an end that does not fit keeps its position.
    if (alongX > std::abs(dx) || alongY > std::abs(dy))
        return false;
    end.x = truncated(end.x + (dx < 0 ? -alongX : alongX));
    end.y = truncated(end.y + (dy < 0 ? -alongY : alongY));
    return true;
}

} // namespace

std::optional<PadCode> padAtNode(const NodeRef& node, Layer layer)
{
    if (Via via; node.kind == ItemClass::Via && getItem(ItemClass::Via, node.item, via))
        return getAssVia(via.viaCode, layer);
    Pin pin;
    // Nodes that are neither a readable via nor a symbol's pin have no pad, and offsetEnd then
    // leaves the route's end alone.
    if (!isSymbolKind(node.kind) || !getSymbolPin(node.kind, node.owner, node.item, pin))
        return std::nullopt;
    PadCode pad = getAssPad(pin.padCode, layer);
    pad.angle = normalAngle(pad.angle + pin.angle);
    return pad;
}

DrillAppearance drillAppears(const PadCode& pad, bool acceptZero)
{
    // A finger may cover its hole by length alone: width 20 and lengths 15 and 10 reach 35 over a
    // drill of 30. As 20 is less than 30, the hole shows as well. The sum is taken in 64 bits so
    // that it cannot overflow.
    const bool longerThanHole = pad.shape == PadShape::Finger &&
                                std::int64_t{pad.width} + std::max(pad.firstLength, pad.secondLength) >= pad.drill;
    const bool hasArms = pad.shape == PadShape::Plus || pad.shape == PadShape::Star;
    return {.padCovers = (pad.width >= pad.drill && (acceptZero || pad.width > 0)) || longerThanHole,
            .drillShows = pad.width < pad.drill || (hasArms && pad.firstLength < pad.drill),
            .insideAnnulus = pad.shape == PadShape::Annulus && pad.drill < pad.firstLength};
}

PadAndHole padAndHoleShown(const PadCode& pad)
{
    const DrillAppearance appearance = drillAppears(pad);
    return {.pad = pad.width > 0 && appearance.padCovers, .hole = pad.drill > 0 && appearance.drillShows};
}

RouteEndsFit offsetRoute(Connection& route)
{
    std::vector<RoutePoint>& points = route.points;
    // Nothing is moved here, and both ends are reported as fitting.
    if (!isDesignClassPcb() || points.size() < 2)
        return {};
    const RouteCode code = getAssRou(route.code, route.layer);
    const auto widthFrom = [&](const RoutePoint& point) {
        return hasFlag(point.flags, RoutePointFlag::Necked) ? code.neckWidth : code.width;
    };
    // A segment's width is set by the point that starts it, hence the last but one for the final
    // segment. In a route of two points this is the start itself, already moved when the end is
    // handled: if the start took 30 of a length of 50, the end has 20 left.
    const RoutePoint& lastButOne = points[points.size() - 2];
    return {.start = offsetEnd(points.front(), points[1], route.start, route.layer, widthFrom(points.front())),
            .end = offsetEnd(points.back(), lastButOne, route.end, route.layer, widthFrom(lastButOne))};
}

} // namespace torvane::inline mavrel

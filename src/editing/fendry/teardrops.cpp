// Stretching a teardrop: its tip follows the pointer along the route.

#include "tools.hpp"

#include "display/vistrel/vistrel.hpp"

#include <cmath>

namespace torvane::fendry {
namespace {

// Changes the angle of one selected teardrop in a copy of its route while the pointer moves.
// Beginning reads the teardrop from the selection and runs a modal network, whose start lifts the
// route and puts up the band. Each move recomputes the angle and shows the copy; a drag end or
// click writes it to the design, and a cancel drops it. The network's stop then puts the route
// back and empties the state, which also lets the next stretch begin.
struct Stretch {
    Network network;
    std::optional<Teardrop> teardrop;
    ItemRef ref;
};
Stretch stretch;

/// The width of what the teardrop leads into: a pad or, within a route, its full width.
Length baseWidth(const Teardrop& teardrop)
{
    const Connection& route = *teardrop.route.connection();
    // With 4 corners the segments are 0 to 2. At the end of segment 2 the test 4 < 4 fails and the
    // node's pad or via counts; at the end of segment 1 the route goes on, and its full width is
    // the base.
    if (teardrop.atStart ? teardrop.segment > 0 : teardrop.segment + 2 < teardrop.route.pieces.front().size())
        return getAssRou(route.code, route.layer).width;
    const NodeRef& node = teardrop.atStart ? route.start : route.end;
    if (Via via; node.kind == ItemClass::Via && getViaItem(node.item, via))
        return getAssVia(via.viaCode, route.layer).width;
    Pin pin;
    // A node that is neither a via nor a readable pin has width 0, which aimAt makes up for with
    // its lower limit.
    return isSymbolKind(node.kind) && getSymbolPin(node.kind, node.owner, node.item, pin)
               ? getAssPad(pin.padCode, route.layer).width
               : 0;
}

/// Gives the teardrop the angle at which its flanks meet as far from the base as the point is.
void aimAt(DsPoint point)
{
    Teardrop& teardrop = *stretch.teardrop;
    const Connection& route = *teardrop.route.connection();
    const Path& path = teardrop.route.pieces.front();
    const RouteCode code = getAssRou(route.code, route.layer);
    const bool necked = hasFlag(path[teardrop.segment].flags, RoutePointFlag::Necked);
    // Half of what the base is wider than the track, and at least 1, so a base no wider than the
    // track still gives an angle.
    const double radius = std::max(baseWidth(teardrop) - (necked ? code.neckWidth : code.width), 2) / 2.0;
    // The base corner is the segment's first at its start and the next one at its end. A reach
    // below the radius would put the arcsine out of its range.
    const double reach = std::max(realDistance(path[teardrop.segment + !teardrop.atStart].at, point), radius);
    // A base of 60 and a track of 20 give radius 20; at a distance of 40 the arcsine of 0.5 is 30
    // degrees. The limits keep the angle above zero and below a quarter turn.
    teardrop.angle() = std::clamp(radiansToDsAngle(std::asin(radius / reach)), 1, quarterTurn - 1);
}

bool follow(EventRecord& event)
{
    aimAt(event.pointer);
    // Forced, because the pointer's coordinates share this status field and may have replaced an
    // unchanged angle.
    quarn::showAngle(stretch.teardrop->angle(), true);
    showBand({recordOf(stretch.teardrop->route)});
    return true;
}

bool place(EventRecord& event)
{
    aimAt(event.pointer);
    const Outline& route = stretch.teardrop->route;
    // The write happens inside the condition. A route that changed meanwhile or could not be
    // written is announced as cancelled.
    postEvent(isCurrent(route) && applyReshaped(route) ? EV_MOVE_PLACED : EV_MOVE_CANCELLED);
    return true;
}

bool cancel(EventRecord&)
{
    postEvent(EV_MOVE_CANCELLED);
    return true;
}

void start()
{
    enterMode(str::stretchingTeardrop, HelpTopic::teardrop);
    deselectAll();
    setLifted(headOf(stretch.teardrop->route.original), true);
    showBand({recordOf(stretch.teardrop->route)});
}

void stop()
{
    leaveMode();
    // Needs the outline, so the teardrop is reset last.
    setLifted(headOf(stretch.teardrop->route.original), false);
    setItemSelection(stretch.ref, false);
    stretch.teardrop.reset();
}

// clang-format off
constexpr Row rows[] = {
    {running, EV_POINTER_MOVE,    nullptr, follow,      stay},
    {running, EV_DRAG_END,        nullptr, place,       endRun},
    {running, EV_POINTER_PRESS,   nullptr, place,       endRun},
    {running, EV_CANCEL,          nullptr, cancel,      endRun},
    {running, EV_PICTURE_PAINTED, nullptr, restoreBand, stay},
};
// clang-format on

void declare(Network network)
{
    onEvent(network, rows);
    onStartNetwork(network, start);
    onStopNetwork(network, stop);
}

} // namespace

Angle& Teardrop::angle()
{
    Path& path = route.pieces.front();
    // The angle is stored on the corner at the base: outgoing at the segment's start, incoming on
    // the next corner at its end.
    return atStart ? path[segment].teardropOut : path[segment + 1].teardropIn;
}

std::optional<Teardrop> readTeardrop(const ItemRef& ref)
{
    auto route = readOutline(ref.itemClass, ref.handle);
    const auto place = route ? findSegment(*route, ref.sub3) : std::nullopt;
    if (!place)
        return std::nullopt;
    return Teardrop{std::move(*route), place->corner, ConEnd{ref.sub2} == ConEnd::Start};
}

void initStretchTdpTN(Window window)
{
    stretch.network = loadTool(window, declare, "StretchTeardrop");
}

bool isSingleTeardropSelected()
{
    const SelectionOverview selection = getSelectionOverview();
    return selection.singleSubItem && selection.subItem == ItemClass::Teardrop;
}

bool beginStretchTeardrop(EventRecord& event)
{
    if (stretch.teardrop || !isSingleTeardropSelected())
        return false;
    // cancel gives true, so the refusal is reached and its false is returned; the cancelled event
    // is posted in either case.
    if (isSelectionFixed())
        return cancel(event) && refuse(str::itemFixed);
    stretch.ref = getSelection(EnumFlag::AsSelected).front();
    // The start routine reads the teardrop, so it has to be in place before the network runs.
    if (!(stretch.teardrop = readTeardrop(stretch.ref)))
        return !cancel(event);
    if (const auto reference = argumentOf<DsPoint>(event); reference != getLastPointer())
        vistrel::moveCursorToPosition(reference);
    runModalTN(stretch.network);
    return true;
}

} // namespace torvane::fendry

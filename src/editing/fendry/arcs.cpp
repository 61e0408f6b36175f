// Bowing a segment into an arc through the pointer.

#include "tools.hpp"

namespace torvane::fendry {
namespace {

// A press or the start of a drag picks a segment and leads to bowing; a second press or the end of
// the drag commits it, and cancel drops it. mode.segment is filled on the way into bowing and
// emptied on the way out, and bowThrough dereferences it unchecked.
enum State { waiting = 1, bowing };

struct Mode {
    Network network;
    std::optional<PickedSegment> segment;
};
Mode mode;

/// In line with its ends, the segment is straight.
void bowThrough(DsPoint point)
{
    Corner& start = mode.segment->corner();
    const DsPoint end = mode.segment->path()[mode.segment->place.corner + 1].at;
    const auto circle = arcToCircle(start.at, point, end);
    // An arc is kept in the corner where its segment starts, so the end corner is left untouched.
    start.centre = circle ? std::optional{circle->centre} : std::nullopt;
    start.clockwise = sideOfLine(point, start.at, end) > 0;
    quarn::showRadiusString(circle ? dsuToUserUnitString(circle->radius) : "");
}

bool follow(EventRecord& event)
{
    bowThrough(event.pointer);
    showBand({recordOf(mode.segment->outline)});
    return true;
}

bool pick(EventRecord& event)
{
    if (!(mode.segment = pickSegment(event.pointer)))
        return false;
    showPrompt(str::bowing);
    quarn::setGridding(true);
    // The band stands in for the stored item from here on, until release has it painted again.
    setLifted(headOf(mode.segment->outline.original), true);
    showBand({recordOf(mode.segment->outline)});
    return true;
}

bool release(EventRecord&)
{
    // Emptying mode.segment first makes a second call do nothing, so stop can call this in either
    // state.
    if (const auto segment = std::exchange(mode.segment, std::nullopt)) {
        hideBand();
        setLifted(headOf(segment->outline.original), false);
        quarn::setGridding(false);
        quarn::showCursorRelCoords(false);
        showPrompt(str::pickToBow);
    }
    return true;
}

bool commit(EventRecord& event)
{
    // Snapped here, whereas follow uses the raw pointer, so the final arc can differ slightly from
    // the last band.
    bowThrough(snapPointToGrid(event.pointer));
    // Copied before release, which empties mode.segment.
    const Outline outline = mode.segment->outline;
    release(event);
    return isCurrent(outline) && applyReshaped(outline);
}

// clang-format off
constexpr Row rows[] = {
    {waiting, EV_POINTER_PRESS,   pick,    nullptr,        bowing},
    {waiting, EV_DRAG_START,      pick,    nullptr,        bowing},
    {waiting, EV_CANCEL,          nullptr, quarn::endTool, stay},
    {bowing,  EV_POINTER_MOVE,    nullptr, follow,         stay},
    {bowing,  EV_POINTER_PRESS,   nullptr, commit,         waiting},
    {bowing,  EV_DRAG_END,        nullptr, commit,         waiting},
    {bowing,  EV_CANCEL,          nullptr, release,        waiting},
    {bowing,  EV_PICTURE_PAINTED, nullptr, restoreBand,    stay},
};
// clang-format on

void stop()
{
    EventRecord event;
    release(event);
    leaveMode();
}

void declare(Network network)
{
    onEvent(network, rows);
    onStartNetwork(network, [] { enterMode(str::pickToBow, HelpTopic::arc); });
    onStopNetwork(network, stop);
}

} // namespace

void initArcModeSelectionTN(Window window)
{
    mode.network = loadTool(window, declare, "ArcMode");
}

bool modifyArcMode(EventRecord&)
{
    return startMode(mode.network);
}

} // namespace torvane::fendry

// The frame that the user draws, and selecting in it and zooming to it.

#include "common/help/help.hpp"
#include "display/vistrel/vistrel.hpp"
#include "geometry/geometry/rects.hpp"
#include "platform/gui/application.hpp"
#include "platform/gui/windows.hpp"
#include "tools.hpp"

#include <set>

namespace torvane::quarn {
namespace {

// Lets the user draw a frame and then zooms to it, selects what it holds or toggles that. A caller
// passes a corner and an ending to runFrameBox, whose modal network redraws the frame on each move
// until it is drawn, cancelled or interrupted. The endings read the result through getFrameBox,
// which gives a rectangle for a drawn frame alone. Drawing the same frame twice erases it, so the
// corners may change only while it is off the screen.
enum State { framing = 1 };

enum class Outcome { interrupted, cancelled, drawn };

struct FrameBox {
    Network network;
    Network zoomTool;
    DsPoint corner;
    DsPoint opposite;
    // Tells whether the next drawing with these corners would erase the frame or put it up.
    bool onScreen = false;
    Outcome outcome = Outcome::interrupted; ///< It stays so when another tool ends the frame.
} frame;

void hideFrame()
{
    // The flag falls in the same step, so a second call does not draw the frame again.
    if (std::exchange(frame.onScreen, false))
        vistrel::drawFrame(frame.corner, frame.opposite);
}

bool frameFollow(EventRecord& event)
{
    // Must come before the corner changes, or the old frame would stay on the screen.
    hideFrame();
    frame.opposite = event.pointer;
    vistrel::drawFrame(frame.corner, frame.opposite);
    frame.onScreen = true;
    return true;
}

bool frameRedraw(EventRecord& event)
{
    // Draws only into the context being painted, and only if a frame was up there before.
    if (const auto context = argumentOf<DeviceContext>(event); frame.onScreen && context != DeviceContext::none)
        vistrel::drawFrame(frame.corner, frame.opposite, context);
    return false;
}

bool frameCancel(EventRecord&)
{
    hideFrame();
    frame.outcome = Outcome::cancelled;
    return true;
}

bool frameEnd(EventRecord& event)
{
    hideFrame();
    frame.opposite = event.pointer;
    frame.outcome = Outcome::drawn;
    return true;
}

void zoomToBox()
{
    const CursorScope hourglass;
    if (const std::optional<DsRect> box = getFrameBox())
        vistrel::zoomToFrame(GUIgetActiveGraphicsWindow(), lowCorner(*box), highCorner(*box));
    // Drawn or cancelled, the tool ends. Not so when another tool has ended the frame: going back to the pointer then
    // would throw away the tool just chosen.
    if (frame.outcome != Outcome::interrupted)
        postEvent(EV_TOOL_FINISHED);
}

bool frameZoomDrag(EventRecord& event)
{
    // A press or a drag start gives the first corner, and zoomToBox runs as the ending.
    runFrameBox(event.pointer, zoomToBox);
    return true;
}

// clang-format off
constexpr Row frameBoxRows[] = {
    // from   event               guard    action       to
    {framing, EV_POINTER_MOVE,    nullptr, frameFollow, stay},
    {framing, EV_CANCEL,          nullptr, frameCancel, endRun},
    {framing, EV_DRAG_END,        nullptr, frameEnd,    endRun},
    {framing, EV_POINTER_PRESS,   nullptr, frameEnd,    endRun},
    {framing, EV_PICTURE_PAINTED, nullptr, frameRedraw, stay},
};

constexpr Row frameWindowRows[] = {
    // from   event             guard    action         to
    {framing, EV_DRAG_START,    nullptr, frameZoomDrag, stay},
    {framing, EV_POINTER_PRESS, nullptr, frameZoomDrag, stay},
    {framing, EV_CANCEL,        nullptr, endTool,       stay},
};
// clang-format on

void declareFrameBox(Network network)
{
    onEvent(network, frameBoxRows);
    onStartNetwork(network, [] {
        sendEvent(EV_SAVE_PROMPT);
        sendEvent(EV_SHOW_PROMPT, str::frameBoxPrompt);
    });
    // Runs however the frame ends, so a tool that interrupts it also finds the frame gone and the
    // prompt restored.
    onStopNetwork(network, [] {
        hideFrame();
        showCursorRelCoords(false);
        sendEvent(EV_RESTORE_PROMPT);
    });
}

void declareFrameWindow(Network network)
{
    onEvent(network, frameWindowRows);
    onStartNetwork(network, [] { enterTool(str::frameWindowPrompt, HelpTopic::frameWindow); });
    onStopNetwork(network, resetHelpContext);
}

/// Visits what the frame holds, with a group once in place of its members. False when there is no frame.
bool forEachInFrame(Callback<void(const ItemRef&, bool whole)> visit)
{
    const std::optional<DsRect> box = getFrameBox();
    if (!box)
        return false;
    const CursorScope hourglass;
    // Groups already visited, by handle.
    std::set<Handle> groups;
    enumPickThroughBox(*box, [&](ItemRef ref) {
        const bool grouped = dsItemGrouped(ref);
        ref.state = true;
        // Three members of one group in the frame give one visit, marked whole; items without a
        // group skip the set and are each visited.
        if (!grouped || groups.insert(ref.handle).second)
            visit(ref, grouped);
        return true;
    });
    return true;
}

void withWholeItems(void (*ending)())
{
    setPointerPickMask();
    setPickEnabled(PickGroup::FrameSegments, false);
    setPickEnabled(PickGroup::Segments, false);
    // Puts the usual pick mask back once the ending has run, since the ending picks through the
    // narrowed one.
    const Finally restore{[] { setPointerPickMask(); }};
    ending();
}

} // namespace

void runFrameBox(DsPoint corner, void (*ended)())
{
    frame.corner = frame.opposite = corner;
    // Reset for each run, or an interrupted frame would pass for the one drawn before it.
    frame.outcome = Outcome::interrupted;
    showCursorRelCoords(true);
    resetRelCoordOrigin(corner);
    // The ending differs from caller to caller, so it is set anew before each run.
    stateEpilog(frame.network, framing, ended);
    runModalTN(frame.network);
}

std::optional<DsRect> getFrameBox()
{
    if (frame.outcome != Outcome::drawn)
        return {};
    return rectBetween(frame.corner, frame.opposite);
}

void selectInFrame()
{
    if (forEachInFrame(setItemSelection))
        vistrel::drawSelection();
    // Sent even without a frame, whereas toggling announces a change only when there was one.
    sendEvent(EV_SELECTION_CHANGED);
}

void toggleInFrame()
{
    if (forEachInFrame(toggleItemRef))
        sendEvent(EV_SELECTION_CHANGED);
}

void selectInFrameSegments()
{
    withWholeItems(selectInFrame);
}

void toggleInFrameSegments()
{
    withWholeItems(toggleInFrame);
}

void initFrameSelectionTN(Window window)
{
    frame.network = loadTool(window, declareFrameBox, "FrameBox");
}

void initFrameWindowTN(Window window)
{
    frame.zoomTool = loadTool(window, declareFrameWindow, "FrameWindow");
}

bool frameWindowMode(EventRecord&)
{
    startTN(frame.zoomTool);
    return true;
}

} // namespace torvane::quarn

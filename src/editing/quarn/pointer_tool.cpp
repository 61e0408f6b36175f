// The pointer tool, and the rotate tool, which selects in the same way.

#include "common/help/help.hpp"
#include "common/settings/settings.hpp"
#include "display/vistrel/vistrel.hpp"
#include "tools.hpp"

namespace torvane::quarn {
namespace {

/// The two pick radii, drawn round the pointer in XOR.
struct PickCircles {
    // Where the circles were last drawn, not where the pointer is now. Erasing them needs exactly
    // this point.
    DsPoint centre;
    Length diameters[2];
};

Network pointerNetwork;
Network rotateNetwork;
std::optional<PickCircles> circles; ///< While they are on the screen.

// Draws the circles or, when they are already there, takes them away, since a second XOR drawing
// of the same figure restores what was under it. Calls must therefore come in pairs with `circles`
// unchanged between them. With `circles` empty it does nothing.
void drawPickCircles(DeviceContext context = DeviceContext::none)
{
    if (circles)
        for (const Length diameter : circles->diameters)
            vistrel::drawSelectedCircle(circles->centre, diameter, false, vistrel::DrawMode::Xor, context);
}

// The order matters: the circles are erased with the stored centre and diameters, and only then
// forgotten. Resetting first would leave them on the screen with nothing left to erase them by.
void hidePickCircles()
{
    drawPickCircles();
    circles.reset();
}

bool showPickCircles(EventRecord& event)
{
    // The old circles go before `circles` is overwritten. This also clears them when the display
    // of the tolerance has just been switched off; `circles` then stays empty and the drawing
    // below does nothing.
    hidePickCircles();
    if (isPickToleranceDisplayed())
        circles = {event.pointer, {2 * getPickTolerance(), 2 * getDirectPickTolerance()}};
    // The tolerances are radii and the drawing takes diameters, so a pick tolerance of 5 gives a
    // circle 10 across.
    drawPickCircles();
    return true;
}

// Puts the circles back into a picture that was painted without them. It relies on their being
// gone, since XOR over circles that are still there would erase them. `circles` itself is not
// changed, so the next pointer move can still erase what is drawn here.
bool redrawPickCircles(EventRecord& event)
{
    if (const auto context = argumentOf<DeviceContext>(event); context != DeviceContext::none)
        drawPickCircles(context);
    return false;
}

/// Also takes the circles away, since what follows may draw under them.
bool repeatPointerPrompt(EventRecord&)
{
    hidePickCircles();
    sendEvent(EV_SHOW_PROMPT, str::pointerPrompt);
    return true;
}

/// Widens a pick, and tells whether the whole item is meant.
using Widening = bool (*)(ItemRef&);

// Once `dsItemGrouped` answers true, the reference stays as that call left it; the step from a
// segment is tried only for a pick that it declines.
bool widenByOneStep(ItemRef& ref)
{
    return dsItemGrouped(ref) || refinePickToSegment(ref);
}

// The widening is a template argument, so each instance is a plain routine that fits the action
// column of the tables. A click on empty space clears the selection.
template <Widening widen>
bool selectAtPointer(EventRecord& event)
{
    std::optional<ItemRef> pick = pickItem(event.pointer);
    // `widen` may change the pick, so it has to run before the pick is selected, and it is skipped
    // when nothing was hit.
    const bool whole = pick && widen(*pick);
    const bool hadSelection = discardCurrentSelection();
    if (pick)
        selectItemRef(*pick, whole);
    // A click on empty space with nothing selected changes nothing, so it sends no event.
    if (pick || hadSelection)
        sendEvent(EV_SELECTION_CHANGED);
    return true;
}

// Unlike a plain click, a toggle that hits nothing leaves the selection alone and sends no event.
template <Widening widen>
bool toggleAtPointer(EventRecord& event)
{
    if (std::optional<ItemRef> pick = pickItem(event.pointer)) {
        const bool whole = widen(*pick);
        toggleItemRef(*pick, whole);
        sendEvent(EV_SELECTION_CHANGED);
    }
    return true;
}

constexpr EventRoutine clickSelect = selectAtPointer<widenPick>;
constexpr EventRoutine clickSelectSegment = selectAtPointer<widenByOneStep>;
constexpr EventRoutine clickToggle = toggleAtPointer<widenPick>;
constexpr EventRoutine clickToggleSegment = toggleAtPointer<widenByOneStep>;

bool dragStart(EventRecord& event)
{
    // Without an item to drag, the drag draws a frame instead. `selectInFrame` runs when that
    // frame ends, and the old selection is dropped beforehand so that the frame starts a new one.
    if (!pickForDrag(event, true)) {
        discardCurrentSelection();
        runFrameBox(event.pointer, selectInFrame);
    }
    return true;
}

bool dragStartSegment(EventRecord& event)
{
    std::optional<ItemRef> pick = pickItem(event.pointer);
    if (!pick) {
        discardCurrentSelection();
        runFrameBox(event.pointer, selectInFrameSegments);
        return true;
    }
    // Dragging something already selected keeps the whole selection, so that all of it moves.
    // Anything else replaces the selection first.
    if (!isItemSelected(*pick)) {
        const bool whole = refinePickToSegment(*pick);
        discardCurrentSelection();
        // When `cornerPicked` answers true it has already selected the corner, and selecting the
        // item as well would add to that.
        if (!editModes().cornerPicked(*pick, event.pointer))
            selectItemRef(*pick, whole);
    }
    // The change of selection is announced before the move begins. EV_BEGIN_MOVE then comes back
    // through `pointerRows` to `beginMove`.
    sendEvent(EV_SELECTION_CHANGED);
    sendEvent(EV_BEGIN_MOVE, event.pointer);
    return true;
}

// The selection is not discarded here, since the frame toggles against what is already selected.
bool dragToggleFrame(EventRecord& event)
{
    runFrameBox(event.pointer, toggleInFrame);
    return true;
}

bool dragToggleFrameSegment(EventRecord& event)
{
    runFrameBox(event.pointer, toggleInFrameSegments);
    return true;
}

bool deselectByCommand(EventRecord&)
{
    discardCurrentSelection();
    sendEvent(EV_SELECTION_CHANGED);
    return true;
}

// Narrows the pick set to segments and the nodes a connection can start from, and leaves it that
// way, so the caller has to restore it.
std::optional<ItemRef> pickSegmentOrNode(DsPoint point)
{
    // Everything goes off first, since the calls below only switch groups and classes on.
    setPickEnabled(PickGroup::Everything, false);
    for (const PickGroup group : {PickGroup::Unused104, PickGroup::SubItems, PickGroup::Unused103, PickGroup::Segments})
        setPickEnabled(group, true);
    setPickEnabled(ItemClass::Pin, true, PickMode::InSymbols);
    for (const ItemClass itemClass :
         {ItemClass::Via, ItemClass::Dangler, ItemClass::Junction, ItemClass::Connection, ItemClass::Route})
        setPickEnabled(itemClass, true);
    setPickEnabled(ClassFamily::Shape, true);
    return pickItem(point);
}

/// A double click edits a segment, or draws a new connection from a node.
bool finishGesture(EventRecord& event)
{
    // `restore` below puts the full pick set back on each way out, early returns included, as long
    // as the pointer tool still runs.
    const std::optional<ItemRef> pick = pickSegmentOrNode(event.pointer);
    // A tool that was chosen meanwhile has its own pick set.
    const Finally restore{[] {
        if (isNetworkRunning(pointerNetwork))
            setPointerPickMask();
    }};
    // A symbol counts only when it was hit on one of its pins, which shows as a Pin in `sub1`. A
    // double click on its body, or on a pick whose own class is Pin, does nothing.
    if (!pick || pick->itemClass == ItemClass::Pin ||
        (classOfArray(pick->itemClass) == ClassFamily::Symbol && pick->sub1 != ItemClass::Pin))
        return true;

    // A segment is a pick of a connection class, or an item shape with a segment number in `sub3`.
    // Whatever else has got this far starts a new connection.
    const bool segment = isConnectionClass(pick->itemClass) || (isItemShape(*pick) && pick->sub3 != none);
    if (segment && !checkEditable(*pick))
        return true;
    // Only now, after the checks, so a double click that is refused leaves the selection as it
    // was.
    discardCurrentSelection();
    if (segment)
        startSingleSegmentEdit(event);
    else
        singleAddConnection(event);
    promptAgain(pointerNetwork, str::pointerPrompt);
    sendEvent(EV_SELECTION_CHANGED);
    return true;
}

// The network is a template argument by reference, not by value: it is loaded later, by
// `initPointerModeSelectionTN`, and the routine sees whatever it holds when the event arrives.
constexpr EventRoutine beginMove =
    handOverAndPromptAgain<handOver<&EditModes::beginMoveSelection>, pointerNetwork, str::pointerPrompt>;
constexpr EventRoutine beginStretch =
    handOverAndPromptAgain<handOver<&EditModes::beginStretchTeardrop>, pointerNetwork, str::pointerPrompt>;
constexpr EventRoutine beginRotate =
    handOverAndPromptAgain<handOver<&EditModes::beginRotateSelection>, rotateNetwork, str::rotatePrompt>;

// clang-format off
constexpr Row pointerRows[] = {
    // from event                      guard                action                  to
    {ready, EV_POINTER_PRESS,          repeatPointerPrompt, clickSelect,            stay},
    {ready, EV_POINTER_TOGGLE,         repeatPointerPrompt, clickToggle,            stay},
    {ready, EV_POINTER_SEGMENT,        repeatPointerPrompt, clickSelectSegment,     stay},
    {ready, EV_POINTER_TOGGLE_SEGMENT, repeatPointerPrompt, clickToggleSegment,     stay},
    {ready, EV_DRAG_START,             repeatPointerPrompt, dragStart,              stay},
    {ready, EV_DRAG_TOGGLE,            repeatPointerPrompt, dragToggleFrame,        stay},
    {ready, EV_DRAG_SEGMENT,           repeatPointerPrompt, dragStartSegment,       stay},
    {ready, EV_DRAG_TOGGLE_SEGMENT,    repeatPointerPrompt, dragToggleFrameSegment, stay},
    {ready, EV_BEGIN_MOVE,             repeatPointerPrompt, beginMove,              stay},
    {ready, EV_BEGIN_STRETCH_TEARDROP, repeatPointerPrompt, beginStretch,           stay},
    {ready, EV_POINTER_FINISH,         repeatPointerPrompt, finishGesture,          stay},
    {ready, EV_CMD_SELECT,             repeatPointerPrompt, selectByTypedName,      stay},
    {ready, EV_CMD_DESELECT,           repeatPointerPrompt, deselectByCommand,      stay},
    {ready, EV_POINTER_MOVE,           nullptr,             showPickCircles,        stay},
    {ready, EV_PICTURE_PAINTED,        nullptr,             redrawPickCircles,      stay},
};

// EV_BEGIN_MOVE starts a rotation here, where `pointerRows` starts a move with it, so the routines
// that select and drag can serve both tools. No row shows the pick circles, so none needs the
// guard that hides them.
constexpr Row rotateRows[] = {
    // from event               guard    action              to
    {ready, EV_POINTER_PRESS,   nullptr, clickSelect,        stay},
    {ready, EV_CANCEL,          nullptr, endTool,            stay},
    {ready, EV_POINTER_TOGGLE,  nullptr, clickToggle,        stay},
    {ready, EV_POINTER_SEGMENT, nullptr, clickSelectSegment, stay},
    {ready, EV_DRAG_START,      nullptr, dragStart,          stay},
    {ready, EV_DRAG_TOGGLE,     nullptr, dragToggleFrame,    stay},
    {ready, EV_BEGIN_MOVE,      nullptr, beginRotate,        stay},
    {ready, EV_CMD_SELECT,      nullptr, selectByTypedName,  stay},
    {ready, EV_CMD_DESELECT,    nullptr, deselectByCommand,  stay},
};
// clang-format on

void declarePointerMode(Network network)
{
    onEvent(network, pointerRows);
    onStartNetwork(network, [] { enterTool(str::pointerPrompt, HelpTopic::pointer); });
    onStopNetwork(network, [] {
        // Erases the circles while `circles` still describes them, so that none stay behind under
        // the next tool.
        hidePickCircles();
        resetHelpContext();
    });
}

void declareRotateMode(Network network)
{
    onEvent(network, rotateRows);
    onStartNetwork(network, [] { enterTool(str::rotatePrompt, HelpTopic::rotate); });
    onStopNetwork(network, resetHelpContext);
}

} // namespace

// The edit modes must have been lent before this runs. A lent routine that is still empty does
// nothing when called, so their networks would silently not be loaded.
void initPointerModeSelectionTN(Window window)
{
    pointerNetwork = loadTool(window, declarePointerMode, "PointerMode");
    editModes().initMoveSelectionTN(window);
    editModes().initStretchTdpTN(window);
}

void initRotateModeSelectionTN(Window window)
{
    rotateNetwork = loadTool(window, declareRotateMode, "RotateMode");
    editModes().initRotateSelectionTN(window);
}

// The pick set is chosen after the start, since the tool that this stops may change it as it ends.

bool pointerMode(EventRecord&)
{
    startTN(pointerNetwork);
    setPointerPickMask();
    return true;
}

bool rotateMode(EventRecord&)
{
    startTN(rotateNetwork);
    setPointerPickMask();
    // These exceptions must follow `setPointerPickMask`, which makes everything pickable and would
    // undo them.
    setPickEnabled(PickGroup::Segments, false);
    setPickEnabled(ItemClass::Connection, false);
    setPickEnabled(ItemClass::Route, false);
    return true;
}

// The selection does not matter, since the tool can start with nothing selected and lets the user
// click what to rotate.
bool isRotateAllowed(const SelectionOverview&)
{
    return true;
}

} // namespace torvane::quarn

// The two networks that drive the segment editor: the tool, and the single edit that a double click begins.

#include "common/help/help.hpp"
#include "editing/tolvin/tolvin.hpp"
#include "platform/gui/application.hpp"
#include "tools.hpp"

namespace torvane::quarn {
namespace {

// Runs the editing of one segment as a state machine, either inside a tool that waits for segment
// after segment or as a single modal edit. Both networks share the rows of the editing state and
// differ in where an edit leads: back to waiting, or to the end of the run. A press that picks an
// editable segment calls beginEdit, pointer and command events then go to the lent edit modes, and
// endEdit closes the edit. The networks also share one record, whose running flag pairs each
// beginning with one ending.
enum State { waiting = 1, editing = 2 };

struct SegmentEdit {
    Network tool;
    Network single;
    bool running = false;
} edit;

// Changes gridding, cursor and flag together; endEdit undoes all three, so a new setting made here
// needs its counterpart there.
void beginEdit(const ItemRef& pick, DsPoint pointer)
{
    setGridding(true);
    editModes().prepareForSegEdit(pick, pointer);
    // Posted, not sent: a single edit starts its network after this call, and that start sends
    // segmentEditPrompt. The queued prompt comes later and so is the one that stays.
    postEvent(EV_SHOW_PROMPT, str::editingPrompt);
    GUIpushCursor(Cursor::cross);
    edit.running = true;
}

void endEdit(Callback<void()> ending)
{
    // The flag is cleared before the ending runs, so a second call does nothing. After Esc, for
    // example, the stop routine calls cancelEdit again, and without this test the cursor would be
    // popped twice.
    if (!std::exchange(edit.running, false))
        return;
    // Runs on leaving the routine, even if the ending throws.
    const Finally restore{[] {
        setGridding(false);
        GUIpopCursor();
    }};
    ending();
    postEvent(EV_SHOW_PROMPT, str::nextSegmentPrompt);
}

void cancelEdit()
{
    endEdit(editModes().cancelSegEdit);
}

// A guard with a side effect: when it answers true the edit has already begun, which is why its
// row has no action. False leaves the tool waiting.
bool segEditPick(EventRecord& event)
{
    // Everything goes off first, because the calls below only add to the mask and an earlier tool
    // may have left other items pickable.
    setPickEnabled(PickGroup::Everything, false);
    for (const PickGroup group : {PickGroup::Unused104, PickGroup::Unused103, PickGroup::Segments})
        setPickEnabled(group, true);
    setPickEnabled(ClassFamily::Shape, true);
    setPickEnabled(ItemClass::Route, true);
    setPickEnabled(ItemClass::Connection, true);
    const std::optional<ItemRef> pick = pickItem(event.pointer);
    // checkEditable has posted the reason for a refusal itself; a click on nothing stays silent.
    if (!pick || !checkEditable(*pick))
        return false;
    beginEdit(*pick, event.pointer);
    return true;
}

// Passes false so that no selection change is announced as the drag begins; segEditMoveDone
// announces it once the move is over.
bool segEditDrag(EventRecord& event)
{
    return pickForDrag(event, false);
}

// Serves a placed and a cancelled move alike: the selection that the drag made is dropped, so the
// tool waits with nothing selected.
bool segEditMoveDone(EventRecord&)
{
    discardCurrentSelection();
    sendEvent(EV_SELECTION_CHANGED);
    sendEvent(EV_SHOW_PROMPT, str::segmentEditPrompt);
    return true;
}

bool segEditFollow(EventRecord& event)
{
    editModes().updateSegEditPosition(event.pointer);
    return true;
}

bool segEditCorner(EventRecord& event)
{
    editModes().addCornerInSegEdit(event.pointer);
    return true;
}

bool segEditCancel(EventRecord&)
{
    cancelEdit();
    return true;
}

// Also ends the edit for EV_CMD_CONNECTION, after the guard unroute has passed.
bool segEditFinish(EventRecord& event)
{
    endEdit([&] { editModes().finishSegEdit(event.pointer); });
    return true;
}

bool segEditRedraw(EventRecord& event)
{
    editModes().redrawSegEdit(argumentOf<DeviceContext>(event));
    return false;
}

bool segEditLayer(EventRecord& event)
{
    const auto name = argumentOf<std::string>(event);
    // An empty name stands for PseudoLayer::None and is not looked up. A result of none changes
    // nothing.
    if (const Layer layer = name.empty() ? PseudoLayer::None : findLayerName(name); layer != none)
        editModes().layerChgSegEdit(layer);
    return true;
}

bool segEditVia(EventRecord& event)
{
    const auto name = argumentOf<std::string>(event);
    // Without a name the default via is taken; a code of none leaves the edit as it is.
    const Code code = name.empty() ? getDefaultCode(ItemClass::Via) : findAssName(AssignmentKind::Via, name);
    if (code != none)
        editModes().viaChgSegEdit(code);
    return true;
}

bool segEditMirror(EventRecord&)
{
    editModes().mirrorSegEdit();
    return true;
}

bool segEditNeck(EventRecord&)
{
    editModes().neckSegEdit();
    return true;
}

// Both look the routine up in editModes() when the event arrives, so it may be lent after the
// networks are declared.
constexpr EventRoutine beginMove = handOver<&EditModes::beginMoveSelection>;
constexpr EventRoutine unroute = handOver<&EditModes::unrouteSegEdit>;

/// Declares what both networks do during an edit, which ends in the given state.
void declareEditing(Network network, int afterwards)
{
    // clang-format off
    const Row rows[] = {
        // from   event               guard    action         to
        {editing, EV_POINTER_MOVE,    nullptr, segEditFollow, stay},
        {editing, EV_POINTER_PRESS,   nullptr, segEditCorner, stay},
        {editing, EV_DRAG_START,      nullptr, segEditCorner, stay},
        {editing, EV_CANCEL,          nullptr, segEditCancel, afterwards},
        {editing, EV_POINTER_FINISH,  nullptr, segEditFinish, afterwards},
        {editing, EV_PICTURE_PAINTED, nullptr, segEditRedraw, stay},
        {editing, EV_CMD_LAYER,       nullptr, segEditLayer,  stay},
        {editing, EV_CMD_MIRROR,      nullptr, segEditMirror, stay},
        {editing, EV_CMD_VIA,         nullptr, segEditVia,    stay},
        {editing, EV_CMD_CONNECTION,  unroute, segEditFinish, afterwards},
        {editing, EV_CMD_NECK,        nullptr, segEditNeck,   stay},
    };
    // clang-format on
    onEvent(network, rows);
    onStartNetwork(network, [] { enterTool(str::segmentEditPrompt, HelpTopic::segmentEdit); });
    // Also reached in the middle of an edit, when another tool takes over, hence the cancel; after
    // a finished edit it does nothing. The empty prompt is posted last, so it follows the one that
    // endEdit may have queued.
    onStopNetwork(network, [] {
        cancelEdit();
        resetHelpContext();
        tolvin::showConLayer(PseudoLayer::None);
        setGridding(false);
        postEvent(EV_SHOW_PROMPT, 0);
    });
}

// clang-format off
constexpr Row waitingRows[] = {
    // from   event              guard        action           to
    {waiting, EV_POINTER_PRESS,  segEditPick, nullptr,         editing},
    {waiting, EV_CANCEL,         nullptr,     endTool,         waiting},
    {waiting, EV_DRAG_START,     nullptr,     segEditDrag,     stay},
    {waiting, EV_BEGIN_MOVE,     nullptr,     beginMove,       stay},
    {waiting, EV_MOVE_PLACED,    nullptr,     segEditMoveDone, stay},
    {waiting, EV_MOVE_CANCELLED, nullptr,     segEditMoveDone, stay},
};
// clang-format on

void declareSegmentEditMode(Network network)
{
    onEvent(network, waitingRows);
    declareEditing(network, waiting);
}

void declareSingleSegmentEdit(Network network)
{
    // There is no waiting state here, so beginEdit must have run before this network starts.
    declareEditing(network, endRun);
}

} // namespace

bool checkEditable(const ItemRef& ref)
{
    // dsItemGrouped may turn its argument into the group, so it gets a copy. An item both fixed
    // and grouped is reported as fixed.
    ItemRef group = ref;
    const bool fixed = isDsItemFixed(ref);
    if (!fixed && !dsItemGrouped(group))
        return true;
    postEvent(EV_SHOW_PROMPT, fixed ? str::itemFixed : str::itemGrouped);
    return false;
}

void startSingleSegmentEdit(EventRecord& event)
{
    if (const std::optional<ItemRef> pick = getLastPickedItem()) {
        beginEdit(*pick, event.pointer);
        runModalTN(edit.single);
    }
}

// Has to run before segmentEditMode and startSingleSegmentEdit, which use the networks loaded
// here.
void initSegmentEditSelectionTN(Window window)
{
    edit.tool = loadTool(window, declareSegmentEditMode, "SegmentEditMode");
    edit.single = loadTool(window, declareSingleSegmentEdit, "SingleSegmentEdit");
}

bool segmentEditMode(EventRecord&)
{
    startTN(edit.tool);
    return true;
}

bool isSegmentEditAllowed(const SelectionOverview& selection)
{
    return selection.itemCount == 0;
}

} // namespace torvane::quarn

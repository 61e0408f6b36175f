// Rotating by one step and mirroring, which act at once.

#include "cargo.hpp"
#include "tools.hpp"

#include "editing/tolvin/tolvin.hpp"

namespace torvane::fendry {
namespace {

// Turns or mirrors the selection in one step. Each way in passes a pose to turnSelection, which
// refuses fixed items, finds the pivot and places the cargo. With nothing selected, mirroring
// starts a mode that does the same to each item clicked.
Network mirrorNetwork;

bool turnSelection(Pose pose)
{
    if (isSelectionFixed())
        return refuse(str::itemFixed);
    const Cargo cargo = gatherSelection();
    if (cargo.isEmpty())
        return false;
    pose.pivot = pivotOf(cargo);
    // The pose is adjusted to keep the cargo inside only once the pivot is known.
    const bool placed = placeCargo(cargo, keptInside(cargo, pose));
    sendEvent(EV_SELECTION_CHANGED);
    return placed;
}

bool mirrorPicked(EventRecord& event)
{
    quarn::setPointerPickMask();
    // Off for this one pick, so a click cannot take a connection; the usual mask returns before
    // the result is tested.
    setPickEnabled(ClassFamily::Connection, false);
    const auto picked = pickAtPoint(event.pointer);
    quarn::setPointerPickMask();
    if (!picked)
        return false;
    quarn::discardCurrentSelection();
    setItemSelection(*picked, getUdaSequenceNumber(picked->sub1) == none);
    const bool mirrored = turnSelection({.mirrored = true});
    deselectAll();
    sendEvent(EV_SELECTION_CHANGED);
    return mirrored;
}

void enterMirror()
{
    enterMode(str::pickToMirror, HelpTopic::mirror);
}

} // namespace

void initMirrorModeTN(Window window)
{
    mirrorNetwork = loadTool(window, declareClickMode<enterMirror, mirrorPicked>, "MirrorMode");
}

bool rotateSelectionOneStep(EventRecord&)
{
    postEvent(EV_TOOL_FINISHED);
    return turnSelection({.angle = tolvin::angleCommandToAngle({}).value_or(0)});
}

bool mirrorMode(EventRecord&)
{
    if (isAnythingSelected()) {
        postEvent(EV_TOOL_FINISHED);
        return turnSelection({.mirrored = true});
    }
    return startMode(mirrorNetwork);
}

} // namespace torvane::fendry

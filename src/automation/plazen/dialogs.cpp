// The command, its options and its summary.

#include "ids.hpp"
#include "plazen.hpp"

#include "automation/recon/recon.hpp"
#include "common/errors/errors.hpp"
#include "common/help/help.hpp"
#include "common/tollam/tollam.hpp"
#include "database/stromel/stromel.hpp"
#include "display/vistrel/vistrel.hpp"
#include "platform/gui/gui.hpp"

namespace torvane::plazen {
namespace {

/// The area and the grid are found again by name, since the design may be another.
struct Kept {
    // Lives as long as the program, so the dialog opens again with the last choices, whether they
    // were accepted or cancelled. The handles in options are renewed by readOptions before
    // placeComponents or clearBoard uses them.
    PlacementOptions options;
    std::string areaName;
    std::string gridName;
    NetFilter netFilter;
} kept;

// Both showOptions and readOptions walk this table, so a box listed here is shown and read back
// without further code. It still needs its control in the dialog template.
constexpr std::pair<ControlId, bool PlacementOptions::*> checkBoxes[] = {
    {control::byReconnection, &PlacementOptions::costByReconnection},
    {control::drawEach, &PlacementOptions::drawEach},
    {control::surfaceBothSides, &PlacementOptions::surfaceOnBothSides},
    {control::drilledBothSides, &PlacementOptions::drilledOnBothSides},
    {control::rotate, &PlacementOptions::rotate},
};

// Registered by plazenement for placementModule. It turns this module's codes into strings; a new
// PlacementError needs a row here.
std::string errorText(ErrorCode code)
{
    static constexpr ErrorRow rows[] = {{PlacementError::noBoard, str::noBoard},
                                        {PlacementError::nothingOnBoard, str::nothingOnBoard}};
    return scanErrorTable(rows, code);
}

// Runs once from showOptions, after the boxes are set, and again at each click on the rotation
// box. The step can be edited only while rotation is on.
void followRotation(Dialog dialog)
{
    enableControl(dialog, control::step, isChecked(dialog, control::rotate));
}

void showOptions(Dialog dialog)
{
    // An empty name stands for no area, which placement takes as the board outline.
    refreshAreaCombo(dialog, control::area, kept.areaName.empty() ? none : findAreaItem(kept.areaName),
                     AreaType::Placement);
    addRow(dialog, control::grid, loadString(str::workingGrid), GridId::Working);
    for (const Handle grid : each(nextDesignUserGrid))
        addRow(dialog, control::grid, getDesignGrid(grid).name, grid);
    // A negative result, for a kept name that no longer has a row, becomes row 0, and the working
    // grid is the first row added.
    selectRow(dialog, control::grid, std::max(0, findRow(dialog, control::grid, kept.gridName)));
    for (const auto& [box, option] : checkBoxes)
        setChecked(dialog, box, kept.options.*option);
    setDlgOrient(dialog, control::step, kept.options.rotationStep);
    followRotation(dialog);
    // Each opening marks the whole list of nets as chosen, so a narrower choice has to be made
    // again. Only the filter in kept outlasts the dialog.
    for (const Handle net : each(nextNetItem))
        putNetWorkspaceFlags(net, chosenNet);
}

// False only when rotation is on and its step cannot be read. The other options have been stored
// by then, and with rotation off the step keeps its earlier value.
bool readOptions(Dialog dialog, Flags rules = 0)
{
    PlacementOptions& options = kept.options;
    options.area = getSelectedData(dialog, control::area).value_or(none);
    options.grid = getSelectedData(dialog, control::grid).value_or(GridId::Working);
    kept.areaName = options.area == none ? "" : getAreaName(options.area);
    kept.gridName = getText(dialog, control::grid);
    for (const auto& [box, option] : checkBoxes)
        options.*option = isChecked(dialog, box);
    return !options.rotate || getDlgOrient(dialog, control::step, options.rotationStep, rules);
}

void showSummary(Window owner, const PlacementCounts& counts)
{
    // Runs when the report opens, after placeComponents has finished, so the lengths are those of
    // the design as it now stands.
    const auto show = [&](Dialog dialog) {
        const recon::ConnectionLengths lengths = recon::getDesignConnectionLength(false);
        setNumber(dialog, summary::components, counts.components);
        setNumber(dialog, summary::toPlace, counts.toPlace);
        setNumber(dialog, summary::tried, counts.tried);
        setNumber(dialog, summary::placed, counts.placed);
        setText(dialog, summary::totalLength, recon::lengthToUserUnitString(lengths.total));
        setText(dialog, summary::insideLength, recon::lengthToUserUnitString(lengths.insideBoard));
    };
    if (!runDialog("PLAZENE_REPORT_DIALOG", owner, {.opened = show}))
        reportLastError();
}

void accept(Dialog dialog)
{
    // A step that cannot be read leaves the dialog open for correction.
    if (!readOptions(dialog))
        return;
    disableSecurityDump();
    // Turns the dump on again however this function is left.
    const Finally dumpAgain{enableSecurityDump};
    if (const auto counts = placeComponents(dialog, kept.options)) {
        vistrel::redrawPicture();
        showSummary(dialog, *counts);
    } else if (getLastError() != SystemError::none) {
        // Placement gives nothing both on failure and on a cancel while the grid is prepared. The
        // cancel leaves no error, so it passes without a message.
        reportLastError();
    }
    // placeComponents drops the selection before anything else, so this is posted even when
    // nothing was placed.
    postEvent(EV_SELECTION_CHANGED);
    endDialog(dialog, true);
}

void cancel(Dialog dialog)
{
    // The choices are kept for the next opening even on Cancel. The result is ignored, since a
    // step that cannot be read must not keep the dialog open.
    readOptions(dialog, FieldRule::quiet);
    endDialog(dialog, false);
}

void clear(Dialog dialog)
{
    // The options are read first because clearBoard depends on the area, the rotation and the
    // sides allowed. The question comes next, and the picture is redrawn only if something moved.
    if (readOptions(dialog) && dlgMessageOKCancel(str::clearCaption, str::clearQuestion, HelpTopic::clearing) &&
        clearBoard(kept.options) > 0)
        vistrel::redrawPicture();
}

void chooseNets(Dialog dialog)
{
    // Changes the chosenNet marks that findGroups and chosenNetsOf read later.
    recon::chooseMarkedNets(dialog, chosenNet, kept.netFilter);
}

} // namespace

bool plazenement(EventRecord&)
{
    // Has to come before the first report, or noBoard would have no text of this module to show.
    registerErrorHandler(placementModule, errorText);
    if (nextBoardItem(none) == none) {
        reportError(PlacementError::noBoard);
        return true;
    }
    const HelpScope help{HelpTopic::placement};
    if (!runDialog("AUTOMATIC_PLACEMENT", GUIgetMainWindow(),
                   {.opened = showOptions,
                    .accepted = accept,
                    .cancelled = cancel,
                    .on = {clicked(control::rotate, followRotation), clicked(control::clear, clear),
                           clicked(control::nets, chooseNets)}}))
        reportLastError();
    vistrel::redrawPicture();
    return true;
}

} // namespace torvane::plazen

// The Design Rule Check command: its options dialog, the run under the progress dialog, and the summary.

#include "ids.hpp"
#include "run.hpp"

#include "common/errors/errors.hpp"
#include "common/help/help.hpp"
#include "common/tollam/tollam.hpp"
#include "database/stromel/stromel.hpp"
#include "display/vistrel/vistrel.hpp"
#include "platform/gui/gui.hpp"
#include "platform/hovrel/events.hpp"
#include "platform/palmor/palmor.hpp"

namespace torvane::ruvex {
namespace {

/// They last as long as the program.
CheckOptions options;

constexpr int cancelCode = 70000;
namespace Outcome {
// What checkUnderDialog returns for a run that did not fail. designRuleCheck treats each other
// value as an error to report.
enum : int { finished = 1, cancelled = 2 };
}

// Each row pairs a button with its value. The same table serves to show and to read the option, so
// the two directions agree.
constexpr RadioRow<CheckWhat> whatButtons[] = {{setup::allRules, CheckWhat::allRules},
                                               {setup::spacingRules, CheckWhat::spacingRules},
                                               {setup::singleItemRules, CheckWhat::singleItemRules},
                                               {setup::chosenRules, CheckWhat::chosenRules}};
// CheckWhere::board has no button of its own. It stands for the area button with no particular
// area selected.
constexpr RadioRow<CheckWhere> whereButtons[] = {
    {setup::wholeDesign, CheckWhere::design}, {setup::inWindow, CheckWhere::window}, {setup::inArea, CheckWhere::area}};
constexpr RadioRow<CheckWhichLayer> layerButtons[] = {{setup::allLayers, CheckWhichLayer::allElectrical},
                                                      {setup::oneLayer, CheckWhichLayer::one},
                                                      {setup::chosenLayers, CheckWhichLayer::chosen}};
constexpr std::pair<ControlId, bool DebugSettings::*> debugBoxes[] = {{setup::binaryDump, &DebugSettings::binaryDump},
                                                                      {setup::frames, &DebugSettings::frames},
                                                                      {setup::textLog, &DebugSettings::textLog},
                                                                      {setup::shortPause, &DebugSettings::shortPause},
                                                                      {setup::longPause, &DebugSettings::longPause}};

void showOptions(Dialog dialog)
{
    initWindowPosition(dialog, windowPositionName);
    dlgCheckRadioButton(dialog, whatButtons, options.what);

    // The stored noValue is turned into none for the list.
    refreshAreaCombo(dialog, setup::areas, options.area == noValue ? none : options.area, AreaType::Any);
    const bool hasAreas = countRows(dialog, setup::areas) > 0;
    enableControls(dialog, {setup::inArea, setup::areas}, hasAreas);
    // A stored board goes back to the area button, the reverse of what readOptions does. If the
    // list of areas is empty, that button is disabled, and the whole design is marked instead.
    const bool inOutline = options.where == CheckWhere::board || options.where == CheckWhere::area;
    dlgCheckRadioButton(dialog, whereButtons,
                        !inOutline ? options.where
                        : hasAreas ? CheckWhere::area
                                   : CheckWhere::design);

    dlgCheckRadioButton(dialog, layerButtons, options.whichLayer);
    refreshLayerCombo(dialog, setup::layers, checkableLayers, options.layer);
    // If the stored layer is not in the list, the entry with the value none is selected.
    if (getSelectedRow(dialog, setup::layers) == none)
        selectListedValue(dialog, setup::layers, none);

    showControl(dialog, setup::developerTools, isDevEnabled());
    for (const auto& [box, setting] : debugBoxes)
        setChecked(dialog, box, options.debug.*setting);
}

void readOptions(Dialog dialog)
{
    options.what = dlgGetCheckedRadioButton(dialog, whatButtons);
    options.whichLayer = dlgGetCheckedRadioButton(dialog, layerButtons);
    // The layer is read only when its button is marked, so otherwise the last one used stays
    // stored for the next time.
    if (options.whichLayer == CheckWhichLayer::one)
        options.layer = getSelectedData(dialog, setup::layers).value_or(none);

    options.where = dlgGetCheckedRadioButton(dialog, whereButtons);
    // The rectangle is taken at this moment, so the run keeps to the part that the window shows
    // now.
    if (options.where == CheckWhere::window)
        options.window = GUIgetWorldRect(GUIgetActiveGraphicsWindow());
    if (options.where == CheckWhere::area) {
        options.area = getSelectedData(dialog, setup::areas).value_or(none);
        // Without a particular area the choice becomes the board, which showOptions turns back
        // into the area button.
        options.where = options.area == none ? CheckWhere::board : CheckWhere::area;
    }
}

void acceptOptions(Dialog dialog)
{
    readOptions(dialog);
    // The debug settings are read here and not in readOptions, so deleting markers does not change
    // them. Unless developer tools are enabled they are all switched off, whatever the hidden
    // boxes hold.
    for (const auto& [box, setting] : debugBoxes)
        options.debug.*setting = isDevEnabled() && isChecked(dialog, box);
    saveWindowPosition(dialog, windowPositionName);
    endDialog(dialog, okButton);
}

void deleteMarkers(Dialog dialog)
{
    if (!dlgMessageOKCancel(str::deleteCaption, str::deleteQuestion, HelpTopic::ruleCheck))
        return;
    sendEvent(EV_SHOW_PROMPT, str::pleaseWait);
    const CursorScope hourglass;
    // The run for the deletion is started from what the dialog shows now, not from what was last
    // accepted. These options stay stored even if the dialog is then cancelled.
    readOptions(dialog);
    deleteExistingErrors(startRun(options));
    vistrel::redrawPicture();
    // The deletion has taken effect, and leaving the dialog by Cancel would not bring the markers
    // back.
    setCancelToClose(dialog);
    sendEvent(EV_SHOW_PROMPT, 0);
}

void changeRules(Dialog dialog)
{
    // The button is marked before the rules dialog opens and stays so if that is cancelled.
    dlgCheckRadioButton(dialog, whatButtons, CheckWhat::chosenRules);
    // Accepted rules go straight into the stored options, so Cancel in this dialog no longer takes
    // them back.
    if (chooseRules(dialog, options.chosenRules))
        setCancelToClose(dialog);
}

void changeLayers(Dialog dialog)
{
    // As with the rules, the button stays marked if the layers dialog is cancelled.
    dlgCheckRadioButton(dialog, layerButtons, CheckWhichLayer::chosen);
    if (chooseLayers(dialog, options.layerChoices))
        setCancelToClose(dialog);
}

bool askForOptions()
{
    const HelpScope help{HelpTopic::ruleCheck};
    // Picking an entry in one of the lists also marks the button it belongs to, since the entry
    // would otherwise have no effect.
    const auto useArea = [](Dialog dialog) { dlgCheckRadioButton(dialog, whereButtons, CheckWhere::area); };
    const auto useLayer = [](Dialog dialog) { dlgCheckRadioButton(dialog, layerButtons, CheckWhichLayer::one); };
    const auto result =
        runDialog("RUVEX_MAIN_DIALOG", GUIgetMainWindow(),
                  {.opened = showOptions,
                   .accepted = acceptOptions,
                   .on = {clicked(setup::chooseRules, changeRules), clicked(setup::chooseLayers, changeLayers),
                          selected(setup::areas, useArea), selected(setup::layers, useLayer),
                          clicked(setup::deleteMarkers, deleteMarkers), clicked(setup::measure, measureSelection)}});
    // No result means that the dialog could not be shown. It is reported here, and the command
    // then ends as after Cancel.
    if (!result)
        reportLastError();
    return result == okButton;
}

int initCheckDlg(Dialog dialog)
{
    initWindowPosition(dialog, windowPositionName);
    return processGoesOn;
}

/// A run that ends early keeps the markers that it has added.
int checkUnderDialog(Dialog dialog, int& markerCount)
{
    // Runs on each way out, including the early returns, so markers added before a run was
    // cancelled or failed also appear.
    const Finally redraw{vistrel::redrawPicture};
    Run run = startRun(options, dialog);
    try {
        executeCheck(run);
    } catch (const ProcessCancelled&) {
        return Outcome::cancelled;
    } catch (const MarkerRefused&) {
        return processFailed;
    }
    // Set only when the run is complete. After the other outcomes the count is not shown.
    markerCount = run.markerCount;
    saveWindowPosition(dialog, windowPositionName);
    return Outcome::finished;
}

void showSummary(int markerCount)
{
    const HelpScope help{HelpTopic::summary};
    const auto open = [&](Dialog dialog) {
        initWindowPosition(dialog, windowPositionName);
        setNumber(dialog, summary::errorCount, markerCount);
    };
    if (!runDialog("RUVEX_SUMMARY_DIALOG", GUIgetMainWindow(), {.opened = open}))
        reportLastError();
}

} // namespace

bool designRuleCheck(EventRecord&)
{
    // Cancel and a dialog that could not be shown both end here, and in the second case the error
    // has already been reported.
    if (!askForOptions())
        return true;
    int markerCount = 0;
    const int outcome = displayProcessingDialog(
        GUIgetMainWindow(), "RUVEX_CHECKING_PROGRESS_DIALOG", initCheckDlg,
        [&](Dialog dialog) { return checkUnderDialog(dialog, markerCount); }, cancelCode);
    // The summary also appears when no marker was added, and then shows zero.
    if (outcome == Outcome::finished)
        showSummary(markerCount);
    else if (outcome == Outcome::cancelled)
        dlgMessageOK(str::cancelledCaption, str::cancelledText, HelpTopic::ruleCheck);
    else
        reportLastError();
    // The result is the same for a finished, a cancelled and a failed run, so callers cannot learn
    // the outcome from it.
    return true;
}

} // namespace torvane::ruvex

// The Gate and Pin Swap command and its options.

#include "endings.hpp"
#include "ids.hpp"
#include "run.hpp"

#include "automation/qunf/qunf.hpp"
#include "automation/recon/recon.hpp"
#include "common/errors/errors.hpp"
#include "common/help/help.hpp"
#include "common/tollam/lists.hpp"
#include "common/tollam/progress.hpp"
#include "database/stromel/stromel.hpp"
#include "platform/gui/gui.hpp"

namespace torvane::gandrel {
namespace {

using namespace choices;

// Runs the whole command: it takes the options in a dialog, swaps under a progress dialog, and
// then keeps or undoes the back annotation. `gateAndPinSwap` sets up the error texts, the net
// marks and the selection first, because the options dialog works on what `initGandrel` has
// prepared. `options` and `netFilter` live at file level, so settings carry over to the next use
// of the command. `swapUnderProgressDialog` saves the back annotation file before any swap, and
// puts it back unless the run ends as `runKept`.
SwapOptions options;
NetFilter netFilter;

constexpr ErrorRow errorTexts[] = {
    {SwapError::report, str::reportFailed},         {SwapError::annotation, str::annotationFailed},
    {SwapError::designCopy, str::designCopyFailed}, {SwapError::memory, str::memoryFailed},
    {SwapError::partsLibrary, str::libraryFailed},
};

void initGandrelErrors()
{
    registerErrorHandler(swapModule, [](ErrorCode code) { return scanErrorTable(errorTexts, code); });
}

/// Every net is chosen, and a selection of components takes the place of the area.
void initGandrel()
{
    // The marks are set anew at each start, so a choice of nets made in `pickNets` holds for one
    // use of the command.
    for (const Handle net : each(nextNetItem))
        putNetWorkspaceFlags(net, recon::NetMark::chosen);
    const auto isFixed = [](const ItemRef& ref) { return isSymbolFixed(ItemClass::Component, ref.handle); };
    const bool anySelected = !enumSelectedType(isFixed, ItemClass::Component, EnumFlag::OncePerItem);
    if (std::exchange(options.selectedOnly, anySelected) != anySelected)
        options.useArea = !anySelected;
}

void enableAreaList(Dialog dialog)
{
    enableControl(dialog, area, isControlEnabled(dialog, useArea) && isChecked(dialog, useArea));
}

void showOptions(Dialog dialog)
{
    const bool hasAreas = nextBoardItem(none) != none || nextAreaItem(AreaType::Any, none) != none;
    initWindowPosition(dialog, dialogPlace);
    setChecked(dialog, swapGates, options.swapGates);
    setChecked(dialog, swapPins, options.swapPins);
    setChecked(dialog, selectedOnly, options.selectedOnly);
    enableControl(dialog, selectedOnly, options.selectedOnly);
    setChecked(dialog, useArea, hasAreas && !options.selectedOnly);
    enableControl(dialog, useArea, hasAreas);
    refreshAreaCombo(dialog, area, options.area, AreaType::Any);
    // Reads the state of the `useArea` box, so it has to follow the two calls that tick and enable
    // that box.
    enableAreaList(dialog);
    setChecked(dialog, includeFixed, options.includeFixed);
    setChecked(dialog, options.untilComplete ? untilComplete : singlePass, true);
}

void setSwapOptions(Dialog dialog)
{
    // Before each equals sign stands a member of `SwapOptions`, and inside the call the control of
    // the same name from `choices`. A list without a choice gives `none`, the whole board.
    options = {.swapGates = isChecked(dialog, swapGates),
               .swapPins = isChecked(dialog, swapPins),
               .untilComplete = isChecked(dialog, untilComplete),
               .selectedOnly = isChecked(dialog, selectedOnly),
               .useArea = isChecked(dialog, useArea),
               .includeFixed = isChecked(dialog, includeFixed),
               .area = getSelectedData(dialog, area).value_or(none)};
    saveWindowPosition(dialog, dialogPlace);
    endDialog(dialog, true);
}

bool askForOptions()
{
    const auto pickNets = [](Dialog dialog) { recon::chooseMarkedNets(dialog, recon::NetMark::chosen, netFilter); };
    const auto result = runDialog("GANDREL_MAIN_DIALOG", GUIgetMainWindow(),
                                  {.opened = showOptions,
                                   .on = {clicked(start, setSwapOptions), clicked(chooseNets, pickNets),
                                          clicked(selectedOnly, enableAreaList), clicked(useArea, enableAreaList)}});
    // No result means that the dialog itself failed, which is reported and then treated like
    // Cancel.
    if (!result)
        reportLastError();
    return result.value_or(false);
}

void swapUnderProgressDialog()
{
    if (!qunf::saveMasterQunfFile())
        return reportError(SwapError::annotation);
    const auto place = [](Dialog dialog) {
        initWindowPosition(dialog, dialogPlace);
        return processGoesOn;
    };
    SavedError error{SystemError::none, {}};
    const auto work = [&](Dialog dialog) {
        const int result = runSwaps(dialog, options);
        // Taken while still inside the dialog, because closing it could replace the last error
        // before it is reported.
        error = saveLastError();
        return result;
    };
    const int result =
        displayProcessingDialog(GUIgetMainWindow(), "GANDREL_PROGRESS_DIALOG", place, work, passCancelCode);
    if (result == runKept)
        return qunf::deleteSavedQunfFile();
    if (result == processFailed) {
        // When `work` never ran, `error` still holds `none`, and the last error is the one left by
        // the dialog call.
        if (error.code != SystemError::none)
            restoreLastError(error);
        reportLastError();
    }
    // Failures and cancelled runs both arrive here, so the annotation goes back to its state
    // before the first swap.
    qunf::restoreSavedQunfFile();
}

} // namespace

bool gateAndPinSwap(EventRecord&)
{
    initGandrelErrors();
    disableSecurityDump();
    // Works on every way out, also when an exception passes through.
    const Finally resumeBackups{enableSecurityDump};
    initGandrel();
    const HelpScope help{HelpTopic::swap};
    if (askForOptions())
        swapUnderProgressDialog();
    return true;
}

} // namespace torvane::gandrel

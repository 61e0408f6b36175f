// Runs pass after pass, with copies of the design from which a pass or the whole run can be undone.

#include "run.hpp"

#include "endings.hpp"
#include "ids.hpp"
#include "passes.hpp"

#include "automation/qunf/qunf.hpp"
#include "automation/recon/recon.hpp"
#include "common/tollam/progress.hpp"
#include "common/tollam/questions.hpp"
#include "database/stromel/stromel.hpp"
#include "display/vistrel/vistrel.hpp"
#include "geometry/mavrel/mavrel.hpp"
#include "platform/gui/gui.hpp"
#include "platform/hovrel/events.hpp"

namespace torvane::gandrel {
namespace {

constexpr int fullBar = 100;

struct DesignCopy {
    TempFile file;
    bool written = false;
};

struct Run {
    Dialog dialog;
    const SwapOptions& options;
    SwapPlan plan;
    SwapReport report;
    SwapTotals totals; ///< Of the passes that are complete.
    DesignCopy atStart;
    DesignCopy beforePass;
    int overallPercent = 0;
};

void saveDesignCopy(Run& run, DesignCopy& copy)
{
    showStatus(run.dialog, str::savingDesign);
    require(writeDesign(copy.file.path), SwapError::designCopy);
    copy.written = true;
}

bool restoreDesign(const DesignCopy& copy)
{
    return !copy.written || readDesign(copy.file.path);
}

/// The copy from which the whole run is undone.
void saveOriginalConsToFile(Run& run)
{
    saveDesignCopy(run, run.atStart);
}

/// False when there is a copy that cannot be read. The copy is deleted with the run.
bool readOriginalConsFromFile(const Run& run)
{
    return restoreDesign(run.atStart);
}

/// Lengths count only inside the swap area while the scope lasts, and the area is lifted on every way out.
recon::ReconAreaScope setUseSwapAreaForCosting(bool costInArea, const std::optional<Shape>& area)
{
    return recon::ReconAreaScope{costInArea && area ? &*area : nullptr};
}

double measureDesign()
{
    return recon::getDesignConnectionLength(true).other;
}

void tell(StringId text)
{
    dlgMessageOK(str::caption, text, HelpTopic::swap);
}

void openQunfNextPass(int pass)
{
    require(qunf::createQunWorkFile() && (pass > 1 || qunf::outputQunfHeader(qunf::ChangeKind::swaps)) &&
                qunf::qunfSwapPass(pass),
            SwapError::annotation);
}

/// Keeps the back annotation of a pass that made swaps, and drops that of one that made none.
void closeQunfForPass(bool anySwap)
{
    if (anySwap)
        require(qunf::closeQunWorkFile(), SwapError::annotation);
    else
        qunf::deleteQunWorkFile();
}

/// Nobody knows how many passes will follow, so each takes the overall bar half of its remaining way.
void showPass(Run& run, int pass)
{
    if (pass > 1)
        run.overallPercent += (fullBar - run.overallPercent) / 2;
    showStatus(run.dialog, str::preparingPass);
    setText(run.dialog, progress::pass, formatString(str::passLabel, pass));
    setProgressBar(run.dialog, progress::overallBar, run.overallPercent);
}

/// True when another is to follow.
bool makePass(Run& run)
{
    SwapTotals& totals = run.totals;
    SwapTotals pass{
        .passes = totals.passes + 1, .startLength = totals.endLength, .unusableParts = totals.unusableParts};
    showPass(run, pass.passes);
    openQunfNextPass(pass.passes);
    Finally dropWorkFile{qunf::deleteQunWorkFile};
    reportNextPass(run.report, pass.passes);
    // Cancel is not polled until this copy exists. The first pass is undone with the whole run.
    if (pass.passes > 1)
        saveDesignCopy(run, run.beforePass);

    doGateAndPinSwaps(run.plan, run.dialog, run.report, pass);
    showStatus(run.dialog, str::working);
    pass.endLength = measureDesign();
    reportSummary(run.report, pass);

    const bool anyKept = pass.gateSwaps + pass.pinSwaps > 0;
    const bool goesOn = anyKept && (run.options.untilComplete || askForNextPass(run.dialog, pass));
    dropWorkFile.dismiss();
    closeQunfForPass(anyKept);
    totals.passes = pass.passes;
    totals.endLength = pass.endLength;
    totals.gateSwaps += pass.gateSwaps;
    totals.pinSwaps += pass.pinSwaps;
    return goesOn;
}

void makePasses(Run& run)
{
    // Taken before the first reconnection, so that undoing the run gives back the user's own connections and not the
    // tree that reconnection made of them.
    saveOriginalConsToFile(run);
    showStatus(run.dialog, str::reconnecting);
    recon::reconnectMarkedNets({.rewrite = true});
    try {
        while (makePass(run)) {
        }
        if (run.options.untilComplete)
            setProgressBar(run.dialog, progress::overallBar, fullBar);
    } catch (const ProcessCancelled&) {
        if (run.totals.passes == 0)
            throw;
        require(restoreDesign(run.beforePass), SwapError::designCopy);
        reportPassUndone(run.report);
        tell(str::passCancelled);
    }
}

void prepareForSwap(Run& run, const std::optional<Shape>& area)
{
    showStatus(run.dialog, str::working);
    const kelpra::PartsLibraryScope library;
    require(library.opened, SwapError::partsLibrary);
    startReport(run.report);

    showStatus(run.dialog, str::findingParts);
    run.plan = generateSwapGroups(run.options, area);
    for (const std::string& part : run.plan.unusableParts)
        reportMissingPart(run.report, part);
    run.totals.unusableParts = static_cast<int>(run.plan.unusableParts.size());
    if (run.totals.unusableParts > 0 && !dlgMessageOKCancel(str::caption, str::unusableParts, HelpTopic::swap))
        throw RunAbandoned{};
}

void swapAndConfirm(Run& run)
{
    const std::optional<Shape> area = getAreaOrBoardShape(run.options.useArea ? run.options.area : none);
    prepareForSwap(run, area);
    if (run.plan.parts.empty()) {
        tell(str::nothingToSwap);
    } else {
        run.totals.startLength = run.totals.endLength = measureDesign();
        if (run.options.swapGates || run.options.swapPins) {
            const auto costing = setUseSwapAreaForCosting(!run.plan.allInArea, area);
            makePasses(run);
        }
        confirmRun(run.dialog, run.totals, run.report, run.plan);
    }
    saveWindowPosition(run.dialog, dialogPlace);
}

/// Undoes the whole run. Without an error, it was the user's wish.
int handleSwapException(const Run& run, ErrorCode error = SystemError::none)
{
    if (!readOriginalConsFromFile(run))
        error = SwapError::designCopy;
    if (error == SystemError::none) {
        tell(str::runCancelled);
        return runUndone;
    }
    setLastError(error);
    return processFailed;
}

int swapOrUndo(Run& run)
{
    try {
        swapAndConfirm(run);
        return runKept;
    } catch (const RunAbandoned&) {
        return handleSwapException(run);
    } catch (const ProcessCancelled&) {
        return handleSwapException(run);
    } catch (const SwapFailure& failure) {
        return handleSwapException(run, failure.code);
    } catch (const std::bad_alloc&) {
        return handleSwapException(run, SwapError::memory);
    }
}

} // namespace

int runSwaps(Dialog dialog, const SwapOptions& options)
{
    Run run{dialog, options};
    const int result = swapOrUndo(run);
    // Reconnecting and reading a copy back both change the selection, so even a run that was undone shows.
    if (run.atStart.written) {
        const SavedError error = saveLastError();
        sendEvent(EV_SELECTION_CHANGED);
        vistrel::redrawPicture();
        restoreLastError(error);
    }
    return result;
}

} // namespace torvane::gandrel

// The commands that plot and drill, and what they keep from run to run.
#include "geometry/mavrel/mavrel.hpp"
#include "output/morvik/driver.hpp"

namespace torvane::morvik {
namespace {

// Takes the plotting and drilling commands from menu event to output, and keeps their settings in
// `kept` between runs. Five handlers differ only in the run type they give `postProcess`, which
// fills in the selections, makes its checks, shows the dialog and starts the chain if it was
// confirmed. Events hooked by `followDesigns` empty `kept` when a design closes and renew its file
// names when one changes. Spool output and the design reference leave `kept` alone.
struct Kept {
    std::optional<PPselections> plot;
    std::optional<PPselections> drill;
    std::optional<PPselections> print;
    std::optional<ReportOptions> report;
} kept;

bool forgetDesign(EventRecord&)
{
    kept = {};
    forgetPrinters();
    return true;
}

bool renewNames(EventRecord&)
{
    // Only names are replaced, so other choices survive. Selections not yet made are left empty
    // for `initPPselections`.
    for (auto* selections : {&kept.plot, &kept.drill})
        if (*selections)
            (*selections)->outputFile = nameAfterDesign("SPL");
    if (kept.report)
        kept.report->fileName = defaultReportName();
    return true;
}

bool postProcess(Window owner, RunType runType)
{
    followDesigns();
    // Drilling has its own selections; the other four run types that come here share one set, so
    // what is chosen for artwork is met again in a check plot.
    auto& selections = runType == RunType::NcDrill ? kept.drill : kept.plot;
    initPPselections(selections, runType, true);
    initReportParams(kept.report);
    // Needs the selections, so it follows their setting up. A refusal still returns true, as the
    // event has been dealt with.
    if (runType == RunType::PowerPlane && !checkPowerPlane(owner, *selections))
        return true;
    if (runType != RunType::NcDrill && runType != RunType::CheckPlot && !checkTrueSize(owner))
        return true;
    // Fetched at each run, because the selections may be older than the last edit.
    selections->bounds = getDesignBounds();
    const bool confirmed = runMainDialog(owner, *selections, *kept.report);
    // Saved even when the dialog was cancelled.
    saveSettings(*selections);
    if (confirmed)
        runChain(owner, *selections, &*kept.report);
    return true;
}

} // namespace

void followDesigns()
{
    static bool hooked = false;
    // Sets the flag as it tests it, so repeated calls hook the events once.
    if (std::exchange(hooked, true))
        return;
    hookEvent(EV_DESIGN_CLOSING, Window::any, forgetDesign);
    hookEvent(EV_DESIGN_CHANGED, Window::any, renewNames);
}

std::optional<PPselections>& printSelections()
{
    // Hands out the stored object itself, which `forgetDesign` empties; do not hold on to its
    // contents across the closing of a design.
    return kept.print;
}

bool morvikArtwork(EventRecord& event)
{
    return postProcess(event.window, RunType::Artwork);
}

bool morvikCheckPlot(EventRecord& event)
{
    return postProcess(event.window, RunType::CheckPlot);
}

bool morvikDrillDrawing(EventRecord& event)
{
    return postProcess(event.window, RunType::DrillDrawing);
}

bool morvikPowerPlane(EventRecord& event)
{
    return postProcess(event.window, RunType::PowerPlane);
}

bool morvikNcDrill(EventRecord& event)
{
    return postProcess(event.window, RunType::NcDrill);
}

bool morvikOutputSpool(EventRecord& event)
{
    const HelpScope help{HelpTopic::outputSpool};
    // Local, so each spool run starts from empty selections and not from those of the last plot.
    std::optional<PPselections> selections;
    initPPselections(selections, RunType::OutputSpool, true);
    ReportOptions unused;
    const bool confirmed = runMainDialog(event.window, *selections, unused);
    saveSettings(*selections);
    if (confirmed && !sendSpoolFile(event.window, *selections, selections->spoolFile))
        reportLastError();
    return true;
}

bool designReference(EventRecord& event)
{
    DsPoint point = getDesignReference();
    const auto open = [&](Dialog dialog) {
        setDlgCoord(dialog, reference::x, point.x);
        setDlgCoord(dialog, reference::y, point.y);
    };
    const auto accept = [&](Dialog dialog) {
        // `endDialog` is reached only when both coordinates were read and the design took them.
        if (!getDlgCoord(dialog, reference::x, point.x) || !getDlgCoord(dialog, reference::y, point.y))
            return;
        if (putDesignReference(point))
            endDialog(dialog, okButton);
        else
            reportLastError();
    };
    ask("MORVIK_DESIGN_REF", HelpTopic::designReference, event.window, {.opened = open, .accepted = accept});
    return true;
}

} // namespace torvane::morvik

// The summaries of a pass and of the run, and the options of the report.

#include "endings.hpp"
#include "ids.hpp"
#include "run.hpp"

#include "automation/recon/recon.hpp"
#include "common/errors/errors.hpp"
#include "common/help/help.hpp"
#include "common/tollam/progress.hpp"
#include "platform/gui/gui.hpp"

namespace torvane::gandrel {
namespace {

/// Gives 0 for Cancel.
int showSummary(std::string_view templateName, Window owner, const DialogHandler& handler)
{
    const auto result = runDialog(templateName, owner, handler);
    if (!result) {
        // The error is shown here because `RunAbandoned` carries none. The run is then undone as
        // if the user had wished it, and since `makePasses` catches only `ProcessCancelled`, the
        // passes already complete are undone too.
        reportLastError();
        throw RunAbandoned{};
    }
    return *result;
}

// Serves both summaries. A pass starts from the length at which the last complete pass ended, the
// run from the length before its first pass.
void showLengths(Dialog dialog, const SwapTotals& totals)
{
    setText(dialog, lengths::start, recon::lengthToUserUnitString(totals.startLength));
    setText(dialog, lengths::end, recon::lengthToUserUnitString(totals.endLength));
}

// `sections` is written only on acceptance, so Cancel leaves the earlier choice. A dialog that
// fails is reported and the run goes on, unlike in `showSummary`.
void chooseSections(Window owner, UnusedSections& sections)
{
    const HelpScope help{HelpTopic::swap};
    const auto show = [&](Dialog dialog) {
        setChecked(dialog, unused::gates, sections.gates);
        setChecked(dialog, unused::pins, sections.pins);
        setChecked(dialog, unused::components, sections.components);
    };
    const auto take = [&](Dialog dialog) {
        sections = {isChecked(dialog, unused::gates), isChecked(dialog, unused::pins),
                    isChecked(dialog, unused::components)};
        endDialog(dialog, true);
    };
    if (!runDialog("GANDREL_REPORT_OPTIONS_DIALOG", owner, {.opened = show, .accepted = take}))
        reportLastError();
}

} // namespace

// `nextPass` gives true, 0 is Cancel, and another answer ends the run with this pass kept. Cancel
// in the first pass undoes the run, in a later one that pass alone.
bool askForNextPass(Window owner, const SwapTotals& pass)
{
    const auto show = [&](Dialog dialog) {
        setText(dialog, passSummary::pass, formatString(str::passLabel, pass.passes));
        showLengths(dialog, pass);
        setNumber(dialog, passSummary::gateSwaps, pass.gateSwaps);
        setNumber(dialog, passSummary::pinSwaps, pass.pinSwaps);
    };
    const auto goOn = [](Dialog dialog) { endDialog(dialog, passSummary::nextPass); };
    const int answer = showSummary("GANDREL_PASS_SUMMARY_DIALOG", owner,
                                   {.opened = show, .on = {clicked(passSummary::nextPass, goOn)}});
    if (answer == 0)
        throw ProcessCancelled{passCancelCode};
    return answer == passSummary::nextPass;
}

void confirmRun(Window owner, const SwapTotals& totals, SwapReport& report, const SwapPlan& plan)
{
    const auto show = [&](Dialog dialog) {
        showLengths(dialog, totals);
        setNumber(dialog, complete::unusableParts, totals.unusableParts);
        setNumber(dialog, complete::passes, totals.passes);
        setNumber(dialog, complete::gateSwaps, totals.gateSwaps);
        setNumber(dialog, complete::pinSwaps, totals.pinSwaps);
    };
    // This does not end the summary, so the report can be asked for again, and the chosen sections
    // stay in `report` until then.
    const auto offerReport = [&](Dialog dialog) {
        const auto moreOptions = [&](Dialog reportDialog) { chooseSections(reportDialog, report.sections); };
        if (displayReportDialog(dialog, "", HelpTopic::swap, report.destination, moreOptions))
            giveReport(report, plan);
    };
    // Until this is answered even complete passes can be undone: `RunAbandoned` makes `swapOrUndo`
    // read back the copy from the start.
    if (showSummary("GANDREL_COMPLETE_DIALOG", owner,
                    {.opened = show, .on = {clicked(complete::report, offerReport)}}) == 0)
        throw RunAbandoned{};
}

} // namespace torvane::gandrel

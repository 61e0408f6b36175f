// The Router Report dialog, which watches a batch run.
#include "ids.hpp"
#include "report.hpp"

#include "common/errors/errors.hpp"
#include "common/help/help.hpp"
#include "common/oxu/oxu.hpp"
#include "common/pivrel/pivrel.hpp"
#include "common/tollam/tollam.hpp"
#include "platform/drevak/drevak.hpp"
#include "platform/gui/gui.hpp"
#include "platform/palmor/palmor.hpp"

namespace torvane::vembric {
namespace {

// With a timer of 500 milliseconds, the status is read about every five seconds.
constexpr int ticksPerUpdate = 10;

// The dialog's handlers share this one object. The status file's name is held by reference, so the
// caller's string must outlive the dialog.
struct Watch {
    Process router;
    const std::string& statusFile;
    Report report;
    int ticks = 0;
    bool stopped = false;
    // Empty while the router runs. Once it is set, the ticks do nothing more and Cancel asks about
    // discarding the result instead of stopping the router.
    std::optional<int> exitCode;
};

void showLines(const Watch& watch, Dialog dialog)
{
    clearRows(dialog, report::lines);
    for (const std::string& line : watch.report.lines)
        addRow(dialog, report::lines, line);
    scrollToRow(dialog, report::lines, countRows(dialog, report::lines) - 1);
}

/// The router goes on writing, so a copy is read; one that ends within a record is passed over.
void readStatus(Watch& watch)
{
    const TempFile copy;
    // If the copy or the reading fails, the report keeps the lines it had, because the status is
    // read before updateReport is entered.
    if (copyFile(watch.statusFile, copy.path))
        std::ignore = runTrapped(
            [&] { updateReport(watch.report, readRouterStatus(copy.path, true), watch.exitCode.has_value()); });
}

void tick(Watch& watch, Dialog dialog)
{
    if (watch.exitCode)
        return;
    // The end is looked for at every tick, although the status is read at every tenth. When the
    // router has ended, the status is read at once, whatever the count.
    watch.exitCode = getExitCode(watch.router);
    if (!watch.exitCode && ++watch.ticks % ticksPerUpdate != 0)
        return;
    readStatus(watch);
    // An empty exit code does not equal 0, so neither a running nor a failed router gets the
    // closing line. No update follows that could cut it off again.
    if (watch.exitCode == 0)
        watch.report.lines.insert(watch.report.lines.end(),
                                  {" ", loadString(watch.stopped ? str::runStopped : str::runFinished)});
    showLines(watch, dialog);
    if (!watch.exitCode)
        return;
    stopDialogTimer(dialog);
    if (watch.exitCode != 0)
        displayError(dialog, str::routerFailed);
    // Cancel is in the list because it was disabled at the start where the router cannot be
    // stopped.
    enableControls(dialog, {okButton, cancelButton, report::save}, true);
}

void end(Dialog dialog, ReportResult result)
{
    endDialog(dialog, static_cast<int>(result));
}

void cancel(Watch& watch, Dialog dialog)
{
    if (watch.exitCode) {
        if (dlgMessageYesNo(str::batchCaption, str::abandonRun, HelpTopic::discard))
            end(dialog, ReportResult::abandoned);
        return;
    }
    if (!isWindowsNT())
        return;
    // The router may end while the question is open, so it is asked again before being stopped.
    // The tick below then notices an end without waiting for the timer.
    if (dlgMessageYesNo(str::batchCaption, str::stopRun, HelpTopic::stopRun) && !getExitCode(watch.router)) {
        stopProcess(watch.router);
        watch.stopped = true;
    }
    tick(watch, dialog);
}

void saveReport(const Watch& watch, Dialog dialog)
{
    const HelpScope helpScope{HelpTopic::saveReport};
    const auto path =
        getFileName(dialog, {str::saveReportTitle, designFileWith({}), "rep", {{str::reportFiles, "*.rep"}}, true});
    std::string text;
    for (const std::string& line : watch.report.lines)
        text += line + '\n';
    if (path && !replaceFile(*path, text))
        reportLastError();
}

} // namespace

ReportResult runRouterReport(const RouterRun& run, Process router, const std::string& statusFile)
{
    Watch watch{router, statusFile, startReport(run)};
    const auto open = [&](Dialog dialog) {
        enableControls(dialog, {okButton, report::save}, false);
        enableControl(dialog, cancelButton, isWindowsNT());
        showLines(watch, dialog);
        startDialogTimer(dialog, pollMilliseconds);
    };
    const auto accept = [&](Dialog dialog) {
        // OK can also be pressed after a failed run, so the exit code decides what it means.
        end(dialog, watch.exitCode == 0 ? ReportResult::accepted : ReportResult::failed);
    };
    const auto result = runDialog("VEMBRIC_ROUTER_REPORT", run.owner,
                                  {.opened = open,
                                   .accepted = accept,
                                   .cancelled = [&](Dialog dialog) { cancel(watch, dialog); },
                                   .on = {clicked(report::save, [&](Dialog dialog) { saveReport(watch, dialog); })},
                                   .timer = [&](Dialog dialog) { tick(watch, dialog); }});
    if (!result)
        reportLastError();
    // A dialog that could not be run, or that closed before an exit code was known, counts as a
    // failed run.
    return result && watch.exitCode ? ReportResult{*result} : ReportResult::failed;
}

} // namespace torvane::vembric

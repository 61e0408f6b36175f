// The side and selection controls, and the summary.

#include "dialog_parts.hpp"

#include "ids.hpp"

#include "common/errors/errors.hpp"
#include "common/help/help.hpp"
#include "common/reports/reports.hpp"
#include "common/tollam/fields.hpp"
#include "database/stromel/selection.hpp"
#include "platform/gui/gui.hpp"

namespace torvane::renvo {
namespace {

// Carries the side and selection between dialog controls and a RenameFilter, and takes a renaming
// from its start to the display of its counts. A renaming writes its report to a temporary file,
// which the summary dialog can then pass on to a destination of the user's choice. The summary
// runs through the same dialog routine as the two commands, so help and failures to open are
// handled in one place.
constexpr RadioRow<Side> sideButtons[] = {
    {sides::both, Side::both}, {sides::top, Side::top}, {sides::bottom, Side::bottom}};

void showSummary(const RenameSummary& counts, const std::string& reportPath)
{
    // Declared outside the handler so that it lasts as long as the dialog and serves each click on
    // the report button.
    ReportOptions destination{.fileName = loadString(str::reportFile)};
    const auto showCounts = [&](Dialog dialog) {
        setText(dialog, summary::errors, formatString(str::errorCount, counts.errors));
        setText(dialog, summary::warnings, formatString(str::warningCount, counts.warnings));
        setText(dialog, summary::renames, formatString(str::renameCount, counts.renames));
        // The report can be asked for only when it was written to its end.
        enableControl(dialog, summary::report, counts.complete);
    };
    const auto giveReport = [&](Dialog dialog) {
        if (displayReportDialog(dialog, StringId{str::reportCaption}, HelpTopic::report, destination))
            processReport(reportPath, destination);
    };
    runRenameDialog("RENAME_SUMMARY", HelpTopic::summary,
                    {.opened = showCounts, .on = {clicked(summary::report, giveReport)}});
}

} // namespace

void showFilter(Dialog dialog, ControlId selectedOnly, RenameFilter filter)
{
    const bool anySelected = getSelectionOverview().symbolCount > 0;
    dlgCheckRadioButton(dialog, sideButtons, filter.side);
    enableControl(dialog, selectedOnly, anySelected);
    // The filter may come from an earlier run, when something was still selected. The mark is
    // cleared as well as greyed, because readFilter reads it without asking whether the box is
    // enabled.
    setChecked(dialog, selectedOnly, anySelected && filter.selectedOnly);
}

RenameFilter readFilter(Dialog dialog, ControlId selectedOnly)
{
    return {dlgGetCheckedRadioButton(dialog, sideButtons), isChecked(dialog, selectedOnly)};
}

bool runRenameDialog(std::string_view templateName, HelpContext context, const DialogHandler& handler)
{
    const HelpScope help{context};
    const auto result = runDialog(templateName, GUIgetMainWindow(), handler);
    // An empty result means that the dialog did not run, which is different from a cancelled one;
    // the caller gets false for both.
    if (!result)
        reportLastError();
    return result.value_or(false);
}

void renameAndSummarise(Callback<RenameSummary(const std::string&)> rename)
{
    const TempFile report;
    const RenameSummary counts = [&] {
        // Ends with the lambda, so the hourglass is gone before the summary opens.
        const CursorScope hourglass;
        return rename(report.path);
    }();
    if (!counts.complete)
        reportLastError();
    showSummary(counts, report.path);
}

} // namespace torvane::renvo

// The report options dialog, and the labels of every report's header.
#include "common/reports/ids.hpp"
#include "platform/catalogue/templates.hpp"

namespace torvane::inline reports {
namespace {

using namespace templates;

const Contribution contribution{[] {
    strings({
        {str::browseTitle, "Report File"},
        {str::reportFiles, "Report files (*.rep)"},
        {str::overwriteCaption, "Overwrite File"},
        {str::overwriteQuestion, "%s already exists.\nDo you want to replace it?"},
        {str::noDestination, "The report has nowhere to go. Choose to show it, to save it, or both."},
        {str::noFileName, "The report's file has no name yet. Choose one with Browse."},
        {str::endOfReport, "End of Report"},
        // These are padded so that the values after them line up.
        {str::libraryLabel, "Library:     "},
        {str::designLabel, "Design:      "},
        {str::dateLabel, "Date:       "},
        {str::timeLabel, "Time:       "},
        {str::titleLabel, "Title:"},
        {str::unitsLabel, "Units:"},
        {str::precisionLabel, "Decimal places:"},
    });
    dialog("REPORTS_REPORT", "Report",
           column(checkBox(destination::view, "&Show the report"), checkBox(destination::copy, "Save it in a &file"),
                  labelled("File:", row(field(destination::fileName, 36), button(destination::browse, "&Browse..."))),
                  buttons(ok(), cancel(), button(destination::options, "O&ptions..."), helpButton(destination::help))));
}};

} // namespace
} // namespace torvane::inline reports

// The manager's reports: a symbol library's contents, and what is done to the parts libraries.
#include "library.hpp"

#include "common/dyn/trandel.hpp"
#include "common/help/help.hpp"
#include "common/tollam/fields.hpp"
#include "libraries/brennic/brennic.hpp"

namespace torvane::shelvo {
namespace {

using brennic::ReportRecord;

// Zero-based column where the counts start. "Entries selected:" has 17 characters and gets 13
// blanks, "Definitions in library:" has 23 and gets 7, so both numbers line up at 30.
constexpr std::size_t countColumn = 30;
constexpr std::size_t remarkColumn = 50;

// Pairs each radio button with the number handed to the conversion. The first row is the one
// checked when the dialog opens and the one it falls back to.
constexpr RadioRow<int> partsFormats[] = {{format::second, 20}, {format::third, 30}};

// Shared course of all four reports. Cancelling the options dialog ends it before `produce` runs,
// and a false from `produce` skips the processing. `produce` must leave its output at
// `report.file.path`, because that path is what gets processed.
void runReport(Window owner, const char* fileName, StringId caption, HelpContext help,
               Callback<bool(ReportRecord&)> produce)
{
    ReportRecord report{.options = {.view = false, .copy = true, .fileName = fileName}};
    if (!displayReportDialog(owner, caption, help, report.options))
        return;
    // The lambda ends the life of the busy cursor before the finished report is processed.
    const bool produced = [&] {
        const CursorScope busy;
        return produce(report);
    }();
    if (produced)
        processReport(report.file.path, report.options);
}

/// Adds at least one blank.
std::string paddedTo(std::size_t column, std::string line)
{
    // A line of 29 characters padded to 30 grows by one, and a line of 30 becomes 31, so a long
    // label never runs into its number.
    line.resize(std::max(column, line.size() + 1), ' ');
    return line;
}

bool writeContents(const std::string& path, const Library& library, std::span<const Entry> selected,
                   bool withAlternates)
{
    // Stays open until the function returns, since `listEntries` below is given no library. A
    // library that fails to open leaves the report file untouched, because the file is created
    // last.
    const OpenLibrary open{library, Access::read};
    if (!open)
        return false;
    const auto countLine = [](StringId label, std::size_t count) {
        return paddedTo(countColumn, loadString(label)) + std::to_string(count);
    };
    std::string selection = countLine(str::selectedCount, selected.size());
    if (!withAlternates)
        selection = paddedTo(remarkColumn, selection) + loadString(str::alternatesHidden);
    // The definition count covers the whole library, whatever is selected. The text is complete
    // before the file is created.
    std::string body = "\n\n" + countLine(str::definitionCount, listEntries(true).size()) + '\n' + selection + "\n\n" +
                       std::string(reportWidth, '-') + "\n\n";
    for (const Entry& entry : selected)
        body += entryText(entry) + '\n';

    File file = openTextFile(path, FileMode::create);
    // Stops at the first step that fails. Closing counts as a step, so a failed close makes the
    // report fail too.
    return file && reportHeader(file, ReportLayout::library, str::contents, library.path) && writeFile(file, body) &&
           reportFooter(file) && closeTextFile(file);
}

bool askFormatAndConvert(Window owner, ReportRecord& report)
{
    const HelpScope help{HelpTopic::partsConversion};
    std::string mapFile;
    const auto chooseFirst = [](Dialog dialog) { dlgCheckRadioButton(dialog, partsFormats, partsFormats[0].value); };
    const auto askForMap = [&](Dialog dialog) {
        // Without a map file the third format cannot stay chosen, so the choice returns to the
        // first row.
        if (!dynGetQR4MapName(dialog, mapFile, true))
            chooseFirst(dialog);
    };
    const auto convert = [&](Dialog dialog) {
        const CursorScope busy;
        brennic::partsLibraryConversion(report, mapFile, dlgGetCheckedRadioButton(dialog, partsFormats));
        endDialog(dialog, true);
    };
    // `runReport` has already set the busy cursor, which would be wrong while the user is
    // choosing. `convert` sets it again for the work itself.
    const CursorScope waitingForUser{Cursor::arrow};
    const auto result =
        runDialog("PARTS_CONVERT_FORMAT", owner,
                  {.opened = chooseFirst, .accepted = convert, .on = {clicked(format::third, askForMap)}});
    // The result is 1 once `convert` has ended the dialog with true. That says nothing about the
    // conversion itself, so the presence of the report file decides.
    return reported(result.has_value()) && result == 1 && isFilePresent(report.file.path);
}

} // namespace

void reportContents(Window owner, const Library& library, std::span<const Entry> selected, bool withAlternates)
{
    runReport(owner, library.reportName(), str::contents, HelpTopic::manager, [&](ReportRecord& report) {
        return reported(writeContents(report.file.path, library, selected, withAlternates));
    });
}

void reportIndexCreation(Window owner)
{
    runReport(owner, "BRENNIC.REP", str::indexCreation, HelpTopic::indexCreation, brennic::partsIndexCreation);
}

void reportIndexListing(Window owner)
{
    runReport(owner, "PARTSLIB.REP", str::indexListing, HelpTopic::indexListing, brennic::listIndexContents);
}

void reportPartsConversion(Window owner)
{
    // The conversion has to ask for a format first and needs the owner window for that, hence the
    // lambda where the index reports pass their function directly.
    runReport(owner, "PARTSCVT.REP", str::partsConversion, HelpTopic::partsConversion,
              [&](ReportRecord& report) { return askFormatAndConvert(owner, report); });
}

} // namespace torvane::shelvo

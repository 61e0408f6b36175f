// The frame of a report on the parts libraries, and how it shows a fault.
#include "library_report.hpp"

#include "common/errors/errors.hpp"

#include <algorithm>

namespace torvane::brennic {
namespace {

// Frames a report on the libraries and prints the faults found in them. produceReport opens the
// file and lets the given body write between header and footer; a body that goes through the
// libraries calls forEachLibrary, which gives each its heading and its closing remark. The counts
// in LibraryReport are shared by all of them, and decide both that remark and whether createIndex
// writes an index.
constexpr int lastCaretColumn = 137;

// Pads the label to 13 columns, so the texts of consecutive labelled lines start below each other.
std::string labelled(StringId label, std::string_view text)
{
    return tsprintfNT("%-13s%s", loadString(label), text);
}

} // namespace

void LibraryReport::line(std::string_view text)
{
    printTextFile(file, "%s\n", text);
}

void LibraryReport::line(StringId text)
{
    line(loadString(text));
}

void LibraryReport::underlined(std::string_view text)
{
    line(text);
    line(std::string(text.size(), '-'));
}

void LibraryReport::libraryHeading(const std::string& path)
{
    underlined(labelled(str::libraryLabel, path));
}

bool LibraryReport::fault(const kelpra::PartReport& found)
{
    const bool duplicate = found.code == kelpra::partRecordedTwice;
    // Only partRecordedTwice counts as a duplicate. The code is itself the number of the string
    // that describes the fault.
    ++(duplicate ? duplicates : errors);
    line(labelled(duplicate ? str::duplicateLabel : str::errorLabel, loadString(found.code)));
    line(labelled(str::partLabel, found.partName));
    line(labelled(str::lineLabel, std::to_string(found.lineNumber)));
    line(found.line);
    // The line above is printed without a label, so its columns match the caret's. Column 0 puts
    // the caret under the first character; column 200 is held at 137.
    return writeFile(file, std::string(std::min(found.column, lastCaretColumn), ' ') + "^\n\n");
}

bool produceReport(const ReportRecord& record, StringId title, Callback<bool(LibraryReport&)> writeBody)
{
    registerErrorHandler(indexModule, [](ErrorCode code) { return scanErrorTable({}, code); });
    LibraryReport report{openTextFile(record.file.path, FileMode::create)};
    // Each step runs only if those before it succeeded. Closing belongs to the chain because a
    // failed write may not show until then.
    if (report.file && reportHeader(report.file, ReportLayout::plain, title) && writeBody(report) &&
        reportFooter(report.file) && closeTextFile(report.file))
        return true;
    if (getLastError() != SystemError::none)
        reportLastError();
    return false;
}

bool forEachLibrary(LibraryReport& report, Callback<bool(const std::string&, int)> work)
{
    // Raises the error count, so a missing or unfinished library also keeps createIndex from
    // writing an index.
    const auto error = [&](std::string_view text) {
        ++report.errors;
        report.line(text);
        report.line();
    };
    int number = 0;
    for (const ListedLibrary& library : listedLibraries()) {
        const std::string path = kelpra::getPartsLibraryPath(library.name);
        // The counts run through the whole report, so a library is without faults when their sum
        // has not grown since this point.
        const int faultsBefore = report.errors + report.duplicates;
        report.libraryHeading(path);
        if (!library.exists) {
            error(loadString(str::libraryMissing));
        } else if (!work(path, number)) {
            // A library that ends too early is reported and the next one is tried. Any other error
            // ends the report.
            if (getLastError() != SystemError::endOfFile)
                return false;
            error(labelled(str::errorLabel, loadString(kelpra::libraryNotEnded)));
        } else if (report.errors + report.duplicates == faultsBefore) {
            report.line(str::noFaults);
            report.line();
        }
        // Missing libraries are counted too, since the number has to be the library's place in the
        // list.
        ++number;
    }
    return true;
}

} // namespace torvane::brennic

// Checks a whole parts library.
#include "common/tevrin/tevrin.hpp"
#include "ids.hpp"
#include "index.hpp"
#include "parser.hpp"
#include "reporter.hpp"

#include <algorithm>

namespace torvane::kelpra {
namespace {

// Walks through an open library line by line and passes each name and fault to the caller's
// routine. checkPart takes a part's lines in their fixed order, and checkPartsLibrary deals with
// what stands outside a part. Once the routine returns false, Reporter swallows further reports
// and keeps the routine's error for the end. The current line is shared state, so
// openPartsLibraryCheck has to come first.
constexpr std::size_t longestLineShown = 140;
constexpr int halfWindow = 30;
constexpr std::string_view testPointSymbol = "TESTPOINT";

/// Gives the number of names.
int checkHeaderLines(Reporter& reporter, const FaultRoutine& faultFound)
{
    int names = 0;
    for (; currentLine().kind == LineKind::header; nextLine(), ++names) {
        // A fault is reported under the name on its own line, which is known only afterwards.
        std::optional<std::pair<StringId, int>> fault;
        partHeader header;
        parseHeaderLine([&](StringId code, int column) { fault = {code, column}; }, header);
        reporter.partName = header.name;
        if (fault)
            faultFound(fault->first, fault->second);
        reporter.report(partFound);
    }
    return names;
}

/// Stops on the first line that the part cannot have at that place.
void checkPart(Reporter& reporter, Callback<void(int)> testPointFound)
{
    const FaultRoutine faultFound = [&](StringId code, int column) { reporter.report(code, column); };
    // Raised before the names are reported, so that they all carry the new part's number.
    ++reporter.partCount;
    const int names = checkHeaderLines(reporter, faultFound);

    partHeader header;
    // Called after the names have been reported, because the caller marks names it already holds.
    if (parseComponentLine(faultFound, header) && header.reference == testPointSymbol)
        testPointFound(names);
    // The component line is used up even if it had a fault. The end is left standing for the loops
    // that test for it.
    if (currentLine().kind != LineKind::end)
        nextLine();

    parseSections(faultFound, Section::all);
    for (PartAttribute attribute; currentLine().kind == LineKind::attribute; nextLine())
        parseAttributeLine(faultFound, attribute);
    parseGates(faultFound);
    // One set of pins serves all signal lines of the part, while each line gets a fresh signal.
    for (PinSet used; currentLine().kind == LineKind::signal; nextLine()) {
        PartSignal signal;
        parseSignalLine(faultFound, used, signal);
    }
}

} // namespace

void Reporter::report(StringId code, int column)
{
    // Parsing runs on to the end of the part after a stop, and may still find faults.
    if (stopped)
        return;
    std::string_view line = currentLine().text;
    if (line.size() > longestLineShown) {
        // For a fault at column 100 of a long line, characters 70 to 129 are shown and the column
        // becomes 30. At column 10 the piece starts at 0 and the column stays.
        const int start = std::max(0, column - halfWindow);
        line = line.substr(start, 2 * halfWindow);
        column -= start;
    }
    // The routine may change the last error while it writes. Its error is kept as the reason, and
    // the reader gets back the one it had.
    const SavedError before = saveLastError();
    stopped = !routine({code, partName, partCount, currentLine().position, library, getLineCount(), column, line});
    reason = saveLastError();
    restoreLastError(before);
}

bool Reporter::failWithReason() const
{
    // Brings back the error of the routine that stopped the work, in place of whatever later
    // parsing left.
    restoreLastError(reason);
    return false;
}

bool openPartsLibraryCheck(const std::string& path)
{
    registerPartsErrors();
    // Checking uses the same line reader as the reading of parts, so a library open there is
    // closed first.
    releaseLibrary();
    return openLines(path) || fail(PartsError::cannotCheck);
}

void closePartsLibraryCheck()
{
    releaseLibrary();
}

bool checkPartsLibrary(ReportRoutine report, int library, Callback<void(int)> testPointFound)
{
    Reporter reporter{report, library};
    nextLine();
    while (currentLine().kind != LineKind::end && !reporter.stopped) {
        if (currentLine().kind == LineKind::header) {
            checkPart(reporter, testPointFound);
            continue;
        }
        reporter.report(str::misplacedLine);
        // Skips to the next part, so a block of stray lines gives one report and not one for each
        // line.
        while (currentLine().kind != LineKind::header && currentLine().kind != LineKind::end)
            nextLine();
    }
    // Tells an end line that was read from a file that merely stopped.
    return reporter.stopped ? reporter.failWithReason() : currentLine().wasRead;
}

} // namespace torvane::kelpra

// Rewrites a parts library of the earlier product, whose parts name their symbols by number.
#include "common/dyn/dunmar.hpp"
#include "common/errors/errors.hpp"
#include "common/tevrin/tevrin.hpp"
#include "common/utility/utility.hpp"
#include "ids.hpp"
#include "parser.hpp"
#include "reporter.hpp"

namespace torvane::kelpra {
namespace {

// Copies a parts library line by line to an output file and puts a named or lettered symbol
// reference in place of the numbered one on a part's component line. The parser's current line
// drives everything: a routine that writes a line also moves the parser on, so text must be used
// before nextLine is called. Rewriting carries the output, the two formats and the reporter
// through the helpers. Once the reporter is stopped, writeLine does nothing more, and
// updatePartsLibrary fails with the stored reason. Comment lines have to be switched on before the
// first read, since the FORMAT line begins with a number sign.
constexpr std::size_t mostFormatDigits = 2;
// Keeps charnum within the range of an int, as 99999 is the greatest number it can be given.
constexpr std::size_t mostSymbolDigits = 5;
constexpr std::size_t longestValue = 43;

struct Rewriting {
    Reporter reporter;
    File& output;
    int oldFormat;
    int targetFormat;
};

/// The number on the current line, if that is a FORMAT line; `PartsFormat::original` when it has none.
std::optional<int> formatOfLine()
{
    constexpr std::string_view keyword = "FORMAT";
    const FaultRoutine noFaults;
    Scanner scanner{noFaults};
    // Nothing is returned for a line of another kind, which differs from a FORMAT line without a
    // usable number.
    if (!scanner.take('#') || !scanner.more() || !startsWithIgnoringCase(scanner.rest, keyword))
        return {};
    scanner.rest = findNextParam(scanner.rest.substr(keyword.size()));
    const std::string_view digits = scanner.takeWhile(isDigit);
    // With the digits 12 the result is 12; 123 is one digit too long and counts as the original
    // format.
    return digits.empty() || digits.size() > mostFormatDigits ? PartsFormat::original : charnum(digits, false);
}

// The first failure wins: its error is saved at once, before another call can change it, and later
// calls return false without writing.
bool writeLine(Rewriting& work, std::string_view text)
{
    if (!work.reporter.stopped && !(writeFile(work.output, text) && writeFile(work.output, "\n"))) {
        work.reporter.stopped = true;
        work.reporter.reason = saveLastError();
    }
    return !work.reporter.stopped;
}

void copyLine(Rewriting& work)
{
    writeLine(work, currentLine().text);
    nextLine();
}

/// A symbol that the map lacks keeps its number.
std::string nameOfSymbol(const Rewriting& work, std::string_view digits)
{
    std::string reference;
    std::string alternate;
    // With reference AB and alternate CD the result is "AB (CD)", and without an alternate just
    // "AB". Number 12 gives "L12" when the target has no names.
    if (work.targetFormat != PartsFormat::namedSymbols ||
        !dynDoGetKELDSymdefMap(charnum(digits, false), reference, alternate))
        return 'L' + std::string{digits};
    return alternate.empty() ? reference : reference + " (" + alternate + ')';
}

void rewriteComponentLine(Rewriting& work)
{
    const FaultRoutine faultFound = [&](StringId code, int column) { work.reporter.report(code, column); };
    Scanner scanner{faultFound};
    const std::string_view digits = scanner.take('L') || scanner.take('l') ? scanner.takeWhile(isDigit) : "";
    if (digits.empty() || digits.size() > mostSymbolDigits) {
        // The line stays current after a fault, so the loop in updatePartsLibrary deals with it
        // next unless the report stopped the work.
        scanner.fault(str::notASymbolNumber);
        return;
    }
    // The letter between number and value is optional and is not carried over.
    if (!scanner.take('R'))
        scanner.take('r');
    const std::string_view value = scanner.takeUpTo("").substr(0, longestValue);
    writeLine(work, nameOfSymbol(work, digits));
    // For "L12R4K7" in the original format, the symbol's line is followed by "*VALUE 4K7". From a
    // later format the rest of the line is dropped.
    if (work.oldFormat == PartsFormat::original && !value.empty())
        writeLine(work, "*VALUE " + std::string{value});
    nextLine();
}

void rewritePart(Rewriting& work)
{
    writeLine(work, "");
    ++work.reporter.partCount;
    // Copying is the loop's step, so a header is parsed while it is still the current line. One
    // partHeader serves all the header lines of the part.
    for (partHeader header; currentLine().kind == LineKind::header || currentLine().text.starts_with('#');
         copyLine(work))
        if (currentLine().kind == LineKind::header) {
            // Header faults are ignored here, because the lines are copied unchanged and only the
            // name is wanted for reports.
            parseHeaderLine([](StringId, int) {}, header);
            work.reporter.partName = header.name;
        }
    // Numbered symbols change only when names are the target; otherwise the component line is left
    // to the caller's loop.
    if (work.oldFormat == PartsFormat::original ||
        (work.oldFormat == PartsFormat::numberedSymbols && work.targetFormat == PartsFormat::namedSymbols))
        rewriteComponentLine(work);
}

} // namespace

std::optional<int> getPartsLibraryFormat(const std::string& path)
{
    const Finally close{closePartsLibraryCheck};
    if (!openPartsLibraryCheck(path))
        return {};
    setCommentsReturned(true);
    // A library with no line to read gives nothing, while one whose first line is not a FORMAT
    // line counts as original.
    return nextLine() ? std::optional{formatOfLine().value_or(PartsFormat::original)} : std::nullopt;
}

bool updatePartsLibrary(ReportRoutine report, File& output, int oldFormat, int targetFormat, const std::string& mapFile)
{
    const bool mapped = targetFormat == PartsFormat::namedSymbols;
    if (mapped && !dynDoReadKELDMapFile(mapFile)) {
        reportLastError();
        return fail(SystemError::none);
    }
    const Finally finish{[&] {
        // Cleaning up may change the last error, which the caller still needs after a failure, so
        // it is put back at the end.
        const SavedError error = saveLastError();
        setCommentsReturned(false);
        if (mapped)
            dynDoCloseKELDMap();
        restoreLastError(error);
    }};
    setCommentsReturned(true);
    setContinuationCharsAllowed(false);
    setAllowLowerCase(true);

    Rewriting work{{report}, output, oldFormat, targetFormat};
    nextLine();
    if (mapped)
        writeLine(work, tsprintfNT("#   FORMAT %d", targetFormat));
    // The old FORMAT line is dropped. Any other first line stays current, to be handled by the
    // loop below.
    if (formatOfLine())
        nextLine();
    else
        writeLine(work, "");

    while (currentLine().kind != LineKind::end && !work.reporter.stopped)
        if (currentLine().kind == LineKind::header)
            rewritePart(work);
        else
            copyLine(work);

    if (work.reporter.stopped)
        return work.reporter.failWithReason();
    // The end was reached without an end line: reaching the end of the file is success, and
    // another error is a failed read.
    if (!currentLine().wasRead)
        return getLastError() == SystemError::endOfFile;
    return (writeLine(work, "") && writeLine(work, currentLine().text)) || work.reporter.failWithReason();
}

} // namespace torvane::kelpra

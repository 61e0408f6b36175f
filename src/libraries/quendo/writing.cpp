// Writes the parts list and its error report.
#include "common/errors/errors.hpp"
#include "common/reports/reports.hpp"
#include "common/utility/utility.hpp"
#include "counting.hpp"
#include "ids.hpp"
#include "libraries/kelpra/kelpra.hpp"
#include "platform/gui/application.hpp"
#include "quendo.hpp"

namespace torvane::quendo {
namespace {

// Builds both reports as text in memory and then writes them to their files. producePartsList
// first has the components counted, which may end everything before a file is touched.
// describeParts then adds a row for each part to the list and any lookup failure to the errors,
// and writeReport puts header and footer round each body.
constexpr std::size_t namesIndent = 63;

struct Bodies {
    std::string list;
    std::string errors;
};

bool follows(const CompName& earlier, std::string_view name)
{
    // A name that cannot be split continues no run. Taking one from the later number avoids
    // overflow when the earlier one is the greatest possible.
    const auto later = splitCompName(name);
    return later && later->prefix == earlier.prefix && later->number - 1 == earlier.number;
}

/// One to a line, with R1, R2 and R3 as R1-3.
std::string columnOfNames(const std::vector<std::string>& names)
{
    std::string column;
    for (auto name = names.begin(); name != names.end(); ++name) {
        std::string entry = *name;
        // Moves the outer iterator along with the run, so R1, R2, R3, R5 give "R1-3" and "R5". The
        // names must be sorted, as only neighbours are compared.
        if (const auto first = splitCompName(*name))
            for (CompName last = *first; name + 1 != names.end() && follows(last, name[1]); ++name)
                entry = tsprintfNT("%s%d-%d", first->prefix, first->number, ++last.number);
        // The first entry continues the part's row; later ones are indented to stand below it.
        column += std::string(column.empty() ? 0 : namesIndent, ' ') + entry + '\n';
    }
    return column;
}

void describeParts(const PartUses& uses, bool listNames, Bodies& bodies)
{
    const kelpra::PartsLibraryScope library;
    if (!library) {
        // Without the library no part is listed: the list keeps only its headings, and the reason
        // goes into the error report.
        bodies.errors += getLastErrorString() + '\n';
        return;
    }
    for (const auto& [part, names] : uses) {
        // Capitals serve the lookup alone; the reports show the name as it was counted.
        const auto location = kelpra::findPart(toUpper(part));
        const auto header = location ? kelpra::getPartHeaderData(*location) : std::nullopt;
        if (!header) {
            const bool unknown = getLastError() == kelpra::PartsError::partNotFound;
            bodies.errors += (unknown ? formatString(str::partNotInLibrary, part) : getLastErrorString()) + '\n';
        }
        // A part whose data cannot be had is still listed, under its own name, with its count and
        // no description.
        const kelpra::partHeader shown = header.value_or(kelpra::partHeader{});
        // The widths add up to namesIndent: 20 + 3 + 30 + 3 + 3 + 4 = 63. A change to one needs a
        // change to the other and to the headings.
        bodies.list += tsprintfNT("%-20s   %-30s   %-3d    ", shown.number.empty() ? part : shown.number,
                                  shown.description, names.size());
        // columnOfNames ends the line itself, as names has at least one entry.
        bodies.list += listNames ? columnOfNames(names) : "\n";
    }
}

bool writeReport(const std::string& path, StringId title, std::string_view body)
{
    // The steps stop at the first that fails, and the false result tells replaceFile so.
    return replaceFile(path, [&](File& file) {
        return reportHeader(file, ReportLayout::plain, title) && writeFile(file, body) && reportFooter(file);
    });
}

} // namespace

bool producePartsList(const std::string& listPath, const std::string& errorsPath, bool listNames,
                      const std::string& comment)
{
    const CursorScope hourglass;
    // Comes before any writing, so giving up leaves both paths untouched.
    const auto uses = countParts();
    if (!uses)
        return false;

    const auto heading = [&](StringId always, StringId forNames) {
        return loadString(always) + (listNames ? loadString(forNames) : "") + '\n';
    };
    Bodies bodies{.list = comment.empty() ? "" : comment + '\n'};
    bodies.list += heading(str::columns, str::namesColumn) + heading(str::rules, str::namesRule) + '\n';
    describeParts(*uses, listNames, bodies);
    // Each report is written whether or not the other could be. A report that could not be is left out, and the user
    // is told so once: what stops one (a full disc, a missing folder) mostly stops the other too.
    const bool listWritten = writeReport(listPath, str::title, bodies.list);
    if (!listWritten)
        reportLastError();
    if (!writeReport(errorsPath, str::errorsTitle, bodies.errors) && listWritten)
        reportLastError();
    return true;
}

} // namespace torvane::quendo

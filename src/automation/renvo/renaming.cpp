// Builds the table of names, checks and applies the new ones, and records them.

#include "renaming.hpp"

#include "ids.hpp"

#include "automation/qunf/qunf.hpp"
#include "common/reports/reports.hpp"
#include "database/stromel/stromel.hpp"
#include "platform/hovrel/events.hpp"

#include <algorithm>
#include <unordered_set>

namespace torvane::renvo {
namespace {

// Takes a renaming from the current names in the design to a finished report. The table is built
// and sorted, the caller's routine fills in new names, and only when the whole table is free of
// duplicates are they put into the design. Messages gather in memory meanwhile and go to the file
// in one piece at the end. The smaller routines further down serve both ways of deciding names.
constexpr int renamesPerLine = 3;

std::vector<NameRecord> buildTable()
{
    std::vector<NameRecord> table;
    for (const SymbolKind kind : {ItemClass::Component, ItemClass::TestPoint})
        for (const Handle symbol : each(nextSymbolItem, kind))
            table.push_back({getSymbolNameText(kind, symbol), {}, kind, symbol});
    // Lookups depend on this order: findByName searches by halves, and findMatching expects the
    // names that match to lie side by side.
    std::ranges::stable_sort(
        table, [](const NameRecord& a, const NameRecord& b) { return compareCompNames(a.oldName, b.oldName) < 0; });
    return table;
}

// Returns a reference into the record and not a copy, because checkNamesUnique keeps views of the
// result.
const std::string& finalName(const NameRecord& record)
{
    return record.newName.empty() ? record.oldName : record.newName;
}

bool checkNamesUnique(Renaming& renaming)
{
    std::unordered_set<std::string_view> names;
    // Records without a new name are checked too, since a new name can clash with one that stays.
    // As only final names count, R1 and R2 may change places.
    for (const NameRecord& record : renaming.table)
        if (!names.insert(finalName(record)).second)
            renaming.addError(str::duplicateName, finalName(record));
    return names.size() == renaming.table.size();
}

std::string columnPair(std::string_view left, std::string_view right)
{
    // Each name is padded to 12 characters, so the three pairs of a line take 72. A longer name is
    // not cut but pushes the rest along.
    return tsprintfNT("%-12s%-12s", left, right);
}

void addTableHead(Renaming& renaming)
{
    const auto addHeadLine = [&](std::string_view left, std::string_view right) {
        for (int pair = 0; pair < renamesPerLine; ++pair)
            renaming.report += columnPair(left, right);
        renaming.addLine();
    };
    const std::string& oldTitle = loadString(str::oldName);
    const std::string& newTitle = loadString(str::newName);
    renaming.addLine();
    addHeadLine(oldTitle, newTitle);
    addHeadLine(std::string(oldTitle.size(), '_'), std::string(newTitle.size(), '_'));
    renaming.addLine();
}

bool annotate(std::span<const NameRecord> renames)
{
    const auto write = [](const NameRecord& record) { return qunf::qunRenameComp(record.oldName, record.newName); };
    // Each step runs only if the one before succeeded, so a failure at any point gives false.
    return qunf::createQunWorkFile() && qunf::outputQunfHeader(qunf::ChangeKind::componentRenames) &&
           std::ranges::all_of(renames, write) && qunf::closeQunWorkFile();
}

/// The back annotation is written first: a rename that the schematic could not follow is not made.
bool applyNames(Renaming& renaming)
{
    // Drops the records that keep their name, including those whose new name equals the old. This
    // must wait until the check for duplicates is done, which needs the full table.
    std::erase_if(renaming.table, [](const NameRecord& record) { return finalName(record) == record.oldName; });
    if (!renaming.table.empty()) {
        if (!annotate(renaming.table))
            return false;
        addTableHead(renaming);
    }
    for (const NameRecord& record : renaming.table) {
        putSymbolNameText(record.kind, record.handle, record.newName);
        renaming.report += columnPair(record.oldName, record.newName);
        // A line ends after every third pair and after the last one, so 7 renames make lines of 3,
        // 3 and 1, and 6 renames leave no empty line behind.
        if (++renaming.summary.renames % renamesPerLine == 0 || &record == &renaming.table.back())
            renaming.addLine();
    }
    postEvent(EV_COMPONENTS_RENAMED);
    return true;
}

void addCounts(Renaming& renaming)
{
    const RenameSummary& counts = renaming.summary;
    renaming.addLine('\n' + formatString(str::errorCount, counts.errors));
    renaming.addLine('\n' + formatString(str::warningCount, counts.warnings));
    renaming.addLine('\n' + formatString(str::renameCount, counts.renames));
    renaming.addLine();
}

} // namespace

RenameSummary runRenaming(const std::string& reportPath, StringId title, Callback<bool(Renaming&)> decideNames)
{
    File file = openTextFile(reportPath, FileMode::create);
    if (!file || !reportHeader(file, ReportLayout::designFile | ReportLayout::designTitle, title))
        return {};

    Renaming renaming{buildTable()};
    renaming.addLine();
    // When applyNames fails, the function leaves before the counts and the text are written, and
    // complete is not set. When no names were decided or some clash, it goes on, so that the
    // report can show why.
    if (decideNames(renaming) && checkNamesUnique(renaming) && !applyNames(renaming))
        return renaming.summary;
    addCounts(renaming);
    // Closing the file is part of the test, so the report counts as complete only once the file is
    // closed without error.
    renaming.summary.complete = writeFile(file, renaming.report) && reportFooter(file) && closeTextFile(file);
    return renaming.summary;
}

std::span<NameRecord> findMatching(Renaming& renaming, std::string_view pattern)
{
    const Wildcard wildcard = parseWildcard(pattern).value_or(Wildcard{});
    const auto matches = [&](const NameRecord& record) { return matchWildcard(wildcard, record.oldName); };
    const auto first = std::ranges::find_if(renaming.table, matches);
    // If nothing matches, both ends are the end of the table and the span is empty.
    return {first, std::find_if_not(first, renaming.table.end(), matches)};
}

bool isOnSide(const NameRecord& record, Side side)
{
    // A mirrored symbol counts as being on the bottom, so it passes for bottom and fails for top.
    return side == Side::both || isSymbolMirrored(record.kind, record.handle) == (side == Side::bottom);
}

bool passesFilter(const NameRecord& record, RenameFilter filter)
{
    return isOnSide(record, filter.side) && (!filter.selectedOnly || isSymbolSelected(record.kind, record.handle));
}

void giveNumberedName(Renaming& renaming, NameRecord& record, std::string_view prefix, std::int64_t number)
{
    // The number is written without leading zeros, so 7 with the prefix R gives R7 even if the old
    // name was R07.
    std::string name = std::string{prefix} + std::to_string(number);
    // The error is counted, but does not by itself keep the other records from being renamed.
    if (std::ssize(name) > NameLimit::component)
        renaming.addError(str::nameTooLong, record.oldName, name);
    else
        record.newName = std::move(name);
}

std::string sideLine(Side side)
{
    // Indexed by the value of the side, so the order must stay both, top, bottom.
    constexpr StringId names[] = {str::bothSides, str::topSide, str::bottomSide};
    return formatString(str::side, loadString(names[static_cast<int>(side)]));
}

} // namespace torvane::renvo

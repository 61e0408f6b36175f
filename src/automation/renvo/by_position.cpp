// Numbers components in the order in which they lie on the board.

#include "ids.hpp"
#include "renaming.hpp"

#include "database/stromel/stromel.hpp"
#include "geometry/geometry/rects.hpp"
#include "geometry/mavrel/mavrel.hpp"
#include "geometry/vantrel/vantrel.hpp"

#include <algorithm>
#include <set>

namespace torvane::renvo {
namespace {

/// A component, with how far its centre lies along each of the two directions.
struct PositionEntry {
    // Points into the table of the renaming, so the table must not grow, shrink or be sorted while
    // entries exist.
    NameRecord* record = nullptr;
    std::int64_t first = 0;
    std::int64_t second = 0;
};

std::int64_t distanceAlong(Direction direction, DsPoint point)
{
    const std::int64_t coordinate = isHorizontal(direction) ? point.x : point.y;
    // The coordinate is negated for the two directions that run against its axis, so a smaller
    // result always comes earlier. From right to left, x of 300 gives -300 and comes before x of
    // 100, which gives -100.
    return direction == Direction::leftToRight || direction == Direction::bottomToTop ? coordinate : -coordinate;
}

/// Lying in one band is not transitive, so the second pass has to be these very exchanges of neighbours.
void orderByPosition(std::vector<PositionEntry>& entries, Length band)
{
    std::ranges::stable_sort(entries, {}, &PositionEntry::first);
    // Needs at least one entry, since size() is unsigned and 0 - 1 would wrap round. The caller
    // returns early when there are none.
    for (std::size_t end = entries.size() - 1; end > 0;) {
        std::size_t lastExchange = 0;
        for (std::size_t i = 0; i < end; ++i) {
            PositionEntry& a = entries[i];
            PositionEntry& b = entries[i + 1];
            // Neighbours change places when the second direction puts b first and they are either
            // in different bands or close together along the first direction. With a band of 10, a
            // at (0, 5) and b at (100, 0) stay as they are, being in one row; b at (100, -20) goes
            // first, and so does b at (8, 0).
            if (b.second < a.second && (a.second - b.second > band || std::abs(a.first - b.first) <= band)) {
                std::swap(a, b);
                lastExchange = i;
            }
        }
        // No exchange took place beyond this point, so the next pass can stop here. A pass without
        // exchanges leaves 0, which ends the loop.
        end = lastExchange;
    }
}

void addReportHead(Renaming& renaming, const PositionalOptions& options)
{
    const auto nameOf = [](Direction direction) {
        // Indexed by the value of the direction, so the order has to follow that of the
        // enumeration.
        constexpr StringId names[] = {str::leftToRight, str::rightToLeft, str::topToBottom, str::bottomToTop};
        return loadString(names[static_cast<int>(direction)]);
    };
    renaming.addLine(formatString(str::directions, nameOf(options.first), nameOf(options.second)));
    renaming.addLine(options.filter.selectedOnly
                         ? loadString(str::selectedOnly)
                         : formatString(str::area, options.area.empty() ? loadString(str::wholeBoard) : options.area));
    renaming.addLine(formatString(str::prefix, options.prefix));
    renaming.addLine(formatString(str::numbers, options.firstNumber, options.lastNumber));
    renaming.addLine(formatString(str::band, dsuToUserUnitString(options.band) + ' ' +
                                                 getUnitsShortString(getDesignTechnology().units)));
    renaming.addLine(sideLine(options.filter.side) + '\n');
}

// Only components already named within the prefix and range take part, and they share out the
// numbers again. With R1 to R5 in the range and R3 outside the area, the other four become R1, R2,
// R4 and R5 in the order of their positions.
bool decideNames(Renaming& renaming, const PositionalOptions& options)
{
    // The selection takes the place of the area: with selectedOnly there is no shape, and the test
    // on the centre is skipped.
    const std::optional<Shape> area =
        options.filter.selectedOnly ? std::nullopt
                                    : getAreaOrBoardShape(options.area.empty() ? none : findAreaItem(options.area));
    const std::string range = tsprintfNT("%s[%d-%d]", options.prefix, options.firstNumber, options.lastNumber);
    // A pattern's range needs two different numbers.
    const std::string pattern =
        options.firstNumber == options.lastNumber ? options.prefix + std::to_string(options.firstNumber) : range;

    std::vector<PositionEntry> entries;
    std::set<std::int64_t> excluded;
    for (NameRecord& record : findMatching(renaming, pattern)) {
        const DsPoint centre = centreOfRect(getSymbolBasicBounds(record.kind, record.handle));
        if (passesFilter(record, options.filter) && (!area || pointInShape(centre, *area)))
            entries.push_back({&record, distanceAlong(options.first, centre), distanceAlong(options.second, centre)});
        else if (const auto name = splitCompName(record.oldName))
            excluded.insert(name->number);
    }
    if (entries.empty()) {
        // Returning false leaves the design alone, but runRenaming still completes the report with
        // this warning in it.
        renaming.addWarning(str::nothingToRename, range, "");
        return false;
    }

    orderByPosition(entries, options.band);
    std::int64_t number = options.firstNumber;
    for (const PositionEntry& entry : entries) {
        // Several numbers in a row may be taken, hence a loop and not a single test.
        while (excluded.contains(number))
            ++number;
        giveNumberedName(renaming, *entry.record, options.prefix, number++);
    }
    return true;
}

} // namespace

RenameSummary doPositionalRename(const std::string& reportPath, const PositionalOptions& options)
{
    return runRenaming(reportPath, str::positionalTitle, [&](Renaming& renaming) {
        addReportHead(renaming, options);
        return decideNames(renaming, options);
    });
}

} // namespace torvane::renvo

// The tables of the board status report, and its command.

#include "bolvak.hpp"
#include "ids.hpp"

#include "common/errors/errors.hpp"
#include "common/reports/reports.hpp"
#include "common/tollam/lists.hpp"
#include "database/stromel/stromel.hpp"
#include "platform/gui/gui.hpp"

#include <cmath>

namespace torvane::bolvak {
namespace {

using Cells = std::vector<std::string>;

/// Rows of a label and of cells that are aligned right in columns of one width.
struct Table {
    // Where the label column ends. With 35 here and a width of 15, the cells end at columns 50, 65
    // and 80.
    std::size_t firstColumn;
    std::size_t width;
    // Grows by one line with each row; a section returns it when its table is finished.
    std::string text;

    /// An empty cell is left out, and one that is too wide pushes the others on.
    void row(std::string line, const Cells& cells)
    {
        // The right edge moves on for an empty cell too, so the cells after it stay under their
        // headings.
        for (std::size_t end = firstColumn + width; const std::string& cell : cells) {
            // At least one space stands before a cell. With the edge at 50, a line of 48
            // characters and a cell of 5, the cell ends at 54 instead; the next one still aims at
            // 65.
            if (!cell.empty())
                line +=
                    std::string(std::max(end, line.size() + 1 + cell.size()) - line.size() - cell.size(), ' ') + cell;
            end += width;
        }
        text += line + "\n";
    }
    void row(StringId label, const Cells& cells) { row(loadString(label), cells); }
    /// A row of labels, in which 0 is none.
    void heading(StringId label, std::initializer_list<StringId> labels)
    {
        Cells cells;
        for (const StringId cell : labels)
            cells.push_back(cell == 0 ? "" : loadString(cell));
        // A 0 must not reach loadString, as it stands for no label.
        row(label == 0 ? "" : loadString(label), cells);
    }
};

// A figure of 0 is left out.

std::string number(std::int64_t value)
{
    // The empty string makes row() leave the cell blank, so a zero count shows as a gap and not as
    // "0".
    return value == 0 ? "" : std::to_string(value);
}

constexpr int decimals = 3;

// lengthUnit() and areaUnit() make the same choice for the headings. All three must agree, or a
// figure would stand under the wrong unit.
Units reportUnits()
{
    return isDesignMetric() ? Units::Cm : Units::Inch;
}

std::string length(double value)
{
    return value == 0 ? "" : dsuToUnitString(value, reportUnits(), decimals);
}

std::string area(double value)
{
    return value == 0 ? "" : areaToUnitString(value, reportUnits(), decimals);
}

StringId lengthUnit()
{
    return isDesignMetric() ? str::metricLength : str::imperialLength;
}

StringId areaUnit()
{
    return isDesignMetric() ? str::metricArea : str::imperialArea;
}

/// A cell for each value, and one for their sum.
template <class Value, std::size_t count>
Cells withTotal(const std::array<Value, count>& values, auto show)
{
    // The total goes through show as well, so it is worked out from the sum and not from the cells
    // shown. With 24 pins on each side and 16 to an IC, the sides show 1 and 1 but the total shows
    // 3.
    Cells cells;
    Value total = 0;
    for (const Value value : values) {
        cells.push_back(show(value));
        total += value;
    }
    cells.push_back(show(total));
    return cells;
}

std::string componentSection(const Statistics& statistics)
{
    // The label "Equivalent 16-pin ICs" names this number too, so the two must change together.
    constexpr int pinsPerIc = 16;
    const double board = statistics.boardArea;
    const auto inAreaUnits = [](StringId label) { return loadString(label) + " " + loadString(areaUnit()); };
    // A whole percentage, rounded: 30 covered of 200 gives 15. Without a board the area is 0, and
    // the test keeps it from being a divisor; the cell is then blank.
    const auto share = [&](double covered) { return number(board > 0 ? std::llround(covered * 100 / board) : 0); };
    const auto ics = [](int pins) { return number(pins / pinsPerIc); };
    // Counts whole ICs only: 40 pins make 2, so the cell shows half the board area. Fewer than 16
    // pins make none, which gives a blank cell instead of a division by zero.
    const auto areaPerIc = [&](int pins) {
        const int wholeIcs = pins / pinsPerIc;
        return area(wholeIcs == 0 ? 0 : std::round(board / wholeIcs));
    };

    Table table{35, 15};
    table.heading(0, {str::top, str::bottom, str::total});
    table.row(str::components, withTotal(statistics.components, number));
    table.row(str::testPoints, withTotal(statistics.testPoints, number));
    table.row(inAreaUnits(str::componentArea), withTotal(statistics.componentArea, area));
    table.row(str::areaUsed, withTotal(statistics.componentArea, share));
    table.row(str::equivalentIcs, withTotal(statistics.pinsOfComponents, ics));
    table.row(inAreaUnits(str::areaPerIc), withTotal(statistics.pinsOfComponents, areaPerIc));
    return table.text + "\n";
}

std::string boardSection(const Statistics& statistics)
{
    Table table{35, 15};
    table.heading(0, {str::area, str::width, str::height});
    // The second heading line puts the unit under each name, so the figures themselves carry none.
    table.heading(0, {areaUnit(), lengthUnit(), lengthUnit()});
    table.row(str::board, {area(statistics.boardArea), length(statistics.boardWidth), length(statistics.boardHeight)});
    return table.text;
}

std::string pinSection(const Statistics& statistics)
{
    Table table{40, 10};
    // The columns must follow the values of PadSide, because the pin counts are indexed by it and
    // withTotal() shows them in index order.
    table.heading(0, {str::through, str::top, str::bottom, str::total});
    table.row(str::componentPins, withTotal(statistics.componentPins, number));
    table.row(str::testPointPins, withTotal(statistics.testPointPins, number));
    return table.text;
}

std::string viaSection(const Statistics& statistics)
{
    Table table{30, 10};
    table.heading(str::layerPair, {str::vias});
    int total = 0;
    for (const auto& [layerPair, count] : statistics.vias) {
        table.row(getAssLpcName(layerPair), {number(count)});
        total += count;
    }
    table.row(str::total, {number(total)});
    return table.text;
}

std::string netSection(const Statistics& statistics)
{
    Table table{30, 10};
    // The blank columns make room: "Mixed route codes" has 17 characters and would not fit a
    // column of 10. The row below must leave the same gaps.
    table.heading(0, {str::count, 0, str::mixedCodes, 0, str::pinLinks});
    table.row(str::nets,
              {number(statistics.nets), {}, number(statistics.mixedNets), {}, number(statistics.minimumConnections)});
    return table.text;
}

std::string routeCodeSection(const Statistics& statistics)
{
    const auto cellsOf = [](const RouteCodeCounts& counts) -> Cells {
        return {number(counts.openPinConnections), number(counts.otherUnrouted), number(counts.neckedSegments),
                number(counts.normalSegments)};
    };
    Table table{32, 12};
    // The three heading lines are read downwards, column by column: "Routed", "Necked", "Segments"
    // is one heading. Their order must match that of cellsOf.
    table.heading(0, {str::unrouted, str::unrouted, str::routed, str::routed});
    table.heading(0, {str::pinLinks, str::segments, str::necked, str::normal});
    table.heading(str::routeCode, {0, 0, str::segments, str::segments});
    RouteCodeCounts total;
    for (const auto& [code, counts] : statistics.routeCodes) {
        table.row(getAssRouName(code), cellsOf(counts));
        total.openPinConnections += counts.openPinConnections;
        total.otherUnrouted += counts.otherUnrouted;
        total.neckedSegments += counts.neckedSegments;
        total.normalSegments += counts.normalSegments;
    }
    table.row(str::total, cellsOf(total));

    // In 64 bits, since the product with 100 below would overflow an int from about 21.5 million
    // connections on.
    const std::int64_t needed = statistics.minimumConnections;
    // Only open connections from pin to pin count against completion; other unrouted ones do not.
    // There may be more open ones than the minimum, so the result is held at 0.
    const std::int64_t made = std::max<std::int64_t>(needed - total.openPinConnections, 0);
    // Division cuts off the fraction: with 1 of 300 open, 299 * 100 / 300 gives 99, so 100 appears
    // only when none is open. The value skips number() in order that 0 is printed here.
    table.row(str::completion, {{}, std::to_string(needed > 0 ? made * 100 / needed : 0)});
    return table.text;
}

/// A row for each layer and one of totals, with these counts and perhaps the routed length.
void addLayerRows(Table& table, const Statistics& statistics, std::initializer_list<int LayerCounts::*> counters,
                  bool withLength)
{
    constexpr std::size_t longestName = 20;
    // A layer outside these sets gets no row, and its counts do not enter the totals either.
    constexpr Flags everyLayer =
        LayerSet::NonElectrical | LayerSet::Planes | LayerSet::DocAndNonElectrical | LayerSet::Electrical;
    const auto cellsOf = [&](const LayerCounts& counts) {
        Cells cells;
        for (const auto counter : counters)
            cells.push_back(number(counts.*counter));
        // The length is the last cell, after the counters, so its heading must come last too.
        cells.push_back(withLength ? length(counts.routedLength) : "");
        return cells;
    };
    LayerCounts total;
    for (const Layer layer : getSortedLayers(everyLayer)) {
        // A layer on which nothing was counted has no entry in the map; it still gets a row, with
        // its name and blank cells.
        const LayerCounts counts = statistics.layers.contains(layer) ? statistics.layers.at(layer) : LayerCounts{};
        table.row(getLayerName(layer).substr(0, longestName), cellsOf(counts));
        for (const auto counter : counters)
            total.*counter += counts.*counter;
        total.routedLength += counts.routedLength;
    }
    table.row(str::total, cellsOf(total));
}

std::string copperByLayerSection(const Statistics& statistics)
{
    Table table{20, 10};
    table.heading(0, {str::component, 0, 0, str::unrouted, str::routedOnLayer, str::routedOnLayer});
    table.heading(str::layer, {str::copper, str::copper, str::teardrops, str::segments, str::segments, str::length});
    table.heading(0, {0, 0, 0, 0, 0, lengthUnit()});
    // The counters must stand in the order of the headings above, as nothing else ties a figure to
    // its column.
    addLayerRows(table, statistics,
                 {&LayerCounts::componentCopper, &LayerCounts::copper, &LayerCounts::teardrops, &LayerCounts::unrouted,
                  &LayerCounts::segments},
                 true);
    return table.text;
}

std::string itemsByLayerSection(const Statistics& statistics)
{
    Table table{20, 10};
    table.heading(str::layer, {str::texts, str::errors, str::figures, str::areas});
    addLayerRows(table, statistics,
                 {&LayerCounts::texts, &LayerCounts::errors, &LayerCounts::figures, &LayerCounts::areas}, false);
    return table.text;
}

} // namespace

bool formatReportFile(const Statistics& statistics, const std::string& path)
{
    std::string text;
    // The sections appear in this order, with a ruled line before each but the first. That test
    // relies on the first section never being empty.
    for (const auto section : {componentSection, boardSection, pinSection, viaSection, netSection, routeCodeSection,
                               copperByLayerSection, itemsByLayerSection})
        text += (text.empty() ? "" : std::string(reportWidth, '-') + "\n") + section(statistics);
    // The whole text is ready before the file is written. The first write that fails ends the
    // chain, and the failure is passed on as the result.
    return replaceFile(path, [&](File& file) {
        return reportHeader(file, ReportLayout::designFile | ReportLayout::designTitle, str::title) &&
               writeFile(file, text) && reportFooter(file);
    });
}

bool boardStatusReport(EventRecord& event)
{
    ReportOptions destination{.fileName = "BOLVAK.REP"};
    if (!displayReportDialog(event.window, str::title, HelpTopic::boardStatus, destination))
        return true;
    // Set up after the dialog has closed, so the wait cursor covers only the gathering, writing
    // and processing.
    const CursorScope hourglass;
    // The temporary file belongs to the whole if statement, so it still exists while
    // processReport() uses it.
    if (const TempFile report; formatReportFile(initReport(), report.path))
        processReport(report.path, destination);
    else
        reportLastError();
    return true;
}

} // namespace torvane::bolvak

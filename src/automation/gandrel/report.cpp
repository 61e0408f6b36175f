// The layout of the swap report.

#include "report.hpp"

#include "endings.hpp"
#include "ids.hpp"

#include "automation/recon/recon.hpp"
#include "database/stromel/stromel.hpp"
#include "platform/catalogue/catalogue.hpp"

#include <algorithm>

namespace torvane::gandrel {
namespace {

// Lays out the swap report and writes it straight to a temporary file. Everything goes through
// `write`, which throws a `SwapFailure` when the file cannot take the text, so callers have no
// result to test. During a pass `reportChanges` adds the changes of a list, with `PartHeadings`
// remembering which headings are already there. `startReport` has to come first, and `giveReport`
// closes the file, after which nothing more can be written.
constexpr std::size_t columns = 6;

void write(SwapReport& report, std::string_view text)
{
    require(writeFile(report.file, text), SwapError::report);
}

template <class... Arguments>
void writeString(SwapReport& report, StringId text, const Arguments&... arguments)
{
    write(report, formatString(text, arguments...));
}

void writeColumns(SwapReport& report, std::vector<std::string> cells)
{
    // Rounds up to full rows, because the format takes six cells at a time: 7 cells become (7 + 5)
    // / 6 * 6 = 12. No cells stay no cells, and nothing is written.
    cells.resize((cells.size() + columns - 1) / columns * columns);
    for (auto cell = cells.begin(); cell != cells.end(); cell += columns)
        writeString(report, str::sixColumns, cell[0], cell[1], cell[2], cell[3], cell[4], cell[5]);
}

/// True when it was written just now.
bool showPart(SwapReport& report, PartHeadings& headings)
{
    if (std::exchange(headings.partShown, true))
        return false;
    writeString(report, str::partHeading, headings.part.name);
    return true;
}

/// Says which pins each label stands for.
void showGroup(SwapReport& report, PartHeadings& headings, int group, StringId columnHeads)
{
    // Only the last group is remembered, so the lists of one group should follow each other. A
    // return to an earlier group would print its pins again.
    if (std::exchange(headings.groupShown, group) == group)
        return;
    std::string line;
    const auto add = [&](const std::string& piece) {
        // Breaks before a piece that would bring the line to `reportWidth`, so the line and its
        // pieces stay below that width. The newline goes in front here, and the last line gets one
        // at its end as well.
        if (std::ssize(line) + std::ssize(piece) >= reportWidth)
            write(report, '\n' + std::exchange(line, {}));
        line += piece;
    };
    const auto& elements = headings.part.groups[group].elements;
    for (int element = 0; element < std::ssize(elements); ++element) {
        add(elementLabel(element) + '=');
        // Taken by reference, since the last pin is recognised by its address. Pins 0, 1 and 2 of
        // element 0 come out as `A=1,2,3`, counted from 1 for the reader.
        for (const int& pin : elements[element])
            add(std::to_string(pin + 1) + (&pin == &elements[element].back() ? "   " : ","));
    }
    write(report, '\n' + line + '\n');
    writeString(report, columnHeads);
}

std::string gateName(Handle component, int element)
{
    return componentName(component) + '-' + elementLabel(element);
}

bool isPinFree(Handle component, int pin)
{
    // A pin that the component does not have is not free, so a gate with such a pin is never
    // listed as unused.
    return hasPin(component, pin) && nextItemConnection({component, pin, ItemClass::Component}, none) == none;
}

std::vector<int> freePins(Handle component)
{
    std::vector<int> pins;
    // The first number without a pin ends the search, so pins have to be numbered from 0 without
    // gaps.
    for (int pin = 0; hasPin(component, pin); ++pin)
        if (isPinFree(component, pin))
            pins.push_back(pin);
    return pins;
}

void reportUnusedGates(SwapReport& report, const SwapPart& part)
{
    // Fresh headings for this section: the part is named again here even if its swaps were listed
    // earlier.
    PartHeadings headings{part};
    for (int group = 0; group < std::ssize(part.groups); ++group) {
        const auto& elements = part.groups[group].elements;
        std::vector<std::string> names;
        for (const Handle component : part.components)
            for (int element = 0; element < std::ssize(elements); ++element)
                if (std::ranges::all_of(elements[element], [&](int pin) { return isPinFree(component, pin); }))
                    names.push_back(gateName(component, element));
        // Skipped before any heading is written, so neither the part nor the group appears without
        // a free gate below it.
        if (names.empty())
            continue;
        showPart(report, headings);
        showGroup(report, headings, group, str::unusedGateColumns);
        writeColumns(report, std::move(names));
    }
}

void reportUnusedPins(SwapReport& report, std::span<const Handle> components)
{
    bool headed = false;
    for (const Handle component : components) {
        std::vector<std::string> cells;
        for (const int pin : freePins(component)) {
            // Every row starts with a cell for the name, filled in the first row and blank after
            // that, which leaves five pins to a row. Seven free pins make 2 + 7 = 9 cells, padded
            // to 12.
            if (cells.size() % columns == 0)
                cells.push_back(cells.empty() ? componentName(component) : "");
            cells.push_back(std::to_string(pin + 1));
        }
        // The column heads wait for the first component that has a free pin, and are written once
        // for the whole section.
        if (!cells.empty() && !std::exchange(headed, true))
            writeString(report, str::unusedPinColumns);
        writeColumns(report, std::move(cells));
    }
}

void reportUnusedData(SwapReport& report, const SwapPlan& plan)
{
    std::vector<Handle> components;
    for (const SwapPart& part : plan.parts)
        components.insert(components.end(), part.components.begin(), part.components.end());

    if (report.sections.gates) {
        writeString(report, str::unusedGates);
        for (const SwapPart& part : plan.parts)
            reportUnusedGates(report, part);
    }
    if (report.sections.pins) {
        writeString(report, str::unusedPins);
        reportUnusedPins(report, components);
    }
    if (report.sections.components) {
        writeString(report, str::unusedComponents);
        // A component counts as unconnected when its free pins are as many as all its pins.
        for (const Handle component : components)
            if (std::ssize(freePins(component)) == getSymbolNumPins(ItemClass::Component, component))
                write(report, componentName(component) + '\n');
    }
}

void closeReport(SwapReport& report)
{
    write(report, "\n");
    require(reportFooter(report.file) && closeTextFile(report.file), SwapError::report);
}

} // namespace

std::string elementLabel(int element)
{
    constexpr int letters = 26;
    // Letters work like digits without a zero, hence the - 1. Element 25 is Z, 26 gives 26 / 26 -
    // 1 = 0 and so AA, and 702 gives 26 and so AAA. The number must not be negative.
    return (element < letters ? "" : elementLabel(element / letters - 1)) + static_cast<char>('A' + element % letters);
}

std::string componentName(Handle component)
{
    return getSymbolNameText(ItemClass::Component, component);
}

void startReport(SwapReport& report)
{
    // The user's chosen destination plays no part until `giveReport`, so an abandoned run writes
    // only to the temporary file.
    report.file = openTextFile(report.temporary.path, FileMode::create);
    require(report.file &&
                reportHeader(report.file, ReportLayout::designFile | ReportLayout::designTitle, str::reportTitle),
            SwapError::report);
}

void reportMissingPart(SwapReport& report, std::string_view part)
{
    writeString(report, str::missingPart, part);
}

void reportNextPass(SwapReport& report, int pass)
{
    writeString(report, str::passRule);
    writeString(report, str::passHeading, pass);
}

void reportChanges(SwapReport& report, PartHeadings& headings, const CandidateList& list, std::span<const int> sources)
{
    // Must be called for pin lists too, as it writes the part heading. The gates heading depends
    // on its answer, so within a part gate changes have to be reported before pin changes.
    const bool partIsNew = showPart(report, headings);
    if (list.group != none) {
        if (partIsNew)
            writeString(report, str::gatesHeading);
        showGroup(report, headings, list.group, str::changeColumns);
    } else if (!std::exchange(headings.pinsShown, true)) {
        writeString(report, str::pinsHeading);
        writeString(report, str::changeColumns);
    }

    const auto nameAt = [&](int place) {
        const Candidate& candidate = list.candidates[place];
        return list.group != none ? gateName(candidate.component, candidate.element)
                                  : componentName(candidate.component) + ' ' + std::to_string(candidate.pins[0] + 1);
    };
    std::vector<std::string> cells;
    // Shows the net result and not each swap. Sources 1, 2, 0 give the pairs 1 to 0, 2 to 1 and 0
    // to 2, which fill one row of six cells. A candidate that has its own connections again is
    // left out.
    for (int place = 0; place < std::ssize(sources); ++place)
        if (sources[place] != place)
            cells.insert(cells.end(), {nameAt(sources[place]), nameAt(place)});
    writeColumns(report, std::move(cells));
}

void reportSummary(SwapReport& report, const SwapTotals& pass)
{
    writeString(report, str::summaryHeading);
    writeString(report, str::startLength, recon::lengthToUserUnitString(pass.startLength));
    writeString(report, str::endLength, recon::lengthToUserUnitString(pass.endLength));
    // `passes` is here the number of this pass, so the count of missing parts stands only in the
    // first summary.
    if (pass.passes == 1)
        writeString(report, str::unusableCount, pass.unusableParts);
    writeString(report, str::gateSwapCount, pass.gateSwaps);
    writeString(report, str::pinSwapCount, pass.pinSwaps);
}

void reportPassUndone(SwapReport& report)
{
    writeString(report, str::passUndone);
}

void giveReport(SwapReport& report, const SwapPlan& plan)
{
    // Closed after the first call, so later calls skip the sections and the footer and pass on the
    // same finished text. A change to `sections` then has no effect.
    if (report.file) {
        reportUnusedData(report, plan);
        closeReport(report);
    }
    processReport(report.temporary.path, report.destination);
}

} // namespace torvane::gandrel

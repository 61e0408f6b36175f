// Chooses the components, reads their parts' swap data, and lists the candidates.

#include "swap_groups.hpp"

#include "endings.hpp"
#include "ids.hpp"

#include "automation/recon/recon.hpp"
#include "common/tollam/progress.hpp"
#include "database/stromel/stromel.hpp"
#include "geometry/vantrel/vantrel.hpp"
#include "platform/palmor/palmor.hpp"

#include <algorithm>
#include <map>

namespace torvane::gandrel {
namespace {

using kelpra::SwapGroup;
using kelpra::SwapKind;
using PinTable = std::span<const kelpra::SwapPin>;

/// By part.
std::map<Handle, std::vector<Handle>> chooseComponents(const SwapOptions& options, const std::optional<Shape>& area,
                                                       bool& allInArea)
{
    constexpr SymbolKind kind = ItemClass::Component;
    std::map<Handle, std::vector<Handle>> chosen;
    Origin origin;
    for (const Handle component : each(nextSymbolItem, kind)) {
        if (options.selectedOnly && !isSymbolSelected(kind, component))
            continue;
        getSymbolOrigin(kind, component, ItemClass::OriginPoint, origin);
        const Handle part = getSymbolPartIndex(kind, component);
        // This comes before the tests for part and fixing, so a fixed component outside the area
        // also clears `allInArea`, and lengths are then costed only inside the area. A component
        // skipped for not being selected has no such effect.
        if (area && !pointInShape(origin.position, *area))
            allInArea = false;
        else if (part != none && (options.includeFixed || !isSymbolFixed(kind, component)))
            chosen[part].push_back(component);
    }
    return chosen;
}

// One connection that is not loose locks the pin, while a pin without connections is free. A pin
// that the component lacks counts as locked, and must be ruled out before its connections are
// walked.
bool isLocked(Handle component, int pin)
{
    if (!hasPin(component, pin))
        return true;
    for (const Handle connection : each(nextItemConnection, NodeRef{component, pin, ItemClass::Component}))
        if (!recon::isConLoose(connection))
            return true;
    return false;
}

// Groups without elements are dropped before the sort, because `width` reads the first element.
// Widths 2, 5, 3 of one kind come out as 5, 3, 2. `CandidateList::group` counts in this new order,
// not in that of the library.
std::vector<SwapGroup> inTrialOrder(const std::vector<SwapGroup>& groups)
{
    const auto width = [&](int group) { return static_cast<int>(groups[group].elements.front().size()); };
    std::vector<SwapGroup> ordered;
    for (const SwapKind kind : {SwapKind::withinComponent, SwapKind::betweenComponents}) {
        std::vector<int> places;
        for (int group = 0; group < std::ssize(groups); ++group)
            if (groups[group].kind == kind && !groups[group].elements.empty())
                places.push_back(group);
        shellSort(places, [&](int a, int b) { return width(b) - width(a); });
        for (const int group : places)
            ordered.push_back(groups[group]);
    }
    return ordered;
}

/// The pins of each ring that have one swap code, where there are two or more.
std::vector<std::vector<int>> findPinClasses(PinTable pins)
{
    std::vector<std::vector<int>> classes;
    std::vector<bool> taken(pins.size());
    for (int start = 0; start < std::ssize(pins); ++start) {
        // Only classes from here on are searched, so equal codes in different rings stay apart.
        // With rings 0-1-2 and 3-4 and the codes 1, 1, 2 and 1, 1, the classes are {0, 1}, {2} and
        // {3, 4}, and {2} is erased below. It is an index because `emplace_back` can invalidate
        // iterators.
        const auto firstOfRing = std::ssize(classes);
        for (int pin = start; !taken[pin]; pin = pins[pin].next) {
            taken[pin] = true;
            const auto codeOf = [&](const std::vector<int>& members) { return pins[members.front()].swapCode; };
            const auto same =
                std::ranges::find(classes.begin() + firstOfRing, classes.end(), pins[pin].swapCode, codeOf);
            (same == classes.end() ? classes.emplace_back() : *same).push_back(pin);
        }
    }
    std::erase_if(classes, [](const std::vector<int>& members) { return members.size() < 2; });
    return classes;
}

// A single locked pin keeps the whole gate out, since a swap moves all its pins.
void addIfFree(CandidateList& list, Candidate candidate)
{
    if (std::ranges::none_of(candidate.pins, [&](int pin) { return isLocked(candidate.component, pin); }))
        list.candidates.push_back(std::move(candidate));
}

/// Brings together the candidates whose pins have the same swap codes, position by position.
void addList(SwapPart& part, CandidateList list, PinTable pins)
{
    auto& candidates = list.candidates;
    const auto codeOf = [&](int pin) { return pins[pin].swapCode; };
    // Each candidate like the one at `start` is swapped to `end`, which then moves on. With codes
    // A, B, A, B the third changes places with the second, giving A, A, B, B and the range ends 2
    // and 4. Candidates with different numbers of pins are never alike.
    for (int start = 0, end = 1; start < std::ssize(candidates); start = end++) {
        for (int other = end; other < std::ssize(candidates); ++other)
            if (std::ranges::equal(candidates[start].pins, candidates[other].pins, {}, codeOf, codeOf))
                std::swap(candidates[end++], candidates[other]);
        list.rangeEnds.push_back(end);
    }
    // A lone candidate has no partner. Two that are unlike still make a list, with two ranges of
    // one.
    if (candidates.size() > 1)
        part.lists.push_back(std::move(list));
}

void listGates(SwapPart& part, int group, std::span<const Handle> components, PinTable pins)
{
    const auto& elements = part.groups[group].elements;
    CandidateList list{group};
    for (const Handle component : components)
        for (int element = 0; element < std::ssize(elements); ++element)
            addIfFree(list, {component, elements[element], element});
    addList(part, std::move(list), pins);
}

void listAllGates(SwapPart& part, PinTable pins)
{
    // A group between components gets one list over all components, so its pairs may also lie in
    // one component. Other groups get a list for each component, which keeps their gates from
    // leaving it.
    for (int group = 0; group < std::ssize(part.groups); ++group) {
        if (part.groups[group].kind == SwapKind::betweenComponents)
            listGates(part, group, part.components, pins);
        else
            for (const Handle& component : part.components)
                listGates(part, group, {&component, 1}, pins);
    }
}

// The classes depend only on the part and are found once, but each component gets its own lists,
// so a pin is never paired with one of another component.
void listAllPins(SwapPart& part, PinTable pins)
{
    const auto classes = findPinClasses(pins);
    for (const Handle component : part.components)
        for (const std::vector<int>& members : classes) {
            CandidateList list;
            for (const int pin : members)
                addIfFree(list, {component, {pin}});
            addList(part, std::move(list), pins);
        }
}

} // namespace

// Pins count from 0, so a component with 14 pins has 0 to 13. A negative number would pass and
// must not be given.
bool hasPin(Handle component, int pin)
{
    return pin < getSymbolNumPins(ItemClass::Component, component);
}

SwapPlan generateSwapGroups(const SwapOptions& options, const std::optional<Shape>& area)
{
    SwapPlan plan;
    for (auto& [handle, components] : chooseComponents(options, area, plan.allInArea)) {
        isProcessDlgCancelled();
        const std::string name = getPartName(handle);
        const auto location = kelpra::findPart(toUpper(name));
        if (!location) {
            // Only a part that is not found may be skipped; another error ends the run. The last
            // error has to be read before a further call can replace it.
            require(getLastError() == kelpra::PartsError::partNotFound, SwapError::partsLibrary);
            plan.unusableParts.push_back(name);
            continue;
        }
        const auto data = kelpra::getPartSwapData(*location);
        require(data.has_value(), SwapError::partsLibrary);
        // The part stays in the plan even if no list comes of it. The lists keep pin numbers and
        // no reference to `data`, which goes with this turn of the loop.
        SwapPart& part = plan.parts.emplace_back(SwapPart{name, std::move(components), inTrialOrder(data->groups)});
        if (options.swapGates)
            listAllGates(part, data->pins);
        // Pins come after gates because lists are tried in the order in which they are added.
        if (options.swapPins)
            listAllPins(part, data->pins);
    }
    return plan;
}

} // namespace torvane::gandrel

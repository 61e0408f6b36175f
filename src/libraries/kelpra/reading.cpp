// Reads one part's data for a caller. Only the lines that were asked for are parsed.
#include "common/tevrin/tevrin.hpp"
#include "index.hpp"
#include "parser.hpp"

#include <algorithm>

namespace torvane::kelpra {
namespace {

// Answers each call by finding the part's header in its library, going forward to the lines in
// question and parsing them. `goToHeader` and `goToBody` do the positioning, and `parseSoundly`
// turns any fault into `PartsError::badRecord` and no data. The current line is shared by all
// calls, and the signal and attribute walks keep their place in nothing else, apart from
// `signalPins`. A First call therefore has to come before its Next calls, with no other read
// between them. Within a part the lines are read in file order, sections before gates, as nothing
// here steps back.
constexpr std::size_t longestModelName = 19;

/// The pins on the signal lines that the present walk has passed.
PinSet signalPins;

bool goToHeader(PartLocation part)
{
    if (!selectLibrary(part.library))
        return false;
    if (!setAsciiFilePosition(part.position))
        return fail(PartsError::cannotRead);
    // The position comes from the index, so a library changed since then may have some other line
    // here.
    return (nextLine() && currentLine().kind == LineKind::header) || fail(PartsError::badRecord);
}

/// Stops on the line after the component line.
bool goToBody(PartLocation part)
{
    if (!goToHeader(part))
        return false;
    // Several header lines may stand above one body, and the position may be that of any of them.
    skipLines(LineKind::header);
    if (currentLine().kind == LineKind::end)
        return fail(PartsError::badRecord);
    nextLine();
    return true;
}

/// Whether the part has a line of this kind from here on, which is then current.
bool goToLine(LineKind kind)
{
    // Stopping at a header keeps the search from running on into the next part.
    while (currentLine().kind != kind && currentLine().kind != LineKind::header && currentLine().kind != LineKind::end)
        nextLine();
    return currentLine().kind == kind;
}

/// What a routine parses, unless it meets a fault.
template <class Routine>
auto parseSoundly(Routine parse) -> std::optional<decltype(parse(FaultRoutine{}))>
{
    bool faulty = false;
    auto data = parse([&](StringId, int) { faulty = true; });
    if (!faulty)
        return data;
    setLastError(PartsError::badRecord);
    return {};
}

std::optional<Sections> readSections(PartLocation part, Flags wanted)
{
    if (!goToBody(part))
        return {};
    return parseSoundly([&](const FaultRoutine& faultFound) { return parseSections(faultFound, wanted); });
}

std::optional<std::vector<Gate>> readGates()
{
    // The result is not needed: with no gate line ahead, `parseGates` gives an empty list, which
    // is no fault.
    goToLine(LineKind::gate);
    return parseSoundly(parseGates);
}

/// An instance with another number of pins than the first cannot change places with it.
SwapGroup groupOfInstances(const Gate& gate)
{
    SwapGroup group;
    // With instances of 3, 3 and 2 pins the group gets the first two. The pins keep their order on
    // the line, which pairs them up in a swap.
    for (const std::vector<PartPin>& instance : gate.instances)
        if (instance.size() == gate.instances.front().size())
            std::ranges::transform(instance, std::back_inserter(group.elements.emplace_back()), &PartPin::pin);
    return group;
}

} // namespace

std::optional<partHeader> getPartHeaderData(PartLocation part)
{
    if (!goToHeader(part))
        return {};
    return parseSoundly([](const FaultRoutine& faultFound) {
        partHeader header;
        parseHeaderLine(faultFound, header);
        // The part's own header line has to be parsed before the others are skipped, since parsing
        // works on the current line.
        skipLines(LineKind::header);
        parseComponentLine(faultFound, header);
        return header;
    });
}

std::optional<std::vector<std::string>> getPartPinNameData(PartLocation part)
{
    auto sections = readSections(part, Section::pinNames);
    return sections ? std::optional{std::move(sections->pinNames)} : std::nullopt;
}

std::optional<std::string> getPartStemData(PartLocation part)
{
    const auto sections = readSections(part, Section::stem);
    return sections ? std::optional{sections->stem} : std::nullopt;
}

std::optional<std::string> getPartSpiceData(std::string_view model, PartLocation part)
{
    if (model.empty() || model.size() > longestModelName) {
        setLastError(SystemError::invalidParameter);
        return {};
    }
    const auto sections = readSections(part, Section::spice);
    if (!sections)
        return {};
    std::optional<std::string> defaultText;
    for (const SpiceLine& line : sections->spice) {
        if (line.model == trimmed(model))
            return line.text;
        // `exchange` gives back the earlier default, so a second default line makes the record
        // bad. A line for the model that comes before it has already been returned.
        if (!line.model && std::exchange(defaultText, line.text)) {
            setLastError(PartsError::badRecord);
            return {};
        }
    }
    return defaultText.value_or("");
}

std::optional<std::vector<Gate>> getPartAllocData(PartLocation part)
{
    return goToBody(part) ? readGates() : std::nullopt;
}

std::optional<SwapData> getPartSwapData(PartLocation part)
{
    const auto sections = readSections(part, Section::swapping);
    const auto gates = sections ? readGates() : std::nullopt;
    if (!gates)
        return {};

    SwapData data{sections->swapGroups, std::vector<SwapPin>(maxPartPins)};
    for (int pin = 0; pin < maxPartPins; ++pin)
        data.pins[pin].next = pin;
    // Each pin points to the next and the last to the first: a ring of 0, 3 and 5 gives 0 to 3, 3
    // to 5 and 5 to 0.
    for (const std::vector<int>& ring : sections->equivalentPins)
        for (std::size_t i = 0; i < ring.size(); ++i)
            data.pins[ring[i]].next = ring[(i + 1) % ring.size()];
    for (const Gate& gate : *gates) {
        for (const std::vector<PartPin>& instance : gate.instances)
            for (const PartPin& pin : instance)
                data.pins[pin.pin].swapCode = pin.type;
        // Asks the parsed sections and not `data.groups`, which is no longer empty after the first
        // gate and would shut out the others.
        if (sections->swapGroups.empty())
            data.groups.push_back(groupOfInstances(gate));
    }
    return data;
}

std::optional<PartSignal> getPartSignameDataFirst(PartLocation part)
{
    // Pins of an earlier walk would otherwise count as used twice.
    signalPins.reset();
    return goToBody(part) ? getPartSignameDataNext() : std::nullopt;
}

std::optional<PartSignal> getPartSignameDataNext()
{
    return parseSoundly([](const FaultRoutine& faultFound) {
        PartSignal signal;
        if (goToLine(LineKind::signal)) {
            parseSignalLine(faultFound, signalPins, signal);
            // Leaves the line even when it was faulty. Otherwise the next call would read it again
            // and find its pins already in `signalPins`.
            nextLine();
        }
        return signal;
    });
}

std::optional<PartAttribute> getPartAttributeDataFirst(AttributeKind kind, PartLocation part)
{
    return goToBody(part) ? getPartAttributeDataNext(kind) : std::nullopt;
}

std::optional<PartAttribute> getPartAttributeDataNext(AttributeKind kind)
{
    return parseSoundly([&](const FaultRoutine& faultFound) {
        PartAttribute attribute;
        bool found = false;
        // `nextLine` also runs after a match, before `found` ends the loop, so the next call
        // begins behind the attribute just given. The first line of another kind ends the walk,
        // and the name then stays empty.
        for (skipLines(LineKind::section); !found && currentLine().kind == LineKind::attribute; nextLine()) {
            const char first = currentLine().text.front();
            found = first == static_cast<char>(kind) || first == '@';
            if (found)
                parseAttributeLine(faultFound, attribute);
        }
        return attribute;
    });
}

} // namespace torvane::kelpra

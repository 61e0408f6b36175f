// What all tables share: numbered slots with gaps, names, and noting changes.
#pragma once

#include "database/stromel/tables/tables.hpp"

#include <algorithm>

namespace torvane::inline stromel::store {

/// Null for a free slot, and for a number out of range.
template <class Table>
auto* entryAt(Table& slots, int number)
{
    const auto index = static_cast<std::size_t>(number);
    return index < slots.size() && slots[index] ? &*slots[index] : nullptr;
}

/// The first entry after `previous` that matches.
template <class Entry>
int findSlot(const Slots<Entry>& slots, auto matches, int previous = none)
{
    for (auto index = static_cast<std::size_t>(std::max(previous, none)) + 1; index < slots.size(); ++index)
        if (slots[index] && matches(*slots[index]))
            return static_cast<int>(index);
    return none;
}

template <class Entry>
int nextSlot(const Slots<Entry>& slots, int previous)
{
    return findSlot(
        slots, [](const Entry&) { return true; }, previous);
}

/// An empty name finds nothing.
template <class Entry>
int findNamedSlot(const Slots<Entry>& slots, std::string_view name)
{
    return name.empty() ? none : findSlot(slots, [&](const Entry& entry) { return entry.name == name; });
}

/// Sets the last error and gives `none`.
inline int failWithNone(ErrorCode code)
{
    setLastError(code);
    return none;
}

/// Takes the lowest free number below the limit.
template <class Entry>
int addSlot(Slots<Entry>& slots, Entry entry, int limit = INT32_MAX)
{
    const auto number =
        static_cast<int>(std::ranges::find(slots, false, &std::optional<Entry>::has_value) - slots.begin());
    if (number >= limit)
        return failWithNone(DatabaseError::TableFull);
    if (number == std::ssize(slots))
        slots.emplace_back();
    slots[number] = std::move(entry);
    noteChange();
    return number;
}

template <class Entry>
void freeSlot(Slots<Entry>& slots, int number)
{
    slots[number].reset();
    while (!slots.empty() && !slots.back())
        slots.pop_back();
    noteChange();
}

/// Whether entry `number` may take a name that `holder` has now.
inline bool isNameFree(std::string_view name, int limit, int holder, int number = none)
{
    if (std::ssize(name) > limit)
        return fail(DatabaseError::BadName);
    return holder == none || holder == number || fail(DatabaseError::NameInUse);
}

/// Stores a value, which is a change when it differs. Always true, for `return change(...)`.
template <class Field, class Value>
bool change(Field& field, const Value& value)
{
    if (!(field == value)) {
        field = value;
        noteChange();
    }
    return true;
}

/// The same for a value that the size or place of items depends on.
template <class Field>
bool changeSize(Field& field, const Field& value)
{
    if (!(field == value)) {
        change(field, value);
        noteSizesChanged();
    }
    return true;
}

template <class Value>
constexpr bool isBetween(Value value, std::type_identity_t<Value> low, std::type_identity_t<Value> high)
{
    return low <= value && value <= high;
}

constexpr bool isSize(Length length)
{
    return isBetween(length, 0, maxCoordinate);
}

/// The value for a layer: its own definition, or else the general one.
template <class Value>
const Value& valueOnLayer(const std::map<Layer, Value>& byLayer, Layer layer, const Value& general)
{
    const auto found = byLayer.find(layer);
    return found != byLayer.end() ? found->second : general;
}

// The rules that both the puts and the reading of a file enforce.

bool isValid(const PadCode& pad);
bool isValid(const RouteCode& route);
bool isValid(const CopperCode& copper);
bool isValid(const SpacingValue& value);
bool isValid(Length lineWidth);
bool isValid(const TextCode& text);
bool isValid(const LayerPair& pair);
bool isValid(const Crosshatch& hatch);
bool isValid(const Grid& grid);
bool isValid(const ViewRecord& view);
bool isValid(const DisplayEntry& entry);
bool isValid(const LayerEntry& layer);
bool isValid(const Defaults& defaults);

// What the tables need of each other.

Codes predefinedCodes();
DisplaySettings initialDisplay();
bool isDisplayValid(const DisplaySettings& display);
bool isDefaultLayer(Layer layer);
/// These remove what refers to a layer or code that is going.
void forgetLayerInCodes(Layer layer);
void forgetDefaultCode(AssignmentKind kind, Code code);

} // namespace torvane::inline stromel::store

// The pins of placed symbols: their labels, and how they differ from their definitions.

#include "database/stromel/store/store.hpp"

namespace torvane::inline stromel {

using namespace store;

namespace {

/// The symbol, if it has the pin.
StoredSymbol* lookUpPin(SymbolKind kind, Handle symbol, int pin)
{
    auto* stored = lookUp<StoredSymbol>(kind, symbol);
    return stored && (static_cast<std::size_t>(pin) < stored->pinLinks.size() || fail(DatabaseError::NoSuchItem))
               ? stored
               : nullptr;
}

// Pins without labels share one blank record, so reading never adds an entry to the map. The
// reference holds only until the symbol's labels change.
const PinLabels& labelsOf(const StoredSymbol& symbol, int pin)
{
    static const PinLabels noLabels;
    const auto found = symbol.pinLabels.find(pin);
    return found == symbol.pinLabels.end() ? noLabels : found->second;
}

// Sets the one field that `field` points to. The pin must be checked first, because the subscript
// below would make an entry for any index, even one the symbol lacks.
template <class Value>
bool putPinLabel(SymbolKind kind, Handle symbol, int pin, Value PinLabels::*field, Value value)
{
    return lookUpPin(kind, symbol, pin) && changeItem<StoredSymbol>(kind, symbol, [&](StoredSymbol& stored) {
               stored.pinLabels[pin].*field = std::move(value);
           });
}

/// The definition's own value is no exception.
template <class Value>
bool putException(SymbolKind kind, Handle symbol, int pin, std::optional<Value> PinException::*field,
                  Value Pin::*defined, Value value)
{
    StoredSymbol* stored = lookUpPin(kind, symbol, pin);
    if (!stored)
        return false;
    // The exception with no field set, used both as the starting point for a pin that has none and
    // to see at the end whether anything still differs.
    const PinException nothing{.pin = pin};
    // The change is made on a copy, so a value that checkRecord refuses leaves the stored
    // exception alone.
    PinException exception = stored->exceptions.contains(pin) ? stored->exceptions.at(pin) : nothing;
    // Putting the definition's own value clears the field. If the definition says 0, putting 90
    // stores 90, and putting 0 later makes the pin follow the definition again.
    exception.*field = value == definitionOf(stored->record).pins[pin].*defined ? std::nullopt : std::optional{value};
    if (!checkRecord(exception))
        return false;
    // An exception whose last field was cleared is removed, so the number of entries is the number
    // of pins that really differ.
    if (exception == nothing)
        stored->exceptions.erase(pin);
    else
        stored->exceptions[pin] = exception;
    // This comes after the exception is stored, just as delSymbolPinExceptions clears before it
    // goes through the links.
    followNodes(stored->pinLinks[pin]);
    noteItemChange(*stored);
    return true;
}

} // namespace

int getSymbolNumPins(SymbolKind kind, Handle symbol)
{
    const auto* stored = lookUp<StoredSymbol>(kind, symbol);
    return stored ? static_cast<int>(stored->pinLinks.size()) : 0;
}

bool getSymbolPin(SymbolKind kind, Handle symbol, int pin, Pin& record)
{
    const StoredSymbol* stored = lookUpPin(kind, symbol, pin);
    if (!stored)
        return false;
    placePin(*stored, pin, record);
    showPiece(*stored, {ItemClass::Pin, pin}, record);
    // A pin of a placed symbol is fixed when its symbol is, so the flag is taken from there after
    // the rest is filled in.
    record.fixed = stored->fixed;
    return true;
}

DsRect getSymbolPinBounds(SymbolKind kind, Handle symbol, int pin)
{
    Pin record;
    return getSymbolPin(kind, symbol, pin, record) ? record.bounds : initBounds();
}

std::string getSymbolPinName(SymbolKind kind, Handle symbol, int pin)
{
    const StoredSymbol* stored = lookUpPin(kind, symbol, pin);
    if (!stored)
        return {};
    const std::string& own = labelsOf(*stored, pin).name;
    const auto* part = peek<StoredPart>(ItemClass::Part, stored->record.part);
    // The part may be missing, or may list fewer names than the symbol has pins. With two names in
    // the part, pin 2 falls outside the list and gets its own empty name.
    return own.empty() && part && pin < std::ssize(part->pinNames.names) ? part->pinNames.names[pin] : own;
}

bool putSymbolPinName(SymbolKind kind, Handle symbol, int pin, std::string_view name)
{
    return checkNameLength(name, NameLimit::pin) && putPinLabel(kind, symbol, pin, &PinLabels::name, std::string{name});
}

int getSymbolPinNumber(SymbolKind kind, Handle symbol, int pin)
{
    const StoredSymbol* stored = lookUpPin(kind, symbol, pin);
    if (!stored)
        return none;
    const int own = labelsOf(*stored, pin).number;
    // A stored number of 0 means that none was put, and the pin then counts from its place: pin 0
    // is number 1.
    return own > 0 ? own : pin + 1;
}

bool putSymbolPinNumber(SymbolKind kind, Handle symbol, int pin, int number)
{
    // Zero and negative numbers are all stored as 0, which takes the pin back to its default
    // number.
    return putPinLabel(kind, symbol, pin, &PinLabels::number, std::max(number, 0));
}

bool getSymbolPinNumName(SymbolKind kind, Handle symbol, int pin, Text& label)
{
    const StoredSymbol* stored = lookUpPin(kind, symbol, pin);
    if (!stored)
        return false;
    Pin placed;
    placePin(*stored, pin, placed);
    label = pinLabelOf(*stored, placed);
    showPiece(*stored, {ItemClass::PinNumber, pin}, label);
    return true;
}

// The label is split in two: its placing is stored with the pin's labels, and its text becomes the
// pin's name if it was changed.
bool putSymbolPinNumName(SymbolKind kind, Handle symbol, int pin, const Text& label)
{
    Text shown;
    // Fetching the current label also proves that the symbol and the pin exist, which the
    // unchecked peek below depends on.
    if (!getSymbolPinNumName(kind, symbol, pin, shown) || !checkNameLength(label.text, NameLimit::pin))
        return false;
    StoredSymbol& stored = *peek<StoredSymbol>(kind, symbol);
    Text placing = label;
    // Only the distance from the pin is kept, so the label goes along when the symbol moves. With
    // the pin at (100, 40), a label at (110, 50) is stored as (10, 10).
    placing.position = clampedOffset(label.position - placedPinPosition(stored.record, pin));
    placing.pin = pin;
    // The text is not stored with the placing, as it is made afresh from the pin's name or number
    // at each reading.
    placing.text.clear();
    return putLabel(stored.pinLabels[pin].label, std::move(placing), ItemClass::PinNumber, pin, stored) &&
           (label.text == shown.text || putSymbolPinName(kind, symbol, pin, label.text));
}

std::optional<Text> getSymbolPinSignal(SymbolKind kind, Handle symbol, int pin)
{
    const StoredSymbol* stored = lookUpPin(kind, symbol, pin);
    return stored ? readLabel(*stored, {ItemClass::TerminalSignal, pin}, labelsOf(*stored, pin).signal) : std::nullopt;
}

bool putSymbolPinSignal(SymbolKind kind, Handle symbol, int pin, const std::optional<Text>& signal)
{
    StoredSymbol* stored = lookUpPin(kind, symbol, pin);
    // Removing a signal that is not there succeeds at once. Going on would make an empty entry for
    // the pin in the map.
    if (stored && !signal && !labelsOf(*stored, pin).signal)
        return true;
    return stored && putLabel(stored->pinLabels[pin].signal, signal, ItemClass::SignalName, pin, *stored);
}

bool putSymbolPinPadCode(SymbolKind kind, Handle symbol, int pin, Code padCode)
{
    return putException(kind, symbol, pin, &PinException::padCode, &Pin::padCode, padCode);
}

bool putSymbolPinOrient(SymbolKind kind, Handle symbol, int pin, Angle angle)
{
    // The angle is normalised before it is compared, so a full turn more than the definition's
    // angle counts as the same and is no exception.
    return putException(kind, symbol, pin, &PinException::angle, &Pin::angle, normalAngle(angle));
}

bool putSymbolPinSide(SymbolKind kind, Handle symbol, int pin, PadSide side)
{
    return putException(kind, symbol, pin, &PinException::side, &Pin::side, side);
}

bool putSymbolPinExit(SymbolKind kind, Handle symbol, int pin, Flags exits)
{
    // Bits outside the mask are dropped silently, not refused.
    return putException(kind, symbol, pin, &PinException::exits, &Pin::exits, exits & PinExit::All);
}

std::optional<PinException> getSymbolPinExceptions(SymbolKind kind, Handle symbol, int n)
{
    const auto* stored = lookUp<StoredSymbol>(kind, symbol);
    // The cast makes a negative `n` too large as well, so it gives nothing, like an `n` past the
    // last.
    if (!stored || static_cast<std::size_t>(n) >= stored->exceptions.size())
        return std::nullopt;
    return std::next(stored->exceptions.begin(), n)->second;
}

bool delSymbolPinExceptions(SymbolKind kind, Handle symbol)
{
    return changeItem<StoredSymbol>(kind, symbol, [](StoredSymbol& stored) {
        stored.exceptions.clear();
        // All pins are gone through, not just those that had exceptions, since the list that would
        // tell them apart has just been cleared.
        for (const Links& links : stored.pinLinks)
            followNodes(links);
    });
}

} // namespace torvane::inline stromel

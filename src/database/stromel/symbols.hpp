// Placed symbols, their definitions and parts, and the loose items of a design that holds one symbol.
#pragma once

#include "database/stromel/records.hpp"

#include <string_view>

namespace torvane::inline stromel {

struct NewSymbol {
    DsPoint position;
    Angle angle = 0;
    Layer layer = 0;
    bool mirrored = false;
    int scaleMul = 1;
    int scaleDiv = 1;
    Handle symdef = none;
    std::string name; ///< When it is empty, one is made from the stem.
    std::string stem;
};

/// Adds a symbol with its labels at the definition's origins.
Handle newSymbolItem(SymbolKind kind, const NewSymbol& symbol);
/// The next symbol of that name, since two may share one for a while.
Handle findSymbolItem(SymbolKind kind, Handle previous, std::string_view name);
/// The kinds share one range of handles; `None` when there is no such symbol.
SymbolKind getSymbolKind(Handle symbol);
/// `getSymbolItem` without the content, which is much cheaper.
bool getSymbolPlacement(SymbolKind kind, Handle symbol, Symbol& record);

bool getSymbolName(SymbolKind kind, Handle symbol, Text& name);
bool putSymbolName(SymbolKind kind, Handle symbol, const Text& name);
std::string getSymbolNameText(SymbolKind kind, Handle symbol);
bool putSymbolNameText(SymbolKind kind, Handle symbol, std::string_view name);
Handle getSymbolPartIndex(SymbolKind kind, Handle symbol);
bool putSymbolPartIndex(SymbolKind kind, Handle symbol, Handle part);
/// Putting none removes the label.
bool putSymbolPartnamePosition(SymbolKind kind, Handle symbol, const std::optional<Text>& label);
Handle getSymbolSymdefIndex(SymbolKind kind, Handle symbol);
bool isSymbolMirrored(SymbolKind kind, Handle symbol);
/// The bounds without the texts.
DsRect getSymbolBasicBounds(SymbolKind kind, Handle symbol);
/// The placed origin; when the definition lacks it, one at the symbol's position with the default code and layer.
bool getSymbolOrigin(SymbolKind kind, Handle symbol, ItemClass nameId, Origin& origin);

// Pins go by index, from 0.

int getSymbolNumPins(SymbolKind kind, Handle symbol);
bool getSymbolPin(SymbolKind kind, Handle symbol, int pin, Pin& record);
DsRect getSymbolPinBounds(SymbolKind kind, Handle symbol, int pin);
/// The name that was put, else the part's, else an empty one.
std::string getSymbolPinName(SymbolKind kind, Handle symbol, int pin);
bool putSymbolPinName(SymbolKind kind, Handle symbol, int pin, std::string_view name);
int getSymbolPinNumber(SymbolKind kind, Handle symbol, int pin);
bool putSymbolPinNumber(SymbolKind kind, Handle symbol, int pin, int number);
/// The pin's label: its name, else its number.
bool getSymbolPinNumName(SymbolKind kind, Handle symbol, int pin, Text& label);
bool putSymbolPinNumName(SymbolKind kind, Handle symbol, int pin, const Text& label);
std::optional<Text> getSymbolPinSignal(SymbolKind kind, Handle symbol, int pin);
bool putSymbolPinSignal(SymbolKind kind, Handle symbol, int pin, const std::optional<Text>& signal);

/// How one pin of a symbol differs from its definition. Like the definition's own values, side, angle and exits hold
/// before the symbol is mirrored and turned.
struct PinException {
    int pin = 0;
    std::optional<Code> padCode;
    std::optional<PadSide> side;
    std::optional<Angle> angle;
    std::optional<Flags> exits;

    bool operator==(const PinException&) const = default;
};

bool putSymbolPinPadCode(SymbolKind kind, Handle symbol, int pin, Code padCode);
bool putSymbolPinOrient(SymbolKind kind, Handle symbol, int pin, Angle angle);
bool putSymbolPinSide(SymbolKind kind, Handle symbol, int pin, PadSide side);
bool putSymbolPinExit(SymbolKind kind, Handle symbol, int pin, Flags exits);
/// The n-th exception in pin order; nothing past the last.
std::optional<PinException> getSymbolPinExceptions(SymbolKind kind, Handle symbol, int n);
bool delSymbolPinExceptions(SymbolKind kind, Handle symbol);

// Definitions

Handle nextSymdefItem(Handle previous);
bool getSymdefItem(Handle symdef, Symdef& record);
/// Writes the new handle into the record.
bool addSymdefItem(Symdef& record, std::string_view reference, std::string_view alternate);
/// Fails while a symbol uses it.
bool delSymdefItem(Handle symdef);
/// No alternate matches any; an empty one only an empty one.
Handle findSymdefItem(std::string_view reference, std::optional<std::string_view> alternate, Handle previous = none);
std::string getSymdefReferenceName(Handle symdef);
bool putSymdefReferenceName(Handle symdef, std::string_view reference);
std::string getSymdefAlternate(Handle symdef);
bool putSymdefAlternate(Handle symdef, std::string_view alternate);
int getSymdefNumPins(Handle symdef);
bool getSymdefPin(Handle symdef, int pin, Pin& record);
Handle nextSymdefSymbol(SymbolKind kind, Handle symdef, Handle previous);
/// Deletes the definition when nothing uses it.
void tidySymdefItem(Handle symdef);

// Parts

Handle nextPartItem(Handle previous);
Handle addPartItem(std::string_view name);
bool delPartItem(Handle part);
Handle findPartIndex(std::string_view name);
std::string getPartName(Handle part);
bool getPartPinnames(Handle part, PinNames& names);
bool putPartPinnames(Handle part, const PinNames& names);
/// The highest index of a pin with a name, or none.
int getPartMaxPinnameNumber(Handle part);
/// Deletes the part when nothing uses it.
void tidyPartItem(Handle part);

// A component, symbol or documentation-symbol design holds one symbol as loose items.

std::string getSymRefName();
bool putSymRefName(std::string_view reference);
std::string getSymAltName();
bool putSymAltName(std::string_view alternate);
/// The index of the pin that a detail is attached to; a negative one is none.
int getSymDetailPin(Handle detail);
bool putSymDetailPin(Handle detail, int pin);
/// A loose pin's number as a label.
bool getPinNumber(Handle pin, Text& label);
Handle findPinNumber(int number);
int findNextFreePinNumber();
/// True means a fault, with the last error set: the numbers are not 1 to n without gaps or duplicates.
bool checkPinNumbering();
DsRect getOriginBounds(ItemClass itemClass, Handle origin);
/// A text of the origin's name id that holds the origin's name.
Text convSymOriginBufferIntoAttribute(const Origin& origin);

/// Makes a definition of the loose items, which stay, under the design's two names.
Handle packSymdef();
/// Makes loose items of a definition, whose names the design takes.
bool unpackSymdef(Handle symdef);

} // namespace torvane::inline stromel

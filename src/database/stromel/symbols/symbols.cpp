// Placed symbols and their two labels.

#include "database/stromel/store/store.hpp"

namespace torvane::inline stromel {

using namespace store;

namespace {

// Creates symbols, answers questions about them and changes their labels and part. The put
// functions copy the stored record, edit the copy and hand it to putSymbolItem. On the store's
// side, admit checks a record and brings it into its stored form, while enrol ties a symbol to its
// definition, part and name index or releases it again. New labels start at the matching origin,
// so a symbol needs its definition and placement before it can be given a name.
ErrorCode refusalOf(SymbolKind kind)
{
    return kind == ItemClass::Component   ? DatabaseError::ComponentRefused
           : kind == ItemClass::TestPoint ? DatabaseError::TestPointRefused
                                          : DatabaseError::SymbolRefused;
}

template <class Value>
Value fieldOf(SymbolKind kind, Handle symbol, Value Symbol::*field, std::type_identity_t<Value> otherwise)
{
    // The type of the fallback takes no part in deduction, so Value comes from the field alone and
    // a constant such as none converts to it.
    const auto* stored = lookUp<StoredSymbol>(kind, symbol);
    return stored ? stored->record.*field : otherwise;
}

/// Puts a symbol back with one thing changed.
bool changeSymbol(SymbolKind kind, Handle symbol, Callback<void(Symbol&)> edit)
{
    const auto* stored = lookUp<StoredSymbol>(kind, symbol);
    if (!stored)
        return false;
    Symbol record = stored->record;
    // The flag is taken from the stored symbol itself and not from its record; without this line
    // the copy would carry whatever the record holds.
    record.fixed = stored->fixed;
    edit(record);
    return putSymbolItem(kind, record);
}

Text labelAtOrigin(const Symbol& symbol, ItemClass nameId)
{
    return convSymOriginBufferIntoAttribute(placedOrigin(symbol, nameId));
}

void giveName(Symbol& symbol, std::string_view name)
{
    // An existing label keeps its place and style and only changes its text. A new one is placed
    // through the definition, so symdef, position, angle and mirroring must be set by now.
    if (!symbol.name)
        symbol.name = labelAtOrigin(symbol, ItemClass::SymbolName);
    symbol.name->text = name;
}

/// The stem with the lowest number that no symbol bears.
std::string freeName(const std::string& stem)
{
    // Gaps are filled: with U1 and U3 taken, the stem U gives U2. A name counts as taken when a
    // symbol of any kind in symbolKinds bears it, not just one of the kind being made.
    for (int number = 1;; ++number) {
        const std::string name = stem + std::to_string(number);
        if (std::ranges::all_of(symbolKinds, [&](SymbolKind kind) { return findSymbolItem(kind, none, name) == none; }))
            return name;
    }
}

} // namespace

// The record is the candidate and symbol the stored item it is meant for, whose class, handle and
// pin links are the ones that count. The record is altered along the way, so after a refusal it
// may be partly normalised.
bool store::admit(const StoredSymbol& symbol, Symbol& record)
{
    const auto* definition = peek<StoredSymdef>(ItemClass::Symdef, record.symdef);
    const auto* part = peek<StoredPart>(ItemClass::Part, record.part);
    // A symbol may go without a part, but a part that it names must exist.
    if (!definition || (record.part != none && !part))
        return fail(refusalOf(symbol.itemClass));
    // A smaller definition must not strand a connection. With links for six pins and a new
    // definition of four, anything in the lists at 4 and 5 refuses the record, while empty lists
    // there may go.
    for (std::size_t lost = definition->record.pins.size(); lost < symbol.pinLinks.size(); ++lost)
        if (!symbol.pinLinks[lost].empty())
            return fail(refusalOf(symbol.itemClass));

    conformHead(record, symbol.itemClass, symbol.handle);
    // Content is derived from the definition by placeContent, so whatever the caller's record
    // brought along is emptied.
    static_cast<SymbolContent&>(record) = {};
    record.angle = normalAngle(record.angle);
    record.pinExceptionCount = 0;
    // Only documentation symbols can be scaled; for the others 1/1 also keeps Placement on its
    // exact path.
    if (symbol.itemClass != ItemClass::DocSymbol)
        record.scaleMul = record.scaleDiv = 1;
    // The text always follows the part, whatever the caller wrote, and is empty without one.
    if (record.partName)
        record.partName->text = part ? part->name : "";
    const auto admitLabel = [&](std::optional<Text>& label, ItemClass nameId) {
        return !label || conformLabel(*label, nameId, static_cast<Handle>(nameId), symbol);
    };
    const int nameLimit = symbol.itemClass == ItemClass::DocSymbol ? NameLimit::attribute : NameLimit::component;
    return admitLabel(record.name, ItemClass::SymbolName) && admitLabel(record.partName, ItemClass::PartName) &&
           (!record.name || checkNameLength(record.name->text, nameLimit)) && checkRecord(record);
}

// Releasing a symbol reads the same fields as enrolling it. It therefore has to happen while the
// record is still the enrolled one, or the count, the name and the user would be taken from the
// wrong part, index entry and definition.
void store::enrol(StoredSymbol& symbol, bool on)
{
    const Symbol& record = symbol.record;
    StoredSymdef& definition = *peek<StoredSymdef>(ItemClass::Symdef, record.symdef);
    if (auto* part = peek<StoredPart>(ItemClass::Part, record.part))
        part->userCount += on ? 1 : -1;
    if (NameIndex& names = shelfOf(symbol).names; record.name)
        on ? names.insert(record.name->text, symbol.handle) : names.erase(record.name->text, symbol.handle);
    if (!on) {
        definition.users.erase(symbol.handle);
        return;
    }
    definition.users.insert(symbol.handle);
    const int pinCount = static_cast<int>(definition.record.pins.size());
    // Lists that are cut off here are empty for a record that passed admit.
    symbol.pinLinks.resize(pinCount);
    // Both maps are keyed by pin index. With four pins, the entries from 4 upwards are dropped and
    // those of 0 to 3 stay.
    symbol.exceptions.erase(symbol.exceptions.lower_bound(pinCount), symbol.exceptions.end());
    symbol.pinLabels.erase(symbol.pinLabels.lower_bound(pinCount), symbol.pinLabels.end());
}

Handle newSymbolItem(SymbolKind kind, const NewSymbol& symbol)
{
    auto record = newRecord<Symbol>(kind);
    record.position = symbol.position;
    record.angle = normalAngle(symbol.angle);
    record.layer = symbol.layer;
    record.mirrored = symbol.mirrored;
    record.symdef = symbol.symdef;
    if (kind == ItemClass::DocSymbol) {
        record.scaleMul = symbol.scaleMul;
        record.scaleDiv = symbol.scaleDiv;
    }
    // Has to come before the labels are made, since placing them reads the definition without a
    // test.
    if (!peek(ItemClass::Symdef, symbol.symdef) || faultOf(record) != 0) {
        setLastError(refusalOf(kind));
        return none;
    }
    // Without a name the stem gets a free number, even an empty stem; only a documentation symbol
    // with neither name nor stem stays nameless.
    if (!symbol.name.empty())
        giveName(record, symbol.name);
    else if (kind != ItemClass::DocSymbol || !symbol.stem.empty())
        giveName(record, freeName(symbol.stem));
    // A part name label is given from the start only if the definition provides an origin for it;
    // admit fills in its text.
    if (std::ranges::count(definitionOf(record).origins, ItemClass::PartName, &Origin::nameId) > 0)
        record.partName = labelAtOrigin(record, ItemClass::PartName);
    return addSymbolItem(kind, record) ? record.handle : none;
}

Handle findSymbolItem(SymbolKind kind, Handle previous, std::string_view name)
{
    return isSymbolKind(kind) ? findShelf(kind)->names.after(name, previous) : none;
}

SymbolKind getSymbolKind(Handle symbol)
{
    // The kinds are tried in turn; None means that the handle belongs to no symbol.
    for (const SymbolKind kind : symbolKinds)
        if (peek(kind, symbol))
            return kind;
    return ItemClass::None;
}

bool getSymbolPlacement(SymbolKind kind, Handle symbol, Symbol& record)
{
    const auto* stored = lookUp<StoredSymbol>(kind, symbol);
    if (stored)
        readPlacement(*stored, record);
    return stored != nullptr;
}

bool getSymbolName(SymbolKind kind, Handle symbol, Text& name)
{
    return getExtraAttrib(kind, symbol, ItemClass::SymbolName, name);
}

bool putSymbolName(SymbolKind kind, Handle symbol, const Text& name)
{
    return changeSymbol(kind, symbol, [&](Symbol& record) { record.name = name; });
}

std::string getSymbolNameText(SymbolKind kind, Handle symbol)
{
    const auto* stored = lookUp<StoredSymbol>(kind, symbol);
    return stored && stored->record.name ? stored->record.name->text : "";
}

bool putSymbolNameText(SymbolKind kind, Handle symbol, std::string_view name)
{
    return changeSymbol(kind, symbol, [&](Symbol& record) { giveName(record, name); });
}

Handle getSymbolPartIndex(SymbolKind kind, Handle symbol)
{
    return fieldOf(kind, symbol, &Symbol::part, none);
}

bool putSymbolPartIndex(SymbolKind kind, Handle symbol, Handle part)
{
    return changeSymbol(kind, symbol, [&](Symbol& record) { record.part = part; });
}

bool putSymbolPartnamePosition(SymbolKind kind, Handle symbol, const std::optional<Text>& label)
{
    // An empty optional takes the label away. The text of a given one doesn't matter, as admit
    // replaces it with the part's name.
    return changeSymbol(kind, symbol, [&](Symbol& record) { record.partName = label; });
}

Handle getSymbolSymdefIndex(SymbolKind kind, Handle symbol)
{
    return fieldOf(kind, symbol, &Symbol::symdef, none);
}

bool isSymbolMirrored(SymbolKind kind, Handle symbol)
{
    return fieldOf(kind, symbol, &Symbol::mirrored, false);
}

bool getSymbolOrigin(SymbolKind kind, Handle symbol, ItemClass nameId, Origin& origin)
{
    const auto* stored = lookUp<StoredSymbol>(kind, symbol);
    if (!stored)
        return false;
    // An origin missing from the definition is made up by placedOrigin, so false here means that
    // the symbol was not found, not the origin.
    origin = placedOrigin(stored->record, nameId);
    showPiece(*stored, {ItemClass::Origin, origin.handle}, origin);
    return true;
}

} // namespace torvane::inline stromel

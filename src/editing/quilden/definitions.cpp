// Finding a symbol's new definition and part, and fitting its connections to the new pins.

#include "definitions.hpp"
#include "writing.hpp"

#include "common/dyn/shelvo.hpp"
#include "common/dyn/transfer.hpp"
#include "common/errors/errors.hpp"
#include "editing/tolvin/tolvin.hpp"
#include "geometry/mavrel/mavrel.hpp"
#include "libraries/kelpra/kelpra.hpp"
#include "platform/gui/gui.hpp"

namespace torvane::quilden {
namespace {

// Gives a symbol another definition, part or both, from the design where it is known there and
// otherwise from a library. The entry point works out the wanted names and part, then changes the
// definition alone, removes the part, or brings in a new part together with its definition. A new
// definition passes the pin count and part checks before the symbol is touched, and the routes
// then follow the moved pins. The change record carries reloaded definitions and accepted warnings
// from one symbol to the next. Names compare without regard to case.
struct Names {
    std::string reference, alternate;

    bool operator==(const Names& other) const
    {
        return equalsIgnoringCase(reference, other.reference) && equalsIgnoringCase(alternate, other.alternate);
    }
};

Names namesOf(Handle symdef)
{
    return {getSymdefReferenceName(symdef), getSymdefAlternate(symdef)};
}

/// Runs a routine while the library of a kind of symbol is open. A failure is reported, unless it is a cancel.
bool withLibrary(SymbolKind kind, Callback<bool(LibraryType)> use)
{
    const LibraryType type = tolvin::libTypeForSymType(kind);
    const std::string path = dynGetLibPath(type);
    // Set up before the opening, so the library is closed whether opening, use or neither
    // succeeds.
    const Finally close{[] { closeLibrary(); }};
    // stored(false) is there for its report. An empty path ends here without one.
    return !path.empty() && ((openLibraryRead(path, type) && use(type)) ||
                             (getLastError() != transfer::transferCancelled && stored(false)));
}

/// `none` after a failure.
Handle fetchDefinition(const Names& names, SymbolKind kind, DefinitionChange& change)
{
    // On a reload the design's own copy is passed over. The first symbol finds reloaded still none
    // and reads the library; later ones with the same change take what it fetched.
    Handle symdef = change.reload ? change.reloaded : findSymdefItem(names.reference, names.alternate);
    const auto fetch = [&](LibraryType type) {
        dynSetTransferTitleId(str::changeDefinition);
        dynSetTransferHelpId(transfer::transferHelp);
        return dynTransferSymdefFromLibrary(type, names.reference, names.alternate, false, symdef);
    };
    if (symdef == none && !withLibrary(kind, fetch))
        return none;
    change.reloaded = symdef;
    return symdef;
}

/// A part of the open parts library.
struct LibraryPart {
    kelpra::PartLocation location;
    Names names;
};

std::optional<LibraryPart> findLibraryPart(const kelpra::PartsLibraryScope& library, const std::string& name)
{
    // A library that did not open, an unknown part and an unreadable header all end in the one
    // test below.
    const auto location = library ? kelpra::findPart(toUpper(name)) : std::nullopt;
    const auto header = location ? kelpra::getPartHeaderData(*location) : std::nullopt;
    if (!stored(header.has_value()))
        return {};
    return LibraryPart{*location, {header->reference, header->alternate}};
}

bool partUsesReference(const std::string& name, const std::string& reference, Dialog dialog)
{
    // The library is open only for this statement; the names are copied out, so they can be used
    // after it.
    const std::optional<LibraryPart> part = findLibraryPart(kelpra::PartsLibraryScope{}, name);
    if (!part || equalsIgnoringCase(part->names.reference, reference))
        return part.has_value();
    refuse(str::partMismatch);
    selectField(dialog, id::reference);
    return false;
}

bool acceptsPinCount(Handle oldSymdef, Handle newSymdef, DefinitionChange& change)
{
    // Going from 14 pins to 16 passes at once; from 16 to 14 asks, unless this definition was
    // accepted before.
    if (getSymdefNumPins(newSymdef) >= getSymdefNumPins(oldSymdef) || change.acceptedThoughSmaller.contains(newSymdef))
        return true;
    // Only a yes is remembered. The insertion succeeds because the test above found no entry.
    return displayWarning(GUIgetMainWindow(), str::fewerPins) && change.acceptedThoughSmaller.insert(newSymdef).second;
}

/// The user is asked only once while the program runs.
bool keepRoutesOfLostPins()
{
    static const bool answer = dlgMessageYesNo(str::changeDefinition, str::keepRoutes, HelpTopic::properties);
    return answer;
}

bool giveDefinition(const ItemRef& item, Handle symdef)
{
    const Repainted repainted{item};
    // Going from 16 pins to 14 vacates pins 14 and 15. It must happen while the symbol still has
    // its old definition, which supplies the upper bound. The question is passed as a routine, so
    // it is put only if vacateNode calls it.
    for (int pin = getSymdefNumPins(symdef); pin < getSymbolNumPins(item.itemClass, item.handle); ++pin)
        tolvin::vacateNode({item.handle, pin, item.itemClass}, keepRoutesOfLostPins);
    // Read after the pins are vacated, so that what is stored does not bring back an earlier
    // state.
    auto symbol = recordOf<Symbol>(item);
    symbol.symdef = symdef;
    return putSymbolWithRoutes(symbol) && stored(delSymbolPinExceptions(item.itemClass, item.handle));
}

/// A part that the symbol keeps must use the new reference name.
bool changeDefinition(const ItemRef& item, const Names& names, DefinitionChange& change,
                      const std::string& keptPart = {})
{
    const Handle old = getSymbolSymdefIndex(item.itemClass, item.handle);
    // On a reload, equal names are no reason to stop, as the content may differ.
    if (!change.reload && names == namesOf(old))
        return true;
    const Handle symdef = fetchDefinition(names, item.itemClass, change);
    if (symdef == none || symdef == old)
        return symdef == old;
    // The checks come first and the write last, so a refusal leaves the symbol as it was.
    const bool changed = acceptsPinCount(old, symdef, change) &&
                         (keptPart.empty() || partUsesReference(keptPart, names.reference, change.dialog)) &&
                         giveDefinition(item, symdef);
    // After a failure the definition just fetched is tidied, after a reload the one it replaced.
    // An ordinary change leaves the old one in the design.
    if (!changed || change.reload)
        tidySymdefItem(changed ? old : symdef);
    return changed;
}

bool removePart(const ItemRef& item)
{
    // Read before the index is cleared, since the part can be tidied only once the symbol has let
    // go of it.
    const Handle part = getSymbolPartIndex(item.itemClass, item.handle);
    const Repainted repainted{item};
    if (!stored(putSymbolPartIndex(item.itemClass, item.handle, none) &&
                putSymbolPartnamePosition(item.itemClass, item.handle, std::nullopt)))
        return false;
    tidyPartItem(part);
    return true;
}

bool givePart(const ItemRef& item, const std::string& name, const LibraryPart& part, DefinitionChange& change)
{
    if (!changeDefinition(item, part.names, change))
        return false;
    const Repainted repainted{item};
    // Read after changeDefinition, which has stored a new definition in the symbol.
    auto symbol = recordOf<Symbol>(item);
    return stored(tolvin::processPartAndPinData(name, part.location, symbol));
}

/// A part that the design uses brings the definition that it has there.
bool changePart(const ItemRef& item, const std::string& name, DefinitionChange& change)
{
    const Handle known = change.reload ? none : findPartIndex(name);
    // A part already in use needs no library, so its location is none and the names come from the
    // symbol that uses it.
    if (const auto user = known == none ? std::nullopt : findSymbolUsingPart(known))
        return givePart(item, name, {{none, none}, namesOf(getSymbolSymdefIndex(user->kind, user->handle))}, change);
    // Stays open until the end, because givePart still reads the part at its location.
    const kelpra::PartsLibraryScope library;
    const std::optional<LibraryPart> part = findLibraryPart(library, name);
    return part && givePart(item, name, *part, change);
}

} // namespace

bool changeDefinitionAndPart(const ItemRef& symbol, DefinitionChange& change)
{
    const Names own = namesOf(getSymbolSymdefIndex(symbol.itemClass, symbol.handle));
    // A value that was not given keeps the symbol's own.
    const Names names{change.reference.value_or(own.reference), change.alternate.value_or(own.alternate)};
    const std::string ownPart = partNameOf(symbol);
    const std::string part = change.part.value_or(ownPart);
    if (part.empty())
        return changeDefinition(symbol, names, change) && (ownPart.empty() || removePart(symbol));
    // The part decides the definition here, so the names worked out above are not used. On a
    // reload only the first symbol comes this way; the next ones find the definition in reloaded.
    if (part != ownPart || (change.reload && change.reloaded == none))
        return changePart(symbol, part, change);
    // A kept part is checked against the new reference, except on a reload.
    return changeDefinition(symbol, names, change, change.reload ? "" : part);
}

std::vector<std::string> alternatesOf(const std::string& reference, SymbolKind kind, bool inLibrary)
{
    std::vector<std::string> alternates;
    if (inLibrary) {
        // The answer is ignored: if the library cannot be opened, the list is simply empty.
        withLibrary(kind, [&](LibraryType) {
            for (auto name = getFirstAlternateName(reference); name; name = getNextAlternateName(reference, *name))
                alternates.push_back(*name);
            return true;
        });
        return alternates;
    }
    // Each search goes on from the definition found last, until none is left.
    for (Handle symdef = none; (symdef = findSymdefItem(reference, std::nullopt, symdef)) != none;)
        alternates.push_back(getSymdefAlternate(symdef));
    return alternates;
}

std::string partNameOf(const ItemRef& symbol)
{
    const Handle part = getSymbolPartIndex(symbol.itemClass, symbol.handle);
    return part == none ? "" : getPartName(part);
}

bool putSymbolWithRoutes(const Symbol& symbol)
{
    std::vector<NodeRef> pins;
    // Counts the pins of the symbol as it is stored now, before the new record replaces it.
    for (int pin = 0; pin < getSymbolNumPins(symbol.itemClass, symbol.handle); ++pin)
        pins.push_back({symbol.handle, pin, symbol.itemClass});
    return withRoutesFollowing(pins, [&] { return stored(putSymbolItem(symbol.itemClass, symbol)); });
}

} // namespace torvane::quilden

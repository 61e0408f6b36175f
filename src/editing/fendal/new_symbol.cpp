// Making a new symbol, and then completing it or taking it back.

#include "placement.hpp"
#include "symbols.hpp"

#include "common/dyn/transfer.hpp"
#include "common/molvan/molvan.hpp"
#include "common/utility/utility.hpp"
#include "editing/tolvin/tolvin.hpp"
#include "libraries/kelpra/kelpra.hpp"

namespace torvane::fendal {
namespace {

// Puts a new symbol into the design at once, marked dynamic, and only then lets the user place it.
// makeNewSymbol finds or copies the definition and creates the symbol, and runSymbolPlacement
// hangs it on the pointer. placeNewSymbol then completes it, or dropNewSymbol takes it back. The
// MadeSymbol passed between them records what has to be undone: its copiedSymdef is set only when
// the definition came from the library for this symbol, so a definition that was in the design
// before is never deleted with it.
bool copyFromLibrary(const KindTraits& traits, const SymdefName& name, Handle& symdef)
{
    if (!openKindLibrary(traits))
        return false;
    // Closes the library on every way out, but only after it was opened.
    const Finally close{closeLibrary};
    dynSetTransferTitleId(traits.title);
    dynSetTransferHelpId(transfer::transferHelp);
    return dynTransferSymdefFromLibrary(tolvin::libTypeForSymType(traits.symbolKind), name.reference, name.alternate,
                                        false, symdef);
}

// Also works on a half-made symbol, as handles that are none are skipped. The symbol goes before
// the definition that it uses.
void dropNewSymbol(const MadeSymbol& made)
{
    // The cleanup calls may set errors of their own, and the caller still has to report why the
    // symbol failed.
    const SavedError reason = saveLastError();
    if (made.symbol.handle != none)
        delSymbolItem(made.symbol.itemClass, made.symbol.handle);
    if (made.copiedSymdef != none)
        delSymdefItem(made.copiedSymdef);
    sbSetText(StatusField::compName);
    restoreLastError(reason);
}

/// A part that only the design knows is given as it is.
void givePart(Symbol& symbol, const std::string& part)
{
    const kelpra::PartsLibraryScope parts;
    // The library is tried first. If it cannot be opened or lacks the part, the design's own index
    // is used, and if that has none the symbol stays without a part.
    if (const auto location = parts ? kelpra::findPart(part) : std::nullopt)
        tolvin::processPartAndPinData(part, *location, symbol);
    else if (const Handle known = findPartIndex(part); known != none)
        putSymbolPartIndex(symbol.itemClass, symbol.handle, known);
}

} // namespace

// Returns nothing on failure and leaves the error for the caller to report.
std::optional<MadeSymbol> makeNewSymbol(const KindTraits& traits, const SymbolFields& fields, DsPoint position)
{
    const SymbolKind kind = traits.symbolKind;
    MadeSymbol made{.fields = fields};
    // A definition already in the design is preferred, and the library is opened only when there
    // is none.
    Handle symdef = findSymdefItem(fields.definition.reference, fields.definition.alternate);
    if (symdef == none) {
        if (!copyFromLibrary(traits, fields.definition, symdef))
            return std::nullopt;
        // Noted before the symbol is created, so that a failure below removes the copy again.
        made.copiedSymdef = symdef;
    }
    const Handle symbol = newSymbolItem(kind, {.position = position,
                                               .angle = fields.angle,
                                               .layer = fields.layer,
                                               .mirrored = fields.mirrored,
                                               .scaleMul = fields.scale.numerator,
                                               .scaleDiv = fields.scale.denominator,
                                               .symdef = symdef,
                                               .name = kind == ItemClass::DocSymbol ? "" : fields.name});
    if (symbol == none || !getSymbolItem(kind, symbol, made.symbol)) {
        dropNewSymbol(made);
        return std::nullopt;
    }
    // Stays set while the symbol hangs on the pointer; placeNewSymbol clears it.
    setItemDynamic(kind, symbol, true);
    if (kind != ItemClass::DocSymbol)
        sbSetText(StatusField::compName, getSymbolNameText(kind, symbol));
    return made;
}

// Only a failure to store the symbol takes it back. A pin name or number that is refused is
// reported, but the symbol stays and the result is true.
bool placeNewSymbol(MadeSymbol made)
{
    Symbol& symbol = made.symbol;
    const SymbolFields& fields = made.fields;
    const SymbolKind kind = symbol.itemClass;
    if (!putSymbolItem(kind, symbol)) {
        dropNewSymbol(made);
        reportLastError();
        return false;
    }
    // The part is given after the symbol is stored, because givePart works on the stored symbol
    // through its handle.
    if (kind != ItemClass::DocSymbol && !fields.part.empty())
        givePart(symbol, fields.part);
    setSymbolFixed(kind, symbol.handle, fields.fixed);
    // Applies to pin 0 alone, as a number or as a name depending on pinIsNumber.
    if (!fields.pinName.empty() &&
        !(fields.pinIsNumber ? putSymbolPinNumber(kind, symbol.handle, 0, charnum(fields.pinName, false))
                             : putSymbolPinName(kind, symbol.handle, 0, fields.pinName)))
        reportLastError();

    setItemDynamic(kind, symbol.handle, false);
    // Clears the selection first, so that the new symbol ends up selected alone.
    quarn::discardCurrentSelection();
    selectNewItem(refTo(kind, symbol.handle));
    for (const ItemClass name : each(nextExtraAttrib, kind, symbol.handle))
        drawStored({true, kind, symbol.handle, name, static_cast<int>(name)}, DrawMode::DrawAll);
    postEvent(EV_SELECTION_CHANGED);
    sbSetText(StatusField::compName);
    return true;
}

void runSymbolPlacement(const KindTraits& traits, const MadeSymbol& made, std::optional<DsPoint> relativeTo)
{
    // Both callbacks hold their own copy of the made symbol, so they do not depend on the caller's
    // record staying alive.
    const auto place = [made](SegmentBuffer& item) {
        const bool placed = placeNewSymbol({std::get<Symbol>(item), made.fields, made.copiedSymdef});
        // After a success the next symbol follows without a dialog; after a failure the dialog
        // comes back.
        postEvent(placed ? EV_ADD_NEXT_SYMBOL : EV_ADD_SYMBOL);
    };
    const auto cancel = [made](Abandoned how) {
        // The old symbol is removed before the dialog can be asked for again.
        dropNewSymbol(made);
        repeatingWith(EV_ADD_SYMBOL)(how);
    };
    runPlacement({.item = made.symbol,
                  .prompt = isDesignClassPcb() ? str::placeComponent : str::placeSymbol,
                  .help = traits.help,
                  .relativeTo = relativeTo,
                  .place = place,
                  .cancel = cancel});
}

} // namespace torvane::fendal

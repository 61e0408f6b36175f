// The properties of components and the other placed symbols.

#include "definitions.hpp"
#include "dialogs.hpp"
#include "writing.hpp"

#include "common/utility/utility.hpp"
#include "editing/fendry/fendry.hpp"
#include "editing/tolvin/tolvin.hpp"
#include "geometry/geometry/geometry.hpp"

namespace torvane::quilden {
namespace {

// Both limits go to getDlgScale when a typed scale ratio is read.
constexpr double smallestScale = 0.1;
constexpr double largestScale = 10;

// One field per property, gathered over all selected symbols. The kind is set once by showSymbols
// and decides which controls are bound and which lookups are used.
struct SymbolFields {
    SymbolKind kind = ItemClass::None;
    Field<bool> fixed, mirrored;
    Field<Angle> angle;
    PositionFields position;
    Field<Layer> layer;
    Field<ScaleRatio> scale;
    Field<std::string> name, gateLetter, reference, alternate, part;
};

void note(SymbolFields& fields, const ItemRef& item)
{
    Symbol symbol;
    // The values come from the symbol's placement, while reference and alternate are looked up
    // through its symdef and so belong to the definition.
    getSymbolPlacement(item.itemClass, item.handle, symbol);
    fields.fixed.note(symbol.fixed);
    fields.mirrored.note(symbol.mirrored);
    fields.angle.note(symbol.angle);
    fields.position.note(symbol.position);
    fields.layer.note(symbol.layer);
    fields.scale.note({symbol.scaleMul, symbol.scaleDiv});
    fields.name.note(symbol.name ? symbol.name->text : "");
    // The comparison serves as the repeat count: a gate letter 'B' gives one character, "B", and a
    // zero gives the empty string instead of a string holding a null character.
    fields.gateLetter.note(std::string(symbol.gateLetter != 0, symbol.gateLetter));
    fields.reference.note(getSymdefReferenceName(symbol.symdef));
    fields.alternate.note(getSymdefAlternate(symbol.symdef));
    fields.part.note(partNameOf(item));
}

// Showing

void listAlternates(Dialog dialog, const SymbolFields& fields)
{
    const std::string reference = getText(dialog, id::reference);
    const auto rowText = [](const std::string& name) { return name.empty() ? loadString(str::noAlternate) : name; };
    clearRows(dialog, id::alternate);
    // The marker is added unconditionally as row 0, so there is a row to fall back on even when no
    // alternates are listed.
    addRow(dialog, id::alternate, marker());
    if (fields.reference.same && reference != marker())
        for (const std::string& name : alternatesOf(reference, fields.kind, isChecked(dialog, id::updateFromLibrary)))
            if (findRow(dialog, id::alternate, rowText(name)) == none)
                addRow(dialog, id::alternate, rowText(name));
    // The first value is used only when all symbols share it. If that alternate is not listed, for
    // instance after another reference was typed, the clamp to 0 below selects the marker row.
    const int row = fields.alternate.same ? findRow(dialog, id::alternate, rowText(*fields.alternate.first)) : none;
    selectRow(dialog, id::alternate, std::max(row, 0));
}

// Reverses the row texts of listAlternates. The marker gives an empty optional, meaning no choice
// was made, while the row for the unnamed alternate gives an empty string, which is a real choice.
// Callers must keep the two apart.
std::optional<std::string> chosenAlternate(Dialog dialog)
{
    const std::string row = getText(dialog, id::alternate);
    if (row == marker())
        return {};
    return row == loadString(str::noAlternate) ? "" : row;
}

void bindDocSymbol(Form& form, SymbolFields& fields)
{
    form.hide({id::symbolName, id::part});
    if (getDesignType() == DesignType::Pcb)
        form.layer(fields.layer, ItemClass::DocSymbol);
    // The reader ignores the string it is handed and reads the control itself through getDlgScale,
    // which also gets the limits. It holds the form by reference, so the form must outlive it.
    form.edit(id::scale, fields.scale, composeScaleString, [&form](const std::string&) -> std::optional<ScaleRatio> {
        ScaleRatio scale;
        return getDlgScale(form.dialog, id::scale, scale, smallestScale, largestScale) ? std::optional{scale}
                                                                                       : std::nullopt;
    });
}

void fill(Form& form, SymbolFields& fields)
{
    const Dialog dialog = form.dialog;
    const bool isDocSymbol = fields.kind == ItemClass::DocSymbol;
    const bool isPcb = getDesignType() == DesignType::Pcb;
    form.check(id::fixed, fields.fixed);
    form.check(id::mirrored, fields.mirrored);
    showControl(dialog, id::layer, isDocSymbol && isPcb);
    showControl(dialog, id::scale, isDocSymbol);
    if (isDocSymbol)
        bindDocSymbol(form, fields);
    form.angle(fields.angle);
    form.position(fields.position);
    if (!isDocSymbol) {
        bindSymbolName(form, id::symbolName, fields.name, fields.kind);
        limitText(dialog, id::part, NameLength::part);
        // Surrounding blanks are cut before the value counts, so " R100 " is read as "R100".
        form.text(id::part, fields.part, [](const std::string& typed) { return std::string{trimmed(typed)}; });
    }
    if (isDocSymbol || getDesignType() != DesignType::Schematic) {
        form.hide({id::gateLetter, id::nameAttribute});
    } else {
        form.display(id::nameAttribute, fields.name);
        // Exactly one letter passes: "B" is taken, while "", "7" and "AB" are refused. The writing
        // step relies on this when it takes the front character without checking the length.
        form.text(id::gateLetter, fields.gateLetter, [](const std::string& typed) {
            return typed.size() == 1 && isLetter(typed.front()) ? std::optional{typed} : refuse(str::badGateLetter);
        });
    }
    if (isPcb && fields.kind == ItemClass::Component)
        setWindowString(dialog, id::referenceLabel, str::footprintLabel);
    limitText(dialog, id::reference, NameLength::reference);
    setReadOnly(dialog, id::reference, fields.kind == ItemClass::TestPoint);
    form.text(id::reference, fields.reference);
    // Comes last because listAlternates reads the reference control and the library box.
    listAlternates(dialog, fields);
}

void enable(const Form& form, const SymbolFields& fields, bool free)
{
    form.enable({id::x, id::y, id::mirrored, id::angle, id::angleArrows, id::layer, id::scale, id::symbolName,
                 id::gateLetter, id::part},
                free);
    // Another part brings its own definition.
    const std::string part = getText(form.dialog, id::part);
    // The definition can be edited only while the part control is empty or still holds the first
    // symbol's part. With "R100" noted first, typing "R200" locks the reference and the alternate
    // until the old part returns.
    form.enable({id::reference, id::referenceLabel, id::alternate},
                free && (part.empty() || part == fields.part.first));
    // Both boxes lead to allLike, which compares other symbols with the first reference, alternate
    // and part. Those stand for the whole selection only when all three are shared.
    form.enable({id::allLikeThis, id::updateFromLibrary},
                free && fields.reference.same && fields.alternate.same && fields.part.same);
}

/// Typing the marker over a value that all symbols share brings the value back.
Reaction restoring(ControlId control, const Field<std::string>& field)
{
    // The field is captured by reference and must live as long as the reaction does. Where the
    // symbols differ, field.same is false and the marker stays in the control.
    return {control, Notice::focusLost, [control, &field](Dialog dialog) {
                if (field.same && getText(dialog, control) == marker()) {
                    setText(dialog, control, *field.first);
                    setEdited(dialog, control, true);
                }
            }};
}

// Writing

bool place(const SymbolFields& fields, const ItemRef& item)
{
    auto symbol = recordOf<Symbol>(item);
    // Mirroring moves and turns a symbol, but a position or angle that was asked for is the final one.
    const auto changed = [](const auto& field, int own) { return field.changes(own) ? field.wanted : std::nullopt; };
    // The targets are compared with the record before it is mirrored. If 300 is asked for x and
    // mirroring leaves the symbol at 140, the offset becomes 160 and it ends at 300. A coordinate
    // equal to the old one does not count as asked for, so it stays where mirroring puts it.
    const auto x = changed(fields.position.x, symbol.position.x), y = changed(fields.position.y, symbol.position.y);
    const auto angle = changed(fields.angle, symbol.angle);
    if (fields.mirrored.changes(symbol.mirrored) &&
        !stored(fendry::mirrorAndShiftSymbol(symbol, lowCorner(symbol.bounds))))
        return false;

    // Copied after the mirroring, so a symbol that was only mirrored equals this copy and needs no
    // second store.
    const Symbol before = symbol;
    const Offset offset = DsPoint{x.value_or(symbol.position.x), y.value_or(symbol.position.y)} - symbol.position;
    const Angle turn = normalAngle(angle.value_or(symbol.angle) - symbol.angle);
    if (offset != Offset{})
        shiftBuffer(symbol, offset);
    // The turn is made about the symbol's position after the shift, so it does not move that point
    // away from the requested place.
    if (turn != 0)
        rotateBuffer(turn, symbol, symbol.position);
    fields.layer.apply(symbol.layer);
    if (fields.scale.wanted) {
        symbol.scaleMul = fields.scale.wanted->numerator;
        symbol.scaleDiv = fields.scale.wanted->denominator;
    }
    if (fields.gateLetter.wanted)
        symbol.gateLetter = fields.gateLetter.wanted->front();
    if (symbol == before)
        return true;
    if (!putSymbolWithRoutes(symbol))
        return false;
    // Attributes follow by the same offset and turn, and only once the symbol itself has been
    // stored.
    tolvin::updateItemsAttributesPositions(item.itemClass, item.handle, offset, turn, false, symbol.position);
    return true;
}

bool rename(const Field<std::string>& name, const ItemRef& item, RenameLog& log)
{
    const std::string oldName = getSymbolNameText(item.itemClass, item.handle);
    if (!name.changes(oldName))
        return true;
    // The log gets the old and new name only after the store succeeded, so a failed rename leaves
    // no entry.
    if (!stored(putSymbolNameText(item.itemClass, item.handle, *name.wanted)))
        return false;
    log.component(oldName, *name.wanted);
    return true;
}

/// The symbols with the same definition and part as the first selected one, which comes first.
Items allLike(const SymbolFields& fields, const ItemRef& first)
{
    // The first symbol is put in up front and skipped by handle in the loop, so it appears once
    // and leads the list.
    Items like{first};
    for (const Handle handle : each(nextSymbolItem, fields.kind)) {
        const Handle symdef = getSymbolSymdefIndex(fields.kind, handle);
        const ItemRef symbol = refTo(fields.kind, handle);
        // Reference and alternate are compared without regard to case, but the part must match
        // exactly: "res" matches "RES" as a reference, while part "r1" does not match "R1".
        if (handle != first.handle && equalsIgnoringCase(getSymdefReferenceName(symdef), *fields.reference.first) &&
            equalsIgnoringCase(getSymdefAlternate(symdef), *fields.alternate.first) &&
            partNameOf(symbol) == fields.part.first)
            like.push_back(symbol);
    }
    return like;
}

// Takes the fields by value because it may clear the position for this one write without touching
// the dialog's own fields.
bool write(Dialog dialog, SymbolFields fields, const Items& selected)
{
    DefinitionChange change{dialog, fields.reference.wanted, chosenAlternate(dialog), fields.part.wanted,
                            isChecked(dialog, id::updateFromLibrary)};
    const bool likeThis = isChecked(dialog, id::allLikeThis);
    // The list now reaches symbols that were never selected; a typed position would stack them all
    // on one point.
    if (likeThis)
        fields.position = {};
    RenameLog log;
    // Stops at the first symbol that fails. Symbols written before it keep their changes.
    return std::ranges::all_of(likeThis ? allLike(fields, selected.front()) : selected, [&](const ItemRef& item) {
        const Repainted repainted{item};
        // The definition is changed before place reads the record, so placing works on the symbol
        // as it is then. The name goes to the first selected symbol only, since one typed name
        // must not be given to several symbols.
        const bool written = changeDefinitionAndPart(item, change) && place(fields, item) &&
                             (item != selected.front() || rename(fields.name, item, log));
        // Symbols reached through the box join the selection once they have been written.
        if (written && likeThis)
            setItemSelection(item, true);
        // applyFixed stands first, so it runs even for a symbol whose other changes failed; the
        // failure is still returned.
        return applyFixed(fields.fixed, item) && written;
    });
}

void showPieces(Dialog dialog, ItemClass subItem)
{
    (subItem == ItemClass::SymbolText ? showTexts : showShapes)(dialog, getSelection(EnumFlag::AsSelected));
}

} // namespace

// Notes all selected symbols of one kind into shared fields and runs the sheet on them. The
// callbacks hold the fields and the form by reference, so they are valid only during this call.
void showSymbols(Window owner, SymbolKind kind, ItemClass subItem)
{
    constexpr KindTitles titles{str::component, str::symbol,          str::testPoint,
                                str::docSymbol, str::signalConnector, str::offPageConnector};
    const Items symbols = selectedItems(kind);
    SymbolFields fields{.kind = kind};
    for (const ItemRef& symbol : symbols)
        note(fields, symbol);

    const auto relist = [&](Dialog dialog) { listAlternates(dialog, fields); };
    // Updating from the library requires the all-like-this box. Clearing that box therefore clears
    // the update box too, and the alternates are listed again because their lookup depends on it.
    const auto takeLikeThis = [&](Dialog dialog) {
        if (!isChecked(dialog, id::allLikeThis) && isChecked(dialog, id::updateFromLibrary)) {
            setChecked(dialog, id::updateFromLibrary, false);
            relist(dialog);
        }
    };
    // Ticking the update box also ticks all-like-this; clearing it leaves that box as it is. The
    // list is rebuilt either way.
    const auto takeUpdate = [&](Dialog dialog) {
        if (isChecked(dialog, id::updateFromLibrary))
            setChecked(dialog, id::allLikeThis, true);
        relist(dialog);
    };
    const auto open = [&](Form& form) {
        fill(form, fields);
        // The button is enabled just for the two cases showPieces can open: symbol texts and
        // shapes.
        form.enable({id::subItem}, subItem == ItemClass::SymbolText || classOfArray(subItem) == ClassFamily::Shape);
    };
    Form form;
    // Typing a part changes which controls may be used, so enabling is worked out again, with free
    // derived from whether the fixed box may be set.
    const auto enableFields = [&](Dialog) { enable(form, fields, !form.mayBeSet(id::fixed)); };
    runSheet(owner, form,
             {.templateName = "QUILDEN_SYMBOL",
              .title = titles.of(kind),
              .items = symbols,
              .fill = open,
              .enable = [&](const Form&, bool free) { enable(form, fields, free); },
              .write = [&] { return write(form.dialog, fields, symbols); },
              .on = {changed(id::reference, relist), changed(id::part, enableFields),
                     clicked(id::allLikeThis, takeLikeThis), clicked(id::updateFromLibrary, takeUpdate),
                     clicked(id::subItem, [&](Dialog dialog) { showPieces(dialog, subItem); }),
                     restoring(id::symbolName, fields.name), restoring(id::gateLetter, fields.gateLetter),
                     restoring(id::part, fields.part)}});
}

} // namespace torvane::quilden

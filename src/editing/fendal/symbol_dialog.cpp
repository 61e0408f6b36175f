// The dialog that adds components, documentation symbols, test points and connectors.

#include "placement.hpp"
#include "symbols.hpp"

#include "geometry/mavrel/mavrel.hpp"
#include "libraries/transfer/transfer.hpp"

#include <algorithm>

namespace torvane::fendal {
namespace {

using Kind = AddSymbolKind;

// The limits that readFields sets for the typed scale, from a tenth to ten times.
constexpr double smallestScale = 0.1;
constexpr double largestScale = 10;
constexpr int longestOrientation = 8;
constexpr int longestNumber = 20; ///< Of a coordinate or a scale.

// What addNextSymbol repeats without a dialog. The kind is set when a dialog is started, the
// fields when its input has been read without error, and addNextSymbol itself updates the fields
// from a selected symbol.
struct LastUse {
    Kind kind = Kind::Component;
    SymbolFields fields;
} last;

// Lives in runAddSymbolDialog for as long as the dialog runs, and every handler works on this one
// object. choices matches the rows of the list control one to one, so a row number is also an
// index into it.
struct SymbolDialog {
    KindTraits traits;
    SymbolFields fields;
    ListModes modes = loadListModes();
    std::vector<Choice> choices;
    std::string referenceOfPart; ///< The part goes with no other.
    // Set by a change of the name field. From then on choosePart suggests a name only if the field
    // is empty.
    bool nameTyped = false;
    // Filled just before the dialog ends with true, for placement by the pointer. It stays empty
    // when symbols are placed at typed positions.
    std::optional<MadeSymbol> made;
};

// The list

StringId listLabel(const SymbolDialog& state)
{
    const auto either = [&](StringId design, StringId library) { return state.modes.fromDesign ? design : library; };
    if (!state.modes.bySymbol)
        return either(str::designParts, str::libraryParts);
    // Goes by the title, so that components outside a PCB design, which share their kind with PCB
    // components, get the wording for symbols.
    switch (state.traits.title) {
    case str::addComponent: return either(str::designComponents, str::libraryComponents);
    case str::addEdgeConnector: return either(str::designEdgeConnectors, str::libraryEdgeConnectors);
    case str::addTestPoint: return either(str::designTestPoints, str::libraryTestPoints);
    default: return either(str::designSymbols, str::librarySymbols);
    }
}

SymdefName shownDefinition(Dialog dialog)
{
    return {getText(dialog, control::reference), getText(dialog, control::alternate)};
}

void showDefinition(Dialog dialog, const SymbolDialog& state, const SymdefName& name)
{
    // A fixed reference stays in its field whatever definition is shown, even an empty one.
    setText(dialog, control::reference, state.traits.fixedName.empty() ? name.reference : state.traits.fixedName);
    setText(dialog, control::alternate, name.alternate);
}

// A change of the alternate alone leaves the part in place, because only the reference is
// compared, ignoring case.
void dropForeignPart(Dialog dialog, const SymbolDialog& state)
{
    if (!equalsIgnoringCase(getText(dialog, control::reference), state.referenceOfPart))
        setText(dialog, control::part, {});
}

// Shows the definition that belongs to a part and remembers its reference, against which
// dropForeignPart later checks the fields. A part without a known definition empties them, apart
// from a fixed reference.
void choosePart(Dialog dialog, SymbolDialog& state, const std::string& part)
{
    const PartChoice choice = describePart(part, state.modes.fromDesign);
    showDefinition(dialog, state, choice.definition);
    state.referenceOfPart = choice.definition.reference;
    if (!choice.stem.empty() && (!state.nameTyped || getText(dialog, control::componentName).empty()))
        setText(dialog, control::componentName,
                nextUniqueCompName(choice.stem.substr(0, NameLimit::component - 1) + "0"));
}

void choose(Dialog dialog, SymbolDialog& state)
{
    const int row = getSelectedRow(dialog, control::choices);
    if (row == none)
        return;
    const Choice& choice = state.choices[row];
    // In a list of symbols the row sets the definition, and a part that does not match it is
    // dropped. In a list of parts the row sets the part, and the definition follows from it.
    if (state.modes.bySymbol) {
        showDefinition(dialog, state, choice.definition);
        dropForeignPart(dialog, state);
    } else {
        setText(dialog, control::part, choice.text);
        choosePart(dialog, state, choice.text);
    }
}

/// The row that stands for a definition, whether or not alternates are shown.
int rowOf(Dialog dialog, const SymbolDialog& state, const SymdefName& name)
{
    if (!state.traits.fixedName.empty())
        return findRow(dialog, control::choices, name.alternate);
    // The text with the alternate is tried first, then the plain reference. With alternates
    // hidden, DIP14 with SM is not found as "DIP14 (SM)" but matches the row "DIP14".
    const int exact = findRow(dialog, control::choices, name.reference + " (" + name.alternate + ")");
    return exact != none ? exact : findRow(dialog, control::choices, name.reference);
}

// Rebuilds the list after any change of the search modes. False means that the source could not be
// read; the list is then empty and the user has been told. An empty list from a readable source
// gives true.
bool fillSymbolList(Dialog dialog, SymbolDialog& state)
{
    const bool bySymbol = state.modes.bySymbol;
    setWindowString(dialog, control::choicesLabel, listLabel(state));
    // The two groups take turns: the part is open when parts are listed, the definition when
    // symbols are.
    enableControls(dialog, {control::part, control::partLabel}, !bySymbol);
    enableControls(dialog, {control::reference, control::referenceLabel, control::alternate, control::alternateLabel},
                   bySymbol);
    const auto choices = listChoices(dialog, state.traits, state.modes);
    state.choices = choices.value_or(std::vector<Choice>{});
    clearRows(dialog, control::choices);
    for (const Choice& choice : state.choices)
        addRow(dialog, control::choices, choice.text);

    // A definition that is listed keeps its alternate, even while the list does not show it.
    if (bySymbol) {
        selectRow(dialog, control::choices, rowOf(dialog, state, shownDefinition(dialog)));
    } else if (!state.choices.empty()) {
        // A part that is no longer listed gives way to the first row, so a list of parts always
        // has a selection unless it is empty.
        selectRow(dialog, control::choices,
                  std::max(findRow(dialog, control::choices, getText(dialog, control::part)), 0));
        // Called directly so that the fields agree with the selected row, which may hold another
        // part than before.
        choose(dialog, state);
    }
    return choices.has_value();
}

// Moves only the selection and leaves the typed text alone. Without an exact row, the first row
// that begins with the typed reference is shown, as a hint.
void followTypedDefinition(Dialog dialog, SymbolDialog& state)
{
    const SymdefName typed = shownDefinition(dialog);
    const int row = rowOf(dialog, state, typed);
    selectRow(dialog, control::choices, row != none ? row : findRowByPrefix(dialog, control::choices, typed.reference));
    dropForeignPart(dialog, state);
}

void followTypedPart(Dialog dialog, SymbolDialog& state)
{
    const std::string typed = getText(dialog, control::part);
    const int exact = findRow(dialog, control::choices, typed);
    selectRow(dialog, control::choices, exact != none ? exact : findRowByPrefix(dialog, control::choices, typed));
    // Only a complete name counts as a part. While "LM3" is typed, the row "LM324" may be selected
    // as a hint, but the definition fields are cleared until the whole name is there.
    if (exact != none)
        choosePart(dialog, state, state.choices[exact].text);
    else
        showDefinition(dialog, state, {});
}

void toggleAlternates(Dialog dialog, SymbolDialog& state)
{
    state.modes.showAlternates = isChecked(dialog, control::showAlternates);
    // Read afresh so that only this one option changes in the profile. The modes of the dialog can
    // differ from the stored ones: documentation symbols force bySymbol, and a missing library
    // switches to the design.
    ListModes stored = loadListModes();
    stored.showAlternates = state.modes.showAlternates;
    saveListModes(stored);
    fillSymbolList(dialog, state);
}

void changeSearch(Dialog dialog, SymbolDialog& state)
{
    if (changeListModes(dialog, state.traits, state.modes))
        fillSymbolList(dialog, state);
}

// Opening and accepting

void show(Dialog dialog, SymbolDialog& state)
{
    const SymbolFields& fields = state.fields;
    const bool hasFixedName = !state.traits.fixedName.empty();
    limitText(dialog, control::reference, NameLimit::reference);
    limitText(dialog, control::alternate, NameLimit::alternate);
    limitText(dialog, control::componentName, NameLimit::component);
    limitText(dialog, control::part, NameLimit::part);
    // No field here is of two characters: nothing that the dialog shows or reads is that short.
    limitText(dialog, control::orientation, longestOrientation);
    for (const ControlId number : {control::x, control::y, control::scale})
        limitText(dialog, number, longestNumber);
    setReadOnly(dialog, control::reference, hasFixedName);
    // With a fixed reference the rows already show the alternates, so the option would have no
    // effect.
    showControl(dialog, control::showAlternates, !hasFixedName);
    refreshLayerCombo(dialog, control::layer, getLayersForItemType(ItemClass::None, ItemClass::DocSymbol),
                      fields.layer);
    showControl(dialog, control::layer, isDesignClassPcb());
    // Test points in a PCB design are offered no scale.
    for (const ControlId scaling : {control::scale, control::scaleLabel})
        showControl(dialog, scaling, state.traits.kind != Kind::TestPoint || !isDesignClassPcb());

    showDefinition(dialog, state, fields.definition);
    setText(dialog, control::part, fields.part);
    setText(dialog, control::componentName, fields.name);
    setChecked(dialog, control::showAlternates, state.modes.showAlternates);
    setDlgOrient(dialog, control::orientation, fields.angle);
    setDlgScale(dialog, control::scale, fields.scale);
    setChecked(dialog, control::fixed, fields.fixed);
    setChecked(dialog, control::mirror, fields.mirrored);
    if (!fillSymbolList(dialog, state)) {
        // The search options are reached only from here, so ending would keep the design's own definitions out of
        // reach for as long as the library is missing. They are offered instead, when the design has any.
        if (!holdsDefinitionsFor(state.traits)) {
            endDialog(dialog, false);
            return;
        }
        // Changes this dialog only; nothing is stored here, so the next dialog tries the library
        // again.
        state.modes.fromDesign = true;
        fillSymbolList(dialog, state);
    }
    // With a definition in place the user can go straight on: to the name if the dialog has that
    // field and it is empty, otherwise to the OK button.
    if (!getText(dialog, control::reference).empty()) {
        const bool needsName =
            hasControl(dialog, control::componentName) && getText(dialog, control::componentName).empty();
        focusControl(dialog, needsName ? ControlId{control::componentName} : okButton);
    }
}

// Checks state.fields, not the controls, so the reference and the alternate must have been read
// before. A library that did not open gives false without a second message.
bool checkDefinition(Dialog dialog, const SymbolDialog& state)
{
    const auto found = lookForDefinition(dialog, state.traits, state.fields.definition, state.modes.fromDesign);
    if (!found || *found == Found::Definition)
        return found.has_value();
    // By component or symbol, by library or design, and by what is missing.
    constexpr StringId complaints[2][2][2] = {{{str::symbolNotInLibrary, str::symbolAlternateNotInLibrary},
                                               {str::symbolNotInDesign, str::symbolAlternateNotInDesign}},
                                              {{str::componentNotInLibrary, str::componentAlternateNotInLibrary},
                                               {str::componentNotInDesign, str::componentAlternateNotInDesign}}};
    const bool onlyAlternate = *found == Found::OtherAlternate;
    // The three conditions serve as indexes of 0 or 1. A component from the design whose alternate
    // alone is missing takes [1][1][1], componentAlternateNotInDesign.
    displayError(dialog, complaints[state.traits.title == str::addComponent][state.modes.fromDesign][onlyAlternate]);
    selectField(dialog, onlyAlternate ? control::alternate : control::reference);
    return false;
}

bool getLayer(Dialog dialog, Layer& layer)
{
    // Without a layer field, or outside a PCB design, the layer keeps the value that
    // initSymbolFields gave it.
    if (!hasControl(dialog, control::layer) || !isDesignClassPcb())
        return true;
    layer = getSelectedData(dialog, control::layer).value_or(none);
    if (layer == none) {
        displayError(dialog, str::noLayer);
        focusControl(dialog, control::layer);
    }
    return layer != none;
}

bool getName(Dialog dialog, SymbolKind kind, std::string& name)
{
    name.clear();
    if (!getDlgPcbName(dialog, control::componentName, name))
        return false;
    if (name.empty() || pcbNameExists(kind, name))
        return true;
    selectField(dialog, control::componentName);
    return false;
}

// The chain stops at the first field that fails, so the user gets one complaint at a time. Order
// counts: checkDefinition needs both names read before it. Values read before a failure stay in
// state.fields, but last.fields is not touched. position stays empty if none was typed.
bool readFields(Dialog dialog, SymbolDialog& state, std::optional<DsPoint>& position)
{
    SymbolFields& fields = state.fields;
    fields.fixed = isChecked(dialog, control::fixed);
    fields.mirrored = isChecked(dialog, control::mirror);
    return getDlgSymRefName(dialog, control::reference, fields.definition.reference) &&
           getDlgSymRefName(dialog, control::alternate, fields.definition.alternate, FieldRule::allowEmpty) &&
           checkDefinition(dialog, state) &&
           getDlgPinName(dialog, control::pinName, fields.pinName, fields.pinIsNumber) &&
           getDlgPartName(dialog, control::part, fields.part, FieldRule::allowEmpty) &&
           getLayer(dialog, fields.layer) && getName(dialog, state.traits.symbolKind, fields.name) &&
           getDlgOrient(dialog, control::orientation, fields.angle) &&
           getDlgScale(dialog, control::scale, fields.scale, smallestScale, largestScale) &&
           getTypedPosition(dialog, position);
}

DsPoint viewCentre()
{
    return getDisCurrentView().centre;
}

// Without a typed position the dialog ends, and the symbol goes to runSymbolPlacement. With one,
// the symbol is placed at once and the dialog stays open for the next.
void acceptSymbolDialog(Dialog dialog, SymbolDialog& state)
{
    std::optional<DsPoint> position;
    if (!readFields(dialog, state, position))
        return;
    // Stored before the symbol is made, so addNextSymbol can repeat the input even if making it
    // fails now.
    last.fields = state.fields;
    // The view centre is only a starting point for a symbol that is still to be placed by the
    // pointer.
    auto made = makeNewSymbol(state.traits, state.fields, position.value_or(viewCentre()));
    if (!made) {
        // A cancelled transfer was the user's own decision, so it is not reported as an error. The
        // dialog stays open in both cases.
        if (getLastError() != transfer::transferCancelled)
            reportLastError();
    } else if (!position) {
        state.made = std::move(made);
        endDialog(dialog, true);
    } else {
        // Has to come before placeNewSymbol, which then places the symbol at its shifted position.
        if (Offset shift; keepInsideDesign(made->symbol.bounds, shift))
            shiftBuffer(made->symbol, shift);
        if (!placeNewSymbol(*made))
            return;
        confirmAdded(dialog, state.traits.title, str::symbolAdded, state.traits.help);
        // Offers the next name for another symbol of the same sort. An empty name stays empty.
        if (!state.fields.name.empty())
            setText(dialog, control::componentName, nextUniqueCompName(state.fields.name));
    }
}

// The commands

/// Like the model, with the next free name; without one, the defaults.
SymbolFields initSymbolFields(const KindTraits& traits, const std::optional<Symbol>& model)
{
    const bool documents = traits.kind == Kind::DocSymbol;
    SymbolFields fields{.mirrored = getDefaultSymbolMirror()};
    // Outside a PCB design the layer field holds the current sheet, and the layer of a model is
    // not used.
    if (getDesignType() != DesignType::Pcb)
        fields.layer = getCurrentSheet();
    else if (documents)
        fields.layer = model ? model->layer : getDefaultLayer(ItemClass::DocSymbol);
    if (!model)
        return fields;

    fields.fixed = model->fixed;
    fields.mirrored = model->mirrored;
    fields.angle = model->angle;
    fields.scale = {model->scaleMul, model->scaleDiv};
    if (model->name)
        fields.name = nextUniqueCompName(model->name->text);
    // Needed because the item class does not settle the kind. A selected edge connector is an
    // ItemClass::Component and so can be the model for a component, but its reference EDGECONN
    // does not fit that kind. Its angle, scale and name then carry over, while definition and part
    // stay empty.
    if (const SymdefName name = nameOfSymdef(model->symdef); symbolFitsKind(traits, name, false)) {
        fields.definition = name;
        if (model->part != none && !documents)
            fields.part = getPartName(model->part);
    }
    return fields;
}

// The first symbol in the selection that can be read decides. If it is of another class there is
// no model, even when a fitting symbol comes later.
std::optional<Symbol> selectedModel(const KindTraits& traits)
{
    for (const ItemRef& ref : getSelection(EnumFlag::OncePerItem))
        if (Symbol symbol; isSymbolKind(ref.itemClass) && getSymbolPlacement(ref.itemClass, ref.handle, symbol))
            return ref.itemClass == traits.symbolKind ? std::optional{symbol} : std::nullopt;
    return std::nullopt;
}

std::optional<DsPoint> placeOf(const std::optional<Symbol>& model)
{
    return model ? std::optional{model->position} : std::nullopt;
}

bool runAddSymbolDialog(bool fromSelection, Kind kind)
{
    if (!placesSymbols(getDesignType()))
        return true;
    stopOtherTools();
    // Kind::Last leaves the remembered kind alone and so opens the dialog of the previous use.
    if (kind != Kind::Last)
        last.kind = kind;
    const KindTraits traits = traitsOf(last.kind);
    const auto model = fromSelection ? selectedModel(traits) : std::nullopt;
    SymbolDialog state{traits, initSymbolFields(traits, model)};
    // Makes the part of the model count as belonging to its definition; otherwise the first change
    // in the definition fields would drop it.
    state.referenceOfPart = state.fields.definition.reference;
    // Documentation symbols have no list of parts, so the stored choice is overruled for this
    // dialog.
    state.modes.bySymbol |= traits.kind == Kind::DocSymbol;

    // Binds the handlers to the local state by reference. They are valid only while runToolDialog
    // runs, inside this function.
    const auto with = [&state](void (*routine)(Dialog, SymbolDialog&)) {
        return [&state, routine](Dialog dialog) { routine(dialog, state); };
    };
    if (runToolDialog(
            traits.templateName, traits.help,
            {.opened = with(show),
             .accepted = with(acceptSymbolDialog),
             .on = {selected(control::choices, with(choose)), changed(control::reference, with(followTypedDefinition)),
                    changed(control::alternate, with(followTypedDefinition)),
                    changed(control::part, with(followTypedPart)),
                    changed(control::componentName, [&](Dialog) { state.nameTyped = true; }),
                    clicked(control::search, with(changeSearch)),
                    clicked(control::showAlternates, with(toggleAlternates))}}))
        runSymbolPlacement(traits, *state.made, placeOf(model));
    return true;
}

} // namespace

bool addSymbol(EventRecord& event)
{
    return runAddSymbolDialog(false, Kind{event.word});
}

bool addSelectedSymbol(EventRecord& event)
{
    return runAddSymbolDialog(true, Kind{event.word});
}

// Adds a symbol without a dialog: like the selected one if it is of the last class used, otherwise
// from the fields of the last use.
bool addNextSymbol(EventRecord&)
{
    if (!placesSymbols(getDesignType()))
        return true;
    const KindTraits traits = traitsOf(last.kind);
    const auto model = selectedModel(traits);
    if (model) {
        SymbolFields next = initSymbolFields(traits, model);
        // Set again without the test in initSymbolFields, so the copy takes the model's definition
        // even when that does not fit the kind.
        next.definition = nameOfSymdef(model->symdef);
        // A symbol record gives initSymbolFields no pin, so the pin choice is carried over from
        // the last use before the fields are replaced.
        next.pinName = last.fields.pinName;
        next.pinIsNumber = last.fields.pinIsNumber;
        last.fields = std::move(next);
    }
    if (const auto made = makeNewSymbol(traits, last.fields, viewCentre())) {
        runSymbolPlacement(traits, *made, placeOf(model));
        return true;
    }
    // These codes pass without a report, and all others are reported. Either way, EV_ADD_SYMBOL is
    // posted after the failure.
    constexpr ErrorCode quiet[] = {DatabaseError::ComponentRefused, DatabaseError::TestPointRefused,
                                   DatabaseError::SymbolRefused, transfer::transferCancelled};
    if (std::ranges::count(quiet, getLastError()) == 0)
        reportLastError();
    postEvent(EV_ADD_SYMBOL);
    return true;
}

} // namespace torvane::fendal

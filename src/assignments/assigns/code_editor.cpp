// Choosing, changing, adding, renaming and deleting codes and their layer definitions. Everything is stored at once.

#include "code_editor.hpp"

#include <algorithm>

namespace torvane::assigns {
namespace {

// Runs one dialog for whichever kind of code the caller describes. Its state is a single `Editor`,
// and the handlers read the chosen code and layer from the controls each time instead of
// remembering them. A refresh runs downwards from `listCodes` through `followCode` and `showCode`
// to `enableAll`, so a handler enters at the highest step its change affects. Database results
// pass through `noteStored`, which also decides what a layered editor returns. The dialog handle
// must be set before any of this runs.
struct Editor {
    const CodeEditorKind& kind;
    const UsedCodeTable& used;
    Dialog dialog = Window::none;
    bool changed = false;

    // Having `differ` is what makes a kind layered, so a kind must set it exactly when its codes
    // can have layer definitions.
    bool layered() const { return kind.differ != nullptr; }
    Code code() const { return chosenIn(dialog, editor::codes); }
    CodeValue value(Layer layer = PseudoLayer::All) const { return getCode(kind.kind, code(), layer); }
    // The test captures this editor and asks about the code chosen at the moment of the call, so a
    // chooser must not outlive the editor.
    LayerChooser layers() const
    {
        return {getLayersForItemType(kind.kind),
                [this](Layer layer) { return code() != none && isDefinedOnLayer(value(layer)); }};
    }
    NameTest isTaken() const
    {
        return [this](const std::string& name) { return findAssName(kind.kind, name) != none; };
    }
};

// Reading starts from the stored value, so whatever the kind's `read` leaves untouched, such as a
// field its template lacks, keeps what the database holds.
std::optional<CodeValue> readFields(const Editor& editor, Layer layer, Flags rules = 0)
{
    CodeValue value = editor.value(layer);
    return editor.kind.read(editor.dialog, value, rules) ? std::optional{value} : std::nullopt;
}

bool mayAddLayerDefinition(const Editor& editor)
{
    if (!editor.layered() || editor.code() == none || nextLayerItem(none) == none)
        return false;
    // Spacing codes that are not spacing rules get no layer definitions.
    if (editor.kind.kind == AssignmentKind::Spacing && !isAssSpcSpacingRule(editor.code()))
        return false;
    // Quiet, because this runs at each change in a field, where a half-typed number would
    // otherwise raise a message.
    const auto typed = readFields(editor, PseudoLayer::All, FieldRule::quiet);
    // A definition equal to the code's own would not count as one, so there must be a difference
    // to store.
    return typed && editor.kind.differ(*typed, editor.value());
}

void enableAll(const Editor& editor)
{
    const Dialog dialog = editor.dialog;
    const bool isOwn = editor.code() != none && !isAssPredefined(editor.kind.kind, editor.code());
    if (editor.kind.enable)
        editor.kind.enable(dialog);
    enableControl(dialog, editor::rename, isOwn);
    // This reads the box that `showCode` sets, so that box must be up to date before this routine
    // runs.
    enableControl(dialog, editor::remove, isOwn && !isChecked(dialog, editor::used));
    // A fixed new value needs no fields. Otherwise, if the kind asks for it, the fields must be
    // readable now.
    enableControl(dialog, editor::add,
                  !editor.kind.newNeedsValidFields || editor.kind.fixedNewValue ||
                      readFields(editor, PseudoLayer::All, FieldRule::quiet));
    enableControl(dialog, editor::addLayer, mayAddLayerDefinition(editor));
    enableControl(dialog, editor::removeLayer, getSelectedRow(dialog, editor::layers) != none);
}

void showCode(const Editor& editor)
{
    const Layer layer = editedLayer(editor.dialog);
    // The layer is none when a layer definition is wanted but no layer is selected; the fields are
    // then emptied so that they don't show another definition's values.
    if (editor.code() != none && layer != none) {
        editor.kind.show(editor.dialog, editor.value(layer));
    } else {
        for (const ControlId field : editor.kind.fields)
            setText(editor.dialog, field, "");
    }
    // Set before `enableAll`, which decides from this box whether the code may be deleted.
    setChecked(editor.dialog, editor::used,
               editor.code() != none && isCodeUsed(editor.used, editor.kind.kind, editor.code()));
    enableAll(editor);
}

void followCode(Editor& editor)
{
    if (editor.layered()) {
        // Read before the list is filled, because filling for `PseudoLayer::All` switches the
        // choice back to the own definition.
        const bool ofLayer = isChecked(editor.dialog, editor::layerDefinition);
        editor.layers().fill(editor.dialog, PseudoLayer::All);
        // The choice of a layer definition survives a change of code, but no row is selected, so
        // the fields stay empty until the user picks a layer. Filling has just disabled the button
        // if the new code has no such definitions.
        if (editor.kind.layerChosenInList && ofLayer && isControlEnabled(editor.dialog, editor::layerDefinition))
            chooseDefinition(editor.dialog, true);
    }
    showCode(editor);
}

/// Without a code to choose, the first is chosen.
void listCodes(Editor& editor, Code chosen = none)
{
    const Dialog dialog = editor.dialog;
    const AssignmentKind kind = editor.kind.kind;
    if (kind == AssignmentKind::LineWidth) {
        // The list is made again after each addition, renaming or deletion, so the old rows must
        // go first.
        clearRows(dialog, editor::codes);
        for (const Code code : each(nextAssCode, kind))
            addRow(dialog, editor::codes, getAssName(kind, code), code);
        selectListedValue(dialog, editor::codes, chosen);
    } else {
        refreshAssCombo(dialog, editor::codes, kind, chosen, CodeSet::defined,
                        [&](Code code) { return !editor.kind.offers || editor.kind.offers(dialog, code); });
    }
    followCode(editor);
}

/// Passes the result of a database call through, reporting a failure and noting a success.
bool noteStored(Editor& editor, bool stored)
{
    if (!stored) {
        reportLastError();
    } else if (editor.layered()) {
        // Only layered kinds note this, since `runCodeEditor` returns it for them alone.
        editor.changed = true;
        showClose(editor.dialog);
    }
    return stored;
}

/// False when the fields were refused.
bool storeFields(Editor& editor)
{
    const Layer layer = editedLayer(editor.dialog);
    // Nothing to store counts as success, so OK can close an editor that has no code.
    if (editor.code() == none || layer == none)
        return true;
    const auto value = readFields(editor, layer);
    // A failed database call gives false as well, which keeps the dialog open after OK.
    return value && noteStored(editor, putCode(editor.kind.kind, editor.code(), layer, *value));
}

/// A layer definition that now equals the code's own has gone, so the list is made anew.
void apply(Editor& editor)
{
    const Layer layer = editedLayer(editor.dialog);
    if (!storeFields(editor))
        return;
    // A layer of none is not passed on, because filling with it would select the first layer.
    if (editor.layered() && layer != none)
        editor.layers().fill(editor.dialog, layer);
    showCode(editor);
}

void addNewCode(Editor& editor)
{
    // The value is settled before the name is asked for, so bad fields are refused first. What is
    // typed becomes the new code's own definition, even if the fields were showing a layer's.
    const auto value = editor.kind.fixedNewValue ? editor.kind.fixedNewValue : readFields(editor, PseudoLayer::All);
    const auto name = value ? askNewName(editor.dialog, editor.isTaken()) : std::nullopt;
    if (!name)
        return;
    const Code added = addCode(editor.kind.kind, *name, *value);
    if (added == none)
        return displayError(editor.dialog, str::cannotAdd);
    // A failed addition gives none and has been reported above, so only the success is left to
    // note.
    noteStored(editor, true);
    listCodes(editor, added);
}

void renameCode(Editor& editor)
{
    const Code code = editor.code();
    const auto name = askOtherName(editor.dialog, getAssName(editor.kind.kind, code), editor.isTaken());
    if (name && noteStored(editor, putAssName(editor.kind.kind, code, *name)))
        listCodes(editor, code);
}

void deleteCode(Editor& editor)
{
    // Crosshatch defaults are looked up by a function of their own; both functions take an item
    // class and give its default code.
    const auto defaultOf =
        editor.kind.kind == AssignmentKind::Crosshatch ? getDefaultShapeCrosshatch : getActualDefaultCode;
    // Each class in `defaultsOf` is turned into its default code and compared with this one. If
    // one of five crosshatch classes uses the code, the count is 1 and deletion is refused. The
    // default layer pair belongs to no class, so it is tested separately.
    const bool isDefault = std::ranges::count(editor.kind.defaultsOf, editor.code(), defaultOf) > 0 ||
                           (editor.kind.kind == AssignmentKind::LayerPair && editor.code() == getDefaultLayerPair());
    if (isDefault)
        displayError(editor.dialog, str::isDefault);
    else if (confirmDeleting(editor.dialog, editor::codes) &&
             noteStored(editor, delAss(editor.kind.kind, editor.code())))
        listCodes(editor);
}

void addLayerDefinition(Editor& editor)
{
    const auto value = readFields(editor, PseudoLayer::All);
    if (!value)
        return;
    const LayerChooser layers = editor.layers();
    const Layer layer = pickLayer(
        editor.dialog,
        [&](Layer candidate) {
            // Layers that already have a definition are left out, so adding can't overwrite one.
            return isLayerDefined(candidate) && getLayerType(candidate) != LayerType::Documentation &&
                   !layers.hasDefinition(candidate);
        },
        layers.layerSet);
    // `PseudoLayer::None` means that the user picked nothing, and then nothing is stored.
    if (layer == PseudoLayer::None || !noteStored(editor, putCode(editor.kind.kind, editor.code(), layer, *value)))
        return;
    layers.fill(editor.dialog, layer);
    showCode(editor);
}

void removeLayerDefinition(Editor& editor)
{
    const Layer layer = chosenIn(editor.dialog, editor::layers);
    // Storing the code's own value on the layer is what removes the definition, since one equal to
    // the own value ceases to exist.
    if (!confirmRemovingLayer(editor.dialog) ||
        !noteStored(editor, putCode(editor.kind.kind, editor.code(), layer, editor.value())))
        return;
    // Moves on to the first remaining layer. With none left, filling switches back to the own
    // definition.
    editor.layers().fillAndChooseFirst(editor.dialog);
    showCode(editor);
}

void followRadios(Editor& editor)
{
    const bool ofLayer = isChecked(editor.dialog, editor::layerDefinition);
    if (!ofLayer)
        selectRow(editor.dialog, editor::layers, none);
    else if (!editor.kind.layerChosenInList)
        selectRow(editor.dialog, editor::layers, std::max(0, getSelectedRow(editor.dialog, editor::layers)));
    showCode(editor);
}

void followLayer(Editor& editor)
{
    // Must come before the fields are shown, because the radio buttons decide whether the selected
    // layer counts as the edited one.
    chooseDefinition(editor.dialog, true);
    showCode(editor);
}

} // namespace

bool runCodeEditor(Window owner, const CodeEditorKind& kind, const UsedCodeTable& used)
{
    Editor editor{kind, used};
    // Turns a routine on the editor into a dialog routine. It holds the editor by reference, which
    // lasts because the dialog runs within this function.
    const auto with = [&](auto routine) { return [&editor, routine](Dialog) { routine(editor); }; };
    DialogHandler handler{
        .opened =
            [&](Dialog dialog) {
                // Must come first, since the editor reads its choices through this handle. The
                // kind's own opening then precedes the listing, as its `offers` may depend on
                // controls set there.
                editor.dialog = dialog;
                if (kind.opened)
                    kind.opened(dialog);
                listCodes(editor);
            },
        .accepted =
            [&](Dialog dialog) {
                // `storeFields` gives true when no layer is selected, so without this test OK
                // would close the dialog with the choice unfinished.
                const bool layerAwaited = kind.layerChosenInList && editedLayer(dialog) == none;
                if (!layerAwaited && storeFields(editor))
                    endDialog(dialog, true);
            },
        .on = {selected(editor::codes, with(followCode)), clicked(editor::apply, with(apply)),
               clicked(editor::add, with(addNewCode)), clicked(editor::rename, with(renameCode)),
               clicked(editor::remove, with(deleteCode)), clicked(editor::addLayer, with(addLayerDefinition)),
               clicked(editor::removeLayer, with(removeLayerDefinition)),
               clicked(editor::ownDefinition, with(followRadios)), clicked(editor::layerDefinition, with(followRadios)),
               selected(editor::layers, with(followLayer)), selected(pad::shape, with(enableAll)),
               clicked(hatch::crossed, with(enableAll))},
    };
    // Typing can change whether the fields are valid or differ from the stored value, and so which
    // buttons apply.
    for (const ControlId field : kind.fields)
        handler.on.push_back(changed(field, with(enableAll)));
    for (const ControlId filter : kind.filters)
        handler.on.push_back(clicked(filter, [&](Dialog) { listCodes(editor); }));
    const bool accepted = runWithHelp(kind.templateName, kind.help, owner, handler);
    // A layered editor may have stored changes and then been left through Close, so how it ended
    // would not tell the caller.
    return editor.layered() ? editor.changed : accepted;
}

} // namespace torvane::assigns

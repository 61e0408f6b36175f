// The editor of the spacings between net classes.

#include "dialog_parts.hpp"
#include "editors.hpp"

namespace torvane::assigns {
namespace {

// Edits the spacing rules between pairs of net classes, each with its own spacing and optional
// ones for single layers. Choosing a rule or a layer leads through followRule or followLayer to
// showRule, which fills the value and then enables the buttons. The storing actions return whether
// they succeeded, and editNetSpacings gathers those results for its caller.
Handle chosenRule(Dialog dialog)
{
    return chosenIn(dialog, netclass::entries);
}

std::string className(Handle netClass)
{
    return netClass == none ? loadString(str::anyClass) : getNetClassItem(netClass);
}

LayerChooser layersOf(Handle rule)
{
    // The rule is captured by value, and the database is asked at each call. A chooser kept across
    // a change therefore sees the new definitions.
    return {getLayersForItemType(ItemClass::None, ItemClass::NetSpacing),
            [rule](Layer layer) { return rule != none && getNetSpaceReass(rule, layer).definedOnLayer; }};
}

std::optional<Length> readSpacing(Dialog dialog, Flags rules = 0)
{
    Length value = 0;
    // Anything that is not a length from 0 to widest gives no value; the rules decide how that is
    // handled.
    return getDlgCoordMinMax(dialog, spacing::value, value, 0, widest, rules) ? std::optional{value} : std::nullopt;
}

void enableAll(Dialog dialog)
{
    const Handle rule = chosenRule(dialog);
    // This runs whenever the text changes, so a half-typed value must be passed over quietly.
    const auto typed = readSpacing(dialog, FieldRule::quiet);
    enableControl(dialog, editor::add, typed.has_value());
    enableControls(dialog, {editor::remove, editor::apply}, rule != none);
    // A layer spacing is offered only if it would differ from the rule's own. With an own spacing
    // of 10, typing 10 leaves the button disabled and typing 12 enables it.
    enableControl(dialog, editor::addLayer, rule != none && typed && *typed != getNetSpaceReass(rule).spacing);
    enableControl(dialog, editor::removeLayer, getSelectedRow(dialog, editor::layers) != none);
}

void showRule(Dialog dialog)
{
    if (const Layer layer = editedLayer(dialog); chosenRule(dialog) != none && layer != none)
        setDlgCoord(dialog, spacing::value, getNetSpaceReass(chosenRule(dialog), layer).spacing);
    else
        setText(dialog, spacing::value, "");
    enableAll(dialog);
}

/// The choice between the rule's own spacing and a layer's stays, as far as it can.
void followRule(Dialog dialog)
{
    // Read before the layers are refilled, since filling chooses a layer and can change this
    // setting.
    const bool ofLayer = isChecked(dialog, editor::layerDefinition);
    layersOf(chosenRule(dialog)).fillAndChooseFirst(dialog);
    if (!ofLayer)
        chooseDefinition(dialog, false);
    showRule(dialog);
}

void followLayer(Dialog dialog)
{
    chooseDefinition(dialog, true);
    showRule(dialog);
}

void listRules(Dialog dialog, Handle chosen)
{
    clearRows(dialog, netclass::entries);
    for (const Handle rule : each(nextNetSpaceItem)) {
        const NetSpacing record = getNetSpaceReass(rule);
        addRow(dialog, netclass::entries, tsprintfNT("(%s) - (%s)", className(record.classA), className(record.classB)),
               rule);
    }
    selectListedValue(dialog, netclass::entries, chosen);
    followRule(dialog);
}

void offerClasses(Dialog dialog)
{
    for (const ControlId combo : {netclass::firstClass, netclass::secondClass}) {
        for (const Handle netClass : each(nextNetClassItem))
            addRow(dialog, combo, className(netClass), netClass);
        // The row for any class carries none and comes last, so row 0 is a real class unless there
        // are no classes at all.
        addRow(dialog, combo, className(none), none);
        selectRow(dialog, combo, 0);
    }
}

/// Asks for the two classes, and gives the new rule or none.
Handle askForRule(Window owner, Length value)
{
    Handle rule = none;
    // It writes to rule by reference, which works because the dialog is run before this function
    // returns. Cancelling leaves rule as none.
    const auto add = [&](Dialog dialog) {
        const Handle first = chosenIn(dialog, netclass::firstClass);
        const Handle second = chosenIn(dialog, netclass::secondClass);
        // An existing rule or a failed store returns before endDialog, so the dialog stays open
        // for another choice.
        if (findNetSpaceItem(first, second) != none)
            return displayError(dialog, str::ruleExists);
        rule = addNetSpaceItem(first, second, value);
        if (rule == none)
            return reportLastError();
        endDialog(dialog, true);
    };
    runWithHelp("ASSIGNS_ADD_NET_CLASS_SPACING", HelpTopic::assignments, owner,
                {.opened = offerClasses, .accepted = add});
    return rule;
}

/// Passes the result of a database call through, reporting a failure.
bool succeeded(bool stored)
{
    if (!stored)
        reportLastError();
    return stored;
}

// Each of these gives true when it stored something.

bool addRule(Dialog dialog)
{
    const auto value = readSpacing(dialog);
    // With no valid spacing the classes are not asked for.
    const Handle rule = value ? askForRule(dialog, *value) : none;
    if (rule != none)
        listRules(dialog, rule);
    return rule != none;
}

bool deleteRule(Dialog dialog)
{
    // The confirmation comes first, so declining never reaches the database.
    if (!confirmDeleting(dialog, netclass::entries) || !succeeded(delNetSpaceItem(chosenRule(dialog))))
        return false;
    listRules(dialog, none);
    return true;
}

bool apply(Dialog dialog)
{
    const auto value = readSpacing(dialog);
    if (!value || !succeeded(putNetSpaceReass(chosenRule(dialog), editedLayer(dialog), *value)))
        return false;
    // The edited layer is passed back so that refilling the list does not lose the choice.
    layersOf(chosenRule(dialog)).fill(dialog, editedLayer(dialog));
    showRule(dialog);
    return true;
}

bool addLayerSpacing(Dialog dialog)
{
    const auto value = readSpacing(dialog);
    if (!value)
        return false;
    const LayerChooser layers = layersOf(chosenRule(dialog));
    // Only copper layers that have no spacing of their own under this rule are offered.
    const Layer layer = pickLayer(
        dialog, [&](Layer candidate) { return carriesCopper(candidate) && !layers.hasDefinition(candidate); },
        layers.layerSet);
    if (layer == PseudoLayer::None || !succeeded(addNetSpaceReass(chosenRule(dialog), layer, *value)))
        return false;
    // The same chooser is used as before the store, and now counts the new layer as defined.
    layers.fill(dialog, layer);
    showRule(dialog);
    return true;
}

bool removeLayerSpacing(Dialog dialog)
{
    if (!confirmRemovingLayer(dialog) ||
        !succeeded(delNetSpaceReass(chosenRule(dialog), chosenIn(dialog, editor::layers))))
        return false;
    // The removed layer can no longer be the choice, so the first remaining one is taken.
    layersOf(chosenRule(dialog)).fillAndChooseFirst(dialog);
    showRule(dialog);
    return true;
}

} // namespace

bool editNetSpacings(Window owner)
{
    bool anyStored = false;
    // Wraps an action so that its success is remembered and showClose is called. A failed or
    // cancelled action leaves both alone.
    const auto noting = [&](bool (*store)(Dialog)) {
        return [&anyStored, store](Dialog dialog) {
            if (store(dialog)) {
                anyStored = true;
                showClose(dialog);
            }
        };
    };
    const auto accept = [&](Dialog dialog) {
        // Accepting also applies the typed spacing to the chosen rule. If that fails, the dialog
        // stays open; with no rule chosen there is nothing to apply.
        if (chosenRule(dialog) != none && !apply(dialog))
            return;
        // Accepting with a rule chosen counts as a change, even if the spacing was the same as
        // before.
        anyStored |= chosenRule(dialog) != none;
        endDialog(dialog, true);
    };
    runWithHelp("ASSIGNS_NETSPC", HelpTopic::netSpacings, owner,
                {.opened = [](Dialog dialog) { listRules(dialog, none); },
                 .accepted = accept,
                 .on = {selected(netclass::entries, followRule), selected(editor::layers, followLayer),
                        clicked(editor::ownDefinition, showRule), clicked(editor::layerDefinition, showRule),
                        changed(spacing::value, enableAll), clicked(editor::add, noting(addRule)),
                        clicked(editor::remove, noting(deleteRule)), clicked(editor::apply, noting(apply)),
                        clicked(editor::addLayer, noting(addLayerSpacing)),
                        clicked(editor::removeLayer, noting(removeLayerSpacing))}});
    return anyStored;
}

} // namespace torvane::assigns

// Fields, questions and the choice of a layer.

#include "dialog_parts.hpp"

#include "common/utility/utility.hpp"

namespace torvane::assigns {
namespace {

// Holds what the dialogs have in common: running them under a help context, reading fields, asking
// questions and choosing layers. Readers give false after a refusal, so callers can chain them and
// stop at the first bad field. The layer chooser keeps no state of its own: the selected row and
// the two radio buttons hold the choice, and `editedLayer` reads it back from them.
bool confirm(Dialog dialog, ControlId list, StringId caption, StringId question)
{
    const std::string name = getRowText(dialog, list, getSelectedRow(dialog, list));
    return messageBox(dialog, formatString(question, name), loadString(caption), MessageIcon::question,
                      MessageButtons::yesNo) == Answer::yes;
}

NameRules nameRules(NameTest isTaken)
{
    return {.longest = NameLimit::code, .exists = std::move(isTaken), .isValid = validAssignmentName};
}

// A missing field counts as read, so one routine serves templates with different fields. Text that
// can't be parsed leaves the value as it was and is refused.
template <class Parse>
bool readField(Dialog dialog, ControlId field, int& value, Flags rules, Parse parse)
{
    if (!hasControl(dialog, field))
        return true;
    const std::optional<int> parsed = parse(getText(dialog, field));
    value = parsed.value_or(value);
    return parsed || refuse(dialog, field, str::badValue, rules);
}

} // namespace

int runWithHelp(std::string_view templateName, HelpContext context, Window owner, const DialogHandler& handler)
{
    // Must stay in scope while the dialog runs, so that the help context applies for that whole
    // time.
    const HelpScope help{context};
    const auto result = runDialog(templateName, owner, handler);
    if (!result)
        reportLastError();
    // A dialog that could not be opened looks the same to the caller as one that ended with 0.
    return result.value_or(0);
}

std::string templateSuffix()
{
    switch (getDesignType()) {
    case DesignType::Pcb: return "PCB";
    case DesignType::Schematic: return "SCM";
    case DesignType::Component:
    case DesignType::ComponentLibrary: return "COM";
    case DesignType::Symbol:
    case DesignType::SymbolLibrary: return "SYM";
    default: return "DOC";
    }
}

bool refuse(Dialog dialog, ControlId field, StringId message, Flags rules)
{
    if (!hasFlag(rules, FieldRule::quiet)) {
        displayError(dialog, message);
        selectField(dialog, field);
    }
    // Always false, so a reader can end with `valid || refuse(...)`.
    return false;
}

bool readAngle(Dialog dialog, ControlId field, Angle& value, Flags rules)
{
    return readField(dialog, field, value, rules, angleStringToAngle);
}

bool readWholeNumber(Dialog dialog, ControlId field, int& value, Flags rules)
{
    return readField(dialog, field, value, rules, [](std::string_view text) {
        const auto number = parseInteger(text);
        // An empty optional compares as less than any number, so unreadable text and negative
        // numbers both end as `std::nullopt`: "12" gives 12, while "-5" and "x" are refused.
        return number >= 0 ? number : std::nullopt;
    });
}

int chosenIn(Dialog dialog, ControlId list)
{
    return getSelectedData(dialog, list).value_or(none);
}

void showPinNameDefaults(Dialog dialog)
{
    setDlgAngle(dialog, pinnames::angle, getDefaultPinNameAngle());
    setDlgCoord(dialog, pinnames::offset, getDefaultPinNameOffset());
}

bool storePinNameDefaults(Dialog dialog)
{
    // The angle field stands for both; a template without it is taken to have no offset either.
    if (!hasControl(dialog, pinnames::angle))
        return true;
    // Local copies, so that a bad offset can't leave a new angle stored on its own.
    Angle angle = 0;
    Length offset = 0;
    if (!readAngle(dialog, pinnames::angle, angle) ||
        !readField(dialog, pinnames::offset, offset, 0, userUnitStringToDsu))
        return false;
    putDefaultPinNameAngle(angle);
    putDefaultPinNameOffset(offset);
    return true;
}

void showClose(Dialog dialog)
{
    setWindowString(dialog, cancelButton, str::close);
}

bool confirmDeleting(Dialog dialog, ControlId list)
{
    return confirm(dialog, list, str::deleteCaption, str::deleteQuestion);
}

bool confirmRemovingLayer(Dialog dialog)
{
    return confirm(dialog, editor::layers, str::removeCaption, str::removeQuestion);
}

std::optional<std::string> askNewName(Dialog dialog, NameTest isTaken)
{
    return displayNewNameDialog(dialog, str::namePrompt, HelpTopic::newName, nameRules(std::move(isTaken)));
}

std::optional<std::string> askOtherName(Dialog dialog, const std::string& oldName, NameTest isTaken)
{
    return displayRenameDialog(dialog, HelpTopic::rename, oldName, oldName, nameRules(std::move(isTaken)));
}

Layer pickLayer(Window owner, const ListFilter& filter, Flags layerSet)
{
    // Only `take` changes this, so leaving the dialog any other way gives `PseudoLayer::None`, as
    // does OK without a selection.
    Layer picked = PseudoLayer::None;
    // Shared by OK and a double click on a layer, so both pick in the same way.
    const auto take = [&](Dialog dialog) {
        picked = getSelectedData(dialog, editor::layers).value_or(PseudoLayer::None);
        endDialog(dialog, true);
    };
    runWithHelp("ASSIGNS_GET_LAYER", HelpTopic::pickLayer, owner,
                {.opened = [&](Dialog dialog) { refreshLayerList(dialog, editor::layers, layerSet, none, filter); },
                 .accepted = take,
                 .on = {doubleClicked(editor::layers, take)}});
    return picked;
}

bool carriesCopper(Layer layer)
{
    return getLayerType(layer) == LayerType::Electrical || getLayerType(layer) == LayerType::PowerPlane;
}

// The order matters: the selected row decides which radio button is set, and the number of rows
// decides whether a layer definition can be chosen at all. `followCode` relies on that enabled
// state straight afterwards.
void LayerChooser::fill(Dialog dialog, Layer chosen) const
{
    refreshLayerList(dialog, editor::layers, layerSet, chosen, hasDefinition);
    chooseDefinition(dialog, getSelectedRow(dialog, editor::layers) != none);
    enableControls(dialog, {editor::layers, editor::layerDefinition}, countRows(dialog, editor::layers) > 0);
}

void LayerChooser::fillAndChooseFirst(Dialog dialog) const
{
    // Here none asks for the first row, unlike `PseudoLayer::All`, which leaves the list without a
    // selection.
    fill(dialog, none);
}

// Sets both buttons together, so that exactly one is on.
void chooseDefinition(Dialog dialog, bool ofLayer)
{
    setChecked(dialog, editor::ownDefinition, !ofLayer);
    setChecked(dialog, editor::layerDefinition, ofLayer);
}

Layer editedLayer(Dialog dialog)
{
    // With the layer button on and no row selected the result is none, which callers must tell
    // apart from `PseudoLayer::All` before they read or store a value.
    return isChecked(dialog, editor::layerDefinition) ? chosenIn(dialog, editor::layers) : PseudoLayer::All;
}

} // namespace torvane::assigns

// The codes and layers that new items start with, and the settings of the font.

#include "assigns.hpp"
#include "dialog_parts.hpp"
#include "editors.hpp"

namespace torvane::assigns {
namespace {

// Shows and stores the defaults for new items, and separately the font's settings. One table
// drives the code lists both ways, so a row added there is shown and stored alike. Templates
// differ by design type, so storing skips what a template lacks. Fields that can be refused are
// read before anything is stored, so a refused dialog stays open with the settings unchanged.
struct CodeField {
    ControlId combo;
    AssignmentKind kind;
    ItemClass itemClass;
};

// Attributes have no class of their own here: their code and layer are kept under
// `ItemClass::Origin`.
constexpr CodeField codeFields[] = {
    {defaults::routeCode, AssignmentKind::Route, ItemClass::Route},
    {defaults::junctionCode, AssignmentKind::Pad, ItemClass::Junction},
    {defaults::danglerCode, AssignmentKind::Pad, ItemClass::Dangler},
    {defaults::textCode, AssignmentKind::Text, ItemClass::Text},
    {defaults::attributeCode, AssignmentKind::Text, ItemClass::Origin},
    {defaults::pinCode, AssignmentKind::Pad, ItemClass::Pin},
};

constexpr RadioRow<PadSide> padSides[] = {{defaults::topSide, PadSide::Top},
                                          {defaults::bottomSide, PadSide::Bottom},
                                          {defaults::throughSide, PadSide::Through}};

void showDefaults(Dialog dialog)
{
    for (const auto& [combo, kind, itemClass] : codeFields)
        refreshAssCombo(dialog, combo, kind, getActualDefaultCode(itemClass), CodeSet::assignable);
    // The class only selects which layers are offered; the default itself is kept under
    // `ItemClass::Text` in each type of design.
    const ItemClass textClass = getDesignType() == DesignType::Pcb ? ItemClass::Text : ItemClass::SymbolText;
    refreshLayerCombo(dialog, defaults::textLayer, defaultLayerSet(textClass), getDefaultLayer(ItemClass::Text));
    refreshLayerCombo(dialog, defaults::attributeLayer, defaultLayerSet(ItemClass::Origin),
                      getDefaultLayer(ItemClass::Origin));
    showPinNameDefaults(dialog);
    setChecked(dialog, defaults::textMirror, getDefaultTextMirror());
    setChecked(dialog, defaults::symbolMirror, getDefaultSymbolMirror());
    dlgCheckRadioButton(dialog, padSides, getDefaultPadSide());
}

void storeDefaults(Dialog dialog)
{
    // The pin name fields are the only ones here that can be refused, so they come first; a
    // refusal returns before any other default is stored.
    if (!storePinNameDefaults(dialog))
        return;
    for (const CodeField& field : codeFields)
        if (const auto code = getSelectedData(dialog, field.combo))
            putDefaultCode(field.itemClass, *code);
    if (const auto layer = getSelectedData(dialog, defaults::textLayer))
        putDefaultLayer(ItemClass::Text, *layer);
    if (const auto layer = getSelectedData(dialog, defaults::attributeLayer))
        putDefaultLayer(ItemClass::Origin, *layer);
    // An absent box must not be taken for an unticked one, which would switch the setting off.
    if (hasControl(dialog, defaults::textMirror))
        putDefaultTextMirror(isChecked(dialog, defaults::textMirror));
    // One button stands for the whole row of three.
    if (hasControl(dialog, defaults::throughSide))
        putDefaultPadSide(dlgGetCheckedRadioButton(dialog, padSides));
    if (hasControl(dialog, defaults::symbolMirror))
        putDefaultSymbolMirror(isChecked(dialog, defaults::symbolMirror));
    endDialog(dialog, true);
}

void editShapeDefaults(Dialog dialog)
{
    // The shape editor takes its owner from the event's window, so an event is made up to place it
    // above this dialog.
    EventRecord event{.window = dialog};
    changeShapeDefaults(event);
}

void followBarring(Dialog dialog)
{
    enableControl(dialog, font::barOffset, isChecked(dialog, font::barred));
}

void showFont(Dialog dialog)
{
    setChecked(dialog, font::barred, isBarredTextAllowed());
    setNumber(dialog, font::barOffset, getTextBarOffset());
    setNumber(dialog, font::lineSpacing, getTextInterLineSpace());
    // Needs the box set above, since it enables the offset from the box's state.
    followBarring(dialog);
}

// Accepts 0 to 100: a negative number is refused by `readWholeNumber`, and 101 by the test here.
// The variable may hold the refused number afterwards, so callers must not use it on false.
bool readPercentage(Dialog dialog, ControlId field, int& percent)
{
    return readWholeNumber(dialog, field, percent) && (percent <= 100 || refuse(dialog, field, str::badValue));
}

void storeFont(Dialog dialog)
{
    const bool barred = isChecked(dialog, font::barred);
    // Starts from the stored offset because the field isn't read while barring is off; storing it
    // below then changes nothing.
    int barOffset = getTextBarOffset();
    int lineSpacing = 0;
    // Both numbers are checked before the first is stored, so a bad line spacing can't leave a new
    // bar offset behind.
    if ((barred && !readPercentage(dialog, font::barOffset, barOffset)) ||
        !readPercentage(dialog, font::lineSpacing, lineSpacing))
        return;
    setBarredTextAllowed(barred);
    putTextBarOffset(barOffset);
    putTextInterLineSpace(lineSpacing);
    endDialog(dialog, true);
}

} // namespace

// The first argument names what contains the item, with `None` for a board. Other types of design,
// schematics among them, get no layers and so an empty list.
Flags defaultLayerSet(ItemClass itemClass)
{
    switch (getDesignType()) {
    case DesignType::Pcb: return getLayersForItemType(ItemClass::None, itemClass);
    case DesignType::Component: return getLayersForItemType(ItemClass::Component, itemClass);
    case DesignType::DocSymbol: return getLayersForItemType(ItemClass::DocSymbol, itemClass);
    default: return LayerSet::NoLayers;
    }
}

// Ignores the event and gives true even after Cancel, so the result doesn't say whether anything
// changed.
bool changeDefaults(EventRecord&)
{
    runWithHelp("ASSIGNS_DEFAULTS_" + templateSuffix(), HelpTopic::defaults, GUIgetMainWindow(),
                {.opened = showDefaults,
                 .accepted = storeDefaults,
                 .on = {clicked(defaults::shapes, editShapeDefaults), clicked(defaults::routes, editRouteDefaults)}});
    return true;
}

bool editFontSettings(Window owner)
{
    return runWithHelp("ASSIGNS_FONT", HelpTopic::font, owner,
                       {.opened = showFont, .accepted = storeFont, .on = {clicked(font::barred, followBarring)}});
}

} // namespace torvane::assigns

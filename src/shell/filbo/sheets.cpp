// Moving among the sheets of a schematic, and adding one.

#include "design_files.hpp"

namespace torvane::filbo {
namespace {

constexpr Layer newSheetEntry = PseudoLayer::None;

void goToSheet(Layer sheet)
{
    putCurrentSheet(sheet);
    postEvent(EV_SHEET_CHANGED);
}

void addSheet(Dialog dialog)
{
    const std::string name = getText(dialog, sheets::newName);
    if (findLayerName(name) != none) {
        displayError(dialog, str::sheetExists);
        return selectField(dialog, sheets::newName);
    }
    const Layer sheet = addLayerItem(LayerType::Electrical);
    if (sheet == none)
        return displayError(dialog, str::noRoomForSheet);
    putLayerName(sheet, name);
    endDialog(dialog, sheet);
}

Layer askForNewSheet(Window owner)
{
    const HelpScope help{HelpTopic::newSheet};
    const auto followName = [](Dialog dialog) {
        enableControl(dialog, okButton, !getText(dialog, sheets::newName).empty());
    };
    const auto open = [&](Dialog dialog) {
        limitText(dialog, sheets::newName, NameLimit::layer);
        followName(dialog);
    };
    const auto sheet = runDialog("FILBO_NEW_SHEET", owner,
                                 {.opened = open,
                                  .accepted = addSheet,
                                  .cancelled = [](Dialog dialog) { endDialog(dialog, none); },
                                  .on = {changed(sheets::newName, followName)}});
    if (!sheet)
        reportLastError();
    return sheet.value_or(none);
}

void listSheets(Dialog dialog)
{
    for (const Layer sheet : each(nextLayerItem))
        addRow(dialog, sheets::names, getLayerName(sheet), sheet);
    addRow(dialog, sheets::names, loadString(str::newSheetEntry), newSheetEntry);
    selectRowByData(dialog, sheets::names, getCurrentSheet());
}

Layer followSelection(Dialog dialog)
{
    const Layer selection = getSelectedData(dialog, sheets::names).value_or(none);
    if (selection != newSheetEntry)
        return selection;
    const Layer sheet = askForNewSheet(dialog);
    if (sheet != none)
        selectRow(dialog, sheets::names, addRow(dialog, sheets::names, getLayerName(sheet), sheet));
    return sheet;
}

} // namespace

bool selectSheet(EventRecord&)
{
    const HelpScope help{HelpTopic::sheets};
    Layer chosen = none;
    const auto result =
        runDialog("SELECT_SCM_SHEET", GUIgetMainWindow(),
                  {.opened = listSheets,
                   .on = {selected(sheets::names, [&](Dialog dialog) { chosen = followSelection(dialog); })}});
    if (!result)
        reportLastError();
    else if (*result && chosen != none)
        goToSheet(chosen);
    return true;
}

bool pushBlock(EventRecord&)
{
    const SelectionOverview selection = getSelectionOverview();
    if (!selection.singleItem || selection.blockCount == 0)
        return true;
    const Layer sheet = getBlockRefLayer(getSelection(EnumFlag::OncePerItem).front().handle);
    if (sheet != none)
        goToSheet(sheet);
    return true;
}

bool popBlock(EventRecord&)
{
    return true;
}

bool browseHierarchy(EventRecord&)
{
    return true;
}

} // namespace torvane::filbo

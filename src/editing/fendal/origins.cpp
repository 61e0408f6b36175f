// New symbol origins, and the list of their names.

#include "placement.hpp"

#include "common/help/help.hpp"
#include "common/tollam/tollam.hpp"

namespace torvane::fendal {
namespace {

// Adds origins through a dialog that also maintains the list of origin names. acceptOrigin
// completes the record: with a typed position it adds the origin at once and keeps the dialog
// open, and without one it closes the dialog so that addOrigin can hang the origin on the pointer.
// The placement callbacks then post EV_ADD_ORIGIN to begin again. A name can serve one origin at a
// time, so the list offers only unused names and is rebuilt after each change. The fixed setting
// is remembered here from one dialog to the next.
struct OriginFields {
    bool fixed = false;
} fields;

// The id of a name doubles as the handle of its origin: name 3 is in use when an origin with
// handle 3 exists.
bool isInUse(ItemClass nameId)
{
    return isItemDefined(ItemClass::Origin, static_cast<Handle>(nameId));
}

// Empty when no row is selected, which each caller has to handle.
std::optional<ItemClass> chosenName(Dialog dialog)
{
    const auto data = getSelectedData(dialog, control::originNames);
    return data ? std::optional{ItemClass{*data}} : std::nullopt;
}

// Reads the names afresh each time and then selects `chosen`, so a name just added or renamed
// stays current.
void listFreeNames(Dialog dialog, ItemClass chosen = ItemClass::None)
{
    clearRows(dialog, control::originNames);
    for (const ItemClass nameId : each(nextSymOriginName))
        if (!isInUse(nameId))
            addRow(dialog, control::originNames, getSymOriginName(nameId), static_cast<int>(nameId));
    selectListedValue(dialog, control::originNames, static_cast<int>(chosen));
}

// Compares with all names, including those in use that the list does not show. Case is ignored, so
// Left and LEFT clash.
bool isNameFree(std::string_view name)
{
    for (const ItemClass nameId : each(nextSymOriginName))
        if (equalsIgnoringCase(getSymOriginName(nameId), name))
            return fail(AddError::originNameExists);
    return true;
}

/// Asks until `store` takes a name or the user cancels.
void askForName(Dialog owner, std::string_view templateName, StringId title, std::string_view oldName,
                Callback<bool(const std::string&)> store)
{
    const auto show = [&](Dialog dialog) {
        setWindowString(dialog, title);
        setText(dialog, control::oldName, oldName);
        limitText(dialog, control::name, NameLimit::origin);
    };
    const auto accept = [&](Dialog dialog) {
        const std::string name = getText(dialog, control::name);
        // `store` runs only for a free name, and refuseField only when the name is taken or could
        // not be stored. An empty name does nothing and leaves the dialog open.
        if (!name.empty() && ((isNameFree(name) && store(name)) || refuseField(dialog, control::name)))
            endDialog(dialog, true);
    };
    const HelpScope help{HelpTopic::originNames};
    if (!runDialog(templateName, owner, {.opened = show, .accepted = accept}))
        reportLastError();
}

void addName(Dialog dialog)
{
    // Stays None if the user cancels, and then the list is left as it is.
    ItemClass added = ItemClass::None;
    askForName(dialog, "FENDAL_NEW_NAME", str::newOriginName, {}, [&](const std::string& name) {
        added = addSymOriginName(name);
        return added != ItemClass::None;
    });
    if (added != ItemClass::None)
        listFreeNames(dialog, added);
}

void renameName(Dialog dialog)
{
    const auto nameId = chosenName(dialog);
    if (!nameId)
        return;
    askForName(dialog, "FENDAL_RENAME", str::renameOriginName, getSymOriginName(*nameId),
               [&](const std::string& name) { return putSymOriginName(*nameId, name); });
    // The id survives the renaming, so the same entry can be selected again.
    listFreeNames(dialog, *nameId);
}

void deleteName(Dialog dialog)
{
    const auto nameId = chosenName(dialog);
    // Refused before the user is asked to confirm, since an origin still refers to this name.
    if (nameId && isInUse(*nameId))
        return reportError(AddError::originNameInUse);
    if (!nameId || !dlgMessageYesNo(str::deleteOriginName, str::confirmDeleteName, HelpTopic::origin))
        return;
    if (delSymOriginName(*nameId))
        listFreeNames(dialog);
    else
        reportLastError();
}

/// Adds it and selects it alone; a failure is reported.
bool addNewOrigin(Origin origin)
{
    if (!addSymOriginItem(origin)) {
        reportLastError();
        return false;
    }
    quarn::discardCurrentSelection();
    selectNewItem(refTo(ItemClass::Origin, origin.handle));
    postEvent(EV_SELECTION_CHANGED);
    return true;
}

// Asks for the dialog again whether or not the origin was added; addNewOrigin has already reported
// a failure.
void placeNewOrigin(SegmentBuffer& item)
{
    addNewOrigin(std::get<Origin>(item));
    postEvent(EV_ADD_ORIGIN);
}

/// The dialog comes back, unless another tool has taken over.
void cancelNewOrigin(Abandoned how)
{
    if (how == Abandoned::ByUser)
        postEvent(EV_ADD_ORIGIN);
}

void acceptOrigin(Dialog dialog, Origin& origin)
{
    const auto nameId = chosenName(dialog);
    if (!nameId)
        return displayError(dialog, str::noOriginName);
    std::optional<DsPoint> position;
    // Returning false leaves the dialog open. An empty position after true means that the pointer
    // is to decide.
    if (!getTypedPosition(dialog, position))
        return;
    // The record is changed only after both checks, so a refused dialog leaves it untouched.
    origin.nameId = *nameId;
    origin.fixed = fields.fixed = isChecked(dialog, control::fixed);
    // Without a typed position the origin starts at the centre of the view and moves from there.
    origin.position = position.value_or(getDisCurrentView().centre);
    if (!position) {
        endDialog(dialog, true);
    } else if (addNewOrigin(origin)) {
        confirmAdded(dialog, str::addOrigin, str::originAdded, HelpTopic::origin);
        // The name just used has to disappear from the list.
        listFreeNames(dialog);
    }
}

} // namespace

// Does nothing in a design type that does not hold one symbol, and still returns true.
bool addOrigin(EventRecord&)
{
    if (!holdsOneSymbol(getDesignType()))
        return true;
    stopOtherTools();
    auto origin = newRecord<Origin>(ItemClass::Origin);
    origin.layer = getDefaultLayer(ItemClass::Origin);
    origin.textCode = getDefaultCode(ItemClass::Origin);
    const auto show = [](Dialog dialog) {
        listFreeNames(dialog);
        setChecked(dialog, control::fixed, fields.fixed);
    };
    // The placement starts only when the dialog was accepted without a position. Origins with
    // typed positions are in the design by then, so closing the dialog after them starts nothing.
    if (runToolDialog("ADD_ORIGIN", HelpTopic::origin,
                      {.opened = show,
                       .accepted = [&](Dialog dialog) { acceptOrigin(dialog, origin); },
                       .on = {clicked(control::newName, addName), clicked(control::rename, renameName),
                              clicked(control::deleteName, deleteName)}}))
        runPlacement({.item = origin, .help = HelpTopic::origin, .place = placeNewOrigin, .cancel = cancelNewOrigin});
    return true;
}

} // namespace torvane::fendal

// The editor of net classes.

#include "dialog_parts.hpp"
#include "editors.hpp"

namespace torvane::assigns {
namespace {

// Lists the net classes and lets them be added, renamed and deleted, each change going straight to
// the database. Every action ends by listing the classes again, which also sets the buttons for
// the new selection through followClass.
bool isTaken(const std::string& name)
{
    return findNetClassItem(name) != none;
}

void followClass(Dialog dialog)
{
    const Handle netClass = chosenIn(dialog, netclass::entries);
    // The first test keeps none from being passed to the database.
    const bool used = netClass != none && isNetClassUsed(netClass);
    setChecked(dialog, editor::used, used);
    enableControl(dialog, editor::rename, netClass != none);
    // A class still in use cannot be removed.
    enableControl(dialog, editor::remove, netClass != none && !used);
}

void listClasses(Dialog dialog, Handle chosen)
{
    clearRows(dialog, netclass::entries);
    for (const Handle netClass : each(nextNetClassItem))
        addRow(dialog, netclass::entries, getNetClassItem(netClass), netClass);
    selectRowByData(dialog, netclass::entries, chosen);
    followClass(dialog);
}

void addClass(Dialog dialog)
{
    const auto name = askNewName(dialog, isTaken);
    if (!name)
        return;
    const Handle added = addNetClassItem(*name);
    // After a failure the list is still refilled, with none as the choice.
    if (added == none)
        reportLastError();
    listClasses(dialog, added);
}

void renameClass(Dialog dialog)
{
    const Handle netClass = chosenIn(dialog, netclass::entries);
    // A cancelled prompt gives no name, so nothing is stored and no error is reported.
    if (const auto name = askOtherName(dialog, getNetClassItem(netClass), isTaken);
        name && !putNetClassItem(netClass, *name))
        reportLastError();
    listClasses(dialog, netClass);
}

void deleteClass(Dialog dialog)
{
    if (!confirmDeleting(dialog, netclass::entries))
        return;
    if (!delNetClassItem(chosenIn(dialog, netclass::entries)))
        reportLastError();
    listClasses(dialog, none);
}

} // namespace

bool editNetClasses(Window owner)
{
    runWithHelp("ASSIGNS_NET_CLASSES", HelpTopic::netClasses, owner,
                {.opened = [](Dialog dialog) { listClasses(dialog, none); },
                 .on = {selected(netclass::entries, followClass), clicked(editor::add, addClass),
                        clicked(editor::rename, renameClass), clicked(editor::remove, deleteClass)}});
    // Given even when nothing was edited, since the dialog does not track its changes.
    return true;
}

} // namespace torvane::assigns

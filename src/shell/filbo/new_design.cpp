// File > New: the choice of a type, and of the defaults to start from.

#include "design_files.hpp"

#include "common/settings/settings.hpp"
#include "platform/palmor/palmor.hpp"

namespace torvane::filbo {
namespace {

// Empty both when there are no defaults, which has been reported by then, and when the user chose
// none, which needs no message. The caller can therefore give up silently in either case.
std::optional<std::string> selectDefaults(Window owner, DesignType type)
{
    const std::string pattern = "*." + getDesignExtension(type);
    const std::vector<std::string> names = listDirectory(getDefaultsDirectory(), pattern);
    if (names.empty()) {
        // The error has to be recorded before reportLastError, which shows whatever was recorded
        // last.
        failOnFile(SystemError::fileNotFound, getDefaultsDirectory() + pattern);
        reportLastError();
        return std::nullopt;
    }
    // A single file leaves nothing to choose, so no dialog appears.
    if (names.size() == 1)
        return names.front();

    const HelpScope help{HelpTopic::defaults};
    std::optional<std::string> chosen;
    const auto offer = [&](Dialog dialog) {
        for (const std::string& name : names)
            addRow(dialog, defaults::files, name);
        // Without a standard defaults file in the list, the first row is selected instead.
        selectRow(dialog, defaults::files, std::max(0, findRow(dialog, defaults::files, standardDefaultsName(type))));
    };
    // Serves both OK and a double click. The row is used as an index into names, so the list must
    // keep the order in which offer added its rows.
    const auto take = [&](Dialog dialog) {
        if (const int row = getSelectedRow(dialog, defaults::files); row != none) {
            chosen = names[row];
            endDialog(dialog, true);
        }
    };
    if (!runDialog("FILBO_SELECT_DEFAULTS", owner,
                   {.opened = offer, .accepted = take, .on = {doubleClicked(defaults::files, take)}}))
        reportLastError();
    return chosen;
}

void startDesign(Dialog dialog, DesignType type)
{
    // The defaults are chosen before the design is touched, so giving up here loses nothing and
    // returns to the dialog of types.
    const auto name = selectDefaults(dialog, type);
    if (!name)
        return;
    const CursorScope hourglass;
    // A design that could not be made has been reported. Its defaults would sit under the menus of the design that
    // stayed, so that design stays as it was and the dialog stays open.
    if (!makeEmptyDesign(type))
        return;
    if (startFromDefaults(type, *name))
        endDialog(dialog, true);
    // Needed after a failure as well: the old design is already gone by now, and the caption must
    // stop naming it.
    refreshMainWindowCaption();
}

Reaction typeButton(ControlId button, DesignType type)
{
    // The type is captured by value because the reaction runs long after this function has
    // returned.
    return clicked(button, [type](Dialog dialog) { startDesign(dialog, type); });
}

} // namespace

bool newDesignFile(EventRecord&)
{
    // False when the user cancels or the save fails. Asking first lets everything below discard
    // the design without another question.
    if (!finishedWithCurrentDesign())
        return true;
    const HelpScope help{HelpTopic::newDesign};
    const DialogHandler handler{
        .opened =
            [](Dialog dialog) {
                enableControls(dialog, {newdesign::schematic, newdesign::symbol}, isDevEnabled());
            },
        .on = {typeButton(newdesign::board, DesignType::Pcb), typeButton(newdesign::schematic, DesignType::Schematic),
               typeButton(newdesign::symbol, DesignType::Symbol),
               typeButton(newdesign::component, DesignType::Component),
               typeButton(newdesign::docSymbol, DesignType::DocSymbol)},
    };
    if (!runDialog("FILBO_NEW_DESIGN", GUIgetMainWindow(), handler))
        reportLastError();
    return true;
}

} // namespace torvane::filbo

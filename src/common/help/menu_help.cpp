// The line of help that the status bar shows while the user moves through the menus.
#include "common/help/help.hpp"
#include "common/help/unpacking.hpp"
#include "platform/gui/gui.hpp"

namespace torvane::inline help {
namespace {

// Finds a menu command's help string in a table of word pairs and shows it in the status bar. The
// prompt is saved when the first command is shown and restored when the menu closes.
struct MenuHelp {
    std::string_view table;
    bool promptKept = false;
} menuHelp;

std::string helpTextOf(int command)
{
    std::string_view rest = menuHelp.table;
    for (auto row = takeWordPair(rest); row && row->first != 0; row = takeWordPair(rest))
        if (row->first == command)
            return loadString(row->second);
    // A blank replaces the help of the command shown before.
    return " ";
}

} // namespace

bool loadMenuHelp(std::string_view resourceName)
{
    const auto table = findData(DataType::menuHelp, resourceName);
    menuHelp.table = table.value_or("");
    return table.has_value();
}

void showMenuHelp(int menuFlags, int command, Window statusBar, int field)
{
    if (menuFlags == menuClosed) {
        menuHelp.promptKept = false;
        sendEvent(EV_RESTORE_PROMPT);
        return;
    }
    // Only the first call after a close saves the prompt; a later one would save help text in its
    // place.
    if (!std::exchange(menuHelp.promptKept, true))
        sendEvent(EV_SAVE_PROMPT);
    GUIsetToolText(statusBar, field, helpTextOf(command));
}

} // namespace torvane::inline help

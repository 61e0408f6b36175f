// The menu bar and its keys.

#include "frame.hpp"
#include "platform/catalogue/templates.hpp"
#include "platform/gui/boxes/modal.hpp"

namespace torvane::inline gui {
namespace qt {
namespace {

// The key raises `command`, while `entry` names the menu entry that shows the key and must be
// enabled for it to work. The two are equal unless the accelerator names another entry.
struct Shortcut {
    QKeySequence key;
    EventId command;
    EventId entry;
};

// The pointers are guarded because the toolkit deletes actions along with their menu. A deleted
// entry keeps its key in the map with a null pointer, so whoever reads the map must test for null.
struct Menus {
    std::vector<Shortcut> shortcuts;
    std::unordered_map<EventId, QPointer<QAction>> entries;
    std::vector<QPointer<QAction>> appendedSeparators;
} menus;

/// The toolkit tells the two Enter keys apart, and the user does not.
QKeySequence plainKey(Qt::KeyboardModifiers modifiers, int key)
{
    // Stored and pressed keys both pass through here, so that they compare equal: a digit on the
    // keypad matches the same digit in the main row.
    return QKeyCombination{modifiers & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier),
                           key == Qt::Key_Return ? Qt::Key_Enter : static_cast<Qt::Key>(key)};
}

void showShortcut(EventId command, QAction& entry)
{
    // What follows the tab is the shortcut shown earlier. Cutting it off first lets this run again
    // after new accelerators are loaded, without a second key being added.
    QString text = entry.text().section('\t', 0, 0);
    const auto shortcut = std::ranges::find(menus.shortcuts, command, &Shortcut::entry);
    if (shortcut != menus.shortcuts.end())
        text += '\t' + shortcut->key.toString(QKeySequence::NativeText);
    entry.setText(text);
}

void queueHighlight(EventId command, int word)
{
    queueInput([=] { raiseEvent(GUIgetMainWindow(), EV_MENU_HIGHLIGHT, command, word); });
}

void addEntry(QMenu& menu, EventId command, std::string_view text)
{
    QAction* entry = menu.addAction(toQt(text));
    menus.entries[command] = entry;
    // This shows a key if the accelerators are loaded already. If they come later,
    // GUIloadAccelerator goes over the entries again, so either order works.
    showShortcut(command, *entry);
    QObject::connect(entry, &QAction::hovered, [command] { queueHighlight(command, 0); });
    QObject::connect(entry, &QAction::triggered, [entry, command] {
        entry->toggle(); // Undoes the toolkit's own change: ticks are the program's business.
        queueCommand(command);
    });
}

void addDropDown(QMenuBar& bar, const templates::DropDown& dropDown)
{
    QMenu* menu = bar.addMenu(toQt(dropDown.text));
    QObject::connect(menu, &QMenu::aboutToHide, [] { queueHighlight(0, menuClosed); });
    // The shortcut is a child of the menu and is deleted with it.
    QObject::connect(new QShortcut{Qt::Key_F1, menu}, &QShortcut::activated, [menu] {
        queueInput(runHelpHandler);
        menu->close();
    });
    for (const templates::MenuEntry& entry : dropDown.entries) {
        if (entry.command)
            addEntry(*menu, entry.command, entry.text);
        else
            menu->addSeparator();
        // checkCommand finds the entry through the map, so it must follow addEntry.
        if (entry.checked)
            checkCommand(entry.command, true);
    }
}

QMenu* firstDropDown()
{
    const Frame* frame = mainFrame();
    return frame && !frame->menuBar->actions().empty() ? frame->menuBar->actions().front()->menu() : nullptr;
}

} // namespace

QAction* findMenuEntry(EventId command)
{
    const auto found = menus.entries.find(command);
    return found == menus.entries.end() ? nullptr : found->second.data();
}

std::vector<EventId> shownMenuCommands()
{
    std::vector<EventId> commands;
    const Frame* frame = mainFrame();
    if (!frame)
        return commands;
    // The map of entries has no order, so the menus themselves are walked and each action is
    // looked up in it. Separators aren't in the map and drop out.
    for (const QAction* dropDown : frame->menuBar->actions())
        if (dropDown->menu())
            for (const QAction* shown : dropDown->menu()->actions()) {
                const auto entry =
                    std::ranges::find_if(menus.entries, [&](const auto& each) { return each.second == shown; });
                if (entry != menus.entries.end())
                    commands.push_back(entry->first);
            }
    return commands;
}

EventId commandOfKey(const QKeyEvent& key)
{
    // A sign such as the plus may need Shift, which is then no part of the shortcut.
    const bool sign = key.key() < Qt::Key_Escape && !QChar::isLetter(key.key());
    const QKeySequence pressed =
        plainKey(key.modifiers().setFlag(Qt::ShiftModifier, !sign && key.modifiers() & Qt::ShiftModifier), key.key());
    // A shortcut whose entry is missing or disabled is passed over and the search goes on, so one
    // key can serve several commands of which one is enabled at a time.
    for (const Shortcut& shortcut : menus.shortcuts)
        if (const QAction* entry = findMenuEntry(shortcut.entry);
            shortcut.key == pressed && entry && entry->isEnabled())
            return shortcut.command;
    return 0;
}

} // namespace qt

using namespace qt;

bool GUIloadAccelerator(std::string_view name)
{
    const auto* keys = templates::findAccelerators(name);
    // An unknown name leaves the present shortcuts in force.
    if (!keys)
        return false;
    menus.shortcuts.clear();
    for (const templates::Accelerator& each : *keys) {
        // Of a sequence of several strokes, the first one counts.
        const QKeyCombination key = QKeySequence{toQt(each.key)}[0];
        menus.shortcuts.push_back(
            {plainKey(key.keyboardModifiers(), key.key()), each.command, each.entry ? each.entry : each.command});
    }
    for (const auto& [command, entry] : menus.entries)
        if (entry)
            showShortcut(command, *entry);
    return true;
}

bool setMenu(Window frame, std::string_view name)
{
    auto* widget = widgetAs<Frame>(frame);
    if (!widget)
        return fail(SystemError::invalidHandle);
    const auto* dropDowns = templates::findMenu(name);
    if (!dropDowns)
        return false;
    // Deleting the old menus also deletes their actions, which turns the guarded pointers in the
    // map to null. The name has been found by now, so a wrong one leaves the old menu standing.
    qDeleteAll(widget->menuBar->findChildren<QMenu*>(Qt::FindDirectChildrenOnly));
    for (const templates::DropDown& dropDown : *dropDowns)
        if (!dropDown.entries.empty())
            addDropDown(*widget->menuBar, dropDown);
    // These belonged to the old menu. Left in the list, they would be what deleteMenuEntry removes
    // first.
    menus.appendedSeparators.clear();
    widget->arrange();
    return true;
}

void enableCommand(EventId command, bool enabled)
{
    if (QAction* entry = findMenuEntry(command))
        entry->setEnabled(enabled);
}

void checkCommand(EventId command, bool checked)
{
    if (QAction* entry = findMenuEntry(command)) {
        // An entry becomes checkable when it is first ticked or unticked, and stays so.
        entry->setCheckable(true);
        entry->setChecked(checked);
    }
}

void appendMenuEntry(EventId command, std::string_view text)
{
    // Command 0 asks for a separator, which has no command to be found by and is therefore
    // remembered in a list.
    if (QMenu* menu = firstDropDown(); menu && command)
        addEntry(*menu, command, text);
    else if (menu)
        menus.appendedSeparators.emplace_back(menu->addSeparator());
}

void deleteMenuEntry(EventId command)
{
    if (command) {
        // Deleting the action takes it out of its menu. For an unknown command the pointer is null
        // and nothing happens.
        delete findMenuEntry(command);
    } else if (!menus.appendedSeparators.empty()) {
        // Separators go in the reverse order of their adding, the last one first.
        delete menus.appendedSeparators.back();
        menus.appendedSeparators.pop_back();
    }
}

} // namespace torvane::inline gui

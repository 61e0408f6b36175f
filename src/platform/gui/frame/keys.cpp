// What a key pressed in the frame means.

#include "frame.hpp"

namespace torvane::inline gui::qt {
namespace {

/// In the order of the numbers that EV_CURSOR_KEY carries.
constexpr std::array arrows{Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};

// While the user types in the edit field these keys belong to the field, even where a menu command
// has the same shortcut.
bool isEditingKey(const QKeyEvent& key)
{
    using Keys = QKeySequence;
    constexpr std::array editing{Keys::Cut,  Keys::Copy,      Keys::Paste,  Keys::Undo,
                                 Keys::Redo, Keys::SelectAll, Keys::Delete, Keys::MoveToStartOfLine};
    return std::ranges::any_of(editing, [&](Keys::StandardKey standard) { return key.matches(standard); });
}

std::optional<int> characterOf(const QKeyEvent& key)
{
    // Counting in UCS-4 makes a character outside the basic plane one and not two. Shift is
    // allowed, as it is part of typing a character.
    const auto characters = key.text().toUcs4();
    if (characters.size() != 1 || !QChar::isPrint(characters[0]) ||
        key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    return characters[0];
}

/// The command or cancel that the key would raise now, or 0.
EventId eventOf(const QKeyEvent& key)
{
    // In the field Escape is not turned into EV_CANCEL. Unless it is a shortcut, it goes to the
    // field like other keys.
    if (isTyping())
        return isEditingKey(key) ? 0 : commandOfKey(key);
    return key.key() == Qt::Key_Escape ? EV_CANCEL : commandOfKey(key);
}

void handleKey(QKeyEvent& key)
{
    const auto arrow = std::ranges::find(arrows, key.key());
    // The meaning is worked out again here, because a key handled earlier may have opened the
    // field or changed which commands are enabled. Commands come before the field, the arrows and
    // plain characters, so a shortcut on an arrow key wins over moving the cursor.
    if (const EventId event = eventOf(key); event == EV_CANCEL)
        raiseEvent(GUIgetMainWindow(), event);
    else if (event)
        raiseCommand(event);
    else if (isTyping())
        typeInField(key);
    else if (arrow != arrows.end())
        raiseEvent(GUIgetActiveGraphicsWindow(), EV_CURSOR_KEY, static_cast<int>(arrow - arrows.begin()));
    else if (const auto character = characterOf(key))
        raiseEvent(GUIgetMainWindow(), EV_CHARACTER, *character);
}

} // namespace

void queueKey(const QKeyEvent& key)
{
    // The toolkit's event doesn't outlast its handler, so a clone is queued, and the shared
    // pointer keeps the lambda copyable. The event given to queueInput is what the key means now,
    // which handleKey doesn't rely on.
    queueInput([copy = std::shared_ptr<QKeyEvent>{key.clone()}] { handleKey(*copy); }, eventOf(key));
}

} // namespace torvane::inline gui::qt

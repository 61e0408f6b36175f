// Works the frame from inside the program, for tests. Acts only queue their input; a loop delivers it.
#pragma once

#include "platform/gui/application.hpp"
#include "platform/gui/pixels.hpp"

#include <optional>
#include <string>
#include <vector>

namespace torvane::inline gui::puppet {

/// Delivers everything that waits, and offers again any paint that was left undone.
void deliverPending();
/// The routine is called when a loop has nothing to do and the frame is ready for input; null for none.
void onIdle(std::function<void()> routine);
/// Queues a routine as if it were a command.
void perform(std::function<void()> routine);
bool hasProgramEnded();
/// False during a dialog or a wait.
bool isFrameReady();

// These give false when there is no such thing, or it is grey.

bool chooseMenuEntry(EventId command);
bool clickToolButton(EventId command, bool rightButton);
/// A key such as "Ctrl+S".
bool pressKey(std::string_view name);
void typeText(std::string_view text);
void closeFrame();

enum class Gesture { move, click, finish, beginDrag, endDrag };
/// In the active graphics window, at exactly this position.
bool gesture(Gesture gesture, DsPoint at, bool shift = false, bool control = false);
/// Resizes the frame to suit.
void resizeGraphicsWindow(Size pixels);

struct EntryState {
    std::string text;
    bool enabled = false;
    bool checked = false;
};
std::optional<EntryState> menuEntry(EventId command);
/// Every command of the menu bar, in the order of the menus.
std::vector<EventId> menuCommands();
std::optional<EntryState> toolButton(EventId command);
Window statusBar();
/// The sub-fields that a text field of a bar shows on its line, as they show at its present width.
std::vector<std::string> shownToolText(Window bar, int field);
Cursor cursor();

/// A graphics window's picture, row by row.
std::vector<Rgb> pixelsOf(Window window);
/// Writes what a window looks like to a PNG file.
bool saveImage(Window window, const std::string& path);

} // namespace torvane::inline gui::puppet

// The strings by which a test works dialogs and boxes as a user would, without seeing the toolkit. An act only feeds
// the real widgets; `deliver` then runs what they have queued.
#pragma once

#include "platform/gui/boxes.hpp"
#include "platform/gui/dialog_controls.hpp"

namespace torvane::inline gui::puppet {

struct Hooks {
    /// A dialog has appeared. What this gives is run as its first input.
    std::function<std::function<void()>(Dialog, const std::string& templateName)> dialogShown;
    /// These answer in place of a message box or file dialog, which then does not open.
    std::function<Answer(std::string_view text, const std::vector<Answer>& offered)> answerMessage;
    std::function<std::optional<FileChoice>(const FileRequest&)> chooseFiles;
};
Hooks& hooks();
/// The routine is called whenever a modal window has nothing left to do but wait; by giving true it ends the wait.
void whenWaiting(std::function<bool(Window)> routine);

/// Empty for a window that was not made from a template.
std::string templateNameOf(Window window);
bool hasResult(Dialog dialog);
/// Whether it has an idle routine.
bool doesWork(Dialog dialog);
bool hasRunningTimer(Dialog dialog);
/// Whether the control is on the screen and takes input.
bool isWithinReach(Dialog dialog, ControlId control);
ControlId focusedControl(Dialog dialog);
std::string selectedText(Dialog dialog, ControlId edit);
/// A caption as it shows, with '&' before its mnemonic.
std::string shownCaption(Dialog dialog, ControlId control);
/// Whether a list's rows are wider than its room, so that it must be scrolled sideways.
bool scrollsSideways(Dialog dialog, ControlId list);

/// Runs the window's queued input.
void deliver(Window window);
/// A key such as "Esc", "Return" or "Alt+N" goes to the widget with the focus.
void strikeKey(Window window, std::string_view key);
void typeText(Window window, std::string_view text);
void closeWindow(Window window);
void resizeWindow(Window window, Size size);

// These give false when the control is of the wrong kind.

bool clickButton(Dialog dialog, ControlId button);
/// Gives a field the focus and selects its text, so that typing replaces it.
bool enterField(Dialog dialog, ControlId edit);
void leaveField(Dialog dialog, ControlId edit);
bool clickArrow(Dialog dialog, ControlId arrows, bool up);
bool moveSlider(Dialog dialog, ControlId bar, int position);
bool clickRow(Dialog dialog, ControlId list, int row, int cell = 0, bool withControlKey = false);
/// The second click of a pair, on a list's row or a swatch button.
bool clickAgain(Dialog dialog, ControlId control, int row, int cell);
/// `notice` is `pressed`, `dragged`, `released` or `rightPressed`.
bool usePointer(Dialog dialog, ControlId area, Notice notice, Point pixel);

/// A sentence for each control that overlaps another, is cut off or shares its number.
std::vector<std::string> layoutFaults(Dialog dialog);
/// A sentence for each captioned button or label that has the access key of another, or has none although a letter of
/// its caption is nobody's key. OK and Cancel need none, having Enter and Esc.
std::vector<std::string> accessKeyFaults(Dialog dialog);

/// None, and empty, while the viewer is closed.
Window helpViewer();
std::string helpPage();

} // namespace torvane::inline gui::puppet

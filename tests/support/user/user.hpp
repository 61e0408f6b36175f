// Drives the real windows offscreen, as a user would. A test says beforehand how it will answer each dialog and box, in
// the order in which they open; one that it did not expect fails the test at once and is cancelled, and so does an
// answer that is never asked for. A dialog that only runs long work needs no answer.
#pragma once

#include "platform/gui/gui.hpp"
#include "support/sandbox/sandbox.hpp"

namespace torvane::test {

/// The user's hands and eyes in one dialog. Each act runs the handler before it returns, and acting on a control that
/// is absent, hidden or disabled fails the test.
struct DialogUser {
    Dialog dialog;

    /// A button, check box or radio.
    void press(ControlId control) const;
    void ok() const { press(okButton); }
    void cancel() const { press(cancelButton); }
    void escape() const;
    void enter() const;
    void closeWindow() const;
    /// Clicks a check box unless it is already so.
    void check(ControlId box, bool on = true) const;
    /// Replaces a field's text key by key, and leaves the field.
    void type(ControlId edit, std::string_view text) const;
    void spin(ControlId arrows, int steps) const;
    void slide(ControlId bar, int position) const;
    /// Selects a row of a list or combo, by its whole text or its number.
    void choose(ControlId list, std::string_view row) const;
    void chooseRow(ControlId list, int row) const;
    void chooseSeveral(ControlId list, const std::vector<std::string>& rows) const;
    void doubleClick(ControlId control, int row = none, int cell = 0) const;
    /// In a painted area's pixels.
    void drag(ControlId area, Point from, Point to) const;
    /// Lets timers run until the condition holds or the dialog ends; fails after the given time.
    void waitFor(Callback<bool()> condition, int seconds = 60) const;

    std::string text(ControlId control) const { return getText(dialog, control); }
    bool checked(ControlId control) const { return isChecked(dialog, control); }
    bool enabled(ControlId control) const { return isControlEnabled(dialog, control); }
    std::vector<std::string> rows(ControlId list) const;
    /// The control with the focus.
    ControlId focus() const;
    std::string selectedText(ControlId edit) const;
    /// False once the dialog has been given its result.
    bool isOpen() const;
};

/// The script runs when the dialog has opened, and must end it. In a dialog that runs long work, it runs at the work's
/// first poll.
void expectDialog(std::string_view templateName, std::function<void(DialogUser)> script);
/// The dialog is answered with OK.
void expectDialog(std::string_view templateName);
void expectMessage(Matcher<std::string> text, Answer answer = Answer::ok);
/// A message with exactly this text of the resource library.
void expectMessage(StringId text, Answer answer = Answer::ok);
/// A file dialog, in which the user chooses these files; none is Cancel.
void expectFileDialog(std::vector<std::string> paths, std::optional<int> filterIndex = {});
void expectPrinterDialog(bool confirm);

/// Delivers everything that is pending, paints included.
void settle();
/// Lets timers run until the condition holds; fails after the given time.
void settleUntil(Callback<bool()> condition, int seconds = 60);
/// Ends every loop, modal tools' too. A fixture calls it before it takes away what a running tool still needs.
void endProgram();
bool hasProgramEnded();

struct Keys {
    bool shift = false;
    bool control = false;
};
inline constexpr Keys withShift{.shift = true};
inline constexpr Keys withControl{.control = true};

// Each act returns when the program is idle again. That may be inside a modal tool, which the next acts then drive.

/// Fails the test when the command is not in the menu, or is grey.
void chooseCommand(EventId command);
void clickTool(EventId command, bool rightButton = false);
/// A key such as "Esc", "Left" or "Ctrl+S".
void pressKey(std::string_view key);
/// Types a line at the graphics window, and presses Enter.
void typeLine(std::string_view line);
void closeFrame();
void resizeGraphicsWindow(Size pixels);
/// Calls a routine as a command would, so that it may start a modal tool. Any other can simply be called.
void perform(std::function<void()> routine);

// The pointer goes to exactly these design positions.

void movePointer(DsPoint to);
void click(DsPoint at, Keys keys = {});
void doubleClick(DsPoint at);
void beginDrag(DsPoint from, Keys keys = {});
void endDrag(DsPoint at);
void drag(DsPoint from, DsPoint to, Keys keys = {});

bool isCommandInMenu(EventId command);
bool isCommandEnabled(EventId command);
bool isCommandChecked(EventId command);
bool isToolDown(EventId command);
/// The text of a field of the status bar.
std::string statusText(int field);
/// The cursor on top of the stack; the arrow when it is empty.
Cursor currentCursor();
/// The path of the page that the help viewer shows; empty when it is closed.
std::string helpPageShown();

struct Pixels {
    Size size;
    std::vector<Rgb> values; ///< Row by row.

    Rgb at(Point point) const { return values.at(point.y * size.width + point.x); }
    bool operator==(const Pixels&) const = default;
};
void PrintTo(const Pixels& pixels, std::ostream* out);
/// What a graphics window shows.
Pixels pictureOf(Window window = GUIgetActiveGraphicsWindow());
/// Saves NAME.png of a window or dialog in the folder that TORVANE_PICTURES names, if that is set. Every expected
/// dialog is saved under its template's name too.
void savePicture(Window window, std::string_view name);

/// The window layer and the resource library, with a frame and an 800 by 600 graphics window but no main program.
class WindowTest : public virtual Test {
protected:
    /// Without `withWindows`, making the frame is left to the test.
    explicit WindowTest(bool withWindows = true);
    ~WindowTest() override;
};

} // namespace torvane::test

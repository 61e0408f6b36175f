// The life of a program with windows: its start, its loop, its resources, its cursor and its timers.
#pragma once

#include "platform/hovrel/hovrel.hpp"

#include <functional>
#include <string_view>

namespace torvane::inline gui {

bool GUIisOkayToStart();
/// Fails, saying so on the standard error stream, when there is no display.
bool GUIinit();
/// Gives the program's exit code.
int GUIexit();
bool GUIuseMDI();

/// Delivers events until the program ends.
void GUIeventLoop();
/// Asks to close: one EV_CLOSE_REQUEST and, unless that is vetoed, EV_WINDOW_DESTROYED.
void GUIquitEventLoop();
/// Ends every loop, nested ones too. It is what the frame's EV_WINDOW_DESTROYED does.
void postQuit(int exitCode = 0);

/// Delivers the pending EV_WINDOW_PAINTs and nothing else.
void GUIprocessPaintEvents();
/// The cheap poll of a paint: delivers only paints, EV_CANCEL and the view commands that interrupt one.
void GUIprocessCancelEvent();
/// Keeps windows, timers and open dialogs alive until `done`, which is asked every few milliseconds. The frame takes no
/// input meanwhile.
void waitUntil(Callback<bool()> done);

/// The routine that shows an error which ended a command, such as running out of memory.
void setErrorReporter(void (*report)(ErrorCode));

/// Loads "RESOURCE.DLL" or "LOADER.DLL" into the catalogue.
bool GUIloadResourceLibrary(std::string_view fileName);
/// The name of the library that was loaded.
std::string GUIgetResourceHandle();
bool GUIloadAccelerator(std::string_view name);

enum class Cursor { cross = 0, arrow = 32512, hourglass = 32514 };

void GUIpushCursor(Cursor cursor);
void GUIpopCursor();
/// Shows the top cursor again.
void GUIresetCursor();
/// Hides or shows the cursor over the graphics window; a flag, not a count.
void showCursor(bool shown);

struct [[nodiscard]] CursorScope : Pinned {
    explicit CursorScope(Cursor cursor = Cursor::hourglass) { GUIpushCursor(cursor); }
    ~CursorScope() { GUIpopCursor(); }
};

void beep();

enum class Timer : int { none = 0 };
enum class TimerMoment {
    anyLoop,
    betweenCommands, ///< Only from the outermost loop, while no command is running.
};
/// Repeats until it is stopped.
Timer startTimer(int milliseconds, std::function<void()> tick, TimerMoment moment = TimerMoment::anyLoop);
void stopTimer(Timer timer);

} // namespace torvane::inline gui

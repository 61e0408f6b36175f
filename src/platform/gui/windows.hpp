// The frame, its menus and its graphics windows. Sizes are in real pixels, also on a high-density screen.
#pragma once

#include "platform/gui/pixels.hpp"
#include "platform/hovrel/hovrel.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace torvane::inline gui {

enum class WindowKind { frame = 0x40001, mdiFrame = 0x40002, graphics = 0x30003, mdiGraphics = 0x30006 };

struct NewWindow {
    WindowKind kind = WindowKind::frame;
    Window parent = Window::none;
    int icon = 0;
    std::string menu;
    std::string title;
};

/// The window is hidden until it is shown. Its events are queued, so a network loaded afterwards still gets them.
std::optional<Window> GUIcreateWindow(const NewWindow& window);
Window GUIgetMainWindow();
Window GUIgetActiveGraphicsWindow();

// These also serve dialogs.

void showWindow(Window window, bool shown = true);
void focusWindow(Window window);
void minimiseWindow(Window window);
/// Also raises it.
void restoreWindow(Window window);
std::string getCaption(Window window);
void setCaption(Window window, std::string_view caption);
bool setWindowIcon(Window window, int icon);
/// Its left and top are 0.
Rect getClientRect(Window window);
/// On the screen.
Rect getWindowRect(Window window);
Point clientToScreen(Window window, Point point);
/// Puts its top-left corner at a point of the screen.
void moveWindow(Window window, Point corner);

/// The frame's place, and dialogs' by name, are kept in the profile and never restored off the screen.
void loadWindowPlacement(Window frame);
void saveWindowPlacement(Window frame);
void initWindowPosition(Window dialog, std::string_view name);
void saveWindowPosition(Window dialog, std::string_view name);

Size getScreenSize();
int getCaptionHeight();
int getPixelsPerInch();
Point getPointerPosition();
/// On the screen; an EV_POINTER_MOVE follows.
void setPointerPosition(Point position);

/// A borderless picture in the middle of the screen, above all else.
std::optional<Window> showSplash(int bitmap);
void destroyWindow(Window window);

// Graphics windows

/// A graphics window holds its design's handle; none at first.
void GUIsetAppDataHandle(Window window, std::int32_t value);
std::int32_t GUIgetAppDataHandle(Window window);
void GUIsetWorldRect(Window window, const DsRect& world);
DsRect GUIgetWorldRect(Window window);
/// The routine turns pointer positions into design units; no pointer event is raised without it.
void GUIsetTransformCallback(DsPoint (*toDesign)(Window, Point));
/// Always fills the position, and tells whether it is inside the window.
bool GUIgetCursorPos(Window window, DsPoint& position);
/// The drag tolerance is in pixels, so a change of scale leaves it alone.
inline void GUIscaleDragTolerance(int /*multiplier*/, int /*divisor*/) {}

enum class ScrollBar { horizontal, vertical };
inline constexpr int maxScrollRange = 32767;
void setScrollRange(Window window, ScrollBar bar, int highest);
int getScrollRange(Window window, ScrollBar bar);
void setScrollPosition(Window window, ScrollBar bar, int position);

void initGrabWindow();
/// Copies the graphics window's picture to the desktop's clipboard.
bool grabWindow(EventRecord& event);

// Menus. A command that is not in the menu is harmless.

/// Replaces the frame's menu bar.
bool setMenu(Window frame, std::string_view name);
void enableCommand(EventId command, bool enabled);
void checkCommand(EventId command, bool checked);
/// These change the first drop-down; `EventId{}` stands for a separator, and deletes the one appended last.
void appendMenuEntry(EventId command, std::string_view text);
void deleteMenuEntry(EventId command);

} // namespace torvane::inline gui

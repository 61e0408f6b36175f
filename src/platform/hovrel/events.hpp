// The numbers of all events, with the arguments of those that have one.
#pragma once

namespace torvane::inline hovrel {

using EventId = int;

/// Events below this reach only the networks and hooks of their own window.
inline constexpr EventId firstGlobalEvent = 1000;

enum : EventId {
    // Pointer and keys
    EV_POINTER_PRESS = 101,          ///< A click.
    EV_POINTER_TOGGLE = 102,         ///< A click with Shift.
    EV_POINTER_SEGMENT = 103,        ///< A click with Ctrl, which widens the pick.
    EV_POINTER_TOGGLE_SEGMENT = 104, ///< A click with both.
    EV_DRAG_START = 111,             ///< A drag begins, at the point of the press.
    EV_DRAG_TOGGLE = 112,
    EV_DRAG_END = 113,
    EV_POINTER_MOVE = 114,
    EV_DRAG_SEGMENT = 115,
    EV_DRAG_TOGGLE_SEGMENT = 116,
    EV_CURSOR_KEY = 117,     ///< An arrow key; the number of a `GridDirection`.
    EV_POINTER_FINISH = 121, ///< A double click.
    EV_CANCEL = 131,
    EV_CHARACTER = 141, ///< A printable key, to the frame; its character code.

    // Menus and windows
    EV_MENU_HIGHLIGHT = 203, ///< The command under the pointer; `word` is `menuClosed` at the end.
    EV_CLOSE_REQUEST = 301,  ///< An action that gives true vetoes.
    EV_WINDOW_DESTROYED = 303,
    EV_SCROLL_HORIZONTAL = 304, ///< `word` is a `ScrollRequest`; the bar's position is in x.
    EV_WINDOW_CREATED = 306,
    EV_WINDOW_PAINT = 307,
    EV_SCROLL_VERTICAL = 310, ///< The same, with the position in y.
    EV_WINDOW_ACTIVATED = 311,
    EV_WINDOW_RESIZED = 312,
    EV_WINDOW_RESIZING = 313, ///< Precedes a graphics window's EV_WINDOW_RESIZED.
    EV_SYSTEM_COLOURS_CHANGED = 314,
    EV_SPOOLER_RESULT = 401, ///< 0 to 7, or -1.
    EV_LOGOUT_REQUEST = 501, ///< An action that gives true vetoes.
    EV_COMMAND_FIELD = 3031, ///< `word` is a `FieldNotice`.

    // Notifications
    EV_TYPED_COMMAND = 32200, ///< The line.
    EV_SAVE_PROMPT = 32201,
    EV_RESTORE_PROMPT = 32202,
    EV_ADD_SYMBOL = 32300,
    EV_SELECT_ATTRIBUTE_OWNER = 32301,
    EV_ADD_PIN = 32302,
    EV_ADD_TEXT = 32303,
    EV_ADD_ATTRIBUTE = 32304,
    EV_ADD_DIMENSION = 32305,
    EV_ADD_ORIGIN = 32306,
    EV_DIMENSION_TEXT_CANCELLED = 32307,
    EV_DIMENSION_TEXT_PLACED = 32308,
    EV_ADD_NEXT_PIN = 32310,
    EV_ADD_NEXT_SYMBOL = 32311,
    EV_DESIGN_LOADED = 32501,
    EV_CREATE_EMPTY_DESIGN = 32502, ///< The number of a design type; answers 1 or 0.
    EV_PREPARE_FOR_FILE = 32503,    ///< A path.
    EV_SHEET_CHANGED = 32504,
    EV_UNITS_CHANGED = 32505,
    EV_DESIGN_FILE_STATE = 32506, ///< Nonzero enables Reload.
    EV_DESIGN_CHANGED = 32507,
    EV_STARTUP = 32600,
    EV_DESIGN_TYPE_CHANGED = 32601,
    EV_HELP_TYPE_CHANGED = 32602,
    EV_SHOW_PROMPT = 34200, ///< A string id; 0 shows a blank.
    EV_DESIGN_CLOSING = 34201,
    EV_SHOW_PROMPT_TEXT = 34202, ///< A text.
    EV_APP_CLOSING = 34500,
    EV_REDRAW_REQUESTED = 35101,
    EV_ASSIGNMENTS_CHANGED = 35301,
    EV_PICTURE_PAINTED = 35900,     ///< A device context, which may be none.
    EV_PICTURE_PAINT_START = 35901, ///< A device context.
    EV_DISPLAY_CHANGED = 36300,
    EV_BEGIN_MOVE = 36501, ///< The reference point.
    EV_SELECTION_CHANGED = 36502,
    EV_TOOL_FINISHED = 36503,          ///< Back to the pointer tool.
    EV_QUERY_PICKED_ITEM = 36504,      ///< An `ItemRef`.
    EV_BEGIN_STRETCH_TEARDROP = 36505, ///< A point.
    EV_TOOL_RELEASED = 36506,          ///< Raises the latched button.
    EV_QUERY_SELECTION = 36507,
    EV_CLIPBOARD_CHANGED = 36701,
    EV_MOVE_PLACED = 36702,
    EV_MOVE_CANCELLED = 36703,
    EV_GRID_CHANGED = 37201,

    // Typed commands, which carry the rest of the line
    EV_CMD_FIX = 38501,
    EV_CMD_GRID = 38502,
    EV_CMD_LAYER = 38503,
    EV_CMD_UNFIX = 38504,
    EV_CMD_SELECT = 38505,
    EV_CMD_MIRROR = 38506,
    EV_CMD_NECK = 38507,
    EV_CMD_VIA = 38508,
    EV_CMD_CONNECTION = 38509,
    EV_CMD_ZERO = 38510,
    EV_CMD_PADS = 38511,
    EV_CMD_HELP = 38512,
    EV_CMD_VIEW = 38513,
    EV_CMD_OPTIMISE = 38514,
    EV_CMD_ROTATE = 38515,
    EV_CMD_FIND = 38516,
    EV_CMD_DESELECT = 38517,
    EV_CMD_ANGLE = 38518,
    EV_CMD_WIDTH = 38519,

    // Notifications of the tools
    EV_NETS_RECONNECTED = 39101,
    EV_NETS_HIGHLIGHTED = 39102,
    EV_DESIGN_IMPORTED = 39301, ///< Also after a cancelled import.
    EV_COMPONENTS_RENAMED = 40201,
};

/// The event word of EV_MENU_HIGHLIGHT when the menu has closed.
inline constexpr int menuClosed = 0xFFFF;

/// The event word of the two scroll events. Back is left or up.
namespace ScrollRequest {
enum : int { lineBack = 0, lineForward = 1, pageBack = 2, pageForward = 3, thumb = 4 };
}

/// The event word of EV_COMMAND_FIELD.
namespace FieldNotice {
enum : int { textChanged = 1, focusLost = 2 };
}

/// The event word of a command that came from a right click on its tool button.
inline constexpr int fromRightClick = 1;

} // namespace torvane::inline hovrel

// The tool bar and the status bar.
#pragma once

#include "platform/hovrel/hovrel.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace torvane::inline gui {

enum class BarKind { status = 4, tools = 5 };

std::optional<Window> GUIcreateToolBar(BarKind kind, Window frame);

enum class ToolBehaviour {
    momentary = -1,
    latching = 1, ///< One such button is down at a time, also when its command came from a menu or key.
};

struct ToolButton {
    EventId command = 0;
    int bitmap = 0; ///< One picture serves all three states.
    ToolBehaviour behaviour = ToolBehaviour::latching;
    bool takesRightClick = false; ///< It sends the command with `fromRightClick`, and latches nothing.
};

bool GUIaddToolBitmap(Window bar, const ToolButton& button);
bool GUIaddToolSpace(Window bar);
void GUIemptyToolBar(Window bar);
/// Raises the latched button.
void GUIreleaseCurrentTool(Window bar);

/// `normal` leaves a latched button down.
enum class ToolState { normal = 1, grey = 2, pressed = 3 };
void GUIsetToolState(Window bar, EventId command, ToolState state);

// Fields of the status bar, whose widths are in characters

bool GUIaddToolText(Window bar, int field, std::string_view text, int leastWidth, int mostWidth);
/// It raises EV_COMMAND_FIELD when the user changes it and when it loses the focus. Enter appends CR LF.
bool GUIaddToolEdit(Window bar, int field, int limit);
bool GUIaddToolTrafficLight(Window bar, int field);
/// The next field shares the last one's place.
void GUIoverlayNextTool(Window bar);

/// "||" parts sub-fields.
bool GUIsetToolText(Window bar, int field, std::string_view text);
bool GUIsetToolText(Window bar, int field, StringId text);
std::string GUIgetToolTextStr(Window bar, int field);

enum class Light { green = 0, amber = 1, red = 2 };
void setToolLight(Window bar, int field, Light light);
void showToolField(Window bar, int field, bool shown);
/// The caret goes to the end of the text.
void focusToolField(Window bar, int field);
bool hasToolFieldFocus(Window bar, int field);

} // namespace torvane::inline gui

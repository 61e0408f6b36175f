// The status bar: the prompt, the command line that takes its place while the user types, the cursor's coordinates, the
// named fields and the painter's light. Prompts are shown by sending EV_SHOW_PROMPT or EV_SHOW_PROMPT_TEXT.
#pragma once

#include <string_view>

namespace torvane::inline molvan {

/// The numbers by which the window layer knows the bar's items.
namespace StatusItem {
enum : int {
    prompt = 3001,
    namedFields = 3011,
    absolute = 3021,
    relative = 3022,
    units = 3023,
    commandLine = 3031,
    light = 3041,
};
}

/// Builds the bar in the main window and starts its network. A failure is reported.
bool createStatusBar();

/// These give false while there is no bar.
bool drawAbsCoordString(std::string_view text);
bool drawRelCoordString(std::string_view text);
bool drawUnitsString(std::string_view text);

enum class PictureState { painting = 1, incomplete = 2, complete = 3 };
void showPictureState(PictureState state);

/// The named fields that the bar starts with, in the order in which they show.
namespace StatusField {
inline constexpr std::string_view grid = "Grid";
inline constexpr std::string_view shapeType = "ShapeType";
inline constexpr std::string_view compName = "CompName";
inline constexpr std::string_view layer = "Layer";
inline constexpr std::string_view width = "Width";
inline constexpr std::string_view startNode = "StartNode";
inline constexpr std::string_view endNode = "EndNode";
inline constexpr std::string_view netName = "NetName";
inline constexpr std::string_view neckState = "NeckState";
inline constexpr std::string_view viaCode = "ViaCode";
} // namespace StatusField

// There are at most 19 named fields, and the case of their names does not count. One without a text does not show.

/// Sets or clears a field's text; a new name is added at the end.
void sbSetText(std::string_view name, std::string_view text = {});
inline constexpr auto sbAddField = sbSetText;
/// The same, but a new name goes after another, or first when that one is not there.
void sbInsertField(std::string_view name, std::string_view text, std::string_view after = {});
void sbDelField(std::string_view name);

/// Changes to the named fields do not show between these two.
void sbLock();
void sbUnlock();

} // namespace torvane::inline molvan

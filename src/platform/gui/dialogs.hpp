// Modal dialogs made from templates. An exception thrown by a handler closes the dialog and leaves `runDialog`.
#pragma once

#include "platform/base/base.hpp"
#include "platform/catalogue/controls.hpp"
#include "platform/gui/pixels.hpp"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace torvane::inline gui {

using Dialog = Window;
using DialogRoutine = std::function<void(Dialog)>;

/// What the user did to a control. Changes made by the program raise no notice.
enum class Notice {
    clicked, ///< A button, check box or radio.
    changed, ///< Each keystroke in an edit or editable combo; a scroll bar's position.
    focusLost,
    selected,      ///< The selection of a list or combo.
    doubleClicked, ///< A list's row, or a swatch button.
    spunUp,
    spunDown,
    exposed, ///< A painted area is new or has a new size, so it needs drawing.
    pressed, ///< The left button in a painted area; `dragged` and `released` follow, wherever the pointer goes.
    dragged,
    released,
    rightPressed,
};

struct Reaction {
    ControlId control;
    Notice notice;
    DialogRoutine routine;
};

inline Reaction clicked(ControlId control, DialogRoutine routine)
{
    return {control, Notice::clicked, std::move(routine)};
}

inline Reaction changed(ControlId control, DialogRoutine routine)
{
    return {control, Notice::changed, std::move(routine)};
}

inline Reaction selected(ControlId control, DialogRoutine routine)
{
    return {control, Notice::selected, std::move(routine)};
}

inline Reaction doubleClicked(ControlId control, DialogRoutine routine)
{
    return {control, Notice::doubleClicked, std::move(routine)};
}

/// Every routine may be absent. A help button needs none.
struct DialogHandler {
    /// Before the dialog shows; it may end the dialog.
    DialogRoutine opened;
    /// OK. Without a routine, the dialog ends with 1.
    DialogRoutine accepted;
    /// Cancel or Esc. Without a routine, the dialog ends with 0.
    DialogRoutine cancelled;
    /// Every reaction that matches runs, in order. Those to absent controls are harmless.
    std::vector<Reaction> on;
    /// The window's close box; without a routine it acts as Cancel.
    DialogRoutine closed;
    /// Runs once, as soon as the dialog shows: the place for long work, which calls `pumpDialog`.
    DialogRoutine idle;
    /// See `startDialogTimer`.
    DialogRoutine timer;
    /// However the dialog ended, while its controls still exist.
    DialogRoutine ended;
};

/// Gives the dialog's result, or nothing, with the last error set, when it could not be opened.
std::optional<int> runDialog(std::string_view templateName, Window owner, const DialogHandler& handler);
/// Records the result. The dialog returns when the running handler does, and the last result wins.
void endDialog(Dialog dialog, int result);
/// Handles the input that waits for this dialog, and nothing else. It is cheap enough for an inner loop.
void pumpDialog(Dialog dialog);
/// The timer repeats until it is stopped or the dialog ends.
void startDialogTimer(Dialog dialog, int milliseconds);
void stopDialogTimer(Dialog dialog);

/// Where the notice being handled happened: in a painted area's pixels, or a row and cell of a list.
struct NoticePlace {
    Point pixel;
    int row = none;
    int cell = none;
};
NoticePlace getNoticePlace(Dialog dialog);

} // namespace torvane::inline gui

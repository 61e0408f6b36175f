// Message boxes and captions by string number, and placing one window over another.
#pragma once

#include "platform/gui/boxes.hpp"
#include "platform/gui/dialogs.hpp"

#include <string_view>

namespace torvane::inline tollam {

/// The help context is current while the box is up.
void dlgMessageOK(StringId caption, StringId text, HelpContext helpContext);
/// True for OK.
bool dlgMessageOKCancel(StringId caption, StringId text, HelpContext helpContext);
/// True for Yes.
bool dlgMessageYesNo(StringId caption, StringId text, HelpContext helpContext);
Answer dlgMessageYesNoCancel(StringId caption, StringId text);

/// True for Yes. A name follows the text in quotes, with a question mark.
bool displayConfirmDeleteDialog(Window owner, StringId text, std::string_view name = {});

/// For a dialog whose changes can no longer be cancelled.
void setCancelToClose(Dialog dialog);
/// Sets a window's caption, or a control's text; false when the string is missing.
bool setWindowString(Window window, StringId text);
bool setWindowString(Dialog dialog, ControlId control, StringId text);

/// Both keep the window on the screen.
void cascadeWindowOverWindow(Window window, Window other);
void centreWindowOverWindow(Window window, Window other);

} // namespace torvane::inline tollam

// What every modal window has in common.
#pragma once

#include "platform/gui/loop/loop.hpp"

#include <QDialog>

namespace torvane::inline gui::qt {

/// While it lasts, a window stands over the innermost modal one, or else over its owner, and blocks all of ours but the
/// help viewer.
class [[nodiscard]] ModalWindow : Pinned {
public:
    ModalWindow(QDialog& dialog, Window handle, Window owner);
    ~ModalWindow();

private:
    QDialog& window;
    ModalScope scope;
};

/// Gives the desktop a moment to put a new window on the screen, before work keeps us from painting it.
void awaitExposure(QWidget& window);

/// Shows one of the toolkit's own dialogs until it closes. F1 works in it.
void runBox(QDialog& box, Window handle, Window owner);

/// Calls the routine given to `GUIsetHelpHandler`.
void runHelpHandler();

} // namespace torvane::inline gui::qt

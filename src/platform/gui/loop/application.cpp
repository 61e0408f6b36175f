// Starting and ending the window layer.

#include "platform/gui/frame/frame.hpp"
#include "platform/modules/modules.hpp"

namespace torvane::inline gui {

using namespace qt;

namespace {

std::string resourceLibrary;

/// The desktop wants its answer at once, so this alone runs inside the toolkit; what it throws is carried out.
void answerLogout(QSessionManager& manager)
{
    if (!mainFrame() || hasQuit() || !manager.allowsInteraction())
        return;
    bool vetoed = true;
    try {
        vetoed = modalWindow() != Window::none || raiseEvent(GUIgetMainWindow(), EV_LOGOUT_REQUEST);
    } catch (...) {
        defer([thrown = std::current_exception()] { std::rethrow_exception(thrown); });
    }
    if (vetoed)
        manager.cancel();
    else
        manager.release();
}

} // namespace

bool GUIisOkayToStart()
{
    return true;
}

bool GUIinit()
{
    if (!startToolkit()) {
        std::fputs("Torvane needs a graphical desktop, but neither DISPLAY nor WAYLAND_DISPLAY is set.\n", stderr);
        return fail(SystemError::notReady);
    }
    // A loop sleeps only when nothing is posted, and nothing is posted while it sleeps, so it needs no waking.
    setEventHost({.mainWindow = GUIgetMainWindow,
                  .graphicsWindow = GUIgetActiveGraphicsWindow,
                  .runUntil = runUntil,
                  .focusGraphicsWindow = [] { focusWindow(GUIgetActiveGraphicsWindow()); }});
    setPaintSource(deliverDuePaint);
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp, answerLogout, Qt::DirectConnection);
    return true;
}

int GUIexit()
{
    destroyWindow(GUIgetMainWindow());
    return exitCode();
}

bool GUIuseMDI()
{
    return false;
}

bool GUIloadResourceLibrary(std::string_view fileName)
{
    if (!loadLibrary(fileName))
        return false;
    resourceLibrary = fileName;
    return true;
}

std::string GUIgetResourceHandle()
{
    return resourceLibrary;
}

void beep()
{
    if (qApp)
        QApplication::beep();
}

} // namespace torvane::inline gui

// The frame: making it and its graphics windows, handing on its events and closing it.

#include "frame.hpp"

namespace torvane::inline gui {
namespace qt {
namespace {

constexpr QSize usualSize{1280, 860};
constexpr QSize leastSize{320, 240};

// The first frame made takes this place, and a later one takes it when the handle no longer leads
// to a frame. Since a handle is kept and not a pointer, mainFrame() looks the widget up afresh at
// each use.
Window mainWindow = Window::none;

/// The events that make the program redraw mean nothing until it has a picture.
void deferRedrawing(const Frame& frame, EventId event)
{
    // The test is made when the toolkit's event arrives, while the raising waits. The lambda holds
    // the handle and not the frame, which may have gone by the time it runs.
    if (frame.graphics != Window::none)
        defer([window = frame.handle, event] { raiseEvent(window, event); });
}

Window makeFrame(const NewWindow& window)
{
    auto* frame = new Frame;
    if (!mainFrame())
        mainWindow = frame->handle;
    setCaption(frame->handle, window.title);
    // A frame does without an icon or menu that is missing.
    const SavedError error = saveLastError();
    setWindowIcon(frame->handle, window.icon);
    setMenu(frame->handle, window.menu);
    restoreLastError(error);
    return frame->handle;
}

Window makeGraphicsWindow(Frame& frame)
{
    // From here on the frame's resizes and palette changes are passed to the program, as both
    // depend on this handle being set.
    const Window window = frame.graphics = (new GraphicsWindow{&frame})->handle;
    frame.arrange();
    GUIresetCursor();
    // Deferred so that the caller has the returned handle before the program is told of the
    // window.
    defer([window] { raiseEvent(window, EV_WINDOW_CREATED); });
    return window;
}

} // namespace

Frame::Frame()
{
    menuBar->setNativeMenuBar(false);
    grid->setMenuBar(menuBar);
    grid->setContentsMargins({});
    grid->setSpacing(0);
    // The graphics row and the first column take all the spare room. The bars and the vertical
    // scroll bar, which stands in the second column, keep their own sizes.
    grid->setRowStretch(graphicsRow, 1);
    grid->setColumnStretch(0, 1);
    setMinimumSize(leastSize);
    setFocusPolicy(Qt::ClickFocus);
    // With 1366 by 728 available, the frame starts at 1280 by 728: width and height are limited
    // separately.
    resize(usualSize.boundedTo(screen()->availableSize()));
}

void Frame::arrange()
{
    // Invalidating drops what the layout has cached, and activating places the parts now, without
    // waiting for the toolkit's own layout request.
    grid->invalidate();
    grid->activate();
}

bool Frame::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Close:
        // Ignoring the event keeps the toolkit from closing the frame by itself. GUIquitEventLoop
        // decides when its turn comes, and the program may then refuse. While a modal window is
        // open, queueInput drops the request.
        event->ignore();
        queueInput(GUIquitEventLoop);
        return true;
    case QEvent::KeyPress: queueKey(*static_cast<QKeyEvent*>(event)); return true;
    case QEvent::WindowActivate:
        // This calls deferInput directly, without the modal check in queueInput, so an activation
        // is passed on during a dialog too.
        deferInput(handle, [window = handle] { raiseEvent(window, EV_WINDOW_ACTIVATED); });
        break;
    case QEvent::Resize:
        // A run of resizes queues one report, because the flag stays up until tellFrameResized
        // takes it down. The window test comes first, so that without a graphics window the flag
        // isn't raised for a report that would not be queued.
        if (graphics != Window::none && !std::exchange(resizeUntold, true))
            defer([window = handle] {
                if (Frame* frame = widgetAs<Frame>(window))
                    tellFrameResized(*frame);
            });
        break;
    case QEvent::PaletteChange: deferRedrawing(*this, EV_SYSTEM_COLOURS_CHANGED); break;
    default: break;
    }
    return QWidget::event(event);
}

void tellFrameResized(Frame& frame)
{
    // Both the deferred report of the frame and reportResize come here, and whichever is first
    // raises the event. The flag is lowered before the program is called, so a resize made by its
    // handler is reported anew.
    if (std::exchange(frame.resizeUntold, false))
        raiseEvent(frame.handle, EV_WINDOW_RESIZED);
}

Frame* mainFrame()
{
    return widgetAs<Frame>(mainWindow);
}

GraphicsWindow* activeGraphics()
{
    return mainFrame() ? widgetAs<GraphicsWindow>(mainFrame()->graphics) : nullptr;
}

bool raiseEvent(Window window, EventId event, EventArgument argument, int word, Reach reach)
{
    // The record takes the last pointer position at the moment of delivery. Whoever raises a
    // pointer event must therefore call setLastPointer first, as queuePointerEvent does.
    EventRecord record{event, std::move(argument), getLastPointer(), window, 0, word};
    bool result = true; // A close request that ran out of memory must count as vetoed.
    dispatch([&] { result = deliverEvent(record, reach); });
    return result;
}

void raiseCommand(EventId command, int word)
{
    if (word != fromRightClick)
        latchTool(command);
    raiseEvent(mainWindow, command, 0, word);
    // The command may have suspended repainting for a while.
    if (GraphicsWindow* graphics = activeGraphics())
        graphics->offerPaint();
}

void queueInput(Routine routine, EventId event)
{
    // A drag that is under way must still end.
    if (modalWindow() == Window::none || event == EV_DRAG_END)
        deferInput(mainWindow, std::move(routine), event);
}

void queueCommand(EventId command, int word)
{
    queueInput([=] { raiseCommand(command, word); }, command);
}

} // namespace qt

using namespace qt;

// Either frame kind needs the running toolkit application. Other kinds become the graphics window
// of the frame given as parent. Without the application, or with a parent that is no frame, the
// last error is set and nothing is returned.
std::optional<Window> GUIcreateWindow(const NewWindow& window)
{
    if (window.kind == WindowKind::frame || window.kind == WindowKind::mdiFrame) {
        if (qApp)
            return makeFrame(window);
    } else if (auto* frame = widgetAs<Frame>(window.parent)) {
        return makeGraphicsWindow(*frame);
    }
    setLastError(SystemError::invalidHandle);
    return {};
}

Window GUIgetMainWindow()
{
    return mainFrame() ? mainWindow : Window::none;
}

Window GUIgetActiveGraphicsWindow()
{
    const GraphicsWindow* graphics = activeGraphics();
    return graphics ? graphics->handle : Window::none;
}

void GUIquitEventLoop()
{
    // The program may run a dialog while it considers the request, and a second close could arrive
    // then. The scope below puts the flag back on return, so a vetoed close can be asked for
    // again.
    static bool closing = false;
    if (closing || hasQuit())
        return;
    const ValueScope once{closing, true};
    // True means that the program has vetoed the close, and nothing has been taken down yet.
    if (raiseEvent(mainWindow, EV_CLOSE_REQUEST))
        return;
    stopModalRuns();
    raiseEvent(mainWindow, EV_WINDOW_DESTROYED);
    showWindow(mainWindow, false);
    // The program's handling of EV_WINDOW_DESTROYED may have quit already, and a second quit must
    // not be posted.
    if (!hasQuit())
        postQuit();
}

std::optional<Window> GUIcreateToolBar(BarKind kind, Window frame)
{
    auto* parent = widgetAs<Frame>(frame);
    if (!parent) {
        setLastError(SystemError::invalidHandle);
        return {};
    }
    const bool tools = kind == BarKind::tools;
    // A reference to the frame's own field, so that the old bar is destroyed through it and the
    // new bar's handle is stored in it at the end.
    Window& handle = tools ? parent->toolBar : parent->statusBar;
    destroyWindow(handle);
    QWidget* bar = tools ? makeToolBar(parent) : makeStatusBar(parent);
    // The bar spans both columns, so it also covers the width of the vertical scroll bar.
    parent->grid->addWidget(bar, tools ? Frame::toolRow : Frame::statusRow, 0, 1, 2);
    bar->show();
    parent->arrange();
    return handle = registerWindow(bar);
}

} // namespace torvane::inline gui

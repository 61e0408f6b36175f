// The graphics window: its gestures, its scroll bars and its changes of size.

#include "frame.hpp"

namespace torvane::inline gui {
namespace qt {
namespace {

// The distance is the sum of both directions: a move of 3 and 2 makes 5 and is still a click,
// while 3 and 3 makes 6 and starts a drag.
constexpr int dragTolerance = 5; ///< In the toolkit's pixels, which keep their size on a dense screen.
// In eighths of a degree, the toolkit's unit, so a notch is 15 degrees.
constexpr int wheelNotch = 120;
/// A click beside a scroll bar's thumb moves the view by this fraction of its range, an arrow by the second.
constexpr int scrollPages = 16;
constexpr int scrollArrowSteps = 256;

// The position travels in the x or the y of the record's point, according to the bar, and the
// request in its word. The record is built here because raiseEvent would put the last pointer
// position in that place.
void queueScroll(Window window, ScrollBar bar, int request, int position)
{
    const bool across = bar == ScrollBar::horizontal;
    queueInput([=] {
        EventRecord record{across ? EV_SCROLL_HORIZONTAL : EV_SCROLL_VERTICAL,
                           0,
                           across ? DsPoint{position, 0} : DsPoint{0, position},
                           window,
                           0,
                           request};
        dispatch([&] { deliverEvent(record); });
    });
}

std::optional<int> requestOf(int action)
{
    switch (action) {
    case QScrollBar::SliderSingleStepSub: return ScrollRequest::lineBack;
    case QScrollBar::SliderSingleStepAdd: return ScrollRequest::lineForward;
    case QScrollBar::SliderPageStepSub: return ScrollRequest::pageBack;
    case QScrollBar::SliderPageStepAdd: return ScrollRequest::pageForward;
    case QScrollBar::SliderNoAction: return {};
    // Dragging, and jumps to either end, count as moves of the thumb, for which the position says
    // where to go.
    default: return ScrollRequest::thumb;
    }
}

QScrollBar* makeScrollBar(Frame* frame, Window window, ScrollBar which)
{
    const bool across = which == ScrollBar::horizontal;
    auto* bar = new QScrollBar{across ? Qt::Horizontal : Qt::Vertical, frame};
    bar->setRange(0, maxScrollRange);
    bar->setPageStep(maxScrollRange / scrollPages);
    bar->setSingleStep(maxScrollRange / scrollArrowSteps);
    bar->setContextMenuPolicy(Qt::NoContextMenu);
    frame->grid->addWidget(bar, across ? Frame::scrollRow : Frame::graphicsRow, across ? 0 : 1);
    bar->show();
    // When the toolkit signals an action, the slider position has already moved but the value has
    // not. Reading the slider position therefore gives the place that the user asked for.
    QObject::connect(bar, &QScrollBar::actionTriggered, [=](int action) {
        if (const auto request = requestOf(action))
            queueScroll(window, which, *request, bar->sliderPosition());
    });
    return bar;
}

// Runs some time after the toolkit's resize, so the window is looked up again. After several
// resizes the first report brings knownSize up to date, and the others find nothing changed and
// return. Until the window is shown there is no known size and nothing to tell.
void reportResize(Window handle)
{
    auto* window = widgetAs<GraphicsWindow>(handle);
    if (!window || !window->knownSize || window->knownSize == window->pixelSize())
        return;
    // The program may keep valid what stays in view, but a paint that was due before the resize is due after it.
    const ValueScope due{window->dueBeforeResize, window->invalid};
    // The frame's own report may still be waiting in the queue. Telling it here keeps the order of
    // frame first, window second, and the waiting report then does nothing.
    if (auto* frame = dynamic_cast<Frame*>(window->parentWidget()))
        tellFrameResized(*frame);
    {
        // The known size is still the old one during this event and is replaced straight after it,
        // before EV_WINDOW_RESIZED is raised.
        const ValueScope before{window->resizing, true};
        raiseEvent(handle, EV_WINDOW_RESIZING);
    }
    window->knownSize = window->pixelSize();
    window->damage(window->picture().rect());
    raiseEvent(handle, EV_WINDOW_RESIZED);
    // What was due is cut to the new picture: if columns 0 to 799 were due and the picture is now
    // 600 wide, columns 0 to 599 are marked again. This comes after the program's handler, which
    // may have declared them valid.
    if (const QRegion left = window->dueBeforeResize & window->picture().rect(); !left.isEmpty())
        window->damage(left);
}

/// The event's own position has been rounded to the toolkit's pixels, which on a dense screen are too coarse.
QPointF placeOf(const QWidget& widget, const QMouseEvent& event)
{
    // The scene position is relative to the top-level window and keeps its fraction, so it is
    // mapped from there to the widget.
    return widget.mapFrom(widget.window(), event.scenePosition());
}

QScrollBar* scrollBarOf(Window window, ScrollBar bar)
{
    const auto* graphics = widgetAs<GraphicsWindow>(window);
    return graphics ? graphics->scrollBar(bar) : nullptr;
}

} // namespace

EventId clickEvent(bool shift, bool control)
{
    if (control)
        return shift ? EV_POINTER_TOGGLE_SEGMENT : EV_POINTER_SEGMENT;
    return shift ? EV_POINTER_TOGGLE : EV_POINTER_PRESS;
}

EventId dragEvent(bool shift, bool control)
{
    if (control)
        return shift ? EV_DRAG_TOGGLE_SEGMENT : EV_DRAG_SEGMENT;
    return shift ? EV_DRAG_TOGGLE : EV_DRAG_START;
}

// Members are set up in the order of their declaration, so the handle is registered before the two
// scroll bars capture it.
GraphicsWindow::GraphicsWindow(Frame* frame)
    : Canvas(frame), across(makeScrollBar(frame, handle, ScrollBar::horizontal)),
      down(makeScrollBar(frame, handle, ScrollBar::vertical))
{
    background = rgbBlack;
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // The grid alone decides the size, whatever the widget would like. Keeping the size while
    // hidden lets the window be measured before it is first shown.
    QSizePolicy policy{QSizePolicy::Ignored, QSizePolicy::Ignored};
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    hide();
    frame->grid->addWidget(this, Frame::graphicsRow, 0);
    // Focus given to the frame goes on to the graphics window.
    frame->setFocusProxy(this);
    retry.setSingleShot(true);
    retry.callOnTimeout([this] { offerPaint(); });
}

GraphicsWindow::~GraphicsWindow()
{
    // The bars are children of the frame and would outlive this window. If the frame has deleted
    // them first, the guarded pointers are null and nothing is deleted twice.
    delete across;
    delete down;
}

void GraphicsWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        press = Press{placeOf(*this, *event), event->modifiers()};
}

void GraphicsWindow::mouseMoveEvent(QMouseEvent* event)
{
    // An echo of a position set by the program must not start a drag or raise a second move.
    if (!followMouse(event->globalPosition().toPoint()))
        return;
    if (press && !press->dragging && (placeOf(*this, *event) - press->position).manhattanLength() > dragTolerance) {
        // The drag starts where the button went down, with the modifiers held at that time. The
        // move to the present place is queued right after it.
        press->dragging = true;
        queuePointerEvent(handle, dragEvent(press->keys & Qt::ShiftModifier, press->keys & Qt::ControlModifier),
                          pixelAt(press->position));
    }
    queuePointerEvent(handle, EV_POINTER_MOVE, pixelAt(placeOf(*this, *event)));
}

void GraphicsWindow::mouseReleaseEvent(QMouseEvent* event)
{
    // After a double click the press has been cleared, so the release that follows it raises
    // nothing.
    if (event->button() != Qt::LeftButton || !press)
        return;
    if (press->dragging)
        queuePointerEvent(handle, EV_DRAG_END, pixelAt(placeOf(*this, *event)));
    else
        queuePointerEvent(handle, clickEvent(press->keys & Qt::ShiftModifier, press->keys & Qt::ControlModifier),
                          pixelAt(press->position));
    press.reset();
}

void GraphicsWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The toolkit sends a double click in place of the second press. Clearing the press keeps the
    // next release from counting as one more click.
    press.reset();
    queuePointerEvent(handle, EV_POINTER_FINISH, pixelAt(placeOf(*this, *event)));
}

void GraphicsWindow::wheelEvent(QWheelEvent* event)
{
    const bool sideways = std::abs(event->angleDelta().x()) > std::abs(event->angleDelta().y());
    // Fine wheels send fractions of a notch, which add up: three turns of 40 make one step. A turn
    // of 300 makes two steps and leaves 60 for later.
    wheelAngle += sideways ? event->angleDelta().x() : event->angleDelta().y();
    while (std::abs(wheelAngle) >= wheelNotch) {
        const bool away = wheelAngle > 0;
        wheelAngle -= away ? wheelNotch : -wheelNotch;
        const int request = away ? ScrollRequest::lineBack : ScrollRequest::lineForward;
        // Sideways turning or Control scrolls across, Shift scrolls up and down, and a plain turn
        // zooms at the pointer. Control is tested before Shift, so it wins when both are held.
        if (sideways || event->modifiers() & Qt::ControlModifier)
            queueScroll(handle, ScrollBar::horizontal, request, across->value());
        else if (event->modifiers() & Qt::ShiftModifier)
            queueScroll(handle, ScrollBar::vertical, request, down->value());
        else
            queuePointerEvent(handle, away ? ID_ZOOM_IN_AT_KEY : ID_ZOOM_OUT_AT_KEY, pixelAt(event->position()));
    }
}

void GraphicsWindow::resizeEvent(QResizeEvent*)
{
    // The lambda holds the handle, since the window may be gone when the report runs.
    defer([window = handle] { reportResize(window); });
}

} // namespace qt

using namespace qt;

void GUIsetAppDataHandle(Window window, std::int32_t value)
{
    if (auto* graphics = widgetAs<GraphicsWindow>(window))
        graphics->appData = value;
}

std::int32_t GUIgetAppDataHandle(Window window)
{
    const auto* graphics = widgetAs<GraphicsWindow>(window);
    return graphics ? graphics->appData : none;
}

void GUIsetWorldRect(Window window, const DsRect& world)
{
    if (auto* graphics = widgetAs<GraphicsWindow>(window))
        graphics->world = world;
}

DsRect GUIgetWorldRect(Window window)
{
    const auto* graphics = widgetAs<GraphicsWindow>(window);
    return graphics ? graphics->world : DsRect{};
}

void setScrollRange(Window window, ScrollBar bar, int highest)
{
    if (QScrollBar* widget = scrollBarOf(window, bar)) {
        // A negative limit becomes 0 and a large one is cut to maxScrollRange.
        widget->setMaximum(std::clamp(highest, 0, maxScrollRange));
        // The page follows the new range but stays at least 1: a range of 10 divided by 16 would
        // give 0, and a click beside the thumb would then move nothing.
        widget->setPageStep(std::max(1, widget->maximum() / scrollPages));
    }
}

int getScrollRange(Window window, ScrollBar bar)
{
    const QScrollBar* widget = scrollBarOf(window, bar);
    return widget ? widget->maximum() : 0;
}

void setScrollPosition(Window window, ScrollBar bar, int position)
{
    // The thumb stays under the hand that holds it.
    if (QScrollBar* widget = scrollBarOf(window, bar); widget && !widget->isSliderDown())
        widget->setValue(position);
}

void initGrabWindow()
{
    // The desktop's clipboard needs no more than the toolkit.
    startToolkit();
}

bool grabWindow(EventRecord&)
{
    GraphicsWindow* graphics = activeGraphics();
    if (!graphics)
        return fail(SystemError::invalidHandle);
    // The copy gives the clipboard pixels of its own, so later drawing in the window doesn't reach
    // them.
    QGuiApplication::clipboard()->setImage(graphics->picture().copy());
    return true;
}

} // namespace torvane::inline gui

// The invalid region of a graphics window, and the paints that it brings.

#include "device.hpp"
#include "platform/gui/drawing.hpp"
#include "platform/gui/frame/frame.hpp"

namespace torvane::inline gui {
namespace qt {
namespace {

/// How soon a paint that the program left undone is offered again.
constexpr int retryMilliseconds = 200;

bool needsPaint(const GraphicsWindow* window)
{
    return window && !window->isHidden() && !window->invalid.isEmpty();
}

void deliverPaint(GraphicsWindow& window)
{
    const QPointer alive{&window};
    window.paintDue = false;
    raiseEvent(window.handle, EV_WINDOW_PAINT);
    if (needsPaint(alive) && !window.retry.isActive())
        window.retry.start(retryMilliseconds);
}

bool interruptsPaint(EventId event)
{
    constexpr auto events = std::to_array<EventId>({EV_CANCEL, ID_CENTRE_VIEW, ID_CENTRE_VIEW_KEY, ID_ZOOM_IN_AT,
                                                    ID_ZOOM_IN_AT_KEY, ID_ZOOM_OUT_AT, ID_ZOOM_OUT_AT_KEY});
    return std::ranges::find(events, event) != events.end();
}

QRegion regionOf(GraphicsWindow& window, const std::optional<Rect>& pixels)
{
    const QRect whole = window.picture().rect();
    return pixels ? partWithin(*pixels, whole) : whole;
}

} // namespace

void GraphicsWindow::damage(const QRegion& pixels)
{
    // Each union costs as much as the region has rectangles, and an edit can damage thousands of places.
    constexpr int mostRectangles = 200;
    invalid += pixels;
    if (invalid.rectCount() > mostRectangles)
        invalid = invalid.boundingRect();
    paintDue = true;
    paintPolled = false;
}

void GraphicsWindow::offerPaint()
{
    paintDue = true;
}

bool deliverDuePaint()
{
    GraphicsWindow* window = activeGraphics();
    if (!needsPaint(window) || !window->paintDue)
        return false;
    deliverPaint(*window);
    return true;
}

} // namespace qt

using namespace qt;

void invalidate(Window window, std::optional<Rect> pixels)
{
    if (auto* graphics = widgetAs<GraphicsWindow>(window))
        graphics->damage(regionOf(*graphics, pixels));
}

void validate(Window window, std::optional<Rect> pixels)
{
    if (auto* graphics = widgetAs<GraphicsWindow>(window))
        graphics->invalid = pixels ? graphics->invalid - regionOf(*graphics, pixels) : QRegion{};
}

std::optional<Rect> getInvalidRect(Window window)
{
    const auto* graphics = widgetAs<GraphicsWindow>(window);
    if (!graphics || graphics->invalid.isEmpty())
        return {};
    return toRect(graphics->invalid.boundingRect());
}

void updateWindow(Window window)
{
    if (auto* graphics = widgetAs<GraphicsWindow>(window)) {
        if (needsPaint(graphics))
            deliverPaint(*graphics);
    } else if (QWidget* dialog = widgetOf(window)) {
        // A dialog shows its new texts only once it has been laid out again.
        QCoreApplication::sendPostedEvents(dialog, QEvent::LayoutRequest);
        dialog->repaint();
    }
}

void GUIprocessPaintEvents()
{
    updateWindow(GUIgetActiveGraphicsWindow());
    pumpToolkit();
}

void GUIprocessCancelEvent()
{
    if (!pollToolkit())
        return;
    // A running paint can only take note, so the paint stays due for the loop.
    if (GraphicsWindow* window = activeGraphics(); needsPaint(window) && !std::exchange(window->paintPolled, true))
        raiseEvent(window->handle, EV_WINDOW_PAINT);
    // One at a time, for a paint remembers only one command; the next interrupts the paint that follows.
    if (const auto input = modalWindow() == Window::none ? takeInput(interruptsPaint) : std::nullopt) {
        if (input->first == EV_CANCEL)
            raiseEvent(GUIgetMainWindow(), EV_CANCEL, 0, 0, Reach::ownWindowOnly);
        else
            input->second();
    }
}

void setWindowBackground(Window window, Rgb colour)
{
    if (auto* canvas = widgetAs<Canvas>(window))
        canvas->background = colour;
}

void scrollPicture(Window window, Point by)
{
    auto* graphics = widgetAs<GraphicsWindow>(window);
    if (!graphics)
        return;
    QImage& picture = graphics->picture();
    const QPoint shift{std::clamp(by.x, -picture.width(), picture.width()),
                       std::clamp(by.y, -picture.height(), picture.height())};
    const QImage before = picture.copy();
    QPainter{&picture}.drawImage(shift, before);
    graphics->invalid = graphics->invalid.translated(shift) & picture.rect();
    graphics->dueBeforeResize = graphics->dueBeforeResize.translated(shift) & picture.rect();
    graphics->update();
}

} // namespace torvane::inline gui

// Where the pointer is, and what it looks like.

#include "frame.hpp"

namespace torvane::inline gui {
namespace qt {
namespace {

/// Not every desktop lets a program move the mouse, so a position that was set holds until the mouse itself moves.
struct Placed {
    // The position is in real pixels and `mouse` in the toolkit's, read just after the position
    // was set. `exact` is filled by pinPointer alone.
    Point position;
    QPoint mouse;
    std::optional<DsPoint> exact;
};

struct Pointer {
    // Until the program sets this callback, queued pointer events are dropped when their turn
    // comes.
    DsPoint (*toDesign)(Window, Point) = nullptr;
    std::optional<Placed> placed;
    std::vector<Cursor> cursors;
    bool shown = true;
} pointer;

Point screenToClient(Window window, Point position)
{
    const Point origin = clientToScreen(window, {});
    return {position.x - origin.x, position.y - origin.y};
}

bool isInside(Window window, Point pixel)
{
    const Rect client = getClientRect(window);
    // The right and bottom limits are outside: in a client area 800 wide, pixels 0 to 799 are
    // inside.
    return QRect{0, 0, client.right, client.bottom}.contains(pixel.x, pixel.y);
}

/// How far a coordinate lies along a window's side, in pixels.
int pixelAlong(Length value, Length start, Length end, int pixels)
{
    constexpr double farthest = 1e6;
    // Value 25 on a side from 0 to 100 that is 800 pixels long gives 200. A side without length
    // gives the middle, which avoids dividing by zero. The clamp keeps a place far outside a tiny
    // view within an int.
    const double share = start == end ? 0.5 : (static_cast<double>(value) - start) / (static_cast<double>(end) - start);
    return qRound(std::clamp(share * pixels, -farthest, farthest));
}

} // namespace

void queuePointerEvent(Window window, EventId event, Point pixel)
{
    // The view may change before the event's turn comes, so the position is worked out only then.
    queueInput(
        [=] {
            if (!pointer.toDesign || !widgetOf(window))
                return;
            // Must come before raiseEvent, which copies the last pointer position into its record.
            setLastPointer(pointer.toDesign(window, pixel));
            // Events numbered from firstGlobalEvent on go to the main window, and lower ones to
            // the window under the pointer.
            raiseEvent(event < firstGlobalEvent ? window : GUIgetMainWindow(), event);
        },
        event);
}

bool followMouse(QPoint onScreen)
{
    // As long as the mouse is where it was when the position was set, nobody has moved it and the
    // position holds. The first different place ends that for good.
    if (pointer.placed && pointer.placed->mouse == onScreen)
        return false;
    pointer.placed.reset();
    return true;
}

void pinPointer(const GraphicsWindow& window, DsPoint position)
{
    const DsRect& world = window.world;
    const Point pixel{pixelAlong(position.x, world.xmin, world.xmax, window.pixelSize().width),
                      pixelAlong(position.y, world.ymax, world.ymin, window.pixelSize().height)};
    pointer.placed = Placed{clientToScreen(window.handle, pixel), QCursor::pos(), position};
    setLastPointer(position);
}

Cursor topCursor()
{
    return pointer.cursors.empty() ? Cursor::arrow : pointer.cursors.back();
}

} // namespace qt

using namespace qt;

Point getPointerPosition()
{
    const QPoint mouse = QCursor::pos();
    // When followMouse gives false a position is held, so the pointer can be read without a
    // further test.
    if (!followMouse(mouse))
        return pointer.placed->position;
    const QPoint pixel = mouse * screenDensity();
    return {pixel.x(), pixel.y()};
}

void setPointerPosition(Point position)
{
    if (QGuiApplication::platformName() != "offscreen")
        QCursor::setPos(QPoint{position.x, position.y} / screenDensity());
    // The mouse is read back and not assumed to have arrived, as the desktop may have refused to
    // move it.
    pointer.placed = Placed{position, QCursor::pos()};
    // The move is queued by hand, because the toolkit's own event for it is dropped as an echo.
    if (const Window window = GUIgetActiveGraphicsWindow(); window != Window::none)
        queuePointerEvent(window, EV_POINTER_MOVE, screenToClient(window, position));
}

void GUIsetTransformCallback(DsPoint (*toDesign)(Window, Point))
{
    pointer.toDesign = toDesign;
}

bool GUIgetCursorPos(Window window, DsPoint& position)
{
    position = getLastPointer();
    if (!widgetOf(window))
        return false;
    // Must run before the exact position is tested, since it lets go of a held position once the
    // mouse has moved.
    const Point pixel = screenToClient(window, getPointerPosition());
    if (pointer.placed && pointer.placed->exact) {
        position = *pointer.placed->exact;
        return true;
    }
    if (pointer.toDesign)
        position = pointer.toDesign(window, pixel);
    // The position is filled in even when the pointer is outside the window; the result tells the
    // two cases apart.
    return isInside(window, pixel);
}

void GUIpushCursor(Cursor cursor)
{
    pointer.cursors.push_back(cursor);
    GUIresetCursor();
}

void GUIpopCursor()
{
    if (!pointer.cursors.empty())
        pointer.cursors.pop_back();
    GUIresetCursor();
}

void GUIresetCursor()
{
    // The frame shows the hourglass or the arrow. The cross, and hiding the cursor, apply to the
    // graphics window alone.
    const Qt::CursorShape shape = topCursor() == Cursor::hourglass ? Qt::WaitCursor : Qt::ArrowCursor;
    if (Frame* frame = mainFrame())
        frame->setCursor(shape);
    if (GraphicsWindow* graphics = activeGraphics())
        graphics->setCursor(!pointer.shown ? Qt::BlankCursor : topCursor() == Cursor::cross ? Qt::CrossCursor : shape);
}

void showCursor(bool shown)
{
    pointer.shown = shown;
    GUIresetCursor();
}

} // namespace torvane::inline gui

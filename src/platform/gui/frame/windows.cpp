// What can be done with any window, and what is known of the screen.

#include "frame.hpp"
#include "platform/catalogue/templates.hpp"

namespace torvane::inline gui {

using namespace qt;

namespace {

// Acts on windows named by handle, and converts between the toolkit's units and the device pixels
// that callers use. Each function that takes a handle looks up its widget first, and a missing one
// means no action or a plain default result; setWindowIcon also records an error. Sizes and
// positions going out are multiplied by the density, and a position coming in is divided by it.
constexpr QSize largestSplash{520, 320};

const QScreen& currentScreen()
{
    // Before the frame exists, as for a splash, the primary screen stands in.
    return *(mainFrame() ? mainFrame()->screen() : QGuiApplication::primaryScreen());
}

Size inPixels(QSize size, double density)
{
    // Sizes round up, as Canvas::pixelSize does, so a partly covered pixel counts: 101 at density
    // 1.25 is 126.25 and gives 127.
    return {qCeil(size.width() * density), qCeil(size.height() * density)};
}

Rect rectAt(Point corner, Size size)
{
    // Right and bottom lie just past the last pixel: corner 10 with width 5 ends at 15.
    return {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
}

Point inPixels(QPoint point, double density)
{
    // Positions round to the nearest pixel, so 101 at density 1.25 gives 126.
    return {qRound(point.x() * density), qRound(point.y() * density)};
}

} // namespace

double qt::screenDensity()
{
    return currentScreen().devicePixelRatio();
}

void showWindow(Window window, bool shown)
{
    QWidget* widget = widgetOf(window);
    if (!widget)
        return;
    widget->setVisible(shown);
    if (auto* graphics = dynamic_cast<GraphicsWindow*>(widget); graphics && shown) {
        // Set on the first showing only; getClientRect relies on it during a resize.
        if (!graphics->knownSize)
            graphics->knownSize = graphics->pixelSize();
        // picture() first fits the image to the present size, so the damage covers all of it.
        graphics->damage(graphics->picture().rect());
        graphics->setFocus();
    }
}

void focusWindow(Window window)
{
    if (QWidget* widget = widgetOf(window))
        widget->setFocus();
}

void minimiseWindow(Window window)
{
    if (QWidget* widget = widgetOf(window))
        widget->window()->showMinimized();
}

void restoreWindow(Window window)
{
    if (QWidget* widget = widgetOf(window)) {
        widget = widget->window();
        // Clears only the minimised flag, so a maximised window comes back maximised.
        widget->setWindowState(widget->windowState() & ~Qt::WindowMinimized);
        widget->show();
        widget->raise();
        widget->activateWindow();
    }
}

std::string getCaption(Window window)
{
    const QWidget* widget = widgetOf(window);
    return widget ? toBytes(widget->windowTitle()) : std::string{};
}

void setCaption(Window window, std::string_view caption)
{
    if (QWidget* widget = widgetOf(window))
        widget->setWindowTitle(toQt(caption));
}

bool setWindowIcon(Window window, int icon)
{
    QWidget* widget = widgetOf(window);
    if (!widget)
        return fail(SystemError::invalidHandle);
    const templates::Picture* picture = templates::findIcon(icon);
    if (picture)
        widget->setWindowIcon(loadIcon(picture->file));
    return picture != nullptr;
}

Rect getClientRect(Window window)
{
    const QWidget* widget = widgetOf(window);
    // During a resize, callers get the last known size instead of the widget's present one.
    if (const auto* graphics = dynamic_cast<const GraphicsWindow*>(widget))
        return rectAt({}, graphics->resizing ? *graphics->knownSize : graphics->pixelSize());
    return widget ? rectAt({}, inPixels(widget->size(), widget->devicePixelRatioF())) : Rect{};
}

Rect getWindowRect(Window window)
{
    // For a top-level window, position and size include the title bar and borders; a child gets
    // its client area placed on the screen.
    if (const QWidget* widget = widgetOf(window); widget && widget->isWindow()) {
        const double density = widget->devicePixelRatioF();
        return rectAt(inPixels(widget->pos(), density), inPixels(widget->frameSize(), density));
    }
    const Rect client = getClientRect(window);
    return rectAt(clientToScreen(window, {}), {client.width(), client.height()});
}

void moveWindow(Window window, Point corner)
{
    if (QWidget* widget = widgetOf(window); widget && widget->isWindow())
        widget->move(QPoint{corner.x, corner.y} / widget->devicePixelRatioF());
}

Point clientToScreen(Window window, Point point)
{
    const QWidget* widget = widgetOf(window);
    // The origin is converted once and the point added in pixels: origin 100 at density 1.5 is
    // 150, so point 3 lands on 153. Without a widget the point comes back unchanged.
    const Point origin = widget ? inPixels(widget->mapToGlobal(QPoint{}), widget->devicePixelRatioF()) : Point{};
    return {origin.x + point.x, origin.y + point.y};
}

Size getScreenSize()
{
    return inPixels(currentScreen().size(), screenDensity());
}

int getCaptionHeight()
{
    return qRound(QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight) * screenDensity());
}

int getPixelsPerInch()
{
    return qRound(currentScreen().logicalDotsPerInch() * screenDensity());
}

std::optional<Window> showSplash(int bitmap)
{
    const templates::Picture* picture = templates::findBitmap(bitmap);
    // The toolkit is started here if need be, but not for an unknown picture.
    if (!picture || !startToolkit())
        return {};
    auto* splash = new QLabel{nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint};
    splash->setPixmap(loadIcon(picture->file).pixmap(largestSplash, screenDensity()));
    splash->adjustSize();
    splash->move(currentScreen().geometry().center() - splash->rect().center());
    splash->show();
    // Lets the splash appear now, since no loop may run while the caller goes on working.
    pumpToolkit();
    return registerWindow(splash);
}

void destroyWindow(Window window)
{
    // Deleting null does nothing, so a window already gone is no error.
    delete widgetOf(window);
}

} // namespace torvane::inline gui

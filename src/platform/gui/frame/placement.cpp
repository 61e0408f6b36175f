// Keeping the places of the frame and of dialogs in the profile.

#include "frame.hpp"
#include "platform/mollet/mollet.hpp"
#include "platform/palmor/palmor.hpp"

namespace torvane::inline gui {

using namespace qt;

namespace {

constexpr std::string_view section = "WindowPlacement";
constexpr std::string_view frameKey = "MainFrame";

struct Placement {
    QRect place; ///< Of the inside of the window, when it is not maximised.
    bool maximised = false;
};

std::optional<Placement> readPlacement(std::string_view key)
{
    int x, y, width, height, maximised;
    const std::string text = getTorvaneProfileStringWithSection(section, key);
    // The text holds x, y, width, height and the maximised flag, as in "100,80,1280,860,0". All
    // five must be read and the size be positive. Six characters at most for each number keep it
    // within an int.
    if (std::sscanf(text.c_str(), "%6d,%6d,%6d,%6d,%1d", &x, &y, &width, &height, &maximised) != 5 || width <= 0 ||
        height <= 0)
        return {};
    return Placement{{x, y, width, height}, maximised != 0};
}

/// The nearest place that lies wholly on a screen, with room for the caption.
QRect keptOnScreen(QRect place)
{
    const QScreen* screen = QGuiApplication::screenAt(place.center());
    // If the centre lies on no screen, for instance because a monitor was unplugged, the primary
    // screen is used.
    QRect room = (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
    // The place is that of the inside of the window, so the caption needs room above it.
    room.setTop(room.top() + QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight));
    // The size is cut down first, which keeps the upper bounds below from falling under the lower
    // ones, as clamp requires. In a room from 0 to 1920, a window 1280 wide saved at x 1700 moves
    // to 640.
    place.setSize(place.size().boundedTo(room.size()));
    place.moveTo(std::clamp(place.x(), room.x(), room.x() + room.width() - place.width()),
                 std::clamp(place.y(), room.y(), room.y() + room.height() - place.height()));
    return place;
}

} // namespace

void loadWindowPlacement(Window frame)
{
    QWidget* widget = widgetOf(frame);
    const auto placement = readPlacement(frameKey);
    if (!widget || !placement)
        return;
    // The geometry is set before the window is maximised, so that it has this place to go back to.
    widget->setGeometry(keptOnScreen(placement->place));
    if (placement->maximised)
        widget->setWindowState(Qt::WindowMaximized);
}

void saveWindowPlacement(Window frame)
{
    saveWindowPosition(frame, frameKey);
}

void initWindowPosition(Window dialog, std::string_view name)
{
    QWidget* widget = widgetOf(dialog);
    const auto placement = readPlacement(name);
    if (!widget || !placement)
        return;
    // A dialog that has not been given a size yet takes its natural one here. Of the saved place
    // the corner alone is used, so a dialog whose contents have changed still fits them.
    if (!widget->testAttribute(Qt::WA_Resized))
        widget->adjustSize();
    widget->setGeometry(keptOnScreen({placement->place.topLeft(), widget->size()}));
}

void saveWindowPosition(Window dialog, std::string_view name)
{
    const QWidget* widget = widgetOf(dialog);
    if (!widget)
        return;
    // For a maximised window this is the place it returns to. Where the toolkit has no valid one,
    // the present geometry serves.
    const QRect place = widget->normalGeometry().isValid() ? widget->normalGeometry() : widget->geometry();
    putTorvaneProfileStringWithSection(
        section, name,
        tsprintfNT("%d,%d,%d,%d,%d", place.x(), place.y(), place.width(), place.height(), int{widget->isMaximized()}));
}

} // namespace torvane::inline gui

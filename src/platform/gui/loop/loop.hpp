// What the parts of the window layer share: handles, texts, pictures and the loop.
//
// The toolkit's handlers never run the program's code. They queue a routine, and our own loop runs it once the toolkit
// has returned, so routines may nest loops and throw.
#pragma once

#include "platform/gui/pixels.hpp"
#include "platform/hovrel/hovrel.hpp"

#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>

namespace torvane::inline gui::qt {

/// Makes the toolkit's application object unless it exists; false when there is no display.
bool startToolkit();

// Handles

/// The handle is never used again, and names the widget until that is deleted.
Window registerWindow(QWidget* widget);
/// Null for a handle that names nothing.
QWidget* widgetOf(Window window);

template <class Widget>
Widget* widgetAs(Window window)
{
    return dynamic_cast<Widget*>(widgetOf(window));
}

// Texts, colours and pictures

/// Reads bytes as UTF-8, or as Latin-1 when they are not valid.
QString toQt(std::string_view bytes);
std::string toBytes(const QString& text);
QColor toColour(Rgb colour);
/// The room that so many characters take, measured together and rounded up, since the advance of one is rounded, with
/// the ink that a last one may have beyond its advance: a list of fixed pitch then shows as many as it asks for.
int widthOfCharacters(const QFont& font, int count);
/// An SVG file of the program directory's icons folder; ".svg" may be left out.
QIcon loadIcon(std::string_view file);

/// A widget that shows a picture which a `Drawing` can change. The picture has one pixel for each real pixel of the
/// screen, and keeps what still fits when the widget's size changes.
class Canvas : public QWidget {
public:
    explicit Canvas(QWidget* parent = nullptr);

    /// It always has the widget's present size. Whoever changes it calls `update`.
    QImage& picture();
    Size pixelSize() const;
    /// The picture's pixel under a position in the widget.
    Point pixelAt(QPointF position) const;

    /// What new parts of the picture are filled with.
    Rgb background = rgbWhite;
    /// In a dialog, the number by which `Drawing(dialog, control)` finds this among the dialog's descendants.
    int control = none;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image;
};

// The queue

using Routine = std::function<void()>;

/// Queues a routine for the next turn of any loop.
void defer(Routine routine);
/// Queues the answer to something that the user did in a frame or dialog. It waits while another window is modal, and
/// is dropped when its own has gone. `event` is the event that it will raise, if any.
void deferInput(Window window, Routine routine, EventId event = 0);
/// Queues a routine for the outermost loop.
void deferBetweenCommands(Routine routine);

/// While it lasts, the loops deliver only this window's input.
class [[nodiscard]] ModalScope : Pinned {
public:
    explicit ModalScope(Window window);
    ~ModalScope();
};
/// The window of the innermost `ModalScope`, or none.
Window modalWindow();

// The loop. What a routine throws leaves these calls.

/// Delivers queued routines, posted events, input, paints and timers, and sleeps when there are none. It asks `done`
/// before each, and also returns when the program ends.
void runUntil(Callback<bool()> done);
/// The same, until nothing is left to do.
void runPending();
/// Whether the program is ending, so that every loop returns at once.
bool hasQuit();
int exitCode();

/// Lets the toolkit repaint and queue input, without waiting.
void pumpToolkit();
/// The same, but cheap: it does nothing, and gives false, within a few milliseconds of the last time.
bool pollToolkit();
/// Runs the input that is queued for this window, and nothing else.
void runInput(Window window);
/// Removes the oldest input whose event is wanted, and gives that event and its routine.
std::optional<std::pair<EventId, Routine>> takeInput(Callback<bool(EventId)> wanted);

/// Runs a command's code. Running out of memory ends it with a report, and the profile is written afterwards.
void dispatch(Callback<void()> command);

/// Where a test's user takes over from a loop that is about to sleep. A hook that gives true keeps it awake.
struct IdleHooks {
    std::function<bool()> frame;        ///< The frame is ready for input.
    std::function<bool(Window)> dialog; ///< This modal dialog is.
};
IdleHooks& idleHooks();

/// Chooses the routine that delivers one paint that is due, and tells whether there was one.
void setPaintSource(bool (*deliverPaint)());

} // namespace torvane::inline gui::qt

// The widgets of the frame, and what the files that drive them share.
#pragma once

#include "platform/gui/application.hpp"
#include "platform/gui/bars.hpp"
#include "platform/gui/loop/loop.hpp"
#include "platform/gui/windows.hpp"

#include <QtWidgets>

namespace torvane::inline gui::qt {

class Frame : public QWidget {
public:
    enum Row { toolRow, graphicsRow, scrollRow, statusRow };

    Frame();
    /// Gives every part its place at once, so that sizes can be asked for.
    void arrange();

    const Window handle = registerWindow(this);
    QGridLayout* const grid = new QGridLayout{this};
    QMenuBar* const menuBar = new QMenuBar{this};
    Window graphics = Window::none;
    Window toolBar = Window::none;
    Window statusBar = Window::none;
    bool resizeUntold = false; ///< The frame has been resized, and the program not yet told.

protected:
    bool event(QEvent* event) override;
};

/// Tells the program that the frame has been resized, if it has not been told yet. The frame is told before its
/// graphics window, as it is resized first: what the window keeps of its picture then stands.
void tellFrameResized(Frame& frame);

/// The main frame, or null.
Frame* mainFrame();

class GraphicsWindow : public Canvas {
public:
    explicit GraphicsWindow(Frame* frame);
    ~GraphicsWindow() override;
    QScrollBar* scrollBar(ScrollBar bar) const { return bar == ScrollBar::horizontal ? across : down; }
    /// Adds to the invalid region.
    void damage(const QRegion& pixels);
    /// Makes a paint due if any region is still invalid.
    void offerPaint();

    const Window handle = registerWindow(this);
    std::int32_t appData = none;
    DsRect world;
    QRegion invalid;
    QRegion dueBeforeResize; ///< While a resize is told: what was invalid before it, moved with the picture.
    bool paintDue = false;
    QTimer retry;             ///< Offers a paint again that was left undone.
    bool paintPolled = false; ///< The paint that is due has been offered to a running one.
    /// The size that the program was last told of; nothing until the window is shown.
    std::optional<Size> knownSize;
    bool resizing = false; ///< EV_WINDOW_RESIZING is being handled, for which the window still has its known size.

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Press {
        QPointF position;
        Qt::KeyboardModifiers keys;
        bool dragging = false;
    };
    std::optional<Press> press;
    int wheelAngle = 0; ///< What has turned since the last whole notch.
    QPointer<QScrollBar> across;
    QPointer<QScrollBar> down;
};

/// The active graphics window, or null.
GraphicsWindow* activeGraphics();

// Events

/// Delivers an event at once; true when an action gave true.
bool raiseEvent(Window window, EventId event, EventArgument argument = 0, int word = 0, Reach reach = Reach::usual);
/// Latches the command's tool button and delivers the command.
void raiseCommand(EventId command, int word = 0);
/// Queues input for the frame; none is taken during a dialog or a wait.
void queueInput(Routine routine, EventId event = 0);
void queueCommand(EventId command, int word = 0);
/// Every key of the frame takes its turn, so that what is typed ahead finds the command field open.
void queueKey(const QKeyEvent& key);
/// Delivers the active graphics window's paint, if it is due.
bool deliverDuePaint();

/// Real pixels to one of the toolkit's, on the frame's screen.
double screenDensity();

// The pointer

EventId clickEvent(bool shift, bool control);
EventId dragEvent(bool shift, bool control);
/// Queues an event at a pixel of a graphics window.
void queuePointerEvent(Window window, EventId event, Point pixel);
/// Notes that the mouse has moved; false when this is only the echo of `setPointerPosition`.
bool followMouse(QPoint onScreen);
/// Holds the pointer at a design position, finer than any pixel, until it next moves.
void pinPointer(const GraphicsWindow& window, DsPoint position);

Cursor topCursor();

// Menus and bars

/// The menu's entry for a command, or null.
QAction* findMenuEntry(EventId command);
/// The commands of the menu bar, in the order in which they are shown.
std::vector<EventId> shownMenuCommands();
/// The command that a key raises at present, or 0.
EventId commandOfKey(const QKeyEvent& key);

QWidget* makeToolBar(Frame* frame);
/// The button of a command, or null.
QAction* findTool(EventId command);
void latchTool(EventId command);
void rightClickTool(EventId command);

QWidget* makeStatusBar(Frame* frame);
/// Whether the status bar's edit field has the frame's focus.
bool isTyping();
/// Gives a key to that field.
void typeInField(QKeyEvent& key);

} // namespace torvane::inline gui::qt

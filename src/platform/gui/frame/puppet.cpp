// A test's hands and eyes in the frame.

#include "platform/gui/puppet.hpp"

#include "frame.hpp"

namespace torvane::inline gui::puppet {

using namespace qt;

namespace {

// Drives the main frame as a user would and reads back what it shows. Menu entries and tool
// buttons go through the QAction that a real click triggers, while keys and gestures join the
// input queue, so their effects show only after a loop has run, for example through
// deliverPending. The reading functions look at the widgets directly, and a missing entry or
// canvas comes back empty. A missing or disabled action is refused with false.
bool trigger(QAction* action)
{
    if (!action || !action->isEnabled())
        return false;
    action->trigger();
    return true;
}

std::optional<EntryState> stateOf(const QAction* action)
{
    if (!action)
        return {};
    return EntryState{toBytes(action->text()), action->isEnabled(), action->isChecked()};
}

EventId eventOf(Gesture gesture, bool shift, bool control)
{
    switch (gesture) {
    case Gesture::click: return clickEvent(shift, control);
    case Gesture::finish: return EV_POINTER_FINISH;
    case Gesture::beginDrag: return dragEvent(shift, control);
    case Gesture::endDrag: return EV_DRAG_END;
    default: return EV_POINTER_MOVE;
    }
}

} // namespace

void deliverPending()
{
    // Offered before the run, because runPending returns as soon as nothing waits.
    if (GraphicsWindow* graphics = activeGraphics())
        graphics->offerPaint();
    runPending();
}

void onIdle(std::function<void()> routine)
{
    // Clearing first lets an empty routine remove the hook.
    idleHooks().frame = nullptr;
    if (routine)
        idleHooks().frame = [routine] {
            routine();
            // Counts as work done, so runUntil goes round again instead of sleeping.
            return true;
        };
}

void perform(std::function<void()> routine)
{
    defer([routine] {
        dispatch(routine);
        if (GraphicsWindow* graphics = activeGraphics())
            graphics->offerPaint();
    });
}

bool hasProgramEnded()
{
    return hasQuit();
}

bool isFrameReady()
{
    // Also false during waitUntil outside a dialog, which puts Window::any on the modal stack.
    return modalWindow() == Window::none;
}

bool chooseMenuEntry(EventId command)
{
    return trigger(findMenuEntry(command));
}

bool clickToolButton(EventId command, bool rightButton)
{
    QAction* button = findTool(command);
    if (!rightButton)
        return trigger(button);
    // This queues the command only for an enabled tool that takes right clicks; the result reports
    // just the enabled part.
    rightClickTool(command);
    return button && button->isEnabled();
}

bool pressKey(std::string_view name)
{
    const QKeyCombination key = QKeySequence{toQt(name)}[0];
    if (key.key() == Qt::Key_unknown)
        return false;
    // Codes below Key_Escape stand for characters. "Shift+A" carries the text "A", while "Ctrl+C"
    // carries none; "Space" needs its own case, since its last letter is not what it types.
    const bool printable = key.key() < Qt::Key_Escape && !(key.keyboardModifiers() & ~Qt::ShiftModifier);
    const QString text = !printable ? QString{} : key.key() == Qt::Key_Space ? " " : toQt(name).right(1);
    queueKey({QEvent::KeyPress, key.key(), key.keyboardModifiers(), text});
    return true;
}

void typeText(std::string_view text)
{
    // The key code is that of the capital and the text is the character itself: "a" goes out as
    // key 65 with text "a".
    for (const QChar character : toQt(text))
        queueKey({QEvent::KeyPress, character.toUpper().unicode(), Qt::NoModifier, character});
}

void closeFrame()
{
    if (Frame* frame = mainFrame())
        frame->close();
}

bool gesture(Gesture gesture, DsPoint at, bool shift, bool control)
{
    GraphicsWindow* graphics = activeGraphics();
    if (!graphics)
        return false;
    if (gesture != Gesture::move)
        graphics->setFocus();
    // The pointer is pinned in the same routine as its event, so gestures queued together each
    // keep their own position.
    queueInput([=] {
        pinPointer(*graphics, at);
        raiseEvent(graphics->handle, eventOf(gesture, shift, control));
    });
    return true;
}

void resizeGraphicsWindow(Size pixels)
{
    if (const GraphicsWindow* graphics = activeGraphics()) {
        Frame& frame = *mainFrame();
        // What the frame needs around the picture stays the same. With a frame of 800x600 around
        // 780x500, asking for 1000x700 pixels at density 2 gives 20+500 by 100+350, so 520x450.
        frame.resize(frame.size() - graphics->size() + QSize{pixels.width, pixels.height} / screenDensity());
        frame.arrange();
    }
}

std::optional<EntryState> menuEntry(EventId command)
{
    return stateOf(findMenuEntry(command));
}

std::vector<EventId> menuCommands()
{
    return shownMenuCommands();
}

std::optional<EntryState> toolButton(EventId command)
{
    return stateOf(findTool(command));
}

Window statusBar()
{
    return mainFrame() ? mainFrame()->statusBar : Window::none;
}

Cursor cursor()
{
    return topCursor();
}

std::vector<Rgb> pixelsOf(Window window)
{
    auto* canvas = widgetAs<Canvas>(window);
    if (!canvas)
        return {};
    const QImage& picture = canvas->picture();
    const auto* first = reinterpret_cast<const QRgb*>(picture.constBits());
    // The format has four bytes to a pixel, so rows follow each other without padding and can be
    // read as one array.
    std::vector<Rgb> pixels(first, first + picture.width() * picture.height());
    for (Rgb& pixel : pixels)
        pixel = rgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
    return pixels;
}

bool saveImage(Window window, const std::string& path)
{
    QWidget* widget = widgetOf(window);
    return widget && widget->grab().save(toQt(path));
}

} // namespace torvane::inline gui::puppet

// The queue of deferred routines, and the loops that run them.

#include "loop.hpp"

#include "platform/gui/application.hpp"
#include "platform/palmor/palmor.hpp"

#include <QtWidgets>
#include <chrono>
#include <deque>

namespace torvane::inline gui {
namespace qt {
namespace {

using Clock = std::chrono::steady_clock;
// Both the shortest gap between pumps in pollToolkit and the longest sleep in waitUntil.
constexpr std::chrono::milliseconds pollInterval{8};

// The window decides whether a modal loop may run the input and whether it is dropped; the event
// lets moves merge and takeInput choose.
struct Input {
    Window window;
    EventId event;
    Routine routine;
};

// The state that all loops share, nested ones included. It has no lock, so the functions here
// belong on the toolkit's thread.
struct Loop {
    std::deque<Routine> routines;
    std::deque<Routine> betweenCommands;
    std::deque<Input> input;
    std::vector<Window> modal; ///< `Window::any` stands for a wait, in which no window takes input.
    // Counts the loops now running inside each other; 1 is the outermost.
    int depth = 0;
    // Empty until postQuit, so an exit code of 0 also counts as having quit.
    std::optional<int> exitCode;
    Clock::time_point lastPump;
    IdleHooks idle;
    bool (*deliverPaint)() = nullptr;
    void (*report)(ErrorCode) = nullptr;
} loop;

void wake()
{
    // There is no dispatcher before the toolkit starts, and then no loop sleeps either.
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->wakeUp();
}

bool runFirst(std::deque<Routine>& queue)
{
    if (queue.empty())
        return false;
    // Taken off the queue before it runs, because it may start a nested loop, which would
    // otherwise run it again.
    const Routine routine = std::move(queue.front());
    queue.pop_front();
    routine();
    return true;
}

std::optional<Input> takeFirstInput(Callback<bool(const Input&)> wanted)
{
    // Input whose window has been destroyed is dropped before the search, so its routine never
    // runs.
    std::erase_if(loop.input, [](const Input& input) { return !widgetOf(input.window); });
    const auto found = std::ranges::find_if(loop.input, wanted);
    if (found == loop.input.end())
        return {};
    Input input = std::move(*found);
    loop.input.erase(found);
    return input;
}

/// For none, any window's input will do.
bool runFirstInput(Window window)
{
    const auto input =
        takeFirstInput([&](const Input& each) { return window == Window::none || each.window == window; });
    if (input)
        input->routine();
    return input.has_value();
}

bool runPostedEvent()
{
    // Stays true if the delivery runs out of memory, which dispatch absorbs; the step then still
    // counts as work done.
    bool found = true;
    dispatch([&] { found = deliverPostedEvent(); });
    return found;
}

bool runPaint()
{
    return loop.deliverPaint && loop.deliverPaint();
}

/// Does the most urgent thing that waits; false when nothing does.
bool step()
{
    // In a nested loop or under a modal window a command is still in progress, so work meant for
    // between commands must wait.
    const bool outermost = loop.depth == 1 && loop.modal.empty();
    // The first source that does something ends the step, so the next one starts again from the
    // most urgent.
    return runFirst(loop.routines) || runPostedEvent() || runFirstInput(modalWindow()) || runPaint() ||
           (outermost && runFirst(loop.betweenCommands));
}

bool runIdleHook()
{
    if (loop.modal.empty())
        return loop.idle.frame && loop.idle.frame();
    // Only the innermost dialog is idle; during a wait neither hook runs.
    return modalWindow() != Window::any && loop.idle.dialog && loop.idle.dialog(modalWindow());
}

void processEvents(QEventLoop::ProcessEventsFlags flags)
{
    QCoreApplication::processEvents(flags);
    // The toolkit leaves these to a loop of its own, which never runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    loop.lastPump = Clock::now();
}

} // namespace

void defer(Routine routine)
{
    loop.routines.push_back(std::move(routine));
    wake();
}

void deferInput(Window window, Routine routine, EventId event)
{
    // A program that has fallen behind the pointer needs only its latest position.
    if (event == EV_POINTER_MOVE && !loop.input.empty() && loop.input.back().event == event)
        loop.input.pop_back();
    // Only the newest entry is ever replaced, so the order holds: move, move, click, move leaves
    // move, click, move.
    loop.input.push_back({window, event, std::move(routine)});
    wake();
}

void deferBetweenCommands(Routine routine)
{
    loop.betweenCommands.push_back(std::move(routine));
    wake();
}

// Scopes must end in reverse order, since the destructor removes whichever window is last.
ModalScope::ModalScope(Window window)
{
    loop.modal.push_back(window);
}

ModalScope::~ModalScope()
{
    loop.modal.pop_back();
}

Window modalWindow()
{
    return loop.modal.empty() ? Window::none : loop.modal.back();
}

void runUntil(Callback<bool()> done)
{
    const ValueScope nested{loop.depth, loop.depth + 1};
    while (!hasQuit() && !done()) {
        pumpToolkit();
        // done() is asked again because the pump may have met it. The loop sleeps only when
        // neither a step nor an idle hook had work.
        if (!done() && !step() && !runIdleHook())
            processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void runPending()
{
    const ValueScope nested{loop.depth, loop.depth + 1};
    // Pumps at least once, and again before each step. Idle hooks are left out and it never
    // sleeps.
    do
        pumpToolkit();
    while (!hasQuit() && step());
}

bool hasQuit()
{
    return loop.exitCode.has_value();
}

int exitCode()
{
    return loop.exitCode.value_or(0);
}

void pumpToolkit()
{
    processEvents(QEventLoop::AllEvents);
}

bool pollToolkit()
{
    if (Clock::now() - loop.lastPump < pollInterval)
        return false;
    pumpToolkit();
    return true;
}

void runInput(Window window)
{
    while (runFirstInput(window)) {
    }
}

std::optional<std::pair<EventId, Routine>> takeInput(Callback<bool(EventId)> wanted)
{
    // Takes the oldest wanted input whatever its window, even under a dialog, and leaves running
    // it to the caller.
    auto input = takeFirstInput([&](const Input& each) { return wanted(each.event); });
    if (!input)
        return {};
    return std::pair{input->event, std::move(input->routine)};
}

void dispatch(Callback<void()> command)
{
    // Running out of memory ends the command but not the program; other exceptions pass to the
    // caller and skip the flush.
    try {
        command();
    } catch (const std::bad_alloc&) {
        if (loop.report)
            loop.report(SystemError::outOfMemory);
    }
    // Saved around the flush, so that writing the profile cannot replace the error the command
    // left.
    const SavedError error = saveLastError();
    flushProfile();
    restoreLastError(error);
}

IdleHooks& idleHooks()
{
    return loop.idle;
}

void setPaintSource(bool (*deliverPaint)())
{
    loop.deliverPaint = deliverPaint;
}

} // namespace qt

using namespace qt;

void GUIeventLoop()
{
    runUntil([] { return false; });
}

void postQuit(int exitCode)
{
    // Only recorded: the routine now running finishes, and runUntil and runPending stop at their
    // next check.
    loop.exitCode = exitCode;
    wake();
}

void waitUntil(Callback<bool()> done)
{
    // Inside a dialog, that dialog goes on taking input. Elsewhere Window::any matches no window,
    // so input stays queued until the wait ends.
    const ModalScope waiting{loop.modal.empty() ? Window::any : modalWindow()};
    const ValueScope nested{loop.depth, loop.depth + 1};
    // Ends the sleep below at every interval, so done() is asked again even when no event
    // announces the change.
    QTimer alarm;
    alarm.start(pollInterval);
    while (!done()) {
        pumpToolkit();
        // Posted events, work between commands and idle hooks are left out, because the waiting
        // command has not finished.
        if (!runFirst(loop.routines) && !runFirstInput(modalWindow()) && !runPaint())
            processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void setErrorReporter(void (*report)(ErrorCode))
{
    loop.report = report;
}

} // namespace torvane::inline gui

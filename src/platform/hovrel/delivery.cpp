// Sending, posting and hooking events, and deciding which windows they reach.

#include "networks.hpp"

#include <algorithm>
#include <deque>
#include <vector>

namespace torvane::inline hovrel {
namespace {

struct Hook {
    EventId event;
    Window window;
    EventRoutine routine;

    bool operator==(const Hook&) const = default;
};

struct Delivery {
    EventHost host;
    std::vector<Hook> hooks;
    std::deque<std::pair<EventId, EventArgument>> posted;
    DsPoint pointer;
};

Delivery& delivery()
{
    // Made at first use, so that hooks set while static objects are constructed find it ready.
    static Delivery state;
    return state;
}

Window ask(Window (*query)())
{
    return query ? query() : Window::none;
}

bool isHooked(const Hook& hook)
{
    return std::ranges::find(delivery().hooks, hook) != delivery().hooks.end();
}

/// Hooks may come and go meanwhile: a new one waits for the next event, and one that has gone is not called.
void runHooks(EventRecord& event, Callback<bool(Window)> reaches)
{
    // A copy, because a routine that hooks or unhooks changes the vector and would invalidate the
    // loop's iterators.
    std::vector<Hook> due;
    for (const Hook& hook : delivery().hooks)
        if (hook.event == event.id && reaches(hook.window))
            due.push_back(hook);
    for (const Hook& hook : due)
        if (isHooked(hook))
            hook.routine(event);
}

} // namespace

const EventHost& eventHost()
{
    return delivery().host;
}

void setEventHost(const EventHost& host)
{
    delivery().host = host;
}

void setLastPointer(DsPoint position)
{
    delivery().pointer = position;
}

DsPoint getLastPointer()
{
    return delivery().pointer;
}

void hookEvent(EventId event, Window window, EventRoutine routine)
{
    // A repeated hook is ignored, so its routine runs once for an event and one `unhookEvent`
    // removes it.
    if (const Hook hook{event, window, routine}; !isHooked(hook))
        delivery().hooks.push_back(hook);
}

void unhookEvent(EventId event, Window window, EventRoutine routine)
{
    std::erase(delivery().hooks, Hook{event, window, routine});
}

bool deliverEvent(EventRecord& event, Reach reach)
{
    // With the usual reach, EV_STARTUP (32600) goes to every window, while EV_POINTER_MOVE (114)
    // stays with its own window and hooks on `Window::any`.
    const bool global = reach == Reach::usual && event.id >= firstGlobalEvent;
    const bool shared = reach == Reach::usual && event.id == EV_CANCEL;
    // The event's window is captured by value, so a routine that changes it does not alter whom
    // the event reaches.
    const auto reaches = [&, own = event.window](Window window) {
        return global || window == own || window == Window::any ||
               (shared && (window == ask(eventHost().mainWindow) || window == ask(eventHost().graphicsWindow)));
    };
    return offerToNetworks(event, reaches, [&] { runHooks(event, reaches); });
}

// Delivers before it returns, as an event of the main window at the last pointer position, and
// gives the answer left in the record.
int sendEvent(EventId event, EventArgument argument)
{
    EventRecord record{event, std::move(argument), getLastPointer(), ask(eventHost().mainWindow)};
    deliverEvent(record);
    return record.answer;
}

void postEvent(EventId event, EventArgument argument)
{
    // Queued before the wake, so that a woken loop finds it.
    delivery().posted.emplace_back(event, std::move(argument));
    if (eventHost().wake)
        eventHost().wake();
}

bool deliverPostedEvent()
{
    auto& posted = delivery().posted;
    if (posted.empty())
        return false;
    // Moved out and removed before it is sent, so a routine that delivers posted events itself
    // gets the next one, not this one again.
    auto [event, argument] = std::move(posted.front());
    posted.pop_front();
    sendEvent(event, std::move(argument));
    return true;
}

} // namespace torvane::inline hovrel

// Events and transition networks. The window layer feeds events in and lends its loop; nothing here knows a toolkit.
#pragma once

#include "platform/base/base.hpp"
#include "platform/hovrel/commands.hpp"
#include "platform/hovrel/events.hpp"

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace torvane::inline hovrel {

using EventArgument = std::variant<int, std::string, DsPoint, ItemRef, DeviceContext>;

/// What every guard, action and hook receives, and may overwrite.
struct EventRecord {
    EventId id = 0;
    EventArgument argument;
    DsPoint pointer;              ///< The last pointer position, in design units.
    Window window = Window::none; ///< The frame, unless the event concerns another window.
    int answer = 0;               ///< What `sendEvent` gives back: 1 done, 0 failed.
    int word = 0;                 ///< Its meaning depends on the event.
};

/// The event's argument, or an empty value when it is of another type.
template <class T>
T argumentOf(const EventRecord& event)
{
    const T* value = std::get_if<T>(&event.argument);
    return value ? *value : T{};
}

/// A guard, action, hook or command.
using EventRoutine = bool (*)(EventRecord&);

// Events

/// Delivers an event at once and gives its answer.
int sendEvent(EventId event, EventArgument argument = 0);
/// Queues an event behind those already posted.
void postEvent(EventId event, EventArgument argument = 0);

/// Attaches a routine that sees an event before any network does. Hooking it twice counts once.
void hookEvent(EventId event, Window window, EventRoutine routine);
void unhookEvent(EventId event, Window window, EventRoutine routine);

// Networks

enum class SetId : int { none = 0 };
enum class NetworkId : int { none = 0 };

SetId getUniqueSetId();
NetworkId getUniqueNetworkId();

/// A network and its set. One network of a set runs at a time.
struct Network {
    SetId set = SetId::none;
    NetworkId id = NetworkId::none;
};

/// As a to-state: keep the present state, or the one that the action set.
inline constexpr int stay = 0;
/// As a to-state: the network's run ends.
inline constexpr int endRun = -1;

/// One transition. The rows for a state and event are tried in order, and the first whose guard passes ends the search,
/// unless it has no guard and stays.
struct Row {
    int from;
    EventId event;
    EventRoutine guard;
    EventRoutine action;
    int to;
};

/// Declares a network's rows and its start and stop routines.
using Registration = void (*)(Network);

void loadTN(Network network, Window window, Registration declare, std::string_view name);
void loadAndStartTN(Network network, Window window, Registration declare, std::string_view name);

void onEvent(Network network, const Row& row);
void onEvent(Network network, std::span<const Row> rows);
void onStartNetwork(Network network, void (*routine)());
/// The routine runs however the run ends.
void onStopNetwork(Network network, void (*routine)());
/// The routine runs on leaving the state, after the row's action; each call replaces the last.
void stateEpilog(Network network, int state, void (*routine)());

/// Acts at once. A start keeps this state if no event was handled since; otherwise it is the first row's from-state.
void setNetworkState(Network network, int state);
int getNetworkState(Network network);
bool isNetworkRunning(Network network);

/// Stops whatever runs in the set, this network included, and starts it.
void startTN(Network network);
/// Suspends the rest of the set and runs the network in a nested loop until it ends.
void runModalTN(Network network);

// For the window layer

/// What the window layer lends.
struct EventHost {
    Window (*mainWindow)() = nullptr;
    Window (*graphicsWindow)() = nullptr;
    /// Delivers input and posted events until `done`, asking before each; it also returns when the program ends.
    void (*runUntil)(Callback<bool()> done) = nullptr;
    void (*focusGraphicsWindow)() = nullptr;
    /// Tells a waiting loop that an event was posted.
    void (*wake)() = nullptr;
};
void setEventHost(const EventHost& host);

/// Notes where the pointer is, for the events that follow.
void setLastPointer(DsPoint position);
DsPoint getLastPointer();

enum class Reach { usual, ownWindowOnly };
/// Hands a complete record to hooks and networks; true when any action gave true.
bool deliverEvent(EventRecord& event, Reach reach = Reach::usual);
/// Delivers the oldest posted event; false when there is none.
bool deliverPostedEvent();
/// Stops every modal run, innermost first, and then the networks that they suspended.
void stopModalRuns();

} // namespace torvane::inline hovrel

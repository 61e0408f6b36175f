// Transition networks: their rows, their runs and the sets in which they take turns.

#include "networks.hpp"

#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

namespace torvane::inline hovrel {
namespace {

using Routine = void (*)();

/// Runs are numbered in the order of their starts, so that a routine can tell whether its own still lasts.
using RunNumber = std::uint64_t;
constexpr RunNumber stopped = 0;

struct Declaration {
    std::string name;
    Window window = Window::none;
    std::vector<Row> rows;
    Routine onStart = nullptr;
    Routine onStop = nullptr;
    Routine epilog = nullptr;
    int epilogState = 0;
};

struct Machine {
    Network network;
    Declaration declared;
    RunNumber run = stopped;
    bool modal = false;
    bool suspended = false;
    bool handling = false;
    int state = 0;
    int enteredState = 0;           ///< Trails `state` until the epilog has had its turn.
    std::optional<int> chosenState; ///< For the next start.
};

struct Machines {
    std::deque<Machine> loaded; ///< In load order; they never move.
    RunNumber lastRun = stopped;
    SetId beingCleared = SetId::none;
};

Machines& machines()
{
    static Machines all;
    return all;
}

Machine* find(Network network)
{
    for (Machine& machine : machines().loaded)
        if (machine.network.id == network.id && machine.network.set == network.set)
            return &machine;
    return nullptr;
}

bool isListening(const Machine& machine)
{
    return machine.run != stopped && !machine.suspended;
}

void call(Routine routine)
{
    if (routine)
        routine();
}

void runEpilog(const Machine& machine, int stateLeft)
{
    if (stateLeft == machine.declared.epilogState)
        call(machine.declared.epilog);
}

void enterState(Machine& machine)
{
    if (machine.run != stopped && machine.state != machine.enteredState)
        runEpilog(machine, std::exchange(machine.enteredState, machine.state));
}

void stop(Machine& machine)
{
    if (std::exchange(machine.run, stopped) == stopped)
        return;
    machine.modal = machine.suspended = false;
    runEpilog(machine, machine.enteredState);
    call(machine.declared.onStop);
}

/// Stops the latest run first, which unwinds modal runs from the inside.
void stopAll(Callback<bool(const Machine&)> chosen)
{
    for (;;) {
        Machine* latest = nullptr;
        for (Machine& machine : machines().loaded)
            if (machine.run > (latest ? latest->run : stopped) && chosen(machine))
                latest = &machine;
        if (!latest)
            return;
        const ValueScope clearing{machines().beingCleared, latest->network.set};
        stop(*latest);
    }
}

void start(Machine& machine, RunNumber run)
{
    const std::vector<Row>& rows = machine.declared.rows;
    machine.state = machine.enteredState = machine.chosenState.value_or(rows.empty() ? 0 : rows.front().from);
    machine.run = run;
    call(machine.declared.onStart);
}

/// Runs a row's action and takes its transition; gives the action's result.
bool fire(Machine& machine, const Row& row, EventRecord& event)
{
    const RunNumber run = machine.run;
    machine.chosenState.reset();
    const bool result = row.action && row.action(event);
    if (machine.run != run)
        return result;
    machine.chosenState.reset();
    if (row.to == endRun)
        stop(machine);
    else if (row.to != stay)
        machine.state = row.to;
    enterState(machine);
    return result;
}

bool handle(Machine& machine, EventId id, EventRecord& event)
{
    const RunNumber run = machine.run;
    const int state = machine.state;
    const ValueScope handling{machine.handling, true};
    bool result = false;
    for (std::size_t i = 0; i < machine.declared.rows.size() && machine.run == run; ++i) {
        const Row row = machine.declared.rows[i];
        if (row.from != state || row.event != id || (row.guard && !row.guard(event)) || machine.run != run)
            continue;
        result |= fire(machine, row, event);
        if (row.guard || row.to != stay)
            break;
    }
    enterState(machine);
    return result;
}

} // namespace

SetId getUniqueSetId()
{
    static int last = 0;
    return SetId{++last};
}

NetworkId getUniqueNetworkId()
{
    static int last = 0;
    return NetworkId{++last};
}

void loadTN(Network network, Window window, Registration declare, std::string_view name)
{
    Machine* machine = find(network);
    if (machine)
        stop(*machine);
    else
        machine = &machines().loaded.emplace_back(Machine{.network = network});
    machine->declared = {.name = std::string{name}, .window = window};
    declare(network);
}

void loadAndStartTN(Network network, Window window, Registration declare, std::string_view name)
{
    loadTN(network, window, declare, name);
    startTN(network);
}

void onEvent(Network network, const Row& row)
{
    onEvent(network, std::span{&row, 1});
}

void onEvent(Network network, std::span<const Row> rows)
{
    if (Machine* machine = find(network))
        machine->declared.rows.insert(machine->declared.rows.end(), rows.begin(), rows.end());
}

void onStartNetwork(Network network, Routine routine)
{
    if (Machine* machine = find(network))
        machine->declared.onStart = routine;
}

void onStopNetwork(Network network, Routine routine)
{
    if (Machine* machine = find(network))
        machine->declared.onStop = routine;
}

void stateEpilog(Network network, int state, Routine routine)
{
    if (Machine* machine = find(network)) {
        machine->declared.epilog = routine;
        machine->declared.epilogState = state;
    }
}

void setNetworkState(Network network, int state)
{
    if (Machine* machine = find(network)) {
        machine->chosenState = machine->state = state;
        if (!machine->handling)
            enterState(*machine);
    }
}

int getNetworkState(Network network)
{
    const Machine* machine = find(network);
    return machine ? machine->state : 0;
}

bool isNetworkRunning(Network network)
{
    const Machine* machine = find(network);
    return machine && machine->run != stopped;
}

void startTN(Network network)
{
    // A stop routine may ask for another network while room is being made for this one; the earlier request wins.
    Machine* machine = find(network);
    if (!machine || (network.set != SetId::none && machines().beingCleared == network.set))
        return;
    stopAll([&](const Machine& other) { return other.network.set == network.set; });
    start(*machine, ++machines().lastRun);
}

void runModalTN(Network network)
{
    Machine* machine = find(network);
    if (!machine)
        return;
    stopAll([&](const Machine& other) { return &other == machine; });

    std::vector<std::pair<Machine*, RunNumber>> waiting;
    const Finally resume{[&] {
        for (const auto& [other, itsRun] : waiting)
            if (other->run == itsRun)
                other->suspended = false;
    }};
    for (Machine& other : machines().loaded)
        if (other.network.set == network.set && isListening(other)) {
            waiting.emplace_back(&other, other.run);
            other.suspended = true;
        }

    const RunNumber run = ++machines().lastRun;
    const auto hasEnded = [&] { return machine->run != run; };
    const auto end = [&] {
        if (!hasEnded())
            stop(*machine);
    };
    try {
        machine->modal = true;
        start(*machine, run);
        call(eventHost().focusGraphicsWindow);
        if (eventHost().runUntil)
            eventHost().runUntil(hasEnded);
        else
            while (!hasEnded() && deliverPostedEvent()) {
            }
    } catch (...) {
        // Not left to a guard, because a stop routine may throw too.
        end();
        throw;
    }
    end();
}

void stopModalRuns()
{
    stopAll([](const Machine& machine) { return machine.modal || machine.suspended; });
}

bool offerToNetworks(EventRecord& event, Callback<bool(Window)> reaches, Callback<void()> first)
{
    const EventId id = event.id;
    std::vector<Machine*> listeners;
    for (Machine& machine : machines().loaded)
        if (isListening(machine) && reaches(machine.declared.window))
            listeners.push_back(&machine);
    first();
    bool result = false;
    for (Machine* machine : listeners)
        if (isListening(*machine))
            result |= handle(*machine, id, event);
    return result;
}

} // namespace torvane::inline hovrel

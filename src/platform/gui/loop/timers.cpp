// Timers whose routines run from our own loop.

#include "loop.hpp"
#include "platform/gui/application.hpp"

#include <QCoreApplication>
#include <QTimer>

namespace torvane::inline gui {
namespace {

struct Ticker {
    QTimer* clock; ///< Owned by the application object.
    std::function<void()> tick;
    bool busy = false; ///< A tick is queued or running, and further ones are skipped.
};

struct Timers {
    std::map<Timer, Ticker> running;
    int last = 0;
} timers;

Ticker* find(Timer timer)
{
    const auto found = timers.running.find(timer);
    return found == timers.running.end() ? nullptr : &found->second;
}

void runTick(Timer timer)
{
    const Finally ready{[timer] {
        if (Ticker* ticker = find(timer))
            ticker->busy = false;
    }};
    if (const Ticker* ticker = find(timer)) {
        const auto tick = ticker->tick; // It may stop its own timer.
        qt::dispatch(tick);
    }
}

} // namespace

Timer startTimer(int milliseconds, std::function<void()> tick, TimerMoment moment)
{
    if (!qt::startToolkit())
        return Timer::none;
    const Timer timer{++timers.last};
    auto* clock = new QTimer{QCoreApplication::instance()};
    timers.running[timer] = {clock, std::move(tick)};
    const auto queue = moment == TimerMoment::anyLoop ? qt::defer : qt::deferBetweenCommands;
    QObject::connect(clock, &QTimer::timeout, [timer, queue] {
        if (!std::exchange(find(timer)->busy, true))
            queue([timer] { runTick(timer); });
    });
    clock->start(milliseconds);
    return timer;
}

void stopTimer(Timer timer)
{
    if (const auto stopped = timers.running.extract(timer))
        delete stopped.mapped().clock;
}

} // namespace torvane::inline gui

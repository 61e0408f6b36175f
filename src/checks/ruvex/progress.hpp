// What a run shows of itself, and where it notices Cancel.
#pragma once

#include "database/stromel/numbers.hpp"
#include "platform/gui/dialogs.hpp"

#include <chrono>

namespace torvane::ruvex {

/// Without a dialog nothing is shown. Every routine but `showLayer` may throw `ProcessCancelled`.
struct Progress {
    Dialog dialog = Dialog::none;
    int firstPercent = 0; ///< The stretch of the layer's bar that the present phase fills.
    int lastPercent = 0;
    int shownPercent = 0;
    std::int64_t steps = 0;
    std::int64_t total = 0;
    unsigned calls = 0;
    unsigned items = 0; ///< That asked to let Cancel work.
    std::chrono::steady_clock::time_point lastPoll;
};

inline constexpr int complete = 100;

void showMessage(const Progress& progress, StringId message);
/// Names a layer, or none, empties its bar and sets the overall one.
void showLayer(Progress& progress, Layer layer, std::size_t done, std::size_t count);
/// The next so many steps take the layer's bar on to a percentage; without steps it goes there at once.
void startPhase(Progress& progress, int lastPercent, std::int64_t steps = 0);
// The parts of `advance` and `pollCancel` that only a dialog needs.
void moveBar(Progress& progress, std::int64_t steps);
void pollUnlessRecent(Progress& progress);

/// Counts steps, and lets Cancel work whenever the bar moves, and now and then besides. It is cheap enough for every
/// item.
inline void advance(Progress& progress, std::int64_t steps = 1)
{
    if (progress.dialog != Dialog::none)
        moveBar(progress, steps);
}

/// Lets Cancel work, unless it had its chance only a moment ago.
inline void pollCancel(Progress& progress)
{
    if (progress.dialog != Dialog::none)
        pollUnlessRecent(progress);
}

inline void keepAlive(Progress& progress)
{
    advance(progress, 0);
}

} // namespace torvane::ruvex

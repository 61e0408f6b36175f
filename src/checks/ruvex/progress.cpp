// The message and the two bars of the progress dialog.

#include "progress.hpp"

#include "ids.hpp"

#include "common/tollam/progress.hpp"
#include "common/tollam/questions.hpp"
#include "database/stromel/layers.hpp"
#include "platform/gui/dialog_controls.hpp"

namespace torvane::ruvex {
namespace {

constexpr unsigned callsPerPoll = 1024;
/// Taking the dialog's messages costs far more than checking an item, and reading the clock costs more too; a click is
/// noticed no later when the clock is read at every few items and the messages are taken every few milliseconds.
constexpr unsigned itemsPerClockRead = 32;
constexpr std::chrono::milliseconds pollInterval{10};

int percentOf(std::int64_t done, std::int64_t total, int whole)
{
    return done >= total ? whole : static_cast<int>(done * whole / total);
}

} // namespace

void showMessage(const Progress& progress, StringId message)
{
    if (progress.dialog == Dialog::none)
        return;
    setWindowString(progress.dialog, checking::message, message);
    isProcessDlgCancelled();
}

void showLayer(Progress& progress, Layer layer, std::size_t done, std::size_t count)
{
    progress = {.dialog = progress.dialog};
    if (progress.dialog == Dialog::none)
        return;
    setText(progress.dialog, checking::layerName, layer == none ? "" : getLayerName(layer));
    setProgressBar(progress.dialog, checking::layerBar, 0);
    setProgressBar(progress.dialog, checking::overallBar, percentOf(done, count, complete));
}

void startPhase(Progress& progress, int lastPercent, std::int64_t steps)
{
    progress.firstPercent = std::exchange(progress.lastPercent, lastPercent);
    progress.steps = 0;
    progress.total = steps;
    keepAlive(progress);
}

void moveBar(Progress& progress, std::int64_t steps)
{
    progress.steps += steps;
    const int percent =
        progress.firstPercent + percentOf(progress.steps, progress.total, progress.lastPercent - progress.firstPercent);
    const bool redrawn = std::exchange(progress.shownPercent, percent) != percent;
    if (redrawn)
        setProgressBar(progress.dialog, checking::layerBar, percent);
    if (redrawn || ++progress.calls % callsPerPoll == 0)
        isProcessDlgCancelled();
}

void pollUnlessRecent(Progress& progress)
{
    if (++progress.items % itemsPerClockRead != 0)
        return;
    const auto now = std::chrono::steady_clock::now();
    if (now - progress.lastPoll < pollInterval)
        return;
    progress.lastPoll = now;
    isProcessDlgCancelled();
}

} // namespace torvane::ruvex

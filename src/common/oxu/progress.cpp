// The progress dialog of the readers and converters, whose Cancel goes through the error trap.
#include "common/tollam/progress.hpp"
#include "common/errors/errors.hpp"
#include "common/oxu/ids.hpp"
#include "common/oxu/oxu.hpp"
#include "platform/gui/gui.hpp"

#include <algorithm>

namespace torvane::inline oxu {
namespace {

constexpr std::int64_t hundredPercent = 100;

struct Run {
    Dialog dialog = Dialog::none;
    std::int64_t expectedSteps = 0;
    std::int64_t steps = 0;
    int percentShown = 0;
} run;

} // namespace

void OXUstartReportingProgress(StringId title, Callback<void()> work, int expectedSteps)
{
    const ValueScope thisRun{run, {.expectedSteps = expectedSteps}};
    const CursorScope hourglass;
    if (GUIgetMainWindow() == Window::none) {
        work();
        return;
    }
    const auto start = [&](Dialog dialog) {
        setCaption(dialog, loadString(title));
        return processGoesOn;
    };
    const auto worker = [&](Dialog dialog) {
        run.dialog = dialog;
        setProgressBar(dialog, progress::bar, 0);
        work();
        return 1;
    };
    if (displayProcessingDialog(GUIgetMainWindow(), "OXU_PROGRESS_DIALOG", start, worker) == processFailed)
        reportLastError();
}

void OXUsetExpectedProgress(int steps)
{
    run.expectedSteps = steps;
}

void OXUmadeSomeProgress()
{
    if (run.dialog == Dialog::none)
        return;
    ++run.steps;
    if (run.expectedSteps > 0) {
        const auto percent = static_cast<int>(std::min(run.steps * hundredPercent / run.expectedSteps, hundredPercent));
        if (percent > run.percentShown) {
            run.percentShown = percent;
            setProgressBar(run.dialog, progress::bar, percent);
        }
    }
    if (isProcessDlgCancelled()) {
        setLastError(SystemError::none);
        OXUfatalError(AbortCode::cancelled);
    }
}

void OXUshowProgressStage(StringId stage)
{
    if (run.dialog == Dialog::none)
        return;
    // A stage may run for long without a step, so it cannot wait for the next poll.
    setText(run.dialog, progress::stage, loadString(stage));
    updateWindow(run.dialog);
}

void OXUshowProgressText(std::string_view text)
{
    if (run.dialog == Dialog::none)
        return;
    setText(run.dialog, progress::stage, text);
    pumpDialog(run.dialog);
}

} // namespace torvane::inline oxu

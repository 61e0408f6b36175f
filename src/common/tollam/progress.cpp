// The processing dialog, the stepped progress dialog and their percentage bar.
#include "common/tollam/progress.hpp"

#include "common/errors/errors.hpp"
#include "common/tollam/fields.hpp"
#include "common/tollam/ids.hpp"
#include "common/tollam/questions.hpp"
#include "platform/gui/gui.hpp"

#include <algorithm>

namespace torvane::inline tollam {
namespace {

constexpr int hundredPercent = 100;
constexpr Rgb barColour = rgb(0, 0, 255);

// Links displayProcessingDialog, whose callbacks fill it, with isProcessDlgCancelled, which the
// worker calls without passing a dialog. While `dialog` is none, a poll simply gives false.
struct Processing {
    Dialog dialog = Dialog::none;
    int cancelCode = 0;
    bool cancelled = false;
} processing;

// Set while progressDialog has its dialog open, so that a step can reach it through
// setProgressText or getProgressDlg.
Dialog steppedDialog = Dialog::none;

Rect shrunk(const Rect& rect, int margin)
{
    return {rect.left + margin, rect.top + margin, rect.right - margin, rect.bottom - margin};
}

/// `inset` keeps an unfinished bar that much inside its white ground.
void paintBar(Dialog dialog, ControlId bar, int percent, int margin, int inset)
{
    const Drawing drawing{dialog, bar};
    const Size size = getDeviceSize(drawing);
    const Rect ground = shrunk({0, 0, size.width, size.height}, margin);
    Rect done = ground;
    // On a ground 200 wide, 50 percent gives a bar 100 wide, and an inset of 1 on each side leaves
    // 98. Values below 0 count as 0. From 100 up the bar covers the whole ground, with no inset.
    if (percent < hundredPercent) {
        done.right = done.left + std::max(percent, 0) * ground.width() / hundredPercent;
        done = shrunk(done, inset);
    }
    fillPixels(drawing, ground, rgbWhite);
    // At 0 percent the inset makes the width negative, so only the white ground is painted.
    if (done.width() > 0)
        fillPixels(drawing, done, barColour);
}

void failProcessing(Dialog dialog, ErrorCode reason)
{
    setLastError(reason);
    endDialog(dialog, processFailed);
}

bool makeSteps(Dialog dialog, int steps, Callback<bool(int)> makeStep)
{
    for (int step = 0; step < steps; ++step) {
        // The bar moves before the step is made: with 4 steps it shows 25 during the first and 100
        // during the last. The 64-bit sum keeps the product from overflowing above some 21 million
        // steps. With 0 steps the loop, and so the division, is never reached.
        paintBar(dialog, stepped::bar, static_cast<int>((step + std::int64_t{1}) * hundredPercent / steps), 2, 1);
        pumpDialog(dialog);
        if (!makeStep(step))
            return false;
    }
    return true;
}

} // namespace

int displayProcessingDialog(Window owner, std::string_view templateName, const ProcessRoutine& start,
                            const ProcessRoutine& worker, int cancelCode)
{
    // Has to come before runDialog, whose callbacks write into the same record. It brings in this
    // run's cancel code, with no dialog and no cancel yet.
    const ValueScope thisRun{processing, {.cancelCode = cancelCode}};
    const auto open = [&](Dialog dialog) {
        processing.dialog = dialog;
        if (!hasControl(dialog, cancelButton))
            failProcessing(dialog, DialogError::noCancelButton);
        else if (const int result = start ? start(dialog) : processGoesOn; result != processGoesOn)
            endDialog(dialog, result);
    };
    const auto cancel = [](Dialog dialog) {
        // The worker may still be busy when Cancel is pressed, so the flag is what tells it, at
        // its next poll.
        processing.cancelled = true;
        endDialog(dialog, cancelButton);
    };
    const auto work = [&](Dialog dialog) {
        if (worker)
            endDialog(dialog, worker(dialog));
        else
            failProcessing(dialog, SystemError::invalidParameter);
    };
    return runDialog(templateName, owner, {.opened = open, .cancelled = cancel, .idle = work}).value_or(processFailed);
}

bool isProcessDlgCancelled()
{
    if (processing.dialog == Dialog::none)
        return false;
    // The pump is what lets the cancel callback run, so the flag must be read after it. With a
    // cancel code of 0 the worker gets true and has to stop by itself.
    pumpDialog(processing.dialog);
    if (processing.cancelled && processing.cancelCode != 0)
        throw ProcessCancelled{processing.cancelCode};
    return processing.cancelled;
}

void setProgressBar(Dialog dialog, ControlId bar, int percent)
{
    paintBar(dialog, bar, percent, 1, 0);
}

bool progressDialog(StringId title, int steps, Callback<bool(int step)> makeStep)
{
    const ValueScope thisRun{steppedDialog, Dialog::none};
    const auto open = [&](Dialog dialog) {
        steppedDialog = dialog;
        setWindowString(dialog, title);
    };
    const auto result =
        runDialog("TOLLAM_PROGRESS_DIALOG", GUIgetMainWindow(),
                  {.opened = open,
                   .accepted = [](Dialog) {},
                   .cancelled = [](Dialog) {},
                   .idle = [&](Dialog dialog) { endDialog(dialog, makeSteps(dialog, steps, makeStep)); }});
    if (!result)
        reportLastError();
    // The true or false of makeSteps becomes a result of 1 or 0. A dialog that could not run has
    // no result, which is reported and also gives false here.
    return result == 1;
}

void setProgressText(std::string_view text)
{
    if (steppedDialog == Dialog::none)
        return;
    setText(steppedDialog, stepped::text, text);
    // The steps run inside the idle callback, so the text is brought up now instead of waiting for
    // the next pump.
    updateWindow(steppedDialog);
}

Dialog getProgressDlg()
{
    return steppedDialog;
}

} // namespace torvane::inline tollam

// The processing and stepped progress dialogs, questions and placing.
#include "common/tollam/fixture.hpp"
#include "common/tollam/ids.hpp"

namespace torvane::test {
namespace {

constexpr auto cancellable = "OXU_PROGRESS_DIALOG";

// Asks a second time after the first yes, because reading the flag must not clear it. The limit on
// the polls ends the loop even if no cancel arrives.
int pollUntilCancelled(Dialog)
{
    for (int poll = 0; poll < 1000000; ++poll)
        if (isProcessDlgCancelled())
            return isProcessDlgCancelled() ? 42 : 0;
    return 0;
}

TEST_F(DialogTools, CancelIsAFlagOrAnExceptionAsTheCallerAsks)
{
    expectDialog(cancellable, &DialogUser::cancel);
    EXPECT_EQ(displayProcessingDialog(GUIgetMainWindow(), cancellable, {}, pollUntilCancelled), 42);

    expectDialog(cancellable, &DialogUser::escape);
    // Passing an error code turns the cancel into an exception that carries this code, instead of
    // the worker's 42.
    EXPECT_THAT([] { displayProcessingDialog(GUIgetMainWindow(), cancellable, {}, pollUntilCancelled, 84000); },
                Throws<ProcessCancelled>(FieldsAre(84000)));
    // The flag must be down again once the dialog is gone, or the next run would start out
    // cancelled.
    EXPECT_FALSE(isProcessDlgCancelled());
}

TEST_F(DialogTools, TheWorkerNeedsTheStartRoutinesConsentAndACancelButton)
{
    const auto worker = [](Dialog) { return 42; };
    // A start routine that returns 0 keeps the worker from running, and its 0 becomes the result.
    EXPECT_EQ(displayProcessingDialog(
                  GUIgetMainWindow(), cancellable, [](Dialog) { return 0; }, worker),
              0);
    EXPECT_EQ(displayProcessingDialog(GUIgetMainWindow(), "TOLLAM_PROGRESS_DIALOG", {}, worker), processFailed);
    EXPECT_EQ(getLastError(), DialogError::noCancelButton);
}

TEST_F(DialogTools, OnlyTheStepRoutineStopsASteppedRun)
{
    std::vector<int> made;
    expectDialog("TOLLAM_PROGRESS_DIALOG", &DialogUser::escape);
    // Escape does not end the run. The routine does, by returning false at step 2, so steps 3 and
    // 4 of the five are not made.
    EXPECT_FALSE(progressDialog(tollam::str::loadNetList, 5, [&](int step) {
        made.push_back(step);
        setProgressText("Step " + std::to_string(step));
        savePicture(getProgressDlg(), "stepped");
        return step < 2;
    }));
    EXPECT_THAT(made, ElementsAre(0, 1, 2));
    // With no steps the routine is not called, so its false has no effect and the run counts as
    // complete.
    EXPECT_TRUE(progressDialog(0, 0, [](int) { return false; }));
}

TEST_F(DialogTools, TheDeleteQuestionQuotesTheName)
{
    // The name holds a format sequence, which must appear as it is and not be expanded.
    expectMessage(Eq("Component \"100%s\"?"), Answer::yes);
    EXPECT_TRUE(displayConfirmDeleteDialog(GUIgetMainWindow(), tollam::str::ownerComponent, "100%s"));
}

TEST_F(DialogTools, ACascadedDialogStaysOnTheScreen)
{
    inDialog([](DialogUser user) {
        const Size screen = getScreenSize();
        // Leaves 10 pixels up to the right edge, so the cascaded dialog has to be moved back to
        // fit.
        moveWindow(GUIgetMainWindow(), {screen.width - 10, 20});
        cascadeWindowOverWindow(user.dialog, GUIgetMainWindow());
        EXPECT_EQ(getWindowRect(user.dialog).right, screen.width);
        EXPECT_EQ(getWindowRect(user.dialog).top, 20 + getCaptionHeight());
    });
}

} // namespace
} // namespace torvane::test

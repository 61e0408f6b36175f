// The life of dialogs: their results, their long work, and aborts that pass through them.

#include "platform/catalogue/templates.hpp"
#include "platform/gui/dialog_puppet.hpp"
#include "support/user/user.hpp"

#include <gtest/gtest-spi.h>

namespace torvane::test {
namespace {

// Runs two small dialogs, ASK and WORK, through the ways they can end: by the user, by a handler,
// by a timer or by an exception. Scripts and answers are queued before the dialog that uses them
// is run, and are consumed in the order in which dialogs appear. The checks cover the result, the
// handlers called on the way and what is left afterwards.
enum Control { deeper = 3, help = 4 };
struct Abort {};

struct Dialogs : WindowTest {
    Dialogs()
    {
        using namespace templates;
        dialog("ASK", "Ask", column(button(deeper, "Deeper"), buttons(ok(), cancel(), helpButton(help))));
        dialog("WORK", "Working", column(text("Please wait."), buttons(cancel())));
    }

    static std::optional<int> run(std::string_view name, const DialogHandler& handler = {})
    {
        return runDialog(name, GUIgetMainWindow(), handler);
    }

    static DialogRoutine endWith(int result)
    {
        // Keeps a copy of the result, so the routine can outlive the call that made it.
        return [result](Dialog dialog) { endDialog(dialog, result); };
    }
};

TEST_F(Dialogs, EachWayOutGivesItsResult)
{
    const DialogHandler own{.accepted = endWith(-6), .cancelled = endWith(-1), .closed = endWith(9)};
    const struct {
        void (*act)(DialogUser);
        int byDefault, ownResult;
    } cases[] = {
        {[](DialogUser user) { user.ok(); }, 1, -6},
        {[](DialogUser user) { user.cancel(); }, 0, -1},
        {[](DialogUser user) { user.escape(); }, 0, -1},
        {[](DialogUser user) { user.closeWindow(); }, 0, 9},
    };
    for (const auto& each : cases) {
        // Queued twice because two runs follow, the first without handlers and the second with its
        // own.
        expectDialog("ASK", each.act);
        expectDialog("ASK", each.act);
        // Template names are found without regard to case.
        EXPECT_EQ(run("ask"), each.byDefault);
        EXPECT_EQ(run("ask", own), each.ownResult);
    }
    // Ends the dialog as it opens, so no script is queued for it.
    EXPECT_EQ(run("ASK", {.opened = endWith(7)}), 7);
    // An empty result means that no dialog was run, which is distinct from the 0 of a cancelled
    // one.
    EXPECT_EQ(run("NO_SUCH_TEMPLATE"), std::nullopt);
    EXPECT_EQ(getLastError(), SystemError::resourceNameNotFound);
}

TEST_F(Dialogs, HelpButtonAndF1CallTheHelpHandler)
{
    static int calls = 0;
    GUIsetHelpHandler([] { ++calls; });
    expectDialog("ASK", [](DialogUser user) {
        user.press(help);
        puppet::strikeKey(user.dialog, "F1");
        user.cancel();
    });
    run("ASK");
    EXPECT_EQ(calls, 2);
}

TEST_F(Dialogs, AnAbortThreeDeepClosesThemAllAndReachesItsCatcher)
{
    std::vector<Dialog> closed;
    // Each level presses Deeper in its dialog, whose handler opens the next. Depths 0, 1 and 2 run
    // a dialog and depth 3 throws, so the exception crosses three dialogs and four cursor scopes
    // on its way out.
    std::function<void(int)> open = [&](int depth) {
        const CursorScope busy;
        if (depth == 3)
            throw Abort{};
        expectDialog("ASK", [](DialogUser user) { user.press(deeper); });
        run("ASK", {.on = {clicked(deeper, [&](Dialog) { open(depth + 1); })}, .ended = [&](Dialog dialog) {
                        // The ended handler runs while the controls still exist, even when an
                        // exception is closing the dialog.
                        EXPECT_TRUE(hasControl(dialog, deeper));
                        closed.push_back(dialog);
                    }});
    };
    EXPECT_THROW(open(0), Abort);

    EXPECT_THAT(closed, AllOf(SizeIs(3), Each(ResultOf([](Dialog gone) { return hasControl(gone, deeper); }, false))));
    EXPECT_EQ(currentCursor(), Cursor::arrow);
    // Without a script the dialog is simply accepted. Another run shows that the abort left
    // nothing behind that would block later dialogs.
    expectDialog("ASK");
    EXPECT_EQ(run("ASK"), 1);
}

TEST_F(Dialogs, AWorkerSeesCancelAtItsPollMayAskMoreAndHasTheLastWord)
{
    bool cancelled = false;
    expectDialog("WORK", [](DialogUser user) { user.cancel(); });
    expectDialog("ASK");
    const auto cancel = [&](Dialog dialog) {
        cancelled = true;
        endDialog(dialog, 2);
    };
    const auto work = [&](Dialog dialog) {
        EXPECT_FALSE(cancelled);
        // The queued cancel takes effect inside this call, which is why the flag is false before
        // it and true after.
        pumpDialog(dialog);
        EXPECT_TRUE(cancelled);
        // The cancel handler has already set 2, but the later call wins: 40 plus the 1 from ASK
        // gives 41. The worker may still open a dialog although its own is ending.
        endDialog(dialog, 40 + *runDialog("ASK", dialog, {}));
    };
    EXPECT_EQ(run("WORK", {.cancelled = cancel, .idle = work}), 41);
}

TEST_F(Dialogs, AnAbortInAWorkerClosesItsDialog)
{
    Dialog working{};
    const auto work = [&](Dialog dialog) {
        const CursorScope busy;
        pumpDialog(working = dialog);
        throw Abort{};
    };
    EXPECT_THROW(run("WORK", {.idle = work}), Abort);
    EXPECT_FALSE(hasControl(working, cancelButton));
    EXPECT_EQ(currentCursor(), Cursor::arrow);
}

TEST_F(Dialogs, TheTimerRepeatsUntilTheDialogEnds)
{
    int ticks = 0;
    const auto tick = [&](Dialog dialog) {
        // The timer is started once, so a third tick proves that it repeats.
        if (++ticks == 3)
            endDialog(dialog, ticks);
    };
    EXPECT_EQ(run("WORK", {.opened = [](Dialog dialog) { startDialogTimer(dialog, 1); }, .timer = tick}), 3);
}

TEST_F(Dialogs, WhatAScriptExpectsComesBeforeWhatWasExpectedAfterItsDialog)
{
    const auto ask = [](const char* text) {
        return messageBox({}, text, "", MessageIcon::question, MessageButtons::yesNo);
    };
    expectDialog("ASK", [](DialogUser user) {
        // These are queued while last is already waiting, yet must be served before it, as they
        // belong to what happens inside this dialog.
        expectMessage("first", Answer::yes);
        expectMessage("second", Answer::yes);
        user.press(deeper);
        user.ok();
    });
    expectMessage("last", Answer::no);
    // Both handlers are for the same button and run in the order of the list, which matches the
    // order of the expected messages.
    run("ASK",
        {.on = {clicked(deeper, [&](Dialog) { ask("first"); }), clicked(deeper, [&](Dialog) { ask("second"); })}});
    EXPECT_EQ(ask("last"), Answer::no);
}

TEST_F(Dialogs, OneThatATestDidNotExpectFailsItInsteadOfHanging)
{
    // Passes only if the run reports this failure, so the missing script is seen as an error and
    // the dialog does not wait for a user.
    EXPECT_NONFATAL_FAILURE(run("ASK"), "Unexpected dialog ASK");
    EXPECT_NONFATAL_FAILURE(messageBox({}, "Oh", "", MessageIcon::error), "Unexpected message");
}

} // namespace
} // namespace torvane::test

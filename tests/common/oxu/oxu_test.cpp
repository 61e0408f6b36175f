// Messages, the error trap and the progress dialog.
#include "common/errors/browser_ids.hpp"
#include "common/oxu/ids.hpp"
#include "common/oxu/oxu.hpp"
#include "platform/catalogue/templates.hpp"
#include "support/user/user.hpp"

#include <cerrno>

namespace torvane::test {
namespace {

constexpr StringId named = 999001;

struct Messages : WindowTest {
    // Only the first line of this text appears in the error list, with the %s filled in.
    Messages() { templates::strings({{named, "No net %s.\nSecond line"}}); }
};

TEST_F(Messages, AreCollectedAndBrowsedOnceAndAFatalOneAborts)
{
    // Long enough to show that a message is not cut at some fixed buffer size.
    const std::string longName(5000, 'N');
    OXUinitBrowser();
    EXPECT_EQ(runTrapped([&] {
                  EXPECT_TRUE(OXUoutputMessage(named, Severity::warning, longName));
                  // An unknown identifier gives false and does not abort, even at fatal severity.
                  // It is listed with its number split, 999777 as 999000-777.
                  EXPECT_FALSE(OXUoutputMessage(999777, Severity::fatal));
                  OXUoutputMessage(named, Severity::fatal, "GND");
                  // Reached only if the fatal message failed to leave the trapped routine.
                  ADD_FAILURE() << "the trap returned";
              }),
              named);

    expectDialog("ERROR_LIST", [&](DialogUser user) {
        EXPECT_THAT(user.rows(browser::lines),
                    ElementsAre("Warning: No net " + longName + '.', "Fatal: OXU: Bad Resource ID 999000-777",
                                "Fatal: No net GND."));
        user.ok();
    });
    // Browsing has to clear this stale error. It also empties the list, so the second call returns
    // false without opening a dialog.
    setLastError(SystemError::invalidData);
    EXPECT_TRUE(OXUbrowseErrorList(GUIgetMainWindow(), "Import"));
    EXPECT_EQ(getLastError(), SystemError::none);
    EXPECT_FALSE(OXUbrowseErrorList(GUIgetMainWindow(), "Import"));
    EXPECT_THAT(takeMissingStringsAsked(), ElementsAre(999777));
}

TEST(Trap, NestsAndTurnsReasonsIntoCodes)
{
    EXPECT_EQ(runTrapped([] {
                  // Each inner trap catches its own abort, and the outer routine carries on after
                  // it.
                  EXPECT_EQ(runTrapped([] { qabort(105); }), 91012);
                  EXPECT_EQ(runTrapped([] { qabort(7); }), 7);
                  // Set directly before the abort, because reason 6 carries errno over into the
                  // last error.
                  errno = ENOSPC;
                  qabort(6);
              }),
              91006);
    EXPECT_EQ(getLastError(), SystemError::discFull);
    qabort(1); // No trap is left, so it returns.
}

using Progress = WindowTest;

TEST_F(Progress, CancelReachesTheCallersTrapSilentlyAndRestoresTheCursor)
{
    expectDialog("OXU_PROGRESS_DIALOG", [](DialogUser user) {
        EXPECT_EQ(currentCursor(), Cursor::hourglass);
        EXPECT_EQ(user.text(progress::stage), "Reading");
        user.cancel();
    });
    const auto endlessWork = [] {
        OXUshowProgressText("Reading");
        setLastError(SystemError::invalidData);
        // Bounded, so that a cancel that goes unnoticed fails the test instead of hanging it.
        for (int step = 0; step < 1000000; ++step)
            OXUmadeSomeProgress();
    };
    EXPECT_EQ(runTrapped([&] { OXUstartReportingProgress(AbortCode::cancelled, endlessWork, 0); }),
              AbortCode::cancelled);
    // A cancel is not an error, so even the one set during the work is cleared.
    EXPECT_EQ(getLastError(), SystemError::none);
    EXPECT_EQ(currentCursor(), Cursor::arrow);
    // With the dialog gone the cancel is forgotten: the call neither aborts nor needs a dialog,
    // and the trap gives 0.
    EXPECT_EQ(runTrapped(OXUmadeSomeProgress), 0);
}

} // namespace
} // namespace torvane::test

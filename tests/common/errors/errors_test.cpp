// The texts of error codes, and their boxes.

#include "common/errors/browser.hpp"
#include "common/errors/browser_ids.hpp"
#include "common/errors/errors.hpp"
#include "common/errors/ids.hpp"
#include "platform/gui/dialog_puppet.hpp"
#include "support/sandbox/sandbox.hpp"
#include "support/user/user.hpp"

namespace torvane::test {
namespace {

struct Errors : WindowTest {
    // The general text is what codes without a text of their own fall back to, so most
    // expectations here are built from it.
    const std::string general = loadString(errorText::general);
};

TEST_F(Errors, OfTheSystemAndOfFilesHaveTexts)
{
    EXPECT_THAT(getErrorString(112), HasSubstr("full"));
    EXPECT_EQ(getErrorString(0x20140000), getErrorString(38));
    // This code gives the general text with no number after it, unlike the unknown codes in the
    // next test.
    EXPECT_EQ(getErrorString(0x20140002), general);
    for (const ErrorCode code :
         {2,  3,  4,  5,  6,   8,   14,  19,  21,  29,  30,   32,   38,   39,         53,
          65, 80, 82, 87, 123, 126, 127, 161, 183, 534, 1812, 1813, 1814, 0x20140001, 0x20140003})
        EXPECT_THAT(getErrorString(code), Not(StartsWith(general))) << code;
}

TEST_F(Errors, ThatNobodyKnowsShowTheirNumbers)
{
    EXPECT_EQ(getErrorString(0), general + " 0");
    EXPECT_EQ(getErrorString(1450), general + " 1450");
    EXPECT_EQ(getErrorString(0x20000000), general + " 536870912");
    // In a module's code the upper part holds the module and the low 16 bits the error: 0x27 is
    // 39, followed by 5. Module 0 in the line above gets the plain decimal number instead.
    EXPECT_EQ(getErrorString(0x20270005), general + " 39-5");
}

// Two handlers are registered for one module, and the text of the first must never appear. The
// second handles one good row, one row whose string does not exist and one code that has no row.
TEST_F(Errors, OfAModuleGoToItsLatestHandlerAndThenToTheGeneralText)
{
    constexpr StringId missingText = 999'999;
    static constexpr ErrorRow table[] = {{moduleError(87, 1), errorText::timeOut}, {moduleError(87, 2), missingText}};
    registerErrorHandler(87, [](ErrorCode) { return std::string{"replaced"}; });
    registerErrorHandler(87, [](ErrorCode code) { return scanErrorTable(table, code); });

    EXPECT_EQ(getErrorString(moduleError(87, 1)), loadString(errorText::timeOut));
    EXPECT_EQ(getErrorString(moduleError(87, 2)), general + " 87-2");
    EXPECT_EQ(getErrorString(moduleError(87, 153)), general + " 87-153");
    // Only the row with the absent string asks for it. The call also takes the request off the
    // record of missing strings.
    EXPECT_THAT(takeMissingStringsAsked(), ElementsAre(missingText));
}

TEST_F(Errors, AreShownAndAWarningCanBeDeclined)
{
    setLastError(SystemError::discFull);
    expectMessage(errorText::discFull);
    reportLastError();

    // Both answers are tried, since only OK may let the caller go on.
    for (const Answer answer : {Answer::ok, Answer::cancel}) {
        expectMessage(errorText::alreadyExists, answer);
        EXPECT_EQ(displayWarning(GUIgetMainWindow(), errorText::alreadyExists), answer == Answer::ok);
    }
}

TEST_F(Errors, NameTheFileThatTheyConcern)
{
    // Stores the code and the file together. The box names the file, while the error string on its
    // own does not.
    failOnFile(SystemError::accessDenied, "/boards/amplifier.pcb");
    expectMessage(loadString(errorText::accessDenied) + "\nFile: /boards/amplifier.pcb");
    reportLastError();
    EXPECT_EQ(getLastErrorString(), loadString(errorText::accessDenied));

    // Setting a code alone must clear the file, or the next error would be blamed on it.
    setLastError(SystemError::accessDenied);
    EXPECT_EQ(getLastErrorFile(), "");
    expectMessage(errorText::accessDenied);
    reportLastError();

    // A module may work out its text with calls that use the slot themselves.
    registerErrorHandler(87, [](ErrorCode) {
        // The handler overwrites the last error while its text is being worked out. The report
        // must still name the file, so it has to take that before it asks for the text.
        setLastError(SystemError::none);
        return std::string{"The part is not in the library."};
    });
    failOnFile(moduleError(87, 2), "/boards/amplifier.pcb");
    expectMessage("The part is not in the library.\nFile: /boards/amplifier.pcb");
    reportLastError();
}

TEST_F(Errors, ThatEndACommandAreShown)
{
    hookEvent(ID_OPEN, Window::any, [](EventRecord&) -> bool { throw std::bad_alloc{}; });
    expectMessage(errorText::outOfMemory);
    // The event is only queued here. The exception is thrown and its box shown while the queue is
    // worked off in the next line, so the message must be expected beforehand.
    postEvent(ID_OPEN);
    settle();
}

// Joins the rows back together and compares them with the messages, which shows that no word was
// lost, split or moved. The long path must stay in one piece.
TEST_F(Errors, ALongMessageIsBrokenBetweenWordsOntoRowsThatTheListShowsWhole)
{
    const std::vector<std::string> messages{
        "Severe: Line No 8 - The LAYOUT section from line 8 has more than 65534 entries, the most that one section can "
        "hold. The file is too large to be read.",
        "Error: The file \"/projects/a/b/c/d/e/f/g/h/i/j/k/l/m/n/o/p/q/r/s/t/u/v/w/x/y/z/board.qpx\" is damaged.",
        "Note: Read 3 nets.",
    };
    expectDialog("ERROR_LIST", [&](DialogUser user) {
        const std::vector<std::string> rows = user.rows(browser::lines);
        // Each row after a message's first is indented by two spaces.
        std::vector<std::string> joined;
        for (const std::string& row : rows) {
            // Dropping one of the two spaces leaves the other as the gap between the words where
            // the message was broken.
            if (row.starts_with("  "))
                joined.back() += row.substr(1);
            else
                joined.push_back(row);
            EXPECT_LE(row.size(), std::size_t{browser::lineLength}) << row;
        }
        EXPECT_EQ(joined, messages);
        // The messages take 2, 3 and 1 rows. The path is too long to follow the words before it,
        // and after it only one more word fits.
        EXPECT_THAT(rows, SizeIs(6));
        EXPECT_FALSE(puppet::scrollsSideways(user.dialog, browser::lines));
        user.ok();
    });
    EXPECT_TRUE(browseErrors(GUIgetMainWindow(), "Importing Design", messages));
}

TEST_F(Errors, ARowAsLongAsTheListIsWideShowsWhole)
{
    const std::string first = "Fatal: Line No 13 - More follows the end of the outermost form; a Form Start '(' may";
    const std::vector<std::string> messages{first + " follow only a Form End ')'."};
    // The text must fill a row exactly for the test to mean anything, so a change of the list's
    // width stops it here.
    ASSERT_EQ(first.size(), std::size_t{browser::lineLength});
    expectDialog("ERROR_LIST", [&](DialogUser user) {
        // A break one character too early would move the last word down, and a list slightly too
        // narrow would scroll sideways.
        EXPECT_THAT(user.rows(browser::lines), ElementsAre(first, "  follow only a Form End ')'."));
        EXPECT_FALSE(puppet::scrollsSideways(user.dialog, browser::lines));
        user.ok();
    });
    EXPECT_TRUE(browseErrors(GUIgetMainWindow(), "Importing Design", messages));
}

} // namespace
} // namespace torvane::test

// The parts list, with the starter parts library.
#include "common/reports/ids.hpp"
#include "common/settings/settings.hpp"
#include "libraries/quendo/ids.hpp"
#include "libraries/quendo/quendo.hpp"
#include "platform/cliven/cliven.hpp"
#include "platform/drevak/drevak.hpp"
#include "platform/palmor/palmor.hpp"
#include "support/program/program.hpp"

#include <iostream>
#include <sstream>

namespace torvane::test {
namespace {

namespace options = quendo::options;
namespace question = quendo::question;

// Runs the command on a test board by queueing the answers first: each expected dialog gets a
// handler that runs only when chooseCommand opens it. The handlers therefore copy what they need,
// and they must be queued before the command. The later tests call producePartsList directly, with
// paths of their own.
struct PartsList : BoardTest {
    /// Both reports are to be saved and not shown.
    static void expectOptions(std::function<void(DialogUser)> more = [](DialogUser) {})
    {
        // Pressing the options button opens the second dialog while this one is still up, so the
        // options are settled before the report is accepted.
        expectDialog("REPORTS_REPORT", [=](DialogUser report) {
            report.check(destination::view, false);
            report.press(destination::options);
            report.ok();
        });
        expectDialog("QUENDO_OPTIONS", [=](DialogUser user) {
            user.check(options::viewErrors, false);
            // The caller's steps come before OK, as the dialog is closed after that.
            more(user);
            user.ok();
        });
    }

    static void expectQuestion(std::string component, std::string answer)
    {
        expectDialog("QUENDO_GET_PART_NAME", [=](DialogUser user) {
            EXPECT_EQ(user.text(question::component), component);
            // OK stays disabled until a name has been typed. An empty answer can therefore only
            // cancel.
            EXPECT_FALSE(user.enabled(okButton));
            user.type(question::partName, answer);
            user.press(answer.empty() ? cancelButton : okButton);
        });
    }

    void place(std::string_view name, std::string part)
    {
        board.component(name, board.inlineDefinition(2), {1000_thou, 1000_thou}, {.part = part});
    }
};

TEST_F(PartsList, OfTheSampleBoardIsRight)
{
    openFile(getProgramPath() + "samples/sample.pcb");
    // The reports go to the current directory by default, so this keeps them out of the samples
    // folder after the board has been opened.
    changeDirectory(pathOf(""));
    // The comment holds a format code and must be printed as it stands.
    expectOptions([](DialogUser user) { user.type(options::comment, "100%s sure"); });
    chooseCommand(ID_PARTS_LIST);
    // The quantity and the runs agree: D2-8 is seven components and R5-12 is eight. Test points
    // are not listed.
    EXPECT_THAT(readText(pathOf("PARTLIST.REP")),
                AllOf(HasSubstr("\n100%s sure\nPart number"),
                      HasSubstr("\nLED3-RED               LED 3MM RED                      7      D2-8\n"),
                      ContainsRegex("\nR0805-470R +CHIP RESISTOR 470R +8 +R5-12\n"), Not(HasSubstr("TP1"))));
    EXPECT_THAT(readText(pathOf("PARTLIST.ERR")), Not(HasSubstr("library")));
}

TEST_F(PartsList, AsksForMissingPartsInNameOrderAndShowsRuns)
{
    // The components are placed out of order, so the order in the report has to come from sorting.
    for (const char* name : {"R7", "R1", "R5", "R3"})
        place(name, "R-1K");
    place("R10", "");
    place("R2", "");
    addPartItem("UNUSED");
    expectOptions();
    // R2 is asked for before R10, because the number is compared as a number. As plain text, R10
    // would come first.
    expectQuestion("R2", "R-1K");
    expectQuestion("R10", "ABCDEFGHIJKLMNOPQRST");
    chooseCommand(ID_PARTS_LIST);

    const std::string indent(63, ' ');
    // R2 gets R-1K by its answer, which makes five components and closes the gap in R1-3. R5 and
    // R7 stand alone on lines of their own, indented by 63 columns. The unknown part is still
    // listed, with its error in the other report, while a part that no component uses is left out.
    EXPECT_THAT(readText(pathOf("PARTLIST.REP")),
                AllOf(HasSubstr(" 5      R1-3\n" + indent + "R5\n" + indent + "R7\n"),
                      ContainsRegex("\nABCDEFGHIJKLMNOPQRST +1 +R10\n"), Not(HasSubstr("UNUSED"))));
    EXPECT_THAT(readText(pathOf("PARTLIST.ERR")),
                HasSubstr("Part ABCDEFGHIJKLMNOPQRST is not in the parts library.\n"));
}

TEST_F(PartsList, GivingUpWritesNothing)
{
    place("R1", "");
    expectOptions();
    // The empty answer cancels the question, and that ends the whole command before a file is
    // made.
    expectQuestion("R1", "");
    chooseCommand(ID_PARTS_LIST);
    EXPECT_FALSE(isFilePresent(pathOf("PARTLIST.REP")));
}

TEST_F(PartsList, ErrorFileIsReplacedOnlyWithConsentGivenOnce)
{
    const std::string path = writeText("mine.err", "precious");
    // Choosing the existing file in the file dialog is itself the consent, so no further question
    // is expected.
    expectOptions([&](DialogUser user) { user.press(options::browse); });
    expectFileDialog({path});
    chooseCommand(ID_PARTS_LIST);
    EXPECT_THAT(readText(path), HasSubstr("Parts List Errors"));

    writeText("mine.err", "precious");
    expectDialog("REPORTS_REPORT", [](DialogUser report) {
        report.press(destination::options);
        // The options are accepted but the report is cancelled, so nothing may be written, even to
        // the file just chosen.
        report.cancel();
    });
    expectDialog("QUENDO_OPTIONS", [](DialogUser user) {
        user.press(options::browse);
        user.ok();
    });
    expectFileDialog({path});
    chooseCommand(ID_PARTS_LIST);
    EXPECT_EQ(readText(path), "precious");

    // With the old list gone, the one expected question can only be about mine.err.
    deleteFile(pathOf("PARTLIST.REP"));
    expectOptions();
    // The path is remembered from before but the consent is not, so the program has to ask, and No
    // keeps the file.
    expectMessage(HasSubstr("mine.err"), Answer::no);
    chooseCommand(ID_PARTS_LIST);
    EXPECT_EQ(readText(path), "precious");
}

TEST_F(PartsList, WithoutAnIndexTheErrorReportSaysWhy)
{
    place("R1", "R-1K");
    // This directory has no index. The list is then written with its headings but without the
    // parts, unlike a part that is merely not in the library, and the call still succeeds.
    putTorvaneProfileStringWithSection("Preferences", "LibraryDirectory", pathOf(""));
    ASSERT_TRUE(initPreferences());
    EXPECT_TRUE(quendo::producePartsList(pathOf("list"), pathOf("errors"), false, ""));
    EXPECT_THAT(readText(pathOf("list")), AllOf(HasSubstr("Part number"), Not(HasSubstr("R-1K"))));
    EXPECT_THAT(readText(pathOf("errors")), HasSubstr("cannot be read"));
}

TEST_F(PartsList, AnErrorReportIsWrittenWhenTheListCannotBe)
{
    place("R1", "NOSUCHPART");
    const std::string list = pathOf("missing/list");
    expectMessage(HasSubstr("folder was not found"));
    EXPECT_TRUE(quendo::producePartsList(list, pathOf("errors"), false, ""));
    EXPECT_FALSE(isFilePresent(list));
    // The parts are still looked up when the list has nowhere to go, so their errors are not lost.
    EXPECT_THAT(readText(pathOf("errors")), HasSubstr("Part NOSUCHPART is not in the parts library.\n"));
}

TEST_F(PartsList, ReportsThatCannotBeWrittenAreToldOnce)
{
    place("R1", "NOSUCHPART");
    const struct {
        bool listWritable;
        bool errorsWritable;
    } cases[] = {{false, false}, {true, false}};
    // In the first case both paths fail, yet just one message is expected. The call returns true
    // in either case, so its result does not tell whether the files were written.
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.listWritable << test.errorsWritable);
        const std::string list = pathOf(test.listWritable ? "list" : "missing/list");
        const std::string errors = pathOf(test.errorsWritable ? "errors" : "missing/errors");
        expectMessage(HasSubstr("folder was not found"));
        EXPECT_TRUE(quendo::producePartsList(list, errors, false, ""));
        EXPECT_EQ(isFilePresent(list), test.listWritable);
        EXPECT_FALSE(isFilePresent(errors));
    }
}

TEST_F(PartsList, ConsoleGivesTheFirstWordOfALine)
{
    place("R1", "");
    std::istringstream typed{"  555 and more\n\n"};
    // The capture swaps the buffer at once and keeps the old one. As restore is declared after
    // typed, it is destroyed first, so std::cin never points to a buffer that is gone.
    const Finally restore{[keyboard = std::cin.rdbuf(typed.rdbuf())] { std::cin.rdbuf(keyboard); }};
    quendo::setPromptMode(quendo::PromptMode::console);
    EXPECT_TRUE(quendo::producePartsList(pathOf("list"), pathOf("errors"), false, ""));
    EXPECT_THAT(readText(pathOf("list")), ContainsRegex("\n555 +TIMER +1 +\n"));
    // The component still has no part, since the first answer was not stored in the design, so the
    // question comes again. The empty line that is left now counts as giving up.
    EXPECT_FALSE(quendo::producePartsList(pathOf("list"), pathOf("errors"), false, ""));
}

} // namespace
} // namespace torvane::test

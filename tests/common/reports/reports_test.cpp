// Report headers, the options dialog, the text browser and the file dialogs that they use.
#include "common/errors/browser.hpp"
#include "common/errors/browser_ids.hpp"
#include "common/errors/errors.hpp"
#include "common/pivrel/pivrel.hpp"
#include "common/reports/ids.hpp"
#include "common/reports/reports.hpp"
#include "database/stromel/stromel.hpp"
#include "platform/time/time.hpp"
#include "support/user/user.hpp"

namespace torvane::test {
namespace {

namespace str = reports::str;
using Reports = WindowTest;

std::string headerFor(Flags layout, std::string_view text = {})
{
    // Writes the header through the same file replacement that a caller would use, then returns
    // the finished file's text for comparison.
    EXPECT_TRUE(replaceFile("header", [&](File& file) { return reportHeader(file, layout, str::browseTitle, text); }));
    return readText("header");
}

TEST_F(Reports, TheHeaderHoldsWhatItsLayoutAsksFor)
{
    ASSERT_TRUE(initDataStructure() && newDesign(DesignType::Pcb) != none);
    // The differing numbers reveal a swapped part: 2031, 2 and 3 print as 03-02-2031, and 4, 5 and
    // 6 as 04:05:06. The 1 is not printed.
    setDateAndTime(DateAndTime{2031, 2, 1, 3, 4, 5, 6});
    putDesignName("/boards/amp.pcb");
    // Twelve lines, of which the header prints ten, with each carriage return removed.
    putDesignTitle("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12");
    putDesignTechnology({Units::Mm, 3, 2});

    const std::string rule = std::string(80, '-') + '\n';
    // Titles are centred in 80 columns. "Report File" has 11 characters, so (80 - 11) / 2 gives 34
    // spaces, and an empty line gets 40.
    const std::string top = rule + std::string(34, ' ') + "Report File\n\n" + std::string(40, ' ') + "\n\n";
    const std::string bottom = "Date:             03-02-2031\nTime:             04:05:06\n\n" + rule;
    EXPECT_EQ(headerFor(ReportLayout::plain), top + "\n\n" + bottom);
    EXPECT_EQ(headerFor(ReportLayout::library, "pcb.lib"), top + "Library:          pcb.lib\n\n" + bottom);
    EXPECT_EQ(headerFor(ReportLayout::wholeDesign),
              top + "Design:           /boards/amp.pcb\n\nTitle:\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n\nUnits:            " +
                  getUnitsString(Units::Mm) + "\nDecimal places:   3\n\n" + bottom);
    termDataStructure();
}

TEST_F(Reports, ABrowsedFileIsOnlyGivenUpAtOkAndWithoutASecondQuestion)
{
    const std::string old = writeText("old.rep", "precious");
    // Kept across both passes, so the second also shows that the cancelled one left nothing behind
    // in it.
    ReportOptions options;
    for (const bool confirm : {false, true}) {
        expectDialog("REPORTS_REPORT", [&](DialogUser user) {
            // No options routine is passed to the dialog here, so its button is disabled.
            EXPECT_FALSE(user.enabled(destination::options));
            expectFileDialog({old});
            user.press(destination::browse);
            // Choosing a file ticks the copy box by itself. The old file is removed at OK and
            // survives a cancel, and no message is expected, since the choice in the file dialog
            // already settled the overwriting.
            EXPECT_TRUE(user.checked(destination::copy));
            confirm ? user.ok() : user.cancel();
        });
        EXPECT_EQ(displayReportDialog(GUIgetMainWindow(), "Parts List", 0, options), confirm);
        EXPECT_EQ(isFilePresent(old), !confirm);
        EXPECT_EQ(options.copy, confirm);
    }
    EXPECT_EQ(options.fileName, old);
}

TEST_F(Reports, TheDialogStaysUntilTheReportHasSomewhereToGo)
{
    ReportOptions options{.view = false, .copy = true, .fileName = writeText("old.rep", "precious")};
    int optionsAsked = 0;
    expectDialog("REPORTS_REPORT", [&](DialogUser user) {
        // This name came in with the options and was not browsed for, so OK asks before
        // overwriting. Answering no keeps the dialog open and the file intact.
        expectMessage(HasSubstr(options.fileName), Answer::no);
        user.ok();
        // Viewing is off as well, so the report now has nowhere to go and OK is refused.
        user.check(destination::copy, false);
        expectMessage(str::noDestination);
        user.ok();
        user.press(destination::options);
        user.check(destination::view);
        user.ok();
    });
    EXPECT_TRUE(displayReportDialog(GUIgetMainWindow(), str::browseTitle, 0, options, [&](Dialog) { ++optionsAsked; }));
    EXPECT_EQ(optionsAsked, 1);
    EXPECT_EQ(readText(options.fileName), "precious");
}

TEST_F(Reports, AreShownBeforeAFailedCopyIsReportedAndCanBeSavedFromTheBrowser)
{
    // Percent signs would come out garbled if the line were ever used as a format string.
    const std::string longLine(1000, '%');
    const std::string report = writeText("report", "one\r\n\n" + longLine + "\nlast");
    expectDialog("ERROR_LIST", [&](DialogUser user) {
        EXPECT_THAT(user.rows(browser::lines), ElementsAre("one", "", longLine, "last"));
        // An empty list stands for a cancelled file dialog. The browser stays open, and the next
        // save succeeds.
        expectFileDialog({});
        user.press(browser::save);
        expectFileDialog({pathOf("saved.rep")});
        user.press(browser::save);
        // Expected only now, just before the browser closes, because the failed copy is reported
        // after the viewing.
        expectMessage(getErrorString(SystemError::pathNotFound) + "\nFile: " + pathOf("absent/copy.rep"));
        user.ok();
    });
    processReport(report, {.view = true, .copy = true, .fileName = pathOf("absent/copy.rep")});
    // Saving writes plain newlines and ends the last line, which had no line end in the report.
    EXPECT_EQ(readText(pathOf("saved.rep")), "one\n\n" + longLine + "\nlast\n");

    expectMessage(getErrorString(SystemError::fileNotFound) + "\nFile: " + pathOf("absent.rep"));
    EXPECT_FALSE(viewFile(pathOf("absent.rep")));
}

TEST_F(Reports, FileAndPrinterDialogsKeepPathsWholeAndTakeCancelQuietly)
{
    // The blank and the comma would split a path if the chosen names were passed on as one
    // separated list.
    const std::vector paths{writeText("my parts/a, b.lib", ""), writeText("my parts/c.lib", ""),
                            writeText("my parts/d.lib", "")};
    expectFileDialog(paths);
    // Three files are chosen but the limit is 2, so the third is left out.
    EXPECT_THAT(getMultipleFileNames(GUIgetMainWindow(), {}, 2), ElementsAre(paths[0], paths[1]));

    PrinterChoice printer;
    ASSERT_TRUE(getPrinterDefaults(printer));
    expectPrinterDialog(false);
    EXPECT_FALSE(getPrintInformation(GUIgetMainWindow(), printer));
    expectPrinterDialog(false);
    // Unlike getPrintInformation, this returns true after a cancel, so its result does not tell
    // whether the user confirmed.
    EXPECT_TRUE(setupPrinterDialog(GUIgetMainWindow(), printer));
}

} // namespace
} // namespace torvane::test

// Renaming by list and by position.

#include "automation/renvo/ids.hpp"
#include "automation/renvo/renvo.hpp"
#include "common/reports/ids.hpp"
#include "platform/hovrel/commands.hpp"
#include "support/program/program.hpp"

namespace torvane::test {
namespace {

using namespace renvo;

// Fills a board with small components, runs a renaming on it and looks at the outcome in two
// places: the names on the board, through names(), and the text that the renaming wrote, through
// report(). The list goes in as a real file, so its line ends, tabs and stray text are tested as
// well.
struct Renaming : BoardTest {
    /// At a position in thou.
    Handle place(std::string_view name, int x = 1000, int y = 1000, bool mirrored = false)
    {
        return board.component(name, single, {x * unitsPerThou, y * unitsPerThou}, {.mirrored = mirrored});
    }

    /// In the order in which they were placed.
    static std::string names()
    {
        std::string all;
        for (const Handle symbol : each(nextSymbolItem, ItemClass::Component))
            all += getSymbolNameText(ItemClass::Component, symbol) + ' ';
        // A space follows each name, so the last one is trimmed off before the whole list is
        // compared.
        return std::string{trimmed(all)};
    }

    // In the summary, errors come first, the third figure counts the components that got a new
    // name, and the last field is the complete flag.
    static RenameSummary renameBy(const std::string& list, RenameFilter filter = {})
    {
        return doMultipleRename(writeText("list.dat", list), pathOf("report"), filter);
    }

    static std::string report() { return readText(pathOf("report")); }

    const Handle single = board.inlineDefinition(1);
};

TEST_F(Renaming, TakesNamesThenRangesThenWildcards)
{
    // CR5 shows what the wildcard keeps: C* fits it, but only its number is carried over, so it
    // becomes CAP5 and not CAPR5.
    for (const char* name : {"R1", "R2", "R5", "R6", "C1", "C10", "CR5", "U1", "U2"})
        place(name);
    // Being mirrored, C7 is left out by the Side::top filter below, although C* fits its name.
    place("C7", 1000, 1000, true);

    // Lines before .REN and after .EOD are not read as renames. R2 fits both the range and a line
    // of its own, and the exact name wins: it becomes X2, not RES12. U1 and U2 change places,
    // which works only if new names are checked against the final state and not one line at a
    // time.
    const auto summary = renameBy("notes\n .REN\nC* CAP*\n\n\tR[1-5]  RES[11-15]\nR2 X2\nU1 U2\nU2 U1\nR6 R6\nQ1 Q2\n"
                                  "L[1-2] M[1-2]\nD* E*\n.EOD\nrubbish",
                                  {Side::top});

    EXPECT_EQ(names(), "RES11 X2 RES15 R6 CAP1 CAP10 CAP5 U2 U1 C7");
    // The eight renames are R1, R2, R5, C1, C10, CR5, U1 and U2. R6 is given its own name, so it
    // does not count.
    EXPECT_THAT(summary, FieldsAre(0, 4, 8, true));
    // The report pads each name to 12 characters and puts three pairs on a line.
    EXPECT_THAT(report(),
                AllOf(HasSubstr("R2 is in the list more than once"), HasSubstr("no Q1"),
                      HasSubstr("C1          CAP1        C10         CAP10       CR5         CAP5        \n")));
}

TEST_F(Renaming, ABadListOrAClashRenamesNothing)
{
    place("R1");
    place("R2");
    place("R3");
    // Each list also holds the good line R1 R9, so the check of the names at the end proves that
    // one bad line stops the others too. ABCDEFGHIJ1 has eleven characters, one too many, and
    // R[2-2] is refused because the range has equal ends.
    const std::pair<std::string, std::string> cases[] = {
        {"R1 R9\n.EOD\n", "no start line"},
        {".REN\nR1 R9\n", "no end line"},
        {".REN\nR1 R9\nR2\n.EOD\n", "are needed in: R2"},
        {".REN\nR1 R9\nR2 ABCDEFGHIJ1\n.EOD\n", "are needed in"},
        {".REN\nR1 R9\nR[2-2] Q[2-2]\n.EOD\n", "are needed in"},
        {".REN\nR1 R9\nR* Q1\n.EOD\n", "both be names"},
        {".REN\nR1 R9\nR2 R3\n.EOD\n", "two components would be named R3"},
    };
    for (const auto& [list, complaint] : cases) {
        // The last field stays true on a bad list: it tells whether the output was written in
        // full, not whether the renaming went well.
        EXPECT_THAT(renameBy(list), FieldsAre(1, 0, 0, true)) << list;
        EXPECT_THAT(report(), HasSubstr(complaint));
    }
    EXPECT_EQ(doMultipleRename(pathOf("missing.dat"), pathOf("report"), {}).errors, 1);
    {
        // This list is valid, so only the full disc can stop it. It is written before FullDisc
        // exists, which lasts until the end of the block.
        const std::string list = writeText("list.dat", ".REN\nR1 R9\n.EOD\n");
        const FullDisc full;
        EXPECT_FALSE(doMultipleRename(list, pathOf("report"), {}).complete);
    }
    EXPECT_EQ(names(), "R1 R2 R3");
}

TEST_F(Renaming, OnlyTheNameThatGrowsTooLongIsRefused)
{
    place("R1");
    place("R10");
    // The limit is ten characters: RESISTORS1 just fits, while R10 would become RESISTORS10 with
    // eleven. Unlike a bad line, this costs only the one component its new name.
    EXPECT_THAT(renameBy(".REN\nR* RESISTORS*\n.EOD\n"), FieldsAre(1, 0, 1, true));
    EXPECT_EQ(names(), "RESISTORS1 R10");
}

TEST_F(Renaming, NumbersRowsAndColumnsWithinTheBand)
{
    // Two uneven rows of two, placed as: lower right, upper right, lower left, upper left.
    place("IC1", 2000, 1100);
    place("IC2", 2100, 2100);
    place("IC3", 1000, 1000);
    place("IC4", 1100, 2000);
    // R1 is at the top left and would be numbered early if it took part, but its name lacks the
    // default prefix.
    place("R1", 500, 3000);
    using enum Direction;
    // The first direction runs along a strip and the second goes from strip to strip. With a band
    // of 250 thou, heights of 2000 and 2100 form one row. With 50 thou each height is a row of its
    // own, so from the top the order is upper right, upper left, lower right, lower left.
    const std::tuple<Direction, Direction, Length, std::string> cases[] = {
        {leftToRight, topToBottom, 250_thou, "IC4 IC2 IC3 IC1 R1"},
        {rightToLeft, bottomToTop, 250_thou, "IC1 IC3 IC2 IC4 R1"},
        {topToBottom, leftToRight, 250_thou, "IC4 IC3 IC2 IC1 R1"},
        {leftToRight, topToBottom, 50_thou, "IC3 IC1 IC4 IC2 R1"},
    };
    // The names carry over from one case to the next. That does no harm, because the four
    // positions alone decide who gets which of the four numbers.
    for (const auto& [first, second, band, expected] : cases) {
        doPositionalRename(pathOf("report"), {first, second, band});
        EXPECT_EQ(names(), expected);
    }
    EXPECT_THAT(report(), HasSubstr("Strip width: 50.0 thou\n"));
}

TEST_F(Renaming, SkipsTheNumbersOfComponentsThatAreLeftOut)
{
    board.area(AreaType::Placement, board.top, {0, 0, 5000_thou, 2000_thou}, "LOGIC");
    const Handle rightmost = place("IC1", 4000, 1000);
    const Handle outside = place("IC2", 1000, 3000);
    place("IC3", 3000, 1000);
    place("IC4", 2000, 1000);
    // From the left, the three components inside the area get 1, 3 and 4. Number 2 is passed over
    // because IC2, outside the area, keeps it.
    doPositionalRename(pathOf("report"), {.area = "LOGIC"});
    EXPECT_EQ(names(), "IC4 IC2 IC3 IC1");

    setItemSelection(refTo(ItemClass::Component, rightmost), true);
    setItemSelection(refTo(ItemClass::Component, outside), true);
    // The unselected components hold 1 and 3, so 2 and 4 are free, and the lower of the two
    // selected ones gets 2. The area does not leave out the other one here: with selectedOnly, the
    // selection decides.
    doPositionalRename(pathOf("report"),
                       {.second = Direction::bottomToTop, .area = "LOGIC", .filter = {.selectedOnly = true}});
    EXPECT_EQ(names(), "IC2 IC4 IC3 IC1");

    // Only IC3 has a number in the range 3 to 3, and it gets the same name again, so nothing
    // counts as renamed.
    EXPECT_THAT(doPositionalRename(pathOf("report"), {.firstNumber = 3, .lastNumber = 3}), FieldsAre(0, 0, 0, true));
    EXPECT_THAT(doPositionalRename(pathOf("report"), {.prefix = "Q"}), FieldsAre(0, 1, 0, true));
}

TEST_F(Renaming, ByPositionRefusesClashesAndLongNames)
{
    // Three names share two numbers, so the third runs past the last number.
    place("IC1", 3000);
    place("IC01", 2000);
    place("IC2", 1000);
    place("IC3", 4000);
    // IC01 counts as number 1, and IC3 lies beyond lastNumber and takes no part.
    EXPECT_THAT(doPositionalRename(pathOf("report"), {.lastNumber = 2}), FieldsAre(1, 0, 0, true));
    EXPECT_EQ(names(), "IC1 IC01 IC2 IC3");

    // A test point may bear a component's name, and then the second of them needs one more digit.
    board.component("CONNECTOR9", single, {2000_thou, 1000_thou}, {.kind = ItemClass::TestPoint});
    place("CONNECTOR8", 500);
    place("CONNECTOR9", 1000);
    // The left component keeps 8 and the test point occupies 9, so the right one would need
    // CONNECTOR10, which has eleven characters.
    doPositionalRename(pathOf("report"), {.prefix = "CONNECTOR", .firstNumber = 8});
    EXPECT_THAT(report(), HasSubstr("CONNECTOR9 keeps its name, because CONNECTOR10"));
}

TEST_F(Renaming, ATypedListReachesTheReportAndTheBackAnnotation)
{
    place("R1");
    place("R2");
    // The back-annotation file takes its name from the design: amp.pcb leads to amp.qun.
    saveAs(pathOf("amp.pcb"));
    expectDialog("MULTIPLE_RENAME_DIALOG", [](DialogUser user) {
        // While the list is typed there is no file to browse for, and nothing on the board is
        // selected.
        EXPECT_FALSE(user.enabled(byList::browse) || user.enabled(byList::selectedOnly));
        user.type(byList::typedList, "R1 R7\nR2 R8");
        user.ok();
    });
    expectDialog("RENAME_SUMMARY", [](DialogUser user) {
        EXPECT_EQ(user.text(summary::renames), "Components renamed: 2");
        user.press(summary::report);
        user.ok();
    });
    expectDialog("REPORTS_REPORT", [](DialogUser user) {
        user.check(destination::view, false);
        user.check(destination::copy);
        user.ok();
    });
    chooseCommand(ID_RENAME_BY_LIST);
    chooseCommand(ID_SAVE);

    // A typed list needs no .REN and .EOD lines. The two files use different columns: 12
    // characters for each name in the report, but ten and a space in the back-annotation.
    EXPECT_THAT(readText(pathOf("RENAME.REP")), HasSubstr("R1          R7          R2          R8          \n"));
    EXPECT_THAT(readText(pathOf("amp.qun")),
                EndsWith(".REN_COM\nR1         R7        \n\nR2         R8        \n\n.END\n"));
}

TEST_F(Renaming, ReadsAListFileForTheSelection)
{
    place("R1");
    setItemSelection(refTo(ItemClass::Component, place("R2")), true);
    expectDialog("MULTIPLE_RENAME_DIALOG", [](DialogUser user) {
        user.press(byList::fromFile);
        user.press(byList::browse);
        user.check(byList::selectedOnly);
        user.ok();
    });
    // The file dialog opens while the handler above presses browse, so its answer must be ready
    // before the command is chosen.
    expectFileDialog({writeText("list.dat", ".REN\r\nR* Q*\r\n.EOD\r\n")});
    expectDialog("RENAME_SUMMARY");
    chooseCommand(ID_RENAME_BY_LIST);
    // R* fits both components, but only the selected R2 is renamed.
    EXPECT_EQ(names(), "R1 Q2");
}

TEST_F(Renaming, ThePositionDialogKeepsItsDirectionsCrossedAndRefusesBadNumbers)
{
    place("U1", 1000, 1000);
    place("U2", 1000, 2000);
    saveAs(pathOf("amp.pcb"));
    expectDialog("POSITIONAL_RENAME_DIALOG", [](DialogUser user) {
        // The first direction starts out horizontal, so a horizontal second one cannot be picked.
        // The board has no placement area to offer either.
        EXPECT_FALSE(user.enabled(byPosition::secondRight) || user.enabled(byPosition::area));
        user.press(byPosition::firstDown);
        EXPECT_TRUE(user.checked(byPosition::secondRight));
        EXPECT_FALSE(user.enabled(byPosition::secondDown));
        user.type(byPosition::prefix, "U");
        user.type(byPosition::lastNumber, "many");
        // This OK is refused: the message appears, the dialog stays open and the focus goes to the
        // bad field. Only the OK after the correction closes it.
        user.ok();
        EXPECT_EQ(user.focus(), byPosition::lastNumber);
        user.type(byPosition::lastNumber, "99");
        user.ok();
    });
    expectMessage(renvo::str::badNumber);
    expectDialog("RENAME_SUMMARY");
    chooseCommand(ID_RENAME_BY_POSITION);
    chooseCommand(ID_SAVE);

    // Going down first, the upper component, placed second, becomes U1.
    EXPECT_EQ(names(), "U2 U1");
    EXPECT_THAT(readText(pathOf("amp.qun")), HasSubstr("U1         U2        \n\nU2         U1        \n"));
}

} // namespace
} // namespace torvane::test

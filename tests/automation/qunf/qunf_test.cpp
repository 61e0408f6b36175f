// The back-annotation file.

#include "automation/qunf/qunf.hpp"
#include "platform/drevak/drevak.hpp"
#include "platform/modules/modules.hpp"
#include "platform/time/time.hpp"
#include "support/board/board.hpp"
#include "support/sandbox/sandbox.hpp"

namespace torvane::test {
namespace {

using namespace qunf;

// Checks .qun files against their whole expected text. Changes are recorded between
// createQunWorkFile and closeQunWorkFile and stay pending until appendChangesQunfToDesignQunf
// writes them beside a design, so that a.pcb gets a.qun. The fixture sets the clock because the
// time stands in the head of the file, and rename() records one pending change for the tests about
// saving, restoring and failing.
struct BackAnnotation : Test {
    BackAnnotation()
    {
        loadLibrary("RESOURCE.DLL");
        const Board board;
        setDateAndTime(DateAndTime{.year = 2031, .month = 4, .day = 5, .hour = 6, .minute = 7, .second = 8});
    }

    static void rename(std::string_view from, std::string_view to)
    {
        ASSERT_TRUE(createQunWorkFile() && qunRenameComp(from, to) && closeQunWorkFile());
    }

    const std::string head = ".HEA\n.TIM 2031 04 05 06 07 08\n.APP TORVANE PCB DESIGN EDITOR\n.TYP INCREMENTAL\n\n";
    // Names are padded to ten columns with a blank between them.
    const std::string first = ".REN_COM\nR1         R2        \n\n";
    const std::string second = ".REN_COM\nC1         C2        \n\n";
};

TEST_F(BackAnnotation, LaysEachRecordOut)
{
    // With quotes and the blank between, 37 and 38 letters fill 80 columns and stay on one line.
    // Twice 38 would take 81, so the second name moves to a line of its own.
    const std::string a(37, 'A'), b(38, 'B');
    // Pins count from 0 here and from 1 in the file, and are paired by index: 0 with 3 is written
    // as 1 and 4.
    const int left[] = {0, 2}, right[] = {3, 5};
    ASSERT_TRUE(createQunWorkFile() && qunRenameComp("R1", "R2") && qunRenameComp("R3", "R4") &&
                qunRenameSignal(a, b) && qunRenameSignal(b, b) && qunfSwapPass(2) &&
                qunfGateSwap("U1", "U2", left, right) && qunfPinSwap("U1", 0, 1) && closeQunWorkFile());
    ASSERT_TRUE(appendChangesQunfToDesignQunf("a.pcb", {}, true));

    EXPECT_EQ(readText("a.qun"), head + first + "R3         R4        \n\n" + ".REN_TRE\n\"" + a + "\" \"" + b +
                                     "\"\n\n\"" + b + "\"\n\"" + b +
                                     "\"\n\n"
                                     ".REM\nPass 2\n.EOR\n\n"
                                     "\n.SWA_GAT    U1         U2        \n"
                                     "            1          4         \n"
                                     "            3          6         \n"
                                     "\n.SWA_PIN    U1         1     2    \n.END\n");
}

TEST_F(BackAnnotation, FollowsTheDesignThroughBackupsAndNewNames)
{
    rename("R1", "R2");
    // Writing the backup with false leaves the change pending, so the next call can still put it
    // into a.qun.
    ASSERT_TRUE(appendChangesQunfToDesignQunf("a.pcb", "!a.pcb", false));
    EXPECT_FALSE(isFilePresent("a.qun"));
    ASSERT_TRUE(appendChangesQunfToDesignQunf("a.pcb", {}, true));
    EXPECT_EQ(readText("a.qun"), readText("!a.qun"));

    rename("C1", "C2");
    ASSERT_TRUE(appendChangesQunfToDesignQunf("a.pcb", "b.pcb", false));
    EXPECT_EQ(readText("a.qun"), head + first + ".END\n");
    // The new name gets what a.qun already held plus the pending change, while a.qun itself stays
    // as it was. R1 appears once, because the earlier call with true had cleared it.
    EXPECT_EQ(readText("b.qun"), head + first + second + ".END\n");

    ASSERT_TRUE(appendChangesQunfToDesignQunf("a.pcb", pathOf("a.pcb"), true)) << "Save As to its own name";
    EXPECT_EQ(readText("a.qun"), readText("b.qun"));
}

TEST_F(BackAnnotation, AnAbandonedRunLeavesNoTrace)
{
    ASSERT_TRUE(saveMasterQunfFile()) << "with nothing pending";
    rename("U1", "U2");
    // Restoring to an empty save has to drop the U1 change, not fail for want of anything saved.
    ASSERT_TRUE(restoreSavedQunfFile());
    rename("R1", "R2");
    ASSERT_TRUE(saveMasterQunfFile());
    rename("U1", "U2");
    ASSERT_TRUE(restoreSavedQunfFile());
    // A save can be restored once; the call before has used it up.
    EXPECT_FALSE(restoreSavedQunfFile());

    ASSERT_TRUE(appendChangesQunfToDesignQunf("a.pcb", {}, true));
    EXPECT_EQ(readText("a.qun"), head + first + ".END\n");
}

TEST_F(BackAnnotation, AFullDiscKeepsTheChangesPending)
{
    rename("R1", "R2");
    {
        // The disc is full just within this block, so the next attempt can succeed. The failed
        // call was told to clear the changes, yet must keep them and leave no half-written text in
        // front of the head.
        const FullDisc full;
        EXPECT_FALSE(appendChangesQunfToDesignQunf("a.pcb", {}, true));
        EXPECT_EQ(getLastError(), SystemError::discFull);
    }
    ASSERT_TRUE(appendChangesQunfToDesignQunf("a.pcb", {}, true));
    EXPECT_EQ(readText("a.qun"), head + first + ".END\n");
}

} // namespace
} // namespace torvane::test

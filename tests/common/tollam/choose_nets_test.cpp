// The Choose Nets dialog and its list files.
#include "common/errors/errors.hpp"
#include "common/tollam/fixture.hpp"
#include "common/tollam/ids.hpp"

namespace torvane::test {
namespace {

// The board carries three nets, made in the order N1, N10, GND, and the lists offer them in that
// order, not sorted by name.
struct ChooseNets : DialogTools {
    ChooseNets()
    {
        const Handle u1 = board.component("U1", {1000_thou, 1000_thou}, 3);
        const Handle u2 = board.component("U2", {1000_thou, 2000_thou}, 3);
        const Handle r1 = board.component("R1", {1000_thou, 3000_thou});
        // Of GND's two routes just the second gets this code, which makes GND the one net that the
        // pattern pow* and the mixed-widths filter find.
        const Code wide = addAssRou("Power", {.width = 40_thou, .neckWidth = 20_thou});
        board.route("N1", board.top, Board::pin(u1, 0), Board::pin(u2, 0));
        board.route("N10", board.top, Board::pin(u1, 1), Board::pin(u2, 1));
        board.route("GND", board.top, Board::pin(u1, 2), Board::pin(u2, 2));
        board.route("GND", board.top, Board::pin(u2, 2), Board::pin(r1, 0), {}, wide);
    }

    // The script is queued first because the display call does not return until the dialog has
    // closed. The result is true after OK and false after a cancel.
    bool choose(std::function<void(DialogUser)> script)
    {
        expectDialog("TOLLAM_CHOOSE_NETS", std::move(script));
        return displayDialogChooseNets(
            GUIgetMainWindow(), [&](Handle net) { return chosen[getNetName(net)]; },
            [&](Handle net, bool on) { told.emplace_back(getNetName(net), on); }, anyChanged, filter);
    }

    // Nets missing from the map count as not chosen, since operator[] adds them as false.
    std::map<std::string, bool> chosen{{"N10", true}};
    std::vector<std::pair<std::string, bool>> told;
    // Starts as true so that a test expecting false proves that the dialog wrote it.
    bool anyChanged = true;
    NetFilter filter;
};

TEST_F(ChooseNets, EachFilterOffersItsNetsAndCancelKeepsNothing)
{
    setNetHighlighted(findNetName("N1"), true);
    EXPECT_FALSE(choose([](DialogUser user) {
        const auto offered = [&](ControlId mode, const char* pattern = nullptr) {
            user.press(mode);
            if (pattern)
                user.type(chooseNets::pattern, pattern);
            return user.rows(chooseNets::candidates);
        };
        EXPECT_THAT(offered(chooseNets::byName), ElementsAre("N1", "N10", "GND"));
        // The range is compared as a number and case is ignored: 10 lies within 2 to 20, while the
        // 1 of N1 does not.
        EXPECT_THAT(offered(chooseNets::byName, "n[2-20]"), ElementsAre("N10"));
        EXPECT_THAT(offered(chooseNets::byPin), IsEmpty());
        // Blanks separate two patterns. Pin 1 of U1 and U2 is on N1, and r1. names no pin, so it
        // takes R1's connection to GND.
        EXPECT_THAT(offered(chooseNets::byPin, "U?.1  r1."), ElementsAre("N1", "GND"));
        EXPECT_THAT(offered(chooseNets::byRouteCode, "pow*"), ElementsAre("GND"));
        EXPECT_THAT(offered(chooseNets::byMixedWidths), ElementsAre("GND"));
        EXPECT_THAT(offered(chooseNets::bySelection), IsEmpty());
        EXPECT_THAT(offered(chooseNets::byHighlight), ElementsAre("N1"));
        EXPECT_FALSE(user.enabled(chooseNets::pattern));
        // Each mode keeps its own pattern: n[2-20] is back although pow* was typed in between.
        EXPECT_THAT(offered(chooseNets::byName), ElementsAre("N10"));
        user.press(chooseNets::allChosen);
        user.press(chooseNets::remove);
        user.cancel();
    }));
    EXPECT_FALSE(anyChanged);
    EXPECT_THAT(told, IsEmpty());
    EXPECT_EQ(filter.netPattern, "");
}

TEST_F(ChooseNets, ASavedListRestoresTheSet)
{
    EXPECT_TRUE(choose([](DialogUser user) {
        user.type(chooseNets::pattern, "N*");
        user.press(chooseNets::allCandidates);
        user.press(chooseNets::add);
        expectFileDialog({pathOf("nets.sig")});
        user.press(chooseNets::save);
        // N10 was chosen from the start, so it stays first and is not added twice.
        EXPECT_EQ(readText(pathOf("nets.sig")), "N10\nN1\n");

        // Loading replaces the set. The empty line and the lone bracket add nothing, and gnd
        // repeats the net that g* already found.
        expectFileDialog({writeText("patterns.sig", "g*\r\n\r\n[\r\ngnd")});
        user.press(chooseNets::load);
        EXPECT_THAT(user.rows(chooseNets::chosen), ElementsAre("GND"));
        expectFileDialog({pathOf("nets.sig")});
        user.press(chooseNets::load);
        EXPECT_EQ(user.text(chooseNets::fileName), pathOf("nets.sig"));
        savePicture(user.dialog, "choose_nets");
        user.ok();
    }));
    EXPECT_TRUE(anyChanged);
    // OK reports the state of every net, even of N10, which has not changed.
    EXPECT_THAT(told, ElementsAre(Pair("N1", true), Pair("N10", true), Pair("GND", false)));
    EXPECT_EQ(filter.netPattern, "N*");
}

TEST_F(ChooseNets, AFailedSaveIsReportedAndACancelledOneIsNot)
{
    EXPECT_TRUE(choose([](DialogUser user) {
        // An empty list stands for a file dialog that was cancelled, so no message is expected.
        expectFileDialog({});
        user.press(chooseNets::save);
        // Declared after the cancelled save and alive until the script ends, so that the second
        // save meets a full disc.
        const FullDisc full;
        expectFileDialog({pathOf("nets.sig")});
        expectMessage(getErrorString(SystemError::discFull) + "\nFile: " + pathOf("nets.sig"));
        user.press(chooseNets::save);
        EXPECT_EQ(user.text(chooseNets::fileName), "");
        user.ok();
    }));
    EXPECT_FALSE(anyChanged);
}

} // namespace
} // namespace torvane::test

// The connection check of a board against copies of itself.

#include "archive/trandel/trandel.hpp"
#include "checks/nettar/ids.hpp"
#include "common/help/help.hpp"
#include "common/reports/ids.hpp"
#include "display/vistrel/vistrel.hpp"
#include "platform/hovrel/commands.hpp"
#include "support/program/program.hpp"

namespace torvane::test {
namespace {

// Builds a board with two components joined pin to pin by five nets, saves copies of it, changes
// the board and compares it with the copies. In the reports, design A is the board in memory and
// design B is the file.
struct ConnectionCheck : BoardTest {
    ConnectionCheck()
    {
        u1 = board.component("U1", {1000_thou, 1000_thou}, 6);
        u2 = board.component("U2", {1000_thou, 2000_thou}, 6);
        for (const char* net : {"CLK", "DATA", "RESET", "", "VCC"}) {
            // The pin number is the count of links so far, so links[n] joins pin n of both
            // components. Pins count from 0 here but from 1 in the report: pin 2 of u2 is printed
            // as U2-3.
            const int pin = std::ssize(links);
            links.push_back(board.connect(net, Board::pin(u1, pin), Board::pin(u2, pin)));
        }
    }

    /// The report, from the first line that does not name a file.
    static std::string compareWith(const std::string& file, bool details = false)
    {
        const DesignHandle design = getDesignHandle();
        expectFileDialog({pathOf(file)});
        expectDialog("REPORTS_REPORT", [=](DialogUser user) {
            // The options dialog opens from inside the report dialog, so it is expected just
            // before the button that opens it is pressed.
            expectDialog("NETTAR_OPTIONS", [=](DialogUser options) {
                options.check(nettar::reporting::detailsOfA, details);
                options.ok();
            });
            user.press(reports::destination::options);
            user.check(reports::destination::view, false);
            user.check(reports::destination::copy);
            user.ok();
        });
        chooseCommand(ID_CONNECTION_CHECK);
        // The check has to load design B, and the user's own design must be the current one again
        // afterwards.
        EXPECT_EQ(getDesignHandle(), design);
        const std::string report = readText(pathOf("connections.rep"));
        std::remove("connections.rep");
        // The lines cut off name the compared files. Without them, reports against two files with
        // equal contents can be compared as a whole.
        return report.substr(report.find("Connections needed in design B"));
    }

    Handle u1, u2;
    std::vector<Handle> links;
};

TEST_F(ConnectionCheck, ADesignAgreesWithItself)
{
    ASSERT_TRUE(writeDesign(pathOf("same.pcb")));
    const std::string report = compareWith("same.pcb", true);
    EXPECT_THAT(report, StartsWith("Connections needed in design B: 5\n"));
    // The first line rightly ends in a count of 5, so the search for counts other than zero starts
    // after it.
    EXPECT_THAT(report.substr(report.find('\n')), Not(AnyOf(ContainsRegex(": [1-9]"), HasSubstr("U1"))));
}

TEST_F(ConnectionCheck, ReportsExactlyTheChangesAgainstADesignFileOrAnArchive)
{
    ASSERT_TRUE(writeDesign(pathOf("old.pcb")));
    ASSERT_TRUE(trandel::writeCurrentDesignArchive(pathOf("old.qpx"), false));
    // From here on design A drifts away from the saved copies, with one change for each of the
    // five nets.
    putNetName(getConNet(links[0]), "CLOCK");
    // This moves DATA from U2-2 to U2-3, which belongs to RESET in design B. So U2-2 is
    // unconnected in design A, and U2-3 is in another net.
    changeConNode(links[1], ConEnd::End, Board::pin(u2, 2));
    delConItem(links[2]);
    board.connect({}, Board::pin(u1, 3), Board::pin(board.component("R1", {3000_thou, 1000_thou}), 1));
    Connection supply;
    getConItem(links[4], supply);
    // The name of the old code is kept before it is replaced, as the report must show it for
    // design B.
    const std::string usualCode = getAssRouName(supply.code);
    supply.code = addAssRou("Extra wide", {77_thou, 77_thou});
    putConItem(supply);

    const std::string report = compareWith("old.pcb", true);
    // The fourth net was made without a name, so the one that the program gave it has to be asked
    // for.
    const std::string automatic = getNetName(getConNet(links[3]));
    for (const std::string& expected : std::vector<std::string>{
             "\n\nDesign B has no component R1 with a pin 2\nComponent pins that design B lacks: 1\n",
             "not connected in design A:\n\nNet DATA of design B\nU2-2    \n\nNet RESET of design B\nU1-3    \n"
             "\n\nPins missing or not connected: 2\n\nPins in another net: 0\n",
             "not connected in design B:\n\nNet " + automatic +
                 " of design A\nR1-2    \n"
                 "\nPins that are in another net in design B:\n\nNet DATA of design A\nU2-3    \n"
                 "\nPins missing or not connected: 1\nPins in another net: 1\n",
             "Net in design A: CLOCK\nNet in design B: CLK\n    Its first pin is U1-1\nNets with different names: 1\n",
             "design A:\nExtra wide\n\nRoute codes in design B:\n" + usualCode +
                 "\n\n\nNets with different route codes: 1\n",
             "_\n\nNet CLOCK of design A\nU1-1    U2-1    \n\nNet DATA of design A\nU1-2    U2-3    \n"})
        EXPECT_THAT(report, HasSubstr(expected));
    // The archive holds the same design as old.pcb, so every line after the file names must be the
    // same.
    EXPECT_EQ(compareWith("old.qpx", true), report);
}

TEST_F(ConnectionCheck, ACancelledOrFailedChoiceLeavesThePictureAlive)
{
    const HelpContext context = getHelpContext();
    ASSERT_TRUE(writeDesign(pathOf("cut.pcb")));
    // With only its first 300 characters left, the file can be opened but not read as a design.
    writeText("cut.pcb", readText(pathOf("cut.pcb")).substr(0, 300));
    expectFileDialog({});
    chooseCommand(ID_CONNECTION_CHECK);
    expectFileDialog({pathOf("cut.pcb")});
    expectMessage(_);
    chooseCommand(ID_CONNECTION_CHECK);
    // The help context must be restored on both ways out, after the cancelled choice and after the
    // failed load.
    EXPECT_EQ(getHelpContext(), context);

    vistrel::zoomToFit();
    settle();
    const Pixels before = pictureOf();
    // New copper must change the pixels. If the display were still switched off or tied to the
    // other design, the redraw would give the old picture.
    board.copper(board.top, {1000_thou, 1200_thou, 1500_thou, 1800_thou});
    vistrel::redrawPicture();
    settle();
    EXPECT_NE(pictureOf(), before);
}

} // namespace
} // namespace torvane::test

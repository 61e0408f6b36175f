// Automatic placement, through its dialog.

#include "automation/plazen/ids.hpp"
#include "automation/recon/recon.hpp"
#include "geometry/geometry/geometry.hpp"
#include "platform/cliven/cliven.hpp"
#include "support/program/program.hpp"

namespace torvane::test {
namespace {

using namespace plazen;

// Runs automatic placement through its dialogs and checks where components land, on which side,
// and that cancelling moves nothing. A test passes run() a script for the main dialog and gets
// back the number that the report gives as placed. The script runs before the report is queued, so
// it can itself expect the messages and progress dialogs that come earlier. Positions are then
// read from the board with symbol().
struct AutomaticPlacement : BoardTest {
    /// Gives the number placed.
    static int run(const std::function<void(DialogUser)>& choose = {})
    {
        int placed = none;
        expectDialog("AUTOMATIC_PLACEMENT", [&](DialogUser user) {
            // The coarse grid is what the sample board test relies on when it wants positions in
            // steps of 100 thou. The script comes after it and may choose otherwise.
            user.choose(control::grid, "Coarse");
            if (choose)
                choose(user);
            expectDialog("PLAZENE_REPORT_DIALOG", [&](DialogUser report) {
                placed = std::stoi(report.text(summary::placed));
                report.ok();
            });
            user.ok();
        });
        chooseCommand(ID_AUTO_PLACE);
        return placed;
    }

    static Symbol symbol(Handle component)
    {
        Symbol record;
        getSymbolItem(ItemClass::Component, component, record);
        return record;
    }
};

TEST_F(AutomaticPlacement, RefillsTheClearedSampleBoardAroundItsFixedComponent)
{
    openFile(getProgramPath() + "samples/sample.pcb");
    const auto wiring = circuit();
    const Handle anchor = findSymbolItem(ItemClass::Component, none, "U3");
    // Only U3 stays fixed, whatever the sample had, so clearing takes off all the others.
    for (const Handle component : each(nextSymbolItem, ItemClass::Component))
        setSymbolFixed(ItemClass::Component, component, component == anchor);
    const DsPoint anchored = symbol(anchor).position;
    const DsRect outline = getBoardBounds(nextBoardItem(none));
    const DsRect keepOut{anchored.x, anchored.y + 200_thou, anchored.x + 500_thou, anchored.y + 500_thou};
    Board{}.area(AreaType::KeepOut, PseudoLayer::All, keepOut);

    const int placed = run([](DialogUser user) {
        user.check(control::rotate);
        // The clear button raises the question at once, so the answer is queued before the press.
        expectMessage(plazen::str::clearQuestion);
        user.press(control::clear);
    });

    std::vector<Symbol> onBoard;
    for (const Handle component : each(nextSymbolItem, ItemClass::Component))
        if (component != anchor && lowCorner(symbol(component).bounds) != DsPoint{})
            onBoard.push_back(symbol(component));
    EXPECT_GT(placed, 25);
    EXPECT_EQ(std::ssize(onBoard), placed);
    for (const Symbol& a : onBoard) {
        EXPECT_TRUE(contains(outline, a.bounds) && !overlaps(keepOut, a.bounds)) << a.name->text;
        EXPECT_TRUE(a.position.x % 100_thou == 0 && a.position.y % 100_thou == 0) << a.name->text;
        // The order of handles takes each pair once. Components on opposite sides may overlap, and
        // the bounds are drawn in by 1 so that neighbours may touch.
        for (const Symbol& b : onBoard)
            EXPECT_FALSE(a.handle < b.handle && a.mirrored == b.mirrored && overlaps(widened(a.bounds, -1), b.bounds))
                << a.name->text << b.name->text;
    }
    EXPECT_EQ(symbol(anchor).position, anchored);
    EXPECT_EQ(circuit(), wiring);
}

TEST_F(AutomaticPlacement, TakesTheNearestPlaceOnEitherSideByEitherCost)
{
    board.outline({1000_thou, 1000_thou, 2000_thou, 2000_thou});
    // The pad is on the top surface only, so another dot fits underneath on the other side. There
    // the connection has no length, which makes it the best place by either cost.
    const Handle dot = board.definition("DOT", {{{}, Board::padCode({.width = 30_thou}), PadSide::Top}});
    const Handle fixed = board.component("A", dot, {1500_thou, 1500_thou});
    for (const bool byReconnection : {false, true}) {
        const Handle loose = board.component("B", dot, {100_thou, 100_thou});
        // It has no connections, so it is not placed, and the count stays at 1.
        const Handle stranger = board.component("C", dot, {300_thou, 100_thou});
        board.connect("", Board::pin(fixed, 0), Board::pin(loose, 0));

        EXPECT_EQ(run([&](DialogUser user) {
                      user.check(control::surfaceBothSides);
                      user.check(control::byReconnection, byReconnection);
                  }),
                  1);

        EXPECT_EQ(symbol(loose).position, symbol(fixed).position) << "right underneath";
        EXPECT_TRUE(symbol(loose).mirrored);
        EXPECT_EQ(symbol(stranger).position, (DsPoint{300_thou, 100_thou}));
        EXPECT_TRUE(recon::isInReconArea({100_thou, 100_thou})) << "connections off the board count again";
        // Both go, so that the second cost starts from the same board as the first.
        delSymbolItem(ItemClass::Component, loose);
        delSymbolItem(ItemClass::Component, stranger);
    }
}

TEST_F(AutomaticPlacement, NeedsABoardWithSomethingOnIt)
{
    expectMessage(plazen::str::noBoard);
    // Without an outline the message comes in place of the main dialog. With one, the dialog opens
    // first and the command fails afterwards, because A lies off the board.
    chooseCommand(ID_AUTO_PLACE);

    board.outline({1000_thou, 1000_thou, 2000_thou, 2000_thou});
    board.component("A", {100_thou, 100_thou});
    expectDialog("AUTOMATIC_PLACEMENT");
    expectMessage(plazen::str::nothingOnBoard);
    chooseCommand(ID_AUTO_PLACE);
}

TEST_F(AutomaticPlacement, TurnsAComponentToFitItsAreaAndTakesItsTracksAlong)
{
    board.outline({1000_thou, 1000_thou, 3000_thou, 2000_thou});
    // The slot is 300 wide and 400 high. Four pins at 100 thou already span 300 between centres,
    // so with its pads B fits only upright.
    const DsRect slot{2350_thou, 1150_thou, 2650_thou, 1550_thou};
    board.area(AreaType::Placement, PseudoLayer::All, slot, "SLOT");
    const Handle anchor = board.component("A", {1200_thou, 1200_thou});
    const Handle loose = board.component("B", {100_thou, 100_thou}, 4);
    const Handle track = board.route("N", board.top, Board::pin(anchor, 1), Board::pin(loose, 0));

    EXPECT_EQ(run([](DialogUser user) { user.choose(control::area, "SLOT"); }), 0) << "too wide as it lies";
    EXPECT_EQ(symbol(loose).position, (DsPoint{100_thou, 100_thou}));
    EXPECT_EQ(run([](DialogUser user) { user.check(control::rotate); }), 1);

    // From 1500 downwards the pins reach 1200, within the slot's 1150 to 1550.
    EXPECT_EQ(symbol(loose).position, (DsPoint{2400_thou, 1500_thou})) << "pointing down, its name is on the right";
    EXPECT_TRUE(contains(slot, symbol(loose).bounds));
    Connection route;
    ASSERT_TRUE(getConItem(track, route));
    // The track ended on B's first pin, which is at the component's position, so its last point
    // has to move along.
    EXPECT_EQ(positionOf(route.points.back()), symbol(loose).position);
}

TEST_F(AutomaticPlacement, CancelInEitherProgressDialogMovesNothing)
{
    board.outline({1000_thou, 1000_thou, 2000_thou, 2000_thou});
    const Handle loose = board.component("B", {100_thou, 100_thou});
    board.connect("", Board::pin(board.component("A", {1500_thou, 1500_thou}), 0), Board::pin(loose, 0));
    const auto cancel = [](DialogUser user) { user.cancel(); };

    expectDialog("AUTOMATIC_PLACEMENT");
    // Cancelling here ends the command without a report, so run() cannot be used.
    expectDialog("PLAZENE_INITIALISING_DIALOG", cancel);
    chooseCommand(ID_AUTO_PLACE);
    EXPECT_TRUE(recon::isInReconArea({100_thou, 100_thou}));
    // Cancelling during placement still brings up the report, which gives 0.
    EXPECT_EQ(run([&](DialogUser) { expectDialog("PLAZENE_PROGRESS_DIALOG", cancel); }), 0);

    EXPECT_EQ(symbol(loose).position, (DsPoint{100_thou, 100_thou}));
    // The limit on which connections count must be lifted after a cancelled run too.
    EXPECT_TRUE(recon::isInReconArea({100_thou, 100_thou}));
}

} // namespace
} // namespace torvane::test

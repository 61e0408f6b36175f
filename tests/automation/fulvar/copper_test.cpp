// The copper maximising tool.

#include "automation/fulvar/ids.hpp"
#include "common/molvan/molvan.hpp"
#include "editing/fendal/ids.hpp"
#include "geometry/vantrel/vantrel.hpp"
#include "support/program/program.hpp"
#include "support/rulecheck/rule_check.hpp"

#include <random>

namespace torvane::test {
namespace {

// Drives the copper maximising command with clicks and typed lines, then checks the copper it
// leaves on the board. Coordinates go through at(), which counts thou from (4000, 3000), so
// at(-200, -200) is (3800, 2800) thou. The fixture draws a board outline 200 thou outside the
// boundary, drawBoundary starts the command and closes the polygon, and grow seeds it and reads
// the new shape back. Both helpers queue the answer to a question before the click that raises it.
constexpr DsPoint at(int x, int y)
{
    return {(4000 + x) * unitsPerThou, (3000 + y) * unitsPerThou};
}

DsRect rect(int x1, int y1, int x2, int y2)
{
    return rectBetween(at(x1, y1), at(x2, y2));
}

struct MaximiseCopper : BoardTest {
    MaximiseCopper() { board.outline(rect(-200, -200, 2200, 1700)); }

    /// From (0, 0) to (2000, 1500).
    static void drawBoundary(Answer joinNet)
    {
        chooseCommand(ID_MAXIMISE_COPPER);
        for (const DsPoint corner : {at(0, 0), at(2000, 0), at(2000, 1500)})
            click(corner);
        // Closing the polygon raises this question, so the answer is queued ahead of the double
        // click, which also gives the fourth corner.
        expectMessage(fulvar::str::joinQuestion, joinNet);
        doubleClick(at(0, 1500));
    }

    static Shape grow(DsPoint seed, Answer keep = Answer::yes)
    {
        // The count before growth serves as the handle of the new copper: with one other copper on
        // the board, the new one is read as item 1. After a no there is no new item, and the
        // caller ignores the shape.
        const int before = countItems(ItemClass::Copper);
        expectMessage(fulvar::str::keepQuestion, keep);
        click(seed);
        Shape copper;
        getCopperShape(before, copper);
        return copper;
    }
};

TEST_F(MaximiseCopper, FillsAnEmptyBoundaryAndNoLeavesNothing)
{
    chooseCommand(ID_REFRESH);
    const Pixels before = pictureOf();
    drawBoundary(Answer::no);
    // This lies on the board but outside the boundary, since 2100 is beyond 2000. No message is
    // expected for it, and the seed after it must still work.
    click(at(2100, 700));
    grow(at(500, 500), Answer::no);
    pressKey("Esc");
    EXPECT_EQ(countItems(ItemClass::Copper), 0);
    EXPECT_EQ(pictureOf(), before);

    drawBoundary(Answer::no);
    // The points lie on the middle of the copper's line, 8 + 5 = 13 inside the boundary: 2000 - 13
    // = 1987 and 1500 - 13 = 1487.
    EXPECT_EQ(sbPointsToRect(grow(at(500, 500)).points), rect(13, 13, 1987, 1487)) << "8 of spacing and half of 10";
}

TEST_F(MaximiseCopper, KeepsOffTheMiddleOfTheBoardOutline)
{
    // The fixture's outline gives way to one that cuts the boundary at x = 1000. The copper ends
    // at 1000 - 20 - 5 = 975; if half of the 40 thou line counted as well, it would end at 955.
    ASSERT_TRUE(delBoardItem(nextBoardItem(none)));
    Shape outline;
    ASSERT_TRUE(getBoardItem(board.outline(rect(-200, -200, 1000, 1700)), outline));
    outline.code = Board::lineWidthCode(40_thou);
    ASSERT_TRUE(putBoardItem(outline));
    drawBoundary(Answer::no);
    EXPECT_EQ(sbPointsToRect(grow(at(500, 500)).points), rect(13, 13, 975, 1487))
        << "20 of board spacing and half of 10 from the outline's middle, whatever its line";
}

TEST_F(MaximiseCopper, KeepsOffAFingerThatIsNarrowerThanItsHole)
{
    // The hole is (32 - 20) / 2 = 6 thou wider than the finger on each side, so clearing the
    // finger alone would leave copper too near the hole.
    const Code finger = Board::padCode(
        {.width = 20_thou, .shape = PadShape::Finger, .drill = 32_thou, .firstLength = 0, .secondLength = 300_thou});
    board.component("F1", board.definition("F", {{.position = {}, .padCode = finger}}), at(1000, 750));
    drawBoundary(Answer::no);
    const Shape copper = grow(at(500, 500));
    EXPECT_FALSE(pointInShape(at(1000, 750), copper)) << "the hole";
    EXPECT_FALSE(pointInShape(at(1250, 750), copper)) << "the end of the finger";
    EXPECT_THAT(violations(), Not(Contains(IsMarker(ErrorRule::PadToCop))));
}

TEST_F(MaximiseCopper, FlowsAroundOtherNetsAndJoinsItsOwn)
{
    putAssSpc(SpacingCode::ViaCopper, PseudoLayer::All, {30_thou});
    // Pins follow each other at 100 thou, so U2's last pin is at 1100 + 500 = 1600, one of the
    // points that the copper must cover.
    const Handle u1 = board.component("U1", at(300, 300), 6), u2 = board.component("U2", at(1100, 1100), 6);
    const NodeRef via = board.via(at(1200, 600));
    board.route("A", board.top, Board::pin(u1, 5), via, {at(1200, 300)});
    board.route("A", board.bottom, via, Board::pin(u2, 1));
    board.connect("GND", Board::pin(u1, 0), Board::pin(u2, 5));
    board.copper(PseudoLayer::AllElectrical, rect(300, 800, 600, 1100));
    board.text(board.top, at(1400, 300), "REV 1");
    const auto wiring = circuit();
    const std::size_t errorsBefore = violations().size();

    drawBoundary(Answer::yes);
    // After the yes to joining a net, this click picks it: U1's first pin is on GND.
    click(at(300, 300));
    click(at(450, 950)); // Inside the other copper, so no seed.
    const Shape copper = grow(at(900, 700));
    savePicture(GUIgetActiveGraphicsWindow(), "grown_copper");

    EXPECT_EQ(getCopperNet(copper.handle), findNetName("GND"));
    EXPECT_TRUE(validShape(copper) && hasCutouts(copper.points));
    for (const DsPoint covered : {at(300, 300), at(1600, 1100), at(100, 1400), at(1900, 100)})
        EXPECT_TRUE(pointInShape(covered, copper));
    EXPECT_FALSE(pointInShape(at(450, 950), copper));
    EXPECT_THAT(violations(), SizeIs(errorsBefore));
    EXPECT_EQ(circuit(), wiring);
}

TEST_F(MaximiseCopper, TheButtonOfTheToolThatItEndsComesUp)
{
    // The first waits for the item that is to own the attribute.
    expectDialog("ADD_ATTRIB_DIALOG", [](DialogUser user) {
        user.type(fendal::control::words, "Ours");
        user.ok();
    });
    // Starting the command must release the other tool's button, and Esc must then bring up the
    // pointer's, not that of the tool before.
    for (const EventId other : {ID_ADD_ATTRIBUTE, ID_ADD_RECTANGLE}) {
        clickTool(other);
        ASSERT_TRUE(isToolDown(other)) << other;
        chooseCommand(ID_MAXIMISE_COPPER);
        EXPECT_FALSE(isToolDown(other)) << other;
        pressKey("Esc");
        EXPECT_TRUE(isToolDown(ID_POINTER)) << other;
    }
}

TEST_F(MaximiseCopper, TypedCommandsChooseTheLayerAndWidth)
{
    const Code usual = getDefaultCode(ItemClass::CopperShape), wide = Board::copperCode(44_thou);
    chooseCommand(ID_MAXIMISE_COPPER);
    typeLine("WIDTH " + getAssCopName(wide));
    // An unknown name leaves the width as it was, while the bare word further down goes back to
    // the default.
    typeLine("WIDTH nonesuch");
    EXPECT_THAT(statusText(StatusItem::namedFields), HasSubstr("Width: " + getAssCopName(wide)));
    typeLine("WIDTH");
    EXPECT_THAT(statusText(StatusItem::namedFields), HasSubstr("Width: " + getAssCopName(usual)));
    typeLine("LAYER " + getLayerName(board.bottom));
    EXPECT_THAT(statusText(StatusItem::namedFields), HasSubstr("Layer: " + getLayerName(board.bottom)));
}

TEST_F(MaximiseCopper, RandomObstaclesAreAllKeptClearOf)
{
    // Without a seed argument the generator starts from its fixed default, so each run draws the
    // same numbers.
    std::mt19937 random;
    const auto anywhere = [&] {
        return at(100 + static_cast<int>(random() % 1800), 200 + static_cast<int>(random() % 1200));
    };
    for (int round = 0; round < 8; ++round) {
        for (int i = 0; i < 6; ++i) {
            const DsPoint from = anywhere();
            board.route("", board.top, board.via(from), board.via(from + Offset{90_thou, 30_thou * (i % 3)}));
            // Obstacles stay from round to round, so the names run on from P0 to P47 and the board
            // grows fuller.
            board.component(tsprintfNT("P%d", round * 6 + i), anywhere(), 1);
        }
        const std::size_t errorsBefore = violations().size();
        drawBoundary(Answer::no);
        expectMessage(fulvar::str::keepQuestion, Answer::yes);
        // The seed is below the least x of 100 and the least y of 200 that an obstacle's position
        // can have.
        click(at(50, 50));

        Shape copper;
        ASSERT_TRUE(getCopperShape(nextCopperItem(none), copper));
        EXPECT_TRUE(validShape(copper)) << round;
        EXPECT_THAT(violations(), SizeIs(errorsBefore + 1)) << "copper without a net is isolated; " << round;
        // With the copper gone, the next round's error count starts without it, and the first
        // copper item is again the new one.
        delCopperItem(nextCopperItem(none));
    }
}

} // namespace
} // namespace torvane::test

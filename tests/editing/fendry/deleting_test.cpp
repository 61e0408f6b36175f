// Delete.

#include "fixture.hpp"

namespace torvane::test {
namespace {

using Deleting = TwoComponents;

// U1's first pin lies in the middle of net A and its third at one end of net B. Deleting U1
// therefore has to close the gap in A but drop B altogether.
TEST_F(Deleting, AComponentTakesItsStubsAndDefinitionAndLeavesTheRestJoined)
{
    const Handle u1 = board.component("U1", at(2200, 2000), 3);
    board.connect("A", from, Board::pin(u1, 0));
    board.connect("A", Board::pin(u1, 0), to);
    const NodeRef via = board.via(at(2400, 2800));
    board.route("B", board.top, Board::pin(u1, 2), via);
    board.route("B", board.bottom, via, Board::pin(r2, 1));
    const Handle definition = component(u1).symdef;

    typeLine("SELECT U1");
    chooseCommand(ID_DELETE);

    EXPECT_THAT(circuit(), ElementsAre(ElementsAre("R1.2", "R2.1")));
    // The two connections of A have become one. Both tracks of B are gone with their via, since
    // R2.2 alone would be left on them.
    EXPECT_EQ(countItems(ItemClass::Connection), 1);
    EXPECT_EQ(countItems(ItemClass::Via), 0);
    EXPECT_FALSE(isItemDefined(ItemClass::Symdef, definition));
    EXPECT_FALSE(isCommandEnabled(ID_DELETE));
}

TEST_F(Deleting, ASegmentOrViaLeavesAConnectionButAWholeRouteDoesNot)
{
    const NodeRef via = board.via(at(3000, 1500));
    board.route("A", board.top, from, via, {at(2000, 1200), at(2600, 1200)});
    board.route("A", board.bottom, via, to);
    const auto wired = circuit();
    ready();

    // First the segment between the two corners, then the via. The pins must still be joined after
    // each deletion.
    for (const DsPoint place : {at(2300, 1200), at(3000, 1500)}) {
        click(place);
        chooseCommand(ID_DELETE);
        EXPECT_EQ(circuit(), wired);
    }
    EXPECT_EQ(countItems(ItemClass::Via), 0);
    EXPECT_TRUE(isConRouted(nextItemConnection(from, none)));
    EXPECT_FALSE(isConRouted(nextItemConnection(to, none)));

    // Halfway between the pin at (1600, 1500) and the corner at (2000, 1200). With Control the
    // click takes the whole route instead of a segment, so no connection takes its place.
    click(at(1800, 1350), withControl);
    chooseCommand(ID_DELETE);
    EXPECT_THAT(circuit(), IsEmpty());
    EXPECT_EQ(countItems(ItemClass::Connection) + countItems(ItemClass::Junction), 0);
}

TEST_F(Deleting, CopperLosesACutoutASideAndThenItsConnections)
{
    const Handle pour = board.copper(board.top, {2000_thou, 1500_thou, 2800_thou, 2200_thou},
                                     {{2200_thou, 1700_thou, 2500_thou, 2000_thou}});
    ready();
    click(at(2350, 1700), withControl);
    chooseCommand(ID_DELETE);
    // Four corners and the first one repeated to close the outline; the points of the cut-out are
    // gone.
    EXPECT_THAT(read<Shape>(ItemClass::Copper, pour).points, SizeIs(5));
    // Without Control only the side under the pointer is taken, which costs the outline one point.
    click(at(2400, 2200));
    chooseCommand(ID_DELETE);
    EXPECT_THAT(read<Shape>(ItemClass::Copper, pour).points, SizeIs(4));

    board.connect("A", from, Board::terminal(pour, at(2100, 1600)));
    click(at(2400, 1500), withControl);
    chooseCommand(ID_DELETE);
    EXPECT_EQ(countItems(ItemClass::Copper) + countItems(ItemClass::Connection), 0);
}

} // namespace
} // namespace torvane::test

// Cut, copy and paste.

#include "fixture.hpp"

namespace torvane::test {
namespace {

// Selects R1 and R2, whose shared net runs through a via, and leaves out U1, which is wired to R1.
// The tests can so tell wiring inside the selection, which is taken along, from wiring that leads
// out of it.
class Clipboard : public TwoComponents {
protected:
    Clipboard()
    {
        const NodeRef via = board.via(at(2500, 1500));
        board.route("", board.top, from, via);
        board.route("", board.bottom, via, to);
        board.connect("", Board::pin(r1, 0), Board::pin(board.component("U1", at(1200, 2800)), 0));
        typeLine("SELECT R*");
    }
};

TEST_F(Clipboard, CopiesGetNewNamesAndKeepTheWiringAmongThem)
{
    EXPECT_FALSE(isCommandEnabled(ID_PASTE));
    chooseCommand(ID_COPY);
    EXPECT_EQ(getSelectionOverview().itemCount, 2);
    chooseCommand(ID_PASTE);
    click(at(1500, 2000));

    // The net from R1.2 to R2.1 comes back as R3.2 to R4.1. R3.1 stays unwired, because U1 at the
    // far end of that connection was not selected.
    EXPECT_THAT(circuit(), UnorderedElementsAre(ElementsAre("R1.2", "R2.1"), ElementsAre("R1.1", "U1.1"),
                                                ElementsAre("R3.2", "R4.1")));
    EXPECT_EQ(countItems(ItemClass::Via), 2);
    EXPECT_EQ(component(findSymbolItem(ItemClass::Component, none, "R4")).position -
                  component(findSymbolItem(ItemClass::Component, none, "R3")).position,
              at(1500, 1000));
    EXPECT_EQ(component(r1).position, at(1500, 1500));
    expectCleanPicture();
}

TEST_F(Clipboard, ACancelledPasteLeavesNothingBehind)
{
    const auto wired = circuit();
    chooseCommand(ID_COPY);
    chooseCommand(ID_PASTE);
    movePointer(at(1500, 2000));
    // The second paste starts while the first still hangs on the pointer, so after Esc neither may
    // have left a component, a via or a net.
    chooseCommand(ID_PASTE);
    pressKey("Esc");
    EXPECT_EQ(circuit(), wired);
    EXPECT_EQ(countItems(ItemClass::Component), 3);
    EXPECT_EQ(countItems(ItemClass::Via), 1);
    expectCleanPicture();
}

TEST_F(Clipboard, WhatIsCutSurvivesANewDesignButFitsOnlyItsOwnType)
{
    chooseCommand(ID_CUT);
    EXPECT_EQ(countItems(ItemClass::Component), 1);
    startNewDesign(DesignType::Component);
    EXPECT_FALSE(isCommandEnabled(ID_PASTE));
    startNewDesign(DesignType::Pcb);
    // Nothing uses this object; it is there for what its constructor does to the new design.
    const Board sameCodes;
    chooseCommand(ID_PASTE);
    click(at(2000, 2000));
    EXPECT_THAT(circuit(), ElementsAre(ElementsAre("R1.2", "R2.1")));
}

TEST_F(Clipboard, GoesThroughAFileAndACancelledCutDeletesNothing)
{
    chooseCommand(ID_CLIP_TO_FILE);
    EXPECT_TRUE(isCommandEnabled(ID_PASTE));
    // An answer has to be set before the command that asks for it. The empty one cancels the
    // dialog.
    expectFileDialog({});
    chooseCommand(ID_CUT);
    expectFileDialog({"clip.pcb"});
    chooseCommand(ID_COPY);
    expectFileDialog({"clip.pcb"});
    chooseCommand(ID_PASTE);
    click(at(1500, 2000));
    // The three original components and two pasted ones. Had the cancelled cut deleted R1 and R2,
    // fewer would be here.
    EXPECT_EQ(countItems(ItemClass::Component), 5);
}

} // namespace
} // namespace torvane::test

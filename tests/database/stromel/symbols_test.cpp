// Placing symbols, their pins and names, and the loose items of a component design.

#include "support/board/board.hpp"
#include "support/sandbox/sandbox.hpp"

namespace torvane::test {
namespace {

// Places symbols from a definition and checks where their pins, outlines and names end up, then
// how names, parts and definitions are looked up, overridden and protected while in use. Most
// tests share one definition whose second pin is off centre and on the top side only, so that
// turning and mirroring show in its position and side. The last test goes the other way and packs
// loose pins and shapes into a definition.
constexpr SymbolKind component = ItemClass::Component;

struct Symbols : Test {
    Board board;
    const Handle symdef = board.definition("SOT", {{{0, 0}}, {{300, 100}, none, PadSide::Top}});

    void TearDown() override { EXPECT_EQ(checkInvariants(), ""); }
};

TEST_F(Symbols, ContentIsMirroredThenTurnedThenMoved)
{
    const DsPoint at{10000, 10000};
    const struct {
        Angle angle;
        bool mirrored;
        Offset offset;
    } cases[] = {
        {0, false, {300, 100}}, {900, false, {-100, 300}}, {900, true, {-100, -300}}, {-3150, true, {-283, -141}}};
    for (const auto& [angle, mirrored, offset] : cases) {
        Symbol symbol;
        ASSERT_TRUE(getSymbolItem(component, board.component("Q", symdef, at, {angle, mirrored}), symbol));
        EXPECT_EQ(symbol.pins[1].position, at + offset);
        // The node's position is worked out by another call than the record's and has to agree
        // with it.
        EXPECT_EQ(getPositionOfNode(Board::pin(symbol.handle, 1)), at + offset);
        EXPECT_EQ(symbol.pins[1].side, mirrored ? PadSide::Bottom : PadSide::Top);
        EXPECT_EQ(symbol.outlines[0].layer, mirrored ? board.bottomSilk : board.topSilk);
        EXPECT_EQ(symbol.name->mirrored, mirrored);
    }
}

TEST_F(Symbols, OnlyADocumentationSymbolIsScaledAndKindsShareHandles)
{
    const NewSymbol wanted{.layer = board.bottomSilk, .scaleMul = 3, .scaleDiv = 2, .symdef = symdef, .stem = "D"};
    const Handle part = newSymbolItem(component, wanted);
    const Handle drawing = newSymbolItem(ItemClass::DocSymbol, wanted);
    // The component ignores the scale of 3/2, while the drawing's pin below moves from (300, 100)
    // to (450, 150).
    EXPECT_EQ(getPositionOfNode(Board::pin(part, 1)), (DsPoint{300, 100}));
    Symbol symbol;
    ASSERT_TRUE(getSymbolItem(ItemClass::DocSymbol, drawing, symbol));
    EXPECT_EQ(symbol.pins[1].position, (DsPoint{450, 150}));
    EXPECT_EQ(symbol.outlines[0].layer, board.bottomSilk);
    // The drawing is the first of its kind but gets number 2, so the component made before it
    // counts too.
    EXPECT_EQ(symbol.name->text, "D2");
    // A handle alone does not tell the kind, so asking for the drawing as a component has to fail.
    EXPECT_FALSE(getSymbolItem(component, drawing, symbol));
    EXPECT_EQ(nextSymdefSymbol(ItemClass::DocSymbol, symdef, none), drawing);
}

TEST_F(Symbols, TwoMayShareANameAndTheNameAttributeRenames)
{
    const Handle first = board.component("Q1", symdef, {}), second = board.component("Q2", symdef, {});
    Text name;
    ASSERT_TRUE(getExtraAttrib(component, first, ItemClass::SymbolName, name));
    name.text = "Q2";
    // The record read above carries its owner, so the put needs no symbol handle.
    ASSERT_TRUE(putExtraAttrib(name));
    EXPECT_EQ(findSymbolItem(component, none, "Q1"), none);
    EXPECT_EQ(findSymbolItem(component, none, "Q2"), first);
    // The search goes on after the symbol given, which is how a second one of the same name is
    // reached.
    EXPECT_EQ(findSymbolItem(component, first, "Q2"), second);
    EXPECT_EQ(nextExtraAttrib(component, first, ItemClass::None), ItemClass::None);
    // Eleven characters are too many for a name.
    EXPECT_FALSE(putSymbolNameText(component, first, "ELEVEN_LONG"));
}

TEST_F(Symbols, PinLabelsAndExceptionsOverrideThePartAndDefinitionAndAreSaved)
{
    const Handle symbol = board.component("Q1", symdef, {}, {.part = "BC547"});
    const auto labelOf = [&](int pin) {
        Text label;
        getSymbolPinNumName(component, symbol, pin, label);
        return label.text;
    };
    // Pins count from 0 and their numbers from 1, so pin 1 shows "2" as long as nothing names it.
    EXPECT_EQ(labelOf(1), "2");
    putPartPinnames(findPartIndex("BC547"), {{"E", "B", ""}});
    putSymbolPinName(component, symbol, 0, "GND");
    putSymbolPinSide(component, symbol, 1, PadSide::Bottom);
    ASSERT_TRUE(writeDesign("a.pcb") && readDesign("a.pcb"));

    // The symbol's own name comes before the part's "E"; pin 1 has none of its own and takes the
    // part's "B".
    EXPECT_EQ(labelOf(0), "GND");
    EXPECT_EQ(labelOf(1), "B");
    EXPECT_EQ(getPartMaxPinnameNumber(findPartIndex("BC547")), 1);
    // The first argument after the symbol counts exceptions, not pins: exception 0 is for pin 1.
    // The name given to pin 0 is not among them.
    EXPECT_TRUE(getSymbolPinExceptions(component, symbol, 0) == (PinException{.pin = 1, .side = PadSide::Bottom}));
    EXPECT_FALSE(getSymbolPinExceptions(component, symbol, 1));
}

TEST_F(Symbols, WhatIsInUseStays)
{
    Symbol symbol;
    getSymbolItem(component, board.component("Q1", symdef, {}, {.part = "BC547"}), symbol);
    board.connect("", Board::pin(symbol.handle, 1), board.via({900, 900}));
    // The other definition has a single pin, but the connection ends on pin 1, which would be
    // gone.
    symbol.symdef = board.inlineDefinition(1);
    EXPECT_FALSE(putSymbolItem(component, symbol));
    EXPECT_FALSE(delSymdefItem(symdef));
    tidyPartItem(symbol.part);
    EXPECT_EQ(findPartIndex("BC547"), symbol.part);

    delSymbolItem(component, symbol.handle);
    // The same call that kept the part above removes it now that no symbol uses it. The local
    // record still holds the part's handle after the deletion.
    tidyPartItem(symbol.part);
    EXPECT_EQ(findPartIndex("BC547"), none);
    EXPECT_TRUE(delSymdefItem(symdef));
}

TEST_F(Symbols, PackingOrdersPinsByNumberAndUnpackingGivesThemBack)
{
    newDesign(DesignType::Component);
    // The pins are added out of order and without a 3, and each x tells the number: pin 4 is at
    // 400.
    for (const int number : {4, 1, 2}) {
        Pin pin;
        pin.number = number;
        pin.position = {number * 100, 0};
        ASSERT_TRUE(addPinItem(pin));
    }
    Shape tab;
    tab.points = rectangleOutline({0, 0, 9, 9});
    Origin origin;
    origin.nameId = ItemClass::OriginPoint;
    origin.position = {50, 50};
    ASSERT_TRUE(addSymDetailItem(tab) && putSymDetailPin(tab.handle, 3) && addSymOriginItem(origin) &&
                putSymRefName("TO220"));
    // A design takes one origin only.
    EXPECT_FALSE(addSymOriginItem(origin));
    // True reports the gap at 3, which is also the next free number.
    EXPECT_TRUE(checkPinNumbering());
    EXPECT_EQ(findNextFreePinNumber(), 3);

    Symdef packed;
    ASSERT_TRUE(getSymdefItem(packSymdef(), packed));
    EXPECT_EQ(packed.origin, origin.position);
    // Pin 4 comes third after 1 and 2. Its position is stored as it was, without taking off the
    // origin's 50.
    EXPECT_EQ(packed.pins[2].position.x, 400);
    EXPECT_EQ(packed.details[0].pin, 2);

    resetDesign();
    ASSERT_TRUE(addSymdefItem(packed, "TO220", "UP") && unpackSymdef(packed.handle));
    // The pins come back without the gap, as the packed list keeps their order.
    EXPECT_FALSE(checkPinNumbering());
    EXPECT_EQ(countItems(ItemClass::Pin), 3);
    EXPECT_EQ(getSymAltName(), "UP");
    // With nullopt the alternative name is left open; one that is given has to match.
    EXPECT_EQ(findSymdefItem("TO220", std::nullopt), packed.handle);
    EXPECT_EQ(findSymdefItem("TO220", ""), none);
}

} // namespace
} // namespace torvane::test

// Layers, codes, net classes, defaults, display settings, grids and units.
#include "support/board/board.hpp"
#include "support/sandbox/sandbox.hpp"

namespace torvane::test {
namespace {

// Checks the design's tables by changing them through their own functions and reading them back.
// The fixture gives its tests a board made with four layers, and a test that needs an empty
// design, or one of another type, makes a ScratchDesign. Refusals are recognised by what the call
// returns and, in places, by the last error it leaves. Where the modified flag matters, the status
// is cleared first, so that only the calls after it can set it.
struct Tables : Test {
    Board board{4};

    static Layer addLayer(LayerType type, int physical)
    {
        const Layer layer = addLayerItem(type);
        putLayerPhysicalLayer(layer, physical);
        return layer;
    }
};

TEST_F(Tables, PadsReachTheirLayersTopFirstAndFollowChanges)
{
    const auto& copper = board.copperLayers;
    // Keeps the silk layers out of the lists below, which expect nothing but copper and the one
    // mask.
    for (const Layer silk : {board.topSilk, board.bottomSilk})
        putLayerType(silk, LayerType::Documentation);
    EXPECT_EQ(getLayersForPin(PadSide::Through), copper);

    const Layer mask = addLayer(LayerType::NonElectrical, 1);
    // The mask shares physical layer 1 with the top copper, so a top pad reaches both, copper
    // first. Looking up the electrical layer for number 1 must still pass over the mask.
    EXPECT_THAT(getLayersForPin(PadSide::Top), ElementsAre(board.top, mask));
    EXPECT_THAT(getLayersForPin(PadSide::Bottom), ElementsAre(board.bottom));
    EXPECT_EQ(findElecLayerForPhysicalLayer(1), board.top);

    // The pair is given bottom first, as 3 and 2, yet the via's layers come back from the top:
    // copper[1], then copper[2].
    const Code buried = addAssLpc("Buried", {3, 2, false, board.viaPad});
    EXPECT_THAT(getLayersForVia(buried), ElementsAre(copper[1], copper[2]));
    EXPECT_FALSE(viaOnLayer(buried, board.top));
    EXPECT_EQ(bestFitVia(3, 2, 99).viaCode, board.viaPad);
    // The buried pair joins only 2 and 3. A change from 1 to 2 is outside it, so the through pair
    // is the one that fits.
    EXPECT_EQ(bestFitLpc(1, 2), throughLayerPair);

    // The through pair ends at the highest physical layer and moves from 4 to 6 with it. Bottom
    // pads move too, and as no layer lies at 6 they reach none.
    putDesignTechnology({.maxPhysicalLayer = 6});
    EXPECT_EQ(getAssLpc(throughLayerPair).second, 6);
    EXPECT_THAT(getLayersForPin(PadSide::Bottom), IsEmpty());
    EXPECT_FALSE(putLayerPhysicalLayer(mask, 257));
    EXPECT_EQ(getLastError(), DatabaseError::TooManyLayers);
}

TEST_F(Tables, ADeletedLayerLeavesNothingForTheNextWithItsNumber)
{
    const Layer mask = addLayer(LayerType::NonElectrical, 1);
    putAssPad(board.pad, mask, {.width = 70_thou});
    putLayerSwapLayer(board.topSilk, mask);
    setDisLayerVisible(mask, false);

    const Handle figure = board.figure(mask, {0, 0, 1_mm, 1_mm});
    // An item on the layer blocks its deletion, and so would a default that names it, which
    // isLayerUsed reports below. The pad definition and the swap layer do not block it; they are
    // dropped with the layer.
    EXPECT_FALSE(delLayerItem(mask));
    delFigureItem(figure);
    putDefaultLayer(ItemClass::Figure, mask);
    EXPECT_TRUE(isLayerUsed(mask));
    putDefaultLayer(ItemClass::Figure, board.top);
    ASSERT_TRUE(delLayerItem(mask));

    EXPECT_FALSE(isDisLayerVisible(mask));
    // The new layer gets the freed number. Anything still stored under that number, such as the
    // hidden state, the pad definition or the swap, would now apply to a layer it was never meant
    // for.
    EXPECT_EQ(addLayerItem(LayerType::Documentation), mask);
    EXPECT_TRUE(isDisLayerVisible(mask));
    EXPECT_FALSE(getAssPad(board.pad).hasLayerDefinitions);
    EXPECT_EQ(getLayerSwapLayer(board.topSilk), board.topSilk);
}

TEST_F(Tables, LayerDefinitionsShareTheDrillAndGoWhenTheyEqualTheCode)
{
    const Code code = addAssPad("Test", {.width = 60_thou, .angle = 450, .drill = 30_thou, .firstLength = 5});
    EXPECT_EQ(getAssPad(code), (PadCode{.width = 60_thou, .drill = 30_thou})) << "a round pad has no angle or length";

    // The drill of 1 given here does not last. A pad has one drill through all its layers, so the
    // 35 thou put next for PseudoLayer::All is also read on the top layer, which keeps its own
    // width of 80.
    putAssPad(code, board.top, {.width = 80_thou, .drill = 1});
    putAssPad(code, PseudoLayer::All, {.width = 62_thou, .drill = 35_thou});
    EXPECT_EQ(getAssPad(code, board.top),
              (PadCode{.width = 80_thou, .drill = 35_thou, .definedOnLayer = true, .hasLayerDefinitions = true}));
    EXPECT_EQ(getAssPad(code, board.bottom),
              (PadCode{.width = 62_thou, .drill = 35_thou, .hasLayerDefinitions = true}));

    // Giving the top layer the same values as the code itself removes its definition, so the flag
    // for layer definitions goes out again.
    putAssPad(code, board.top, getAssPad(code));
    EXPECT_FALSE(getAssPad(code).hasLayerDefinitions);
}

TEST_F(Tables, CodesKeepTheirNumbersAndAreRefusedWhenTheyCannotBeKept)
{
    const Code a = addAssLwid("A", 1), b = addAssLwid("B", 2);
    putDefaultCode(ItemClass::Figure, a);
    // A default does not protect a code from deletion; it falls back to none. The code B keeps its
    // number, since items refer to codes by number, and the gap left by A is filled by the next
    // code added.
    ASSERT_TRUE(delAssLwid(a));
    EXPECT_EQ(getActualDefaultCode(ItemClass::Figure), none);
    EXPECT_EQ(findAssName(AssignmentKind::LineWidth, "B"), b);
    EXPECT_EQ(addAssLwid("C", 3), a);

    putDesignStatus({});
    // A name already taken, a negative width and the deletion of a built-in code are all refused,
    // and a refused call must leave the design unmodified.
    EXPECT_EQ(addAssLwid("B", 4), none);
    EXPECT_EQ(addAssLwid("Negative", -1), none);
    EXPECT_FALSE(delAssLwid(thinLineWidth));
    EXPECT_FALSE(getDesignStatus().modified);

    board.via({1_mm, 1_mm});
    EXPECT_FALSE(delAssVia(board.viaPad));
    // For this spacing the name already in the table is no refusal: the call returns the existing
    // code and replaces its value with 7.
    EXPECT_EQ(addAssSpc(getAssSpcName(SpacingCode::PadVia), {7}), SpacingCode::PadVia);
    EXPECT_EQ(getAssSpc(SpacingCode::PadVia).spacing, 7);
    // Adds codes until one is refused, which must happen with exactly maxCodes in the table.
    while (addAssTex("", {}) != none) {
    }
    EXPECT_EQ(getAssNumberCodes(AssignmentKind::Text), maxCodes);
    EXPECT_EQ(getLastError(), DatabaseError::TableFull);
}

TEST_F(Tables, ChangingACodeMovesTheBoundsOfItsItems)
{
    const NodeRef via = board.via({10_mm, 10_mm});
    // The result is not used. Asking once before the change means that bounds remembered from this
    // call would show up as stale below.
    getViaBounds(via.item);
    putAssVia(board.viaPad, board.bottom, {.width = 4_mm});
    // The pad grew on the bottom layer only, but the bounds cover all layers: 10 mm less and plus
    // half of 4 mm gives 8 to 12.
    EXPECT_EQ(getViaBounds(via.item), (DsRect{8_mm, 8_mm, 12_mm, 12_mm}));
}

TEST_F(Tables, TheRuleForBothClassesBeatsTheWidestForAny)
{
    const Handle power = addNetClassItem("Power"), clock = addNetClassItem("Clock"), other = addNetClassItem("Other");
    EXPECT_EQ(getNetSpaceSpacing(power, clock, board.top), noValue);
    addNetSpaceItem(power, none, 30);
    const Handle clockRule = addNetSpaceItem(none, clock, 20);
    // On the top layer the rules for any class give 30 and 40, so 40 wins; on the bottom the
    // second rule is still 20, so 30 wins.
    putNetSpaceReass(clockRule, board.top, 40);
    EXPECT_EQ(getNetSpaceSpacing(power, clock, board.top), 40);
    EXPECT_EQ(getNetSpaceSpacing(power, clock, board.bottom), 30);
    EXPECT_EQ(getNetSpaceSpacing(other, other, board.top), noValue);

    // A rule naming both classes wins although 10 is the smallest value, and although the classes
    // are given in the other order than they are asked for.
    addNetSpaceItem(clock, power, 10);
    EXPECT_EQ(getNetSpaceSpacing(power, clock, board.top), 10);
    // Deleting a class takes the rules that name it along, so only the rule between any class and
    // Clock is left to walk.
    ASSERT_TRUE(delNetClassItem(power));
    EXPECT_EQ(nextNetSpaceItem(none), clockRule);
    EXPECT_EQ(nextNetSpaceItem(clockRule), none);
}

TEST_F(Tables, LabelsFollowTheTextDefaultsUntilTheyHaveTheirOwn)
{
    const ScratchDesign empty{DesignType::Pcb};
    EXPECT_EQ(getDefaultCode(ItemClass::Text), none);
    EXPECT_EQ(getLastError(), DatabaseError::NoDefault);
    EXPECT_EQ(getDefaultRoutingLayers().first, PseudoLayer::None);
    EXPECT_EQ(getDefaultLayer(ItemClass::Board), PseudoLayer::All);

    const Code large = addAssTex("Large", {2, 2, 1}), small = addAssTex("Small", {1, 1, 1});
    putDefaultCode(ItemClass::Text, large);
    putDefaultCode(ItemClass::Origin, small);
    // No default was chosen for this class, so it takes the one for texts. Origins were given
    // their own and keep it.
    EXPECT_EQ(getDefaultCode(getUdaArray(3)), large);
    EXPECT_EQ(getDefaultCode(ItemClass::Origin), small);
    EXPECT_FALSE(putDefaultTeardropAngle(quarterTurn));
}

TEST_F(Tables, DisplayKeysAreAliasedAndLayersDifferUntilADefaultIsChosen)
{
    std::set<PaletteColour> colours{getColour(getDisBackgroundColour())};
    // An insert fails when the colour is already in the set, so this proves the route and copper
    // colours differ from each other and from the background, which was put in first.
    for (const Layer layer : board.copperLayers)
        for (const ItemClass itemClass : {ItemClass::Route, ItemClass::Copper})
            EXPECT_TRUE(colours.insert(getColour(getDisCategoryByLayer(itemClass, layer).colour)).second);

    putDesignStatus({});
    // Written under CopperShape and read under Copper, which share one entry. The top layer has
    // its own value, and the bottom, having none, falls back to the default entry.
    putDisCategoryByLayer(ItemClass::CopperShape, PseudoLayer::DefaultEntry, {3});
    putDisCategoryByLayer(ItemClass::CopperShape, board.top, {4, false});
    EXPECT_EQ(getDisCategoryByLayer(ItemClass::Copper, board.top), (DisplayEntry{4, false}));
    EXPECT_EQ(getDisCategoryByLayer(ItemClass::Copper, board.bottom), (DisplayEntry{3}));
    putDisCategoryByLayer(ItemClass::Board, 0, {5});
    EXPECT_EQ(getDisCategoryByLayer(ItemClass::Board, PseudoLayer::All).colour, 5);

    setDisSymbolVisible(ItemClass::Component, ItemClass::Pin, false);
    EXPECT_FALSE(isDisSymbolVisible(ItemClass::SignalConnector, ItemClass::Pin));
    EXPECT_TRUE(isDisSymbolVisible(ItemClass::TestPoint, ItemClass::Pin));
    EXPECT_TRUE(isDisCategoryVisible(ItemClass::Pin));
    for (const Layer layer : board.copperLayers) {
        // Asked before each layer is switched off: the electrical layers count as visible while at
        // least one of them is.
        EXPECT_TRUE(isDisLayerVisible(PseudoLayer::AllElectrical));
        setDisLayerVisible(layer, false);
    }
    EXPECT_FALSE(isDisLayerVisible(PseudoLayer::AllElectrical));
    EXPECT_FALSE(putColour(1, paletteColour(1, 2, 3)));
    EXPECT_FALSE(getDesignStatus().modified);

    const ScratchDesign component{DesignType::Component};
    setDisSymbolVisible(ItemClass::Component, ItemClass::Pin, false);
    EXPECT_FALSE(isDisCategoryVisible(ItemClass::Pin));
}

TEST_F(Tables, OnlyBoardsAndSchematicsShowTheirSymbolsApartFromTheLooseItems)
{
    using enum DesignType;
    // A library design keeps definitions and places no symbol, so the components' pins are its plain pins.
    constexpr std::pair<DesignType, bool> placing[] = {
        {Pcb, true},        {Schematic, true},         {Component, false},     {Symbol, false},
        {DocSymbol, false}, {ComponentLibrary, false}, {SymbolLibrary, false}, {DocSymbolLibrary, false}};
    for (const auto& [type, places] : placing) {
        const ScratchDesign design{type};
        setDisSymbolVisible(ItemClass::Component, ItemClass::Pin, false);
        EXPECT_EQ(isDisCategoryVisible(ItemClass::Pin), places) << static_cast<int>(type);
        EXPECT_FALSE(isDisSymbolVisible(ItemClass::Component, ItemClass::Pin)) << static_cast<int>(type);
    }
}

TEST_F(Tables, AFractionalGridNeverDrifts)
{
    ASSERT_TRUE(putDesignGrid(GridId::Working, {.fractional = true, .length = 100, .divisor = 3}));
    // The step is 100/3. The x value lies nearest to step 30002, at 1000066.67, which rounds to
    // 1000067; -40 lies nearest to step -1, at -33.33.
    EXPECT_EQ(snapPointToGrid({1'000'060, -40}), (DsPoint{1'000'067, -33}));
    DsPoint point;
    for (int step = 0; step < 300; ++step)
        point = addGridStepToPoint(point, GridId::Working, GridDirection::Up);
    // 300 steps of 100/3 are exactly 10000. Adding a step rounded to 33 each time would end at
    // 9900.
    EXPECT_EQ(point, (DsPoint{0, 10'000}));
    const GridPoints points = getGridPoints(GridId::Working, {34, -33, 133, 32});
    EXPECT_THAT(points.xs, ElementsAre(67, 100, 133));
    EXPECT_THAT(points.ys, ElementsAre(-33, 0));
    EXPECT_FALSE(putDesignGrid(GridId::Screen, {.fractional = true, .length = 100, .divisor = 0}));
    EXPECT_FALSE(putDesignGrid(GridId::Screen, {.xStep = 0, .yStep = 1}));
}

TEST_F(Tables, NumbersAreWrittenBareAndReadBack)
{
    EXPECT_EQ(unitStringToDsu("0.256", Units::Inch), 256_thou);
    EXPECT_EQ(unitStringToDsu(" -6.5024 ", Units::Mm), -256_thou);
    for (const char* bad : {"", "1,5", "12 mm", "nan", "21474.83647", "-21474.83647"})
        EXPECT_EQ(unitStringToDsu(bad, Units::Mm), std::nullopt) << bad;
    // A length too far from 0 is told from no number at all; an angle is told from no angle only.
    const std::pair<std::optional<int> (*)(), ErrorCode> refusals[] = {
        {[] { return unitStringToDsu("21474.83647", Units::Mm); }, DatabaseError::BadValue},
        {[] { return unitStringToDsu("-1e25", Units::Thou); }, DatabaseError::BadValue},
        {[] { return unitStringToDsu("12 mm", Units::Mm); }, DatabaseError::BadNumber},
        {[] { return angleStringToAngle("100000"); }, DatabaseError::BadAngle},
        {[] { return angleStringToAngle("north"); }, DatabaseError::BadAngle},
    };
    for (const auto& [parse, error] : refusals) {
        // Clears the error before each parse, so that one left by the refusal before cannot pass
        // for this one.
        setLastError(0);
        EXPECT_EQ(parse(), std::nullopt);
        EXPECT_EQ(getLastError(), error);
    }
    EXPECT_EQ(angleStringToAngle("-99999.9"), -999999);
    // A length that rounds to zero is written without its minus sign, while the angle of -1 below
    // keeps it, because a tenth is still shown.
    EXPECT_EQ(dsuToUnitString(-1, Units::Mm, 2), "0.00");
    // The 6.0 comes first so that the whole product is worked out in floating point. The area is 6
    // times 10 cm by 10 cm, thus 600.
    EXPECT_EQ(areaToUnitString(6.0 * 100_mm * 100_mm, Units::Cm, 1), "600.0");

    putDesignTechnology({Units::Thou, 6, 4});
    EXPECT_EQ(dsuToUserUnitString(12345_thou), "12345.000000");
    EXPECT_EQ(dsuToUserUnitStringSigFig(12345_thou), "12345.0000");
    EXPECT_EQ(angleToAngleString(-1), "-0.1");
    EXPECT_EQ(angleStringToAngle("22.5"), 225);
    EXPECT_EQ(radiansToDsAngle(dsAngleToRadians(fullTurn)), fullTurn);
}

} // namespace
} // namespace torvane::test

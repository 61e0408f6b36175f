// Picking at a point and in a box.
#include "geometry/geometry/rects.hpp"
#include "support/board/board.hpp"
#include "support/sandbox/sandbox.hpp"

namespace torvane::test {
namespace {

using enum ItemClass;

/// A component on a pour, with a route from its second pin to a via.
struct Picking : Test {
    // The using enum above also brings in an enumerator Board, which hides the type's plain name.
    // Members are initialised in the order written, so board must come first, and part and via
    // before the route that joins them.
    test::Board board;
    const Handle edge = board.outline({1_mm, 1_mm, 100_mm, 100_mm});
    const Handle pour = board.copper(board.bottom, {10_mm, 10_mm, 60_mm, 60_mm}, {{50_mm, 50_mm, 55_mm, 55_mm}});
    const Handle part = board.component(
        "U1", board.definition("TWO", {{{0, 0}}, {{10_mm, 0}}}, DsRect{-3_mm, -3_mm, 13_mm, 3_mm}), {20_mm, 20_mm});
    const NodeRef via = board.via({40_mm, 30_mm});
    const Handle route = board.route("A", board.top, board.pin(part, 1), via, {{40_mm, 20_mm}});

    static std::vector<ItemRef> inBox(const DsRect& box)
    {
        std::vector<ItemRef> found;
        // The comma expression stores the reference and then yields true, which lets the walk go
        // on to the next hit.
        enumPickThroughBox(box, [&](const ItemRef& ref) { return found.push_back(ref), true; });
        return found;
    }
};

ItemRef segment(ItemClass itemClass, Handle item, int number)
{
    return {.itemClass = itemClass, .handle = item, .sub3 = number};
}

TEST_F(Picking, ThePointerTakesTheSmallestThingThatIsThere)
{
    EXPECT_EQ(pickAtPoint({40_mm, 30_mm}), refTo(Via, via.item));
    EXPECT_EQ(pickAtPoint({30_mm, 20_mm}), (ItemRef{true, Component, part, Pin, 1}));
    // Segment 1 runs up x = 40 mm from the corner to the via. A point 0.4 mm beside it still hits;
    // the one at 41 mm below falls through to the pour.
    EXPECT_EQ(pickAtPoint({40.4_mm, 25_mm}), segment(Route, route, 1));
    EXPECT_EQ(pickAtPoint({27_mm, 18_mm}), refTo(Component, part));
    EXPECT_EQ(pickAtPoint({41_mm, 25_mm}), refTo(Copper, pour));
    // Sides are numbered on through the cut-outs: the pour's outer edge has 0 to 3 and the cut-out
    // 4 to 7.
    EXPECT_EQ(pickAtPoint({55_mm, 52_mm}).value().sub3, 5) << "the cut-out's second side";
    EXPECT_EQ(pickAtPoint({52_mm, 52_mm}), std::nullopt) << "in the cut-out, and an unfilled outline has no inside";
    EXPECT_EQ(pickAtPoint({80_mm, 1_mm}), segment(ItemClass::Board, edge, 0));
    EXPECT_EQ(getLastPickedItem(), segment(ItemClass::Board, edge, 0));
}

TEST_F(Picking, TheSwitchesDecideWhatAHitGives)
{
    setPickEnabled(PickGroup::Everything, false);
    setPickEnabled(PickGroup::SubItems, true);
    EXPECT_EQ(pickAtPoint({30_mm, 20_mm}), std::nullopt);
    // With WholeOwner the hit on the pin counts, but the component is what it gives.
    setPickEnabled(Component, true, PickMode::WholeOwner);
    EXPECT_EQ(pickAtPoint({30_mm, 20_mm}), refTo(Component, part));

    setPickEnabled(PickGroup::Everything, false);
    setPickEnabled(Pin, true, PickMode::InSymbols);
    setPickEnabled(ClassFamily::Shape, true);
    EXPECT_EQ(pickAtPoint({20_mm, 20_mm}), (ItemRef{true, Component, part, Pin, 0}));
    // The part stands at y = 20 mm and its outline reaches 3 mm down, so this point lies on the
    // outline's lower edge.
    EXPECT_EQ(pickAtPoint({25_mm, 17_mm}), std::nullopt) << "a symbol's outline is no loose shape";
    // With interiors on, an unfilled outline is hit anywhere inside it. The pour is still passed
    // over here because the point is in its cut-out.
    setPickEnabled(PickGroup::Interiors, true);
    EXPECT_EQ(pickAtPoint({52_mm, 52_mm}), refTo(ItemClass::Board, edge));
}

TEST_F(Picking, WhatIsHiddenOrOnAnotherLayerIsPassedOver)
{
    const DsPoint onRoute{40_mm, 25_mm};
    setLayerToPick(board.bottom);
    EXPECT_EQ(pickAtPoint(onRoute), refTo(Copper, pour));
    setLayerToPick(PseudoLayer::All);
    // The route goes by its colour here and not by its layer, so the pour below it is found again.
    // The colour stays off for the next step, where hiding the bottom layer leaves nothing to
    // pick.
    setDisColourPickable(getDisCategoryByLayer(Route, board.top).colour, false);
    EXPECT_EQ(pickAtPoint(onRoute), refTo(Copper, pour));
    setDisLayerVisible(board.bottom, false);
    EXPECT_EQ(pickAtPoint(onRoute), std::nullopt);
}

TEST_F(Picking, ADiscIsPickedInsideItsArcsAndNotInItsCorners)
{
    Shape disc = newRecord<Shape>(Figure);
    disc.code = board.line;
    disc.layer = board.topSilk;
    disc.closed = true;
    disc.fill = Fill::Solid;
    const auto centre = pointAt<SbPoint>({80_mm, 80_mm}, PointKind::ArcCentre);
    // Two clockwise arcs about (80, 80) make a full circle of radius 10 mm, ending where it began.
    disc.points = {pointAt<SbPoint>({90_mm, 80_mm}, PointKind::ArcCw), centre,
                   pointAt<SbPoint>({80_mm, 90_mm}, PointKind::ArcCw), centre,
                   pointAt<SbPoint>({90_mm, 80_mm}, PointKind::End)};
    ASSERT_TRUE(addFigureItem(disc));
    // (86, 86) is 8.5 mm from the centre but beyond the straight line between the arc ends, so a
    // test against the bare points would miss it. (71, 71) below is within the bounds but 12.7 mm
    // from the centre.
    for (const DsPoint inside : {DsPoint{80_mm, 80_mm}, {85_mm, 85_mm}, {86_mm, 86_mm}, {74_mm, 74_mm}})
        EXPECT_EQ(pickAtPoint(inside), refTo(Figure, disc.handle));
    EXPECT_EQ(pickAtPoint({71_mm, 71_mm}), std::nullopt);
}

TEST_F(Picking, APickedTeardropCanBeSelected)
{
    stromel::Connection record;
    getConItem(route, record);
    // The type needs its namespace because plain Connection is an enumerator here. The teardrop is
    // set on the last point, the via's end, and the pick is 0.8 mm short of that via.
    record.points.back().teardropIn = 100;
    putConItem(record);
    const auto picked = pickAtPoint({40.3_mm, 29.2_mm});
    ASSERT_EQ(picked.value().sub1, Teardrop);
    setItemSelection(*picked, false);
    getConItem(route, record);
    EXPECT_TRUE(record.points.back().teardropInSelected);
}

TEST_F(Picking, ATeardropIsFoundAsFarOutAsItsPadHasGrown)
{
    const NodeRef far = board.via({90_mm, 80_mm});
    const Handle lone = board.component("U2", {70_mm, 80_mm}, 1);
    stromel::Connection record;
    getConItem(board.route("B", board.top, board.pin(lone, 0), far), record);
    record.points.front().teardropOut = record.points.back().teardropIn = 300;
    putConItem(record);
    const DsPoint nearPin{73_mm, 81.4_mm}, nearVia{87_mm, 81.4_mm};
    // Both points are 3 mm along the track from a pad centre and 1.4 mm beside it, out of reach
    // until that pad is 6 mm wide.
    ASSERT_EQ(pickAtPoint(nearVia), std::nullopt);

    stromel::Via grown;
    getViaItem(far.item, grown);
    grown.viaCode = board.viaCode({.width = 6_mm});
    // Only the via is written, not the route, yet the route's teardrop must now be found further
    // out. Anything kept about the route's reach has to follow its pads.
    putViaItem(grown);
    EXPECT_EQ(pickAtPoint(nearVia).value_or(ItemRef{}).sub1, Teardrop);

    // The via is put back first, so that the pin's end is tried on its own.
    grown.viaCode = board.viaPad;
    putViaItem(grown);
    ASSERT_EQ(pickAtPoint(nearPin), std::nullopt);
    putSymbolPinPadCode(Component, lone, 0, board.padCode({.width = 6_mm}));
    EXPECT_EQ(pickAtPoint(nearPin).value_or(ItemRef{}).sub1, Teardrop);
}

TEST_F(Picking, LabelsMadeFromDefaultsFollowThem)
{
    const ScratchDesign scratch{DesignType::Symbol};
    putDefaultCode(Text, addAssTex("Small", {1_mm, 1_mm, 0.1_mm}));
    auto pin = newRecord<stromel::Pin>(Pin);
    pin.position = {50_mm, 50_mm};
    pin.number = 1;
    ASSERT_TRUE(addPinItem(pin));
    const auto isLabelFound = [&] {
        stromel::Text label;
        std::vector<Handle> found;
        getPinNumber(pin.handle, label);
        // Searches only around the label's far corner. If a default moved the label but the pin's
        // stored reach stayed behind, the search would come back empty.
        findItemsInRect(Pin, rectAround(highCorner(label.bounds)), found);
        return !found.empty();
    };
    ASSERT_TRUE(isLabelFound());
    // The put runs before the search, and the label is read anew each time, so the corner searched
    // is the new one.
    EXPECT_TRUE(putDefaultPinNameOffset(20_mm) && isLabelFound());
    EXPECT_TRUE(putDefaultPinNameAngle(1800) && isLabelFound());
    EXPECT_TRUE(putDefaultCode(Text, addAssTex("Large", {5_mm, 5_mm, 0.1_mm})) && isLabelFound());
}

TEST_F(Picking, OfASchematicOnlyTheCurrentSheetIsPicked)
{
    const ScratchDesign scratch{DesignType::Schematic};
    const stromel::Layer sheets[] = {getCurrentSheet(), addLayerItem(LayerType::Electrical)};
    std::map<stromel::Layer, Handle> junctions;
    // Both junctions share one position, so only the current sheet can decide between them.
    for (const stromel::Layer sheet : sheets)
        junctions[sheet] = board.junction({50_mm, 50_mm}, sheet).item;
    for (const stromel::Layer sheet : sheets) {
        putCurrentSheet(sheet);
        EXPECT_EQ(pickAtPoint({50_mm, 50_mm}), refTo(Junction, junctions[sheet]));
    }
}

TEST_F(Picking, ABoxTakesWholeItemsAndElseSegments)
{
    // The box is given high corner first. The pour reaches to 60 mm and so is not wholly inside,
    // and the part comes without its pins.
    EXPECT_THAT(inBox({45_mm, 35_mm, 15_mm, 15_mm}),
                UnorderedElementsAre(refTo(Component, part), refTo(Via, via.item), refTo(Route, route)));
    // This box holds the route from (30, 20) to (40, 20) but not its climb to the via, so only
    // segment 0 is given.
    EXPECT_THAT(inBox({28_mm, 19_mm, 45_mm, 21_mm}), ElementsAre(segment(Route, route, 0)));
    setPickEnabled(PickGroup::FrameSegments, false);
    EXPECT_THAT(inBox({28_mm, 19_mm, 45_mm, 21_mm}), IsEmpty());
}

} // namespace
} // namespace torvane::test

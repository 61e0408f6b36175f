// Names, pads and questions about a design.
#include "database/stromel/stromel.hpp"
#include "geometry/mavrel/mavrel.hpp"
#include "support/sandbox/sandbox.hpp"

namespace torvane::test {
namespace {

TEST(Names, StepThroughNumbersAndLetters)
{
    // Digits keep their leading zeros and grow when they overflow, while letters carry like
    // digits. A name of ten characters does not grow: its letters step on and the number restarts,
    // as in ABCDEFGHI9 to ABCDEFGHJ1, or the whole name wraps round. A name that is already longer
    // still grows.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"AREA9", "AREA10"},
        {"U09", "U10"},
        {"007", "008"},
        {"AZ", "BA"},
        {"zz", "aaa"},
        {"ZZZZZZZZZZ", "AAAAAAAAAA"},
        {"ABCDEFGHI9", "ABCDEFGHJ1"},
        {"ABCDEFGH99", "ABCDEFGI10"},
        {"ZZZZZZZZ99", "AAAAAAAAA1"},
        {"ZZZZZZZZZ9", "AAAAAAAAAA"},
        {"0000000009", "0000000010"},
        {"9999999999", "0000000000"},
        {"N99999999999999999999", "N100000000000000000000"},
    };
    for (const auto& [before, after] : cases) {
        // The name is changed in place, so each case works on a copy.
        std::string name = before;
        incNameString(name);
        EXPECT_EQ(name, after);
    }

    std::string name = "NET9";
    // NET10 would need five characters where four are allowed, so the letters step to NEU and the
    // number starts again at 1.
    incNameString(name, 4);
    EXPECT_EQ(name, "NEU1");
}

TEST(Drills, AppearByThePadsShape)
{
    // The drill stays at 30 while shape and size vary. FieldsAre compares the result's members in
    // the order of their declaration.
    const auto appears = [](PadShape shape, Length width, Length length) {
        return drillAppears({.width = width, .shape = shape, .drill = 30, .firstLength = length});
    };
    EXPECT_THAT(appears(PadShape::Round, 30, 0), FieldsAre(true, false, false));
    EXPECT_THAT(appears(PadShape::Rectangle, 20, 10), FieldsAre(false, true, false));
    EXPECT_THAT(appears(PadShape::Finger, 20, 10), FieldsAre(true, true, false));
    EXPECT_THAT(appears(PadShape::Annulus, 60, 40), FieldsAre(true, false, true));
    EXPECT_THAT(appears(PadShape::Star, 60, 20), FieldsAre(true, true, false));
    EXPECT_FALSE(drillAppears({}).padCovers);
    // A pad without any size covers only when the second argument asks for it.
    EXPECT_TRUE(drillAppears({}, true).padCovers);
}

TEST(Drills, ShowThroughWherePadsDoNotCoverThem)
{
    struct Case {
        PadCode pad;
        PadAndHole shown;
    };
    // A pad as wide as its drill hides the hole, and a narrower round one disappears into it. A
    // finger without width shows only the hole, however long it is, while a narrow one with width
    // can show both. With neither width nor drill, nothing shows.
    const Case cases[] = {
        {{.width = 30, .drill = 30}, {.pad = true}},
        {{.width = 20, .drill = 30}, {.hole = true}},
        {{.drill = 30}, {.hole = true}},
        {{.width = 40}, {.pad = true}},
        {{}, {}},
        {{.shape = PadShape::Finger, .drill = 30, .firstLength = 40}, {.hole = true}},
        {{.width = 20, .shape = PadShape::Finger, .drill = 30, .secondLength = 10}, {.pad = true, .hole = true}},
    };
    for (const auto& [pad, shown] : cases)
        EXPECT_EQ(padAndHoleShown(pad), shown) << pad.width << " wide, " << pad.drill << " drill";
}

// Each test gets a new database with one empty design, so handles and names from one test do not
// reach the next.
struct SmallBoard : Test {
    Layer top = none;
    Layer silk = none;

    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running on a missing design.
        ASSERT_TRUE(initDataStructure());
        ASSERT_NE(newDesign(DesignType::Pcb), none);
        top = addLayerItem(LayerType::Electrical);
        putLayerPhysicalLayer(top, 1);
        silk = addLayerItem(LayerType::Documentation);
    }
    // GoogleTest calls this even when SetUp or the test failed, so the data structure is closed
    // before the next test opens it.
    void TearDown() override { termDataStructure(); }

    /// A box with lines 20 wide.
    Shape box(ItemClass itemClass, Length low, Length high, Layer layer)
    {
        // The shape is only built here; the caller has to add it to the design.
        auto shape = newRecord<Shape>(itemClass);
        shape.layer = layer;
        shape.code = addAssLwid("Line " + std::to_string(low), 20);
        shape.closed = true;
        // The first corner is repeated at the end, so the closed outline has five points.
        for (const DsPoint corner : {DsPoint{low, low}, {high, low}, {high, high}, {low, high}, {low, low}})
            shape.points.push_back(pointAt<SbPoint>(corner));
        return shape;
    }

    /// A symbol with one pin at its origin and an outline on the silk screen.
    Handle place(SymbolKind kind, const std::string& name, DsPoint position, const PadCode& pad = {}, Angle angle = 0)
    {
        // Definition, pad style and symbol all share the given name, so each call should use a
        // name of its own within a test.
        auto definition = newRecord<Symdef>(ItemClass::Symdef);
        definition.outlines.push_back(box(ItemClass::SymbolOutline, 0, 100, silk));
        definition.outlines.back().code = thinLineWidth;
        definition.pins.push_back(newRecord<Pin>(ItemClass::Pin));
        definition.pins.back().padCode = addAssPad(name, pad);
        // ASSERT_TRUE would not compile here, because it returns without a value and this function
        // returns a handle.
        EXPECT_TRUE(addSymdefItem(definition, name, ""));
        return newSymbolItem(kind, {.position = position, .angle = angle, .symdef = definition.handle, .name = name});
    }
};

TEST_F(SmallBoard, IsBoundedByItsItemsOrElseByTheDesignArea)
{
    // With nothing placed there are no item bounds, and the design bounds fall back to the design
    // area.
    EXPECT_FALSE(getBoundsOfAllItems());
    EXPECT_EQ(getDesignBounds(), getDesignArea());

    Shape figure = box(ItemClass::Figure, 100, 200, silk);
    Shape area = box(ItemClass::AreaShape, 500, 900, top);
    ASSERT_TRUE(addFigureItem(figure) && addAreaItem(area, AreaType::Placement, "Parts"));
    // Half the line width of 20 is added all round: 100 - 10 gives 90 and 900 + 10 gives 910.
    EXPECT_EQ(getDesignBounds(), (DsRect{90, 90, 910, 910}));

    const Handle symbol = place(ItemClass::TestPoint, "TP1", {10_mm, 10_mm});
    // The symbol lies farther right than both boxes, so its own bounds must set the limit.
    EXPECT_EQ(getDesignBounds().xmax, getItemBounds(ItemClass::TestPoint, symbol).xmax);

    auto via = newRecord<Via>(ItemClass::Via);
    via.position = {700, 700};
    via.viaCode = addAssVia("Via", {.width = 60});
    via.layerPair = throughLayerPair;
    // The via was never added to the design; its bounds come from the record alone, 700 less and
    // plus half of 60.
    EXPECT_EQ(getSegBuffBounds(via), (DsRect{670, 670, 730, 730}));
}

TEST_F(SmallBoard, KnowsWhichLayersHoldSomething)
{
    const Layer notes = addLayerItem(LayerType::Documentation);
    EXPECT_FALSE(itemsOnLayer(silk));
    place(ItemClass::Component, "U1", {10_mm, 10_mm});
    // Nothing was drawn on this layer directly. The component's outline, which belongs to its
    // symbol definition, is enough.
    EXPECT_TRUE(itemsOnLayer(silk));

    EXPECT_FALSE(itemsOnLayer(notes));
    Shape figure = box(ItemClass::Figure, 100, 200, notes);
    ASSERT_TRUE(addFigureItem(figure));
    EXPECT_TRUE(itemsOnLayer(notes));
}

TEST_F(SmallBoard, GivesFreeNamesAndPrefersComponentsToTestPoints)
{
    const Handle testPoint = place(ItemClass::TestPoint, "U2", {10_mm, 10_mm});
    const Handle component = place(ItemClass::Component, "U3", {20_mm, 10_mm});
    EXPECT_EQ(nextUniqueCompName("U0"), "U1");
    // Test points and components share one set of names, so U2 and U3 are both passed over.
    EXPECT_EQ(nextUniqueCompName("U1"), "U4");
    auto label = newRecord<Text>(ItemClass::SymbolName);
    label.text = "U1";
    // Without the flag the name just steps on, even to U2, which is taken. With it, the search
    // goes on from U2 past U3 to U4.
    incrementName(label, false);
    EXPECT_EQ(label.text, "U2");
    incrementName(label, true);
    EXPECT_EQ(label.text, "U4");

    for (const int number : {0, 1, 2}) {
        Shape area = box(ItemClass::AreaShape, 100 + number, 900, top);
        // The area has to be in the design before it can be named, and && keeps that order. Names
        // count up from AREA0 as each one is taken.
        ASSERT_TRUE(addAreaItem(area, AreaType::Placement) && addUniqueAreaName(area.handle));
        EXPECT_EQ(getAreaName(area.handle), "AREA" + std::to_string(number));
    }

    const Handle part = addPartItem("PROBE");
    EXPECT_FALSE(findSymbolUsingPart(part));
    putSymbolPartIndex(ItemClass::TestPoint, testPoint, part);
    // The test point is found while it alone uses the part. It still uses the part below, but the
    // component then comes first.
    EXPECT_EQ(findSymbolUsingPart(part), (PlacedSymbol{ItemClass::TestPoint, testPoint}));
    putSymbolPartIndex(ItemClass::Component, component, part);
    EXPECT_EQ(findSymbolUsingPart(part), (PlacedSymbol{ItemClass::Component, component}));
}

TEST_F(SmallBoard, PullsWideRoutesBackOntoTheirPads)
{
    constexpr DsPoint centre{10_mm, 10_mm};
    const PadCode round{.width = 60};
    const PadCode ring{.width = 300, .shape = PadShape::Annulus, .firstLength = 200};
    const PadCode finger{.width = 60, .shape = PadShape::Finger, .firstLength = 70, .secondLength = 30};
    const struct {
        const char* name;
        PadCode pad;
        DsPoint towards;
        bool necked;
        DsPoint moved;
        bool fits;
    } cases[] = {
        {"round", round, {-300, 400}, false, {-12, 16}, true}, {"necked", round, {-300, 400}, true, {0, 0}, true},
        {"ring", ring, {500, 0}, false, {150, 0}, true},       {"short", ring, {149, 0}, false, {0, 0}, false},
        {"no length", round, {0, 0}, false, {0, 0}, false},    {"along", finger, {0, 500}, false, {0, 50}, true},
        {"against", finger, {0, -500}, false, {0, -90}, true}, {"across", finger, {500, 0}, false, {20, 0}, true},
    };
    // One route record serves all cases, so its ends and points are set anew before each call.
    auto route = newRecord<Connection>(ItemClass::Route);
    route.layer = top;
    route.code = addAssRou("Power", {.width = 100, .neckWidth = 40});
    for (const auto& [name, pad, towards, necked, moved, fits] : cases) {
        SCOPED_TRACE(name);
        // The pad is turned by a quarter, so the finger's two lengths lie along the y axis.
        const NodeRef pin{place(ItemClass::Component, name, centre, pad, quarterTurn), 0, ItemClass::Component};
        const Flags flags = withFlag(0, RoutePointFlag::Necked, necked);
        const auto point = [&](Offset offset) {
            return pointAt<RoutePoint>(centre + offset, PointKind::Slanted, flags);
        };

        route.start = pin;
        route.end = {};
        route.points = {point({}), point(towards)};
        // The first member reports on the start and the second on the end. The end hangs on no pin
        // here, so it has nothing to fit and stays where it is.
        EXPECT_THAT(offsetRoute(route), FieldsAre(fits, true));
        EXPECT_THAT(route.points, ElementsAre(point(moved), point(towards)));

        // The same route is now run the other way. The points are written again because the first
        // call may have moved them.
        std::swap(route.start, route.end);
        route.points = {point(towards), point({})};
        EXPECT_THAT(offsetRoute(route), FieldsAre(true, fits));
        EXPECT_THAT(route.points, ElementsAre(point(towards), point(moved)));
    }
}

} // namespace
} // namespace torvane::test

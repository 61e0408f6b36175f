// Which shapes may be stored, and their normal forms.
#include "shapes.hpp"

namespace torvane::test {
namespace {

using enum PointKind;

// Gives every test a new data structure holding one PCB design. If an assertion in SetUp fails,
// GoogleTest skips the test body but still runs TearDown. NormalForms is the same fixture under a
// second suite name: Validity asks whether shapes may be stored, and NormalForms rewrites shapes
// and compares the points left over.
struct Validity : Test {
    void SetUp() override
    {
        ASSERT_TRUE(initDataStructure());
        ASSERT_NE(newDesign(DesignType::Pcb), none);
    }
    void TearDown() override { termDataStructure(); }
};
using NormalForms = Validity;

TEST_F(Validity, AllowsOnlyNeighboursToTouch)
{
    // Each outline is given without its closing point, because shapeOf repeats the first corner as
    // the End point. A row may therefore end on a straight, orthogonal or arc segment that runs
    // back to the start. The repeated corner makes a segment of no length, which counts as
    // neighbours touching. In the crossing corners, the first segment goes up x = 50 and the last
    // comes back along y = 50, so they meet at (50, 50). The last row breaks the rule between
    // neighbours: the line leaves the arc at (0, 100) but cuts it again at (160, 180).
    const struct {
        const char* name;
        Corners outline;
        bool valid;
    } cases[] = {
        {"square", square(0, 90), true},
        {"repeated corner", {{0, 0}, {90, 0}, {90, 0}, {90, 90}}, true},
        {"circle", circle({500, 500}, 300), true},
        {"half disc", {{200, 100, HalfAcw}, {100, 100, ArcCentre}, {0, 100}}, true},
        {"lens", {{100, 100, ArcAcw}, {100, 200, ArcCentre}, {200, 200, ArcAcw}, {200, 100, ArcCentre}}, true},
        {"orthogonal corners", {{0, 0, CornerXFirst}, {90, 90, CornerXFirst}}, true},
        {"crossing corners", {{0, 0, CornerXFirst}, {50, 90}, {90, 50, CornerXFirst}}, false},
        {"bow tie", {{0, 0}, {90, 90}, {90, 0}, {0, 90}}, false},
        {"corner on an edge", {{0, 0}, {90, 0}, {90, 90}, {45, 0}, {0, 90}}, false},
        {"arc through its neighbour", {{200, 100, HalfAcw}, {100, 100, ArcCentre}, {0, 100}, {300, 250}}, false},
    };
    for (const auto& [name, outline, valid] : cases)
        EXPECT_EQ(validShape(shapeOf(outline)), valid) << name;
}

TEST_F(Validity, WantsCutoutsInsideAndApart)
{
    // This shape already has one hole, so a new cutout has to be clear of that hole as well as
    // inside the outline. Sharing only the corner (400, 400) is enough to be refused, and so is
    // nesting either way round, where no edges meet at all.
    const Shape shape = shapeOf(square(100, 900), {square(300, 400)});
    const struct {
        const char* name;
        Corners cutout;
        bool valid;
    } cases[] = {
        {"clear", circle({600, 600}, 100), true},
        {"outside", square(0, 50), false},
        {"across the outline", square(800, 950), false},
        {"touching the other", square(400, 500), false},
        {"inside the other", square(320, 380), false},
        {"round the other", square(200, 500), false},
        {"crossing itself", {{500, 500}, {600, 600}, {600, 500}, {500, 600}}, false},
    };
    for (const auto& [name, cutout, valid] : cases) {
        // The same cutout is judged as a separate figure before it is added, and then as part of
        // the finished shape. All the checks must agree.
        const Shape both = shapeOf(square(100, 900), {square(300, 400), cutout});
        EXPECT_EQ(validCutout(shape, shapeOf(cutout)), valid) << name;
        EXPECT_EQ(validShapeCutouts(both), valid) << name;
        EXPECT_EQ(validShape(both), valid) << name;
        // The outline takes points 0 to 4 and the first hole 5 to 9, each with its closing point,
        // so the new cutout starts at 10. The last argument is a count and not an end index.
        EXPECT_EQ(validShapeSegments(both, 10, 4), valid) << name;
    }
}

TEST_F(Validity, TestsOnlyTheEditedSegments)
{
    // Segments 0 and 2 cross at (45, 45). Segment 1 alone passes although the whole shape is bad,
    // so a caller must name every segment it changed. A range holding either of the crossing ones
    // fails.
    const Shape twisted = shapeOf({{0, 0}, {90, 90}, {90, 0}, {0, 90}});
    EXPECT_TRUE(validShapeSegments(twisted, 1, 1));
    EXPECT_FALSE(validShapeSegments(twisted, 0, 1));
    EXPECT_FALSE(validShapeSegments(twisted, 1, 2));

    // A corner is dragged right past a cut-out.
    const auto withCorner = [](Length at) { return shapeOf({{0, 0}, {90, 0}, {at, at}, {0, 90}}, {square(60, 70)}); };
    // Moving corner 2 changes segments 1 and 2. At 80 the hole from 60 to 70 is still inside, and
    // at 65 the corner lies within the hole. At 30 no edge touches the hole, which is now wholly
    // outside, so a test for crossings alone would not notice.
    EXPECT_TRUE(validShapeSegments(withCorner(80), 1, 2));
    EXPECT_FALSE(validShapeSegments(withCorner(65), 1, 2));
    EXPECT_FALSE(validShapeSegments(withCorner(30), 1, 2));
}

TEST_F(Validity, KeepsTerminalsOnTheirCopper)
{
    Shape copper = shapeOf(square(100, 900));
    copper.itemClass = ItemClass::CopperShape;
    copper.layer = addLayerItem(LayerType::Electrical);
    copper.code = addAssCop("Pour", {.width = 10});
    ASSERT_TRUE(addCopperItem(copper));
    // The node comes from the owner of the stored copper, so this has to follow addCopperItem. The
    // later edits change only the local copy, which is checked against the terminal stored at
    // (500, 500).
    NodeRef node{copper.owner};
    auto terminal = newRecord<Junction>(ItemClass::CopperTerminal);
    terminal.position = {500, 500};
    terminal.layer = copper.layer;
    ASSERT_TRUE(addCopperTerminal(node, terminal));

    EXPECT_TRUE(validShape(copper));
    // An open shape covers only its line, so a terminal in the middle of the old area is no longer
    // on copper. The next square has a corner exactly at (500, 500), which makes the open line
    // valid again.
    copper.closed = false;
    EXPECT_FALSE(validShape(copper));
    copper.points = shapeOf(square(100, 500)).points;
    EXPECT_TRUE(validShape(copper));
    copper.closed = true;
    copper.points = shapeOf(square(100, 400)).points;
    // The terminal is now outside the closed square. Checking just the first two segments must
    // still find that, although neither of them crosses anything.
    EXPECT_FALSE(validShapeSegments(copper, 0, 2));
}

TEST_F(NormalForms, StartAtTheLowestLeftCornerAndLeaveCutoutsAlone)
{
    Shape shape = shapeOf({{90, 90}, {10, 90}, {10, 10}, {90, 10}}, {square(40, 50)});
    // The start is the corner with the smallest x, and the smallest y among equals. The direction
    // round the outline stays the same.
    orderShape(shape);
    EXPECT_EQ(shape.points, shapeOf(square(10, 90), {square(40, 50)}).points);

    // The centre of the hollow arc is lower and further left than any corner.
    Shape hollow = shapeOf({{90, 90}, {20, 90}, {20, 50, ArcCw}, {20, 20, ArcCentre}, {50, 20}, {90, 20}});
    // Of the two corners at x = 20, (20, 50) is the lower, and it wins over (50, 20) because x
    // counts before y. The centre at (20, 20) would win if it were taken for a corner, and the arc
    // would be torn from its centre.
    orderShape(hollow);
    EXPECT_EQ(hollow.points,
              shapeOf({{20, 50, ArcCw}, {20, 20, ArcCentre}, {50, 20}, {90, 20}, {90, 90}, {20, 90}}).points);
}

TEST_F(NormalForms, TurnKeyholesIntoCutouts)
{
    // The first bridge meets its hole at a corner, the second in the middle of an edge.
    Shape shape = shapeOf({{0, 0},
                           {20, 0},
                           {20, 20},
                           {10, 30},
                           {30, 30},
                           {20, 20},
                           {20, 0},
                           {70, 0},
                           {70, 20},
                           {60, 20},
                           {60, 40},
                           {80, 40},
                           {80, 20},
                           {70, 20},
                           {70, 0},
                           {90, 0},
                           {90, 90},
                           {0, 90}});
    // Each bridge is walked once in each direction, so segments that are not neighbours lie on top
    // of each other.
    EXPECT_FALSE(validShape(shape));
    touchingSegmentShapeToCutouts(shape);
    // The bridge feet (20, 0) and (70, 0) vanish from the outline, as they lie on its straight
    // lower edge. In the second hole the bridge end (70, 20) stays as a point, even though it is
    // in line with (80, 20) and (60, 20).
    EXPECT_EQ(shape.points, shapeOf(square(0, 90), {{{20, 20}, {10, 30}, {30, 30}},
                                                    {{70, 20}, {60, 20}, {60, 40}, {80, 40}, {80, 20}}})
                                .points);
    EXPECT_TRUE(validShape(shape));
}

TEST_F(NormalForms, DropABareSpike)
{
    // The spike goes up to (40, 30) and straight back, enclosing nothing, so it must leave neither
    // a cutout nor a spare point at (40, 0).
    Shape shape = shapeOf({{0, 0}, {40, 0}, {40, 30}, {40, 0}, {90, 0}, {90, 90}, {0, 90}});
    touchingSegmentShapeToCutouts(shape);
    EXPECT_EQ(shape.points, shapeOf(square(0, 90)).points);
}

} // namespace
} // namespace torvane::test

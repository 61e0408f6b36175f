// What lies in a shape, and where scan lines cut it.
#include "geometry/geometry/oracle.hpp"
#include "shapes.hpp"

namespace torvane::test {
namespace {

using enum PointKind;

/// Adds up the angles under which the edges, with arcs in small steps, are seen from the point.
bool windsOddly(DsPoint point, const Shape& shape)
{
    // Sums signed angles, so a full trip round the point adds 2 pi and a piece that does not
    // enclose it adds 0.
    double turned = 0;
    forEachSegment(shape.points, [&](const ShapeSegment& edge) {
        Spot last = spot(edge.start);
        // An argument lies between -pi and pi, so a step seen under more than half a turn would be
        // counted the wrong way round. One step is enough for a straight edge, but not for an arc.
        const int steps = edge.centre ? 48 : 1;
        for (int step = 1; step <= steps; ++step) {
            // The last step goes to the stored end instead of the computed one, so rounding leaves
            // no gap before the next edge.
            const Spot next = step < steps ? along(arcOf(edge), 1.0 * step / steps) : spot(edge.end);
            turned += std::arg((next - spot(point)) / (last - spot(point)));
            last = next;
        }
    });
    // Outline and cutout are summed together. A point inside both is wound round twice or not at
    // all, which is even and therefore outside.
    return std::lround(turned / (2 * std::numbers::pi)) % 2 != 0;
}

struct RandomShapes : TestWithParam<Ground> {
    Dice dice{GetParam()};
    // Dividing before doubling makes the pitch even, 20000 / 32 * 2 = 1250. Halves of lattice
    // distances are then whole numbers, and arc centres are exact.
    Length pitch = dice.ground.size / 32 * 2;

    /// On a coarse lattice, scan lines run through corners, along edges and past the tops of arcs all the time.
    Length lattice(int low, int high) { return dice.ground.low + pitch * dice.between(low, high); }

    Corners anyPiece()
    {
        Corners corners{{lattice(5, 11), lattice(5, 11)}};
        for (int count = dice.between(2, 6); count > 0; --count) {
            const DsPoint from{corners.back().x, corners.back().y};
            DsPoint to{lattice(5, 11), lattice(5, 11)};
            // An arc needs two different ends, or its radius would be zero.
            if (const int style = dice.between(0, 5); style < 2 && to != from) {
                // A half circle, or a quarter or three quarters of one.
                const Offset half{(to.x - from.x) / 2, (to.y - from.y) / 2};
                // The middle of the chord makes a half circle. Moving it sideways by half the
                // chord puts the radii at right angles: from (0, 0) to (4, 0) the centre is (2,
                // 2). The direction then decides between a quarter and three quarters.
                const DsPoint centre = from + half + (style == 0 ? Offset{} : Offset{-half.y, half.x});
                corners.back().kind = dice.between(0, 1) ? ArcCw : ArcAcw;
                // The centre follows the corner where the arc starts, and that corner carries the
                // direction.
                corners.push_back({centre.x, centre.y, ArcCentre});
            } else if (style == 2) {
                corners.back().kind = dice.between(0, 1) ? CornerXFirst : CornerYFirst;
            }
            corners.push_back({to.x, to.y});
        }
        return corners;
    }

    // Close to an edge, rounding may decide the side either way, and on a corner the winding sum
    // would divide by zero. Such points are left out.
    bool isNearEdge(DsPoint point, const Shape& shape) const
    {
        return anySegment(shape.points, [&](const ShapeSegment& edge) {
            return (edge.centre ? distFromPointToArc(point, arcOf(edge))
                                : distFromPointToLine(point, edge.start, edge.end)) < pitch / 20;
        });
    }
};
INSTANTIATE_TEST_SUITE_P(Grounds, RandomShapes, ValuesIn(grounds));

TEST_P(RandomShapes, HoldWhatTheirEdgesWindRound)
{
    int inside = 0;
    for (int trial = 0; trial < 400; ++trial) {
        const Shape shape = shapeOf(anyPiece(), {anyPiece()});
        // Points on the border count as inside, even where cutout and outline cross.
        forEachSegment(shape.points, [&](const ShapeSegment& edge) { ASSERT_TRUE(pointInShape(edge.start, shape)); });
        for (int probe = 0; probe < 20; ++probe) {
            // Probes reach two steps farther out than the corners do, so some fall outside.
            const DsPoint point{lattice(3, 13), lattice(3, 13)};
            if (isNearEdge(point, shape))
                continue;
            const bool expected = windsOddly(point, shape);
            inside += expected;
            ASSERT_EQ(pointInShape(point, shape), expected) << trial;
            for (const LineAxis line : {LineAxis::Horizontal, LineAxis::Vertical}) {
                const auto cuts = cutShape(shape, line, line == LineAxis::Horizontal ? point.y : point.x);
                // Every stretch inside the shape has a beginning and an end, so cuts come in
                // pairs.
                ASSERT_EQ(cuts.size() % 2, 0U) << trial;
                // Cuts share one coordinate with the point, so only the other can be smaller. An
                // odd number before the point means that a stretch is still open there.
                const auto before =
                    std::ranges::count_if(cuts, [&](DsPoint cut) { return cut.x < point.x || cut.y < point.y; });
                ASSERT_EQ(before % 2 == 1, expected) << trial;
            }
        }
    }
    // Makes sure that enough probes landed inside for the comparison to mean something.
    EXPECT_GT(inside, 500);
}

std::vector<Length> cutsAt(Length y, const Corners& outline)
{
    std::vector<Length> xs;
    for (const DsPoint point : cutShape(shapeOf(outline), LineAxis::Horizontal, y))
        xs.push_back(point.x);
    return xs;
}

TEST(ScanLines, CutWhereTheOutlinePassesThroughAndNotWhereItTouches)
{
    const Corners diamond{{0, 10}, {10, 0}, {20, 10}, {10, 20}};
    // The scan line runs through two corners where the outline goes on to the other side, so each
    // counts once. At 20 it only touches the top corner.
    EXPECT_THAT(cutsAt(10, diamond), ElementsAre(0, 20));
    EXPECT_THAT(cutsAt(20, diamond), IsEmpty());
    EXPECT_THAT(cutsAt(10, square(0, 10)), IsEmpty());
    // The edge from (20, 5) to (10, 5) lies on the scan line, and the outline continues upwards
    // from it. The whole step gives one cut, at its outer end.
    EXPECT_THAT(cutsAt(5, {{0, 0}, {20, 0}, {20, 5}, {10, 5}, {10, 9}, {0, 9}}), ElementsAre(0, 20));
    // The exact cuts are 1.67 and 8.33, and both lose their fraction.
    EXPECT_THAT(cutsAt(1, {{0, 0}, {10, 0}, {5, 3}}), ElementsAre(1, 8));
    // A 60-80-100 triangle gives the cuts; at 100 the line only touches the top.
    EXPECT_THAT(cutsAt(60, circle({0, 0}, 100)), ElementsAre(-80, 80));
    EXPECT_THAT(cutsAt(0, circle({0, 0}, 100)), ElementsAre(-100, 100));
    EXPECT_THAT(cutsAt(100, circle({0, 0}, 100)), IsEmpty());
}

TEST(Shapes, OverlapRectanglesExceptInTheirCutouts)
{
    const Shape frame = shapeOf(square(100, 900), {circle({500, 500}, 200)});
    EXPECT_TRUE(rectOverlapsShape({150, 150, 200, 200}, frame));
    EXPECT_TRUE(rectOverlapsShape({0, 0, 1000, 1000}, frame));
    EXPECT_TRUE(rectOverlapsShape({0, 200, 1000, 210}, frame));
    // A flat rectangle that starts in the cutout and just reaches its edge at x = 700 does
    // overlap.
    EXPECT_TRUE(rectOverlapsShape({500, 500, 700, 500}, frame));
    // The corners are about 141 from the centre, well within the cutout's radius of 200.
    EXPECT_FALSE(rectOverlapsShape({400, 400, 600, 600}, frame));
    EXPECT_FALSE(rectOverlapsShape({0, 0, 99, 1000}, frame));

    // This square runs between the outline and the cutout, so it lies in the shape without
    // crossing an edge.
    EXPECT_FALSE(shapeCrossesShape(shapeOf(square(150, 850)), frame));
    // The sides just touch the circle, at (500, 300) for one, and that counts as crossing.
    EXPECT_TRUE(shapeCrossesShape(shapeOf(square(300, 700)), frame));
    EXPECT_TRUE(segmentCrossesShape({{500, 500}, {800, 800}}, frame));
}

TEST(Shapes, NumberTheirSegmentsThroughAllPieces)
{
    const Shape shape = shapeOf(circle({500, 500}, 400), {square(400, 600)});
    EXPECT_EQ(findStartAndEndOfShape(shape, 1), (PlaceInShape{0, 0, 0, 2, 1}));
    EXPECT_EQ(findStartAndEndOfShape(shape, 6), (PlaceInShape{3, 5, 2, 8, 5}));
}

TEST(Rectangles, GiveFewerPointsWhenTheyAreFlat)
{
    EXPECT_EQ(rectToSbPoints({1, 1}, {9, 9}), shapeOf(square(1, 9)).points);
    // Without height, only the two ends remain; without any size, a single point.
    EXPECT_THAT(rectToSbPoints({0, 0}, {10, 0}), ElementsAre(SbPoint{0, 0, 2}, SbPoint{10, 0, 0}));
    EXPECT_THAT(rectToSbPoints({3, 4}, {3, 4}), ElementsAre(SbPoint{3, 4, 0}));
}

} // namespace
} // namespace torvane::test

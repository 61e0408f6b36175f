// Arcs against points, segments and each other, and as polylines.
#include "oracle.hpp"

namespace torvane::test {
namespace {

// The random tests compare the integer geometry with an oracle that measures along an arc in
// floating point, allowing a unit or two for rounding. The fixed tests use a circle of radius 100
// around middle, with its four compass points, so that expected results can be worked out by hand.
// An arc is given as start, centre, end and direction, and runs counterclockwise unless its last
// field is true. A crossing holds two points and whether the arcs or lines only touch.
constexpr DsPoint middle{1000, 1000};
constexpr DsPoint east{1100, 1000}, north{1000, 1100}, west{900, 1000}, south{1000, 900};

// The order of the two points counts, and a missing crossing does not match.
auto Meets(DsPoint first, DsPoint second, bool touching)
{
    return Optional(FieldsAre(first, second, touching));
}

double distanceToArc(Spot from, const DsArc& arc)
{
    return leastOf([&](double at) { return std::abs(along(arc, at) - from); });
}

struct RandomArcs : TestWithParam<Ground> {
    Dice dice{GetParam()};
};
INSTANTIATE_TEST_SUITE_P(Grounds, RandomArcs, ValuesIn(grounds));

TEST_P(RandomArcs, HaveTheMeasuredBoundsSweepsAndNearestPoints)
{
    for (int trial = 0; trial < 300; ++trial) {
        const DsArc arc = dice.arc();
        const DsRect box = arcBoundingBox(arc);
        ASSERT_NEAR(box.xmin, leastOf([&](double at) { return along(arc, at).real(); }), 1.5);
        ASSERT_NEAR(box.ymin, leastOf([&](double at) { return along(arc, at).imag(); }), 1.5);
        // The oracle only finds minima, so a maximum is measured as the negated minimum of the
        // negated coordinate.
        ASSERT_NEAR(-box.xmax, leastOf([&](double at) { return -along(arc, at).real(); }), 1.5);
        ASSERT_NEAR(-box.ymax, leastOf([&](double at) { return -along(arc, at).imag(); }), 1.5);
        ASSERT_NEAR(angleSubtendingArc(arc), std::abs(turnOf(arc)), 1e-8);

        const DsPoint point = dice.point();
        const double distance = distanceToArc(spot(point), arc);
        const DsPoint nearest = nearestPointOnArc(point, arc);
        ASSERT_NEAR(distFromPointToArc(point, arc), distance, 2);
        ASSERT_NEAR(realDistance(point, nearest), distance, 1);
        // The check above needs the right distance from the point, and this one needs the result
        // to lie on the arc. Either alone would accept wrong points.
        ASSERT_LE(distanceToArc(spot(nearest), arc), 1);
    }
}

TEST_P(RandomArcs, MeetSegmentsWhereTheMeasuredDistanceVanishes)
{
    int crossings = 0;
    for (int trial = 0; trial < 1500; ++trial) {
        const DsArc arc = dice.arc();
        const DsPoint a = dice.point();
        // Every third segment is vertical or nearly so, a case that random coordinates would
        // rarely give. The braces fix the order in which the dice are thrown.
        const DsPoint b{trial % 3 == 0 ? a.x - dice.between(0, 1) : dice.coordinate(), dice.coordinate()};
        const double distance = leastOf([&](double at) { return distanceToSegment(along(arc, at), a, b); });
        ASSERT_NEAR(distFromLineToArc(a, b, arc), distance, 2.5) << trial;

        if (const auto crossing = arcCrossesLine(arc, a, b)) {
            ++crossings;
            for (const DsPoint point : {crossing->first, crossing->second})
                ASSERT_LE(std::max(distanceToArc(spot(point), arc), distanceToSegment(spot(point), a, b)), 2.5);
        } else if (std::min(distanceToSegment(spot(arc.start), a, b), distanceToSegment(spot(arc.end), a, b)) > 2) {
            // Without a reported crossing the two must be apart. Trials with an end of the arc
            // within 2 of the segment are left out, because rounding may decide them either way.
            ASSERT_GT(distance, 0.01) << trial;
        }
    }
    // Guards against a run in which hardly any trial reaches the checks on crossings.
    EXPECT_GT(crossings, 200);
}

TEST_P(RandomArcs, MeetEachOtherWhereFinePolylinesDo)
{
    constexpr int steps = 60;
    const auto chords = [](const DsArc& arc) {
        std::vector<DsPoint> points;
        for (int step = 0; step <= steps; ++step)
            points.push_back(nearestPoint(along(arc, 1.0 * step / steps)));
        return points;
    };
    int crossings = 0;
    for (int trial = 0; trial < 300; ++trial) {
        const DsArc a = dice.arc(), b = dice.arc();
        const auto first = chords(a), second = chords(b);
        int meetings = 0;
        for (int i = 0; i < steps; ++i)
            for (int j = 0; j < steps; ++j)
                meetings += lineCrossesLine(first[i], first[i + 1], second[j], second[j + 1]);

        const auto crossing = arcCrossesArc(a, b);
        // The test goes one way only. Chords cut inside their arcs, so arcs that barely meet may
        // have chords that do not.
        ASSERT_TRUE(crossing || meetings == 0) << trial;
        if (!crossing)
            continue;
        ++crossings;
        for (const DsPoint point : {crossing->first, crossing->second})
            ASSERT_LE(std::max(distanceToArc(spot(point), a), distanceToArc(spot(point), b)), 2);
    }
    EXPECT_GT(crossings, 30);
}

TEST_P(RandomArcs, OnlyTouchWhatLeavesTheirEnd)
{
    for (int trial = 0; trial < 1000; ++trial) {
        const DsArc arc = dice.arc();
        const Spot outwards = spot(arc.end - arc.centre) / 10.0;
        // Multiplying by i turns the radius a quarter to the left, which is the direction of
        // travel for a counterclockwise arc: an outward (10, 0) becomes (0, 10).
        const Spot onwards = outwards * Spot{0, arc.clockwise ? -1.0 : 1.0};
        // The lean outwards is 0, 0.5, 1 or 1.5 times the radius part, so the line never turns
        // back into the circle.
        const Spot heading = onwards + outwards * (trial % 4 * 0.5);
        // An arc of more than 5 radians comes back close to its start, where a line leaving its
        // end could meet it again.
        if (!contains(designRange, arc.end) || std::abs(turnOf(arc)) > 5)
            continue;
        ASSERT_THAT(arcCrossesLine(arc, arc.end, nearestPoint(spot(arc.end) + heading)), Meets(arc.end, arc.end, true));

        // A quarter circle that sets out the same way and bends away.
        const Spot toCentre = heading * Spot{0, arc.clockwise ? 1.0 : -1.0};
        // If a counterclockwise arc ends with heading (0, 10), the centre lies at (10, 0) from
        // there. The clockwise quarter then starts along the same heading and curves to the other
        // side.
        const DsArc next{arc.end, nearestPoint(spot(arc.end) + toCentre),
                         nearestPoint(spot(arc.end) + toCentre + heading), !arc.clockwise};
        ASSERT_THAT(arcCrossesArc(arc, next), Meets(arc.end, arc.end, true)) << trial;
    }
}

TEST(Arcs, WithEqualEndsAreBoundedAsCircles)
{
    EXPECT_EQ(arcBoundingBox({east, middle, east}), (DsRect{900, 900, 1100, 1100}));
    // The true belongs to the function, not to the arc, and takes the centre into the box. The arc
    // alone would span only 1060 to 1080.
    EXPECT_EQ(arcBoundingBox({{1080, 1060}, middle, {1060, 1080}}, true), (DsRect{1000, 1000, 1080, 1080}));
}

TEST(Arcs, TellCrossingSegmentsFromTouchingOnes)
{
    const DsArc upper{east, middle, west};
    // At height 60 the half width is sqrt(100² - 60²) = 80. The points are in the order of the
    // arc, which starts in the east, although the segment comes from the west.
    EXPECT_THAT(arcCrossesLine(upper, {0, 1060}, {2000, 1060}), Meets({1080, 1060}, {920, 1060}, false));
    EXPECT_THAT(arcCrossesLine(upper, {0, 1100}, {2000, 1100}), Meets(north, north, true));
    EXPECT_THAT(arcCrossesLine(upper, west, east), Meets(east, west, true));
    // One of the two points is a mere touch at the arc's start, but the other is a real crossing,
    // so the whole does not count as touching.
    EXPECT_THAT(arcCrossesLine(upper, east, {900, 1100}), Meets(east, {940, 1080}, false));
    EXPECT_THAT(arcCrossesLine({east, middle, north}, {1080, 500}, {1081, 1500}),
                Optional(Field(&Crossing::first, DsPoint{1081, 1059})));
    EXPECT_TRUE(arcCrossesRect(upper, {990, 1090, 1010, 1200}));
    // The arc lies wholly inside and meets no edge, so it does not cross the rectangle.
    EXPECT_FALSE(arcCrossesRect(upper, {0, 0, 2000, 2000}));
    // The corners are given with the larger x and y first, and an arc that reaches the edges still
    // counts as inside.
    EXPECT_TRUE(isArcInRect(upper, {1100, 1100, 900, 1000}));
}

TEST(Arcs, OfOneCircleMeetByTheirSweeps)
{
    const DsArc upper{east, middle, west};
    // The halves share their two ends and nothing else, so they touch. Where sweeps overlap, as in
    // the third case, the ends of the common part are given and touching is false.
    EXPECT_THAT(arcCrossesArc(upper, {west, middle, east}), Meets(east, west, true));
    EXPECT_THAT(arcCrossesArc(upper, {south, middle, west, true}), Meets(west, west, true));
    EXPECT_THAT(arcCrossesArc(upper, {north, middle, south}), Meets(north, west, false));
    EXPECT_THAT(arcCrossesArc(upper, {west, middle, east, true}), Meets(east, west, false));
    EXPECT_FALSE(arcCrossesArc({east, middle, north}, {west, middle, south}));
    EXPECT_FALSE(arcCrossesArc(upper, {{1050, 1000}, middle, {950, 1000}}));
    // The halves of a circle of odd diameter differ in radius.
    EXPECT_THAT(arcCrossesArc({{1101, 1000}, middle, west}, {west, middle, {1101, 1000}}),
                Optional(Field(&Crossing::touching, true)));
}

TEST(Arcs, MeasureFromTheirEndsAndInTheirOwnDirection)
{
    // The arc stops at (1080, 1060), so the distance is 1110 - 1060 = 50. The full circle would
    // come within about 10 of the segment.
    EXPECT_EQ(distFromLineToArc({1010, 1110}, {1200, 1110}, {east, middle, {1080, 1060}}), 50);
    EXPECT_EQ(nearestPointOnArc({1030, 1040}, {north, middle, east, true}), (DsPoint{1060, 1080}));
    // Clockwise from east to north is the long way round, which leaves out the quarter towards the
    // point. The nearer end is north, at about 67 against 81 for east.
    EXPECT_EQ(nearestPointOnArc({1030, 1040}, {east, middle, north, true}), north);
    // Every point of the arc is equally far from its centre, so either end is accepted.
    EXPECT_THAT(nearestPointOnArc(middle, {south, middle, north}), AnyOf(south, north));
    EXPECT_TRUE(isPointOnArc({1060, 1080}, {north, middle, east, true}));
    EXPECT_FALSE(isPointOnArc({1060, 1080}, {north, middle, east}));
}

TEST(Circles, AreFoundThroughThreePointsAndCrossed)
{
    // Coordinates close to the limit show whether the intermediate products still fit.
    const DsPoint far{maxCoordinate - 100, maxCoordinate - 100};
    EXPECT_EQ(arcToCircle(far - Offset{100, 0}, far + Offset{60, 80}, far - Offset{0, 100}), (DsCircle{far, 100}));
    EXPECT_FALSE(arcToCircle(west, middle, east));
    EXPECT_FALSE(arcToCircle({0, 0}, {100, 1}, {200, 0}));

    // The centres are 60 apart, so the points lie halfway at 30 and sqrt(50² - 30²) = 40 to either
    // side.
    EXPECT_THAT(findCirclesCross({middle, 50}, {{1060, 1000}, 50}), Meets({1030, 1040}, {1030, 960}, false));
    EXPECT_THAT(findCirclesCross({middle, 50}, {{1000, 1060}, 50}), Meets({1040, 1030}, {960, 1030}, false));
    // The distance is sqrt(90² + 120²) = 150, exactly the sum of the radii, so both points fall
    // together.
    EXPECT_THAT(findCirclesCross({middle, 50}, {{1090, 1120}, 100}), Meets({1030, 1040}, {1030, 1040}, true));
    EXPECT_FALSE(findCirclesCross({middle, 50}, {east, 49}));
    EXPECT_FALSE(findCirclesCross({middle, 50}, {middle, 50}));
}

TEST(ArcPolylines, RunClockwiseThroughFixedPoints)
{
    const std::vector<DsPoint> quarter{{0, 10000}, {7071, 7071}, {10000, 0}};
    EXPECT_EQ(genarc({{0, 10000}, {0, 0}, {10000, 0}, true}), quarter);
    // The same quarter drawn the other way gives the same list, here from its end to its start.
    EXPECT_EQ(genarc({{10000, 0}, {0, 0}, {0, 10000}}), quarter);
    EXPECT_THAT(genarc({{7071, 7071}, {0, 0}, {7071, -7071}, true}), SizeIs(3));
    EXPECT_THAT(genarc({east, middle, west}), ElementsAre(east, west));
    EXPECT_THAT(genarc({{6000, 8000}, {0, 0}, {6000, 8000}}), SizeIs(2));
}

TEST(ArcPolylines, FollowArcsOfAnyLength)
{
    constexpr double degree = std::numbers::pi / 180;
    constexpr double radius = 500000;
    for (int from = 0; from < 360; from += 7) {
        for (const double sweep : {5.0, 90.0, 280.0, 359.5}) {
            // With the centre at the origin, a point of the polyline is also its own radius
            // vector, which the angle and radius checks below rely on.
            const DsArc arc{nearestPoint(std::polar(radius, (from + 0.2) * degree)),
                            {0, 0},
                            nearestPoint(std::polar(radius, (from + 0.2 + sweep) * degree))};
            const auto points = arcPolyline(arc);
            // Steps of 3 degrees divide a full turn into 120, which makes 121 points.
            ASSERT_LE(points.size(), 121U);
            ASSERT_EQ(points.front(), arc.start);
            double turned = 0;
            for (std::size_t at = 1; at < points.size(); ++at) {
                // The argument of the quotient is the signed turn between neighbours, so crossing
                // the 180 degree line needs no special case.
                const double step = std::arg(spot(points[at]) / spot(points[at - 1])) / degree;
                // Each step must go forwards and stay within 3 degrees. Only the first step of a
                // nearly full circle may take up to 6.
                ASSERT_THAT(step, AllOf(Gt(0), Lt(sweep > 357 && at == 1 ? 6.01 : 3.01)));
                ASSERT_NEAR(std::abs(spot(points[at])), radius, 15);
                turned += step;
            }
            ASSERT_NEAR(turned, sweep, 0.001);
        }
    }
}

} // namespace
} // namespace torvane::test

// Points and straight segments.
#include "oracle.hpp"

namespace torvane::test {
namespace {

/// Solves a + s(b - a) = c + t(d - c) in whole numbers.
bool segmentsMeet(DsPoint a, DsPoint b, DsPoint c, DsPoint d)
{
    // One factor is widened to 64 bits before multiplying, so the products are formed in 64 bits.
    // The result is zero when the two ways are parallel or one of them has no length.
    const auto determinant = [](Offset u, Offset v) { return std::int64_t{u.x} * v.y - std::int64_t{u.y} * v.x; };
    // Crossing both sides of the equation with d - c removes t, and crossing them with b - a
    // removes s. That leaves s and t as numerators over this common denominator. For (0, 0) to (4,
    // 0) against (2, -1) to (2, 3), whole is 16, s is 8 and t is 4, so they meet halfway along the
    // first and a quarter along the second.
    const std::int64_t whole = determinant(b - a, d - c);
    const std::int64_t s = determinant(c - a, d - c);
    const std::int64_t t = determinant(c - a, b - a);
    // Here the segments are parallel or one is a single point. Both numerators must be zero,
    // because a segment without length makes one of them zero wherever it lies. Once all four
    // points are on one line, the segments share a point exactly when their bounding boxes do.
    if (whole == 0)
        return s == 0 && t == 0 && isRectTouchingRect({a.x, a.y, b.x, b.y}, {c.x, c.y, d.x, d.y});
    // Tests that part / whole lies in [0, 1] without dividing, so nothing is rounded. A negative
    // denominator turns the comparisons round: -8 over -16 is within, 8 over -16 is not.
    const auto within = [&](std::int64_t part) {
        return whole > 0 ? part >= 0 && part <= whole : part <= 0 && part >= whole;
    };
    return within(s) && within(t);
}

// The engine starts from the same seed in every fixture, so a failing trial comes back on the next
// run.
struct RandomLines : TestWithParam<Ground> {
    Dice dice{GetParam()};
};
INSTANTIATE_TEST_SUITE_P(Grounds, RandomLines, ValuesIn(grounds));

TEST_P(RandomLines, CrossAsTheirEquationsSay)
{
    // On a coarse lattice, many touch, overlap or have no length.
    const Length pitch = dice.ground.size / 6;
    // Seven steps each way give only 49 different points, so equal ends and shared lines turn up
    // constantly.
    const auto lattice = [&] {
        return DsPoint{dice.ground.low + pitch * dice.between(0, 6), dice.ground.low + pitch * dice.between(0, 6)};
    };
    for (int trial = 0; trial < 40000; ++trial) {
        // Every fourth trial draws from the whole ground, the others from the lattice.
        const auto any = [&] { return trial % 4 == 0 ? dice.point() : lattice(); };
        const DsPoint a = any(), b = any(), c = any(), d = any();
        ASSERT_EQ(lineCrossesLine(a, b, c, d), segmentsMeet(a, b, c, d)) << PrintToString(std::array{a, b, c, d});

        const DsRect rect{c.x, c.y, d.x, d.y};
        // A segment touches the rectangle if it starts inside or meets one of the four sides. The
        // end b needs no test of its own, since reaching it from outside means crossing a side.
        // The corners c and d come in any order, and may make a flat rectangle.
        const bool inRect = isPointInRect(a, rect) || segmentsMeet(a, b, c, {d.x, c.y}) ||
                            segmentsMeet(a, b, c, {c.x, d.y}) || segmentsMeet(a, b, d, {d.x, c.y}) ||
                            segmentsMeet(a, b, d, {c.x, d.y});
        ASSERT_EQ(isLineInRect(a, b, rect), inRect) << PrintToString(std::array{a, b, c, d});
    }
}

TEST_P(RandomLines, HaveTheMeasuredDistancesAndFeet)
{
    for (int trial = 0; trial < 500; ++trial) {
        const DsPoint a = dice.point(), b = dice.point(), c = dice.point(), d = dice.point();
        ASSERT_NEAR(distFromPointToLine(c, a, b), distanceToSegment(spot(c), a, b), 1);
        // Walks a point from c to d and searches for its smallest distance to the other segment.
        // The tolerance of 1 leaves room for results in whole units.
        ASSERT_NEAR(distFromLineToLine(a, b, c, d),
                    leastOf([&](double at) { return distanceToSegment(spot(c) + at * spot(d - c), a, b); }), 1);

        // A short line has to be lengthened many times over.
        const DsPoint end = trial % 2 == 0 ? b : a - Offset{dice.between(1, 9), dice.between(-9, 9)};
        // The real part of the quotient is the fraction of the way from a to end at which c
        // projects. It is not clamped, so the foot may lie past either end: from (0, 0) to (4, 0),
        // the point (8, 3) gives 2 and the foot (8, 0).
        const Spot foot = spot(a) + (spot(c - a) / spot(end - a)).real() * spot(end - a);
        ASSERT_LE(std::abs(spot(perpBisect(c, a, end)) - foot), 2);
    }
}

TEST(Lines, TouchExactlyAndMissByOneUnitAtAnyLength)
{
    // The first segment ends in the middle of the second, and touching counts as crossing.
    EXPECT_TRUE(lineCrossesLine({5, 5}, {5, 0}, {0, 5}, {10, 5}));
    const DsPoint far{maxCoordinate, maxCoordinate - 1};
    // The third point lies below the long line by only 1 / maxCoordinate of a unit, and the fourth
    // is below it too, so a rounded slope could not tell this from a touch.
    EXPECT_FALSE(lineCrossesLine({0, 0}, far, far - Offset{1, 1}, {maxCoordinate, 0}));
    // Now (1, 1) lies above the line by that same sliver, which puts the ends on opposite sides.
    EXPECT_TRUE(lineCrossesLine({0, 0}, far, {1, 1}, {maxCoordinate, 0}));
}

template <class A, class B>
concept Addable = requires(A a, B b)
{
    // Only has to compile; a requires expression is never evaluated.
    a + b;
};

// Two positions are never added, and a way becomes a position only by saying how it stops at the limit.
static_assert(Addable<DsPoint, Offset> && !Addable<DsPoint, DsPoint>);
// This trait looks at implicit conversion, so passing an Offset where a DsPoint is expected does
// not compile.
static_assert(!std::is_convertible_v<Offset, DsPoint>);

TEST(Positions, LieExactlyApartAndMoveNoFartherThanTheLargestLength)
{
    const Length far = largestLength;
    const std::int64_t across = 2 * std::int64_t{far};
    // The way between opposite limits needs 33 bits, and going it from either end lands on the other.
    const struct {
        DsPoint from;
        DsPoint to;
        Offset way;
    } apart[] = {
        {{-far, -far}, {far, far}, {across, across}},
        {{far, -far}, {-far, far}, {-across, across}},
        {{0, maxCoordinate}, {maxCoordinate, 0}, {maxCoordinate, -maxCoordinate}},
    };
    for (const auto& [from, to, way] : apart) {
        EXPECT_EQ(to - from, way);
        EXPECT_EQ(from + way, to);
        EXPECT_EQ(to - way, from);
    }

    // Each coordinate stops at the limit on its own side, whether a move reaches it exactly or passes it.
    const struct {
        DsPoint from;
        Offset by;
        DsPoint to;
    } moves[] = {
        {{far, -far}, {1, -1}, {far, -far}},
        {{-far, far}, {across, -across}, {far, -far}},
        {{maxCoordinate, -maxCoordinate}, {maxCoordinate + 1, -maxCoordinate - 2}, {far, -far}},
        {{maxCoordinate, maxCoordinate},
         {maxCoordinate, -3 * std::int64_t{maxCoordinate} - 2},
         {2 * maxCoordinate, -far}},
        {{5, 7}, {-5, -7}, {0, 0}},
    };
    for (const auto& [from, by, to] : moves) {
        EXPECT_EQ(from + by, to) << PrintToString(from) << " + " << PrintToString(by);
        // Taking away the opposite way must stop at the same place as adding the way.
        EXPECT_EQ(from - (-by), to) << PrintToString(from) << " - " << PrintToString(-by);
    }
    EXPECT_EQ(clampedOffset({across, -across}), (DsPoint{far, -far}));
    EXPECT_EQ(clampedOffset({-12, 34}), (DsPoint{-12, 34}));
}

TEST(Lines, StandSquareExactlyAtAnyLength)
{
    // The longest way between two positions is twice the largest length; the last pair's products add up to 2^64.
    const std::int64_t across = 2 * std::int64_t{largestLength};
    // The products are -12 and 12, which add up to 0; in the next line they leave 4.
    EXPECT_TRUE(areSquare({3, 4}, {-4, 3}));
    EXPECT_FALSE(areSquare({3, 4}, {-4, 4}));
    // A way of no length is square to every other, as its products are all zero.
    EXPECT_TRUE(areSquare({}, {5, 7}));
    EXPECT_TRUE(areSquare({across, across}, {across, -across}));
    // A sum kept in 64 bits would wrap round to exactly 0 here and wrongly report a right angle.
    EXPECT_FALSE(areSquare({across, 12}, {across, 1'431'655'765}));
}

TEST(Lines, LieAlongOneLineExactlyAtAnyLength)
{
    const std::int64_t across = 2 * std::int64_t{largestLength};
    EXPECT_TRUE(areParallel({3, 4}, {6, 8}));
    // Opposite directions count as parallel too.
    EXPECT_TRUE(areParallel({3, 4}, {-3, -4}));
    EXPECT_FALSE(areParallel({3, 4}, {4, 3}));
    EXPECT_TRUE(areParallel({}, {5, 7}));
    EXPECT_TRUE(areParallel({across, -across}, {1, -1}));
    // The cross product is again 2^64, which would look like 0 if it were cut to 64 bits.
    EXPECT_FALSE(areParallel({across, 12}, {-1'431'655'765, across}));
}

TEST(Lines, RoundTheirDistancesByDirection)
{
    EXPECT_EQ(distFromPointToPoint({0, 0}, {1, 1}), 1);
    EXPECT_EQ(distFromPointToPoint({0, 0}, {2, 2}), 3);
    // The distance is the square root of 8, about 2.83, in this line and the next. It is cut to 2
    // against the level line but rounded to 3 against the slanted one.
    EXPECT_EQ(distFromPointToLine({0, 0}, {2, 2}, {5, 2}), 2);
    EXPECT_EQ(distFromPointToLine({0, 0}, {2, 2}, {5, 3}), 3);
    // The rectangle's corners are given in reverse order. Its nearest corner is (2, 2), and 2.83
    // is cut to 2.
    EXPECT_EQ(distFromPointToRect({0, 0}, {5, 5, 2, 2}), 2);
    EXPECT_EQ(distFromPointToRect({3, 9}, {5, 5, 2, 2}), 4);
    EXPECT_EQ(distFromPointToRect({3, 5}, {5, 5, 2, 2}), 0);
}

TEST(Lines, HoldThePointsAtTheirRoundedHeight)
{
    // At x = 5 the line is 1.5 high, which rounds to 2, so (5, 2) is on it and (5, 1) is not.
    EXPECT_TRUE(isPointOnLine({5, 2}, {10, 3}, {0, 0}));
    EXPECT_FALSE(isPointOnLine({5, 1}, {10, 3}, {0, 0}));
    // The point fits the line's equation but lies past its end.
    EXPECT_FALSE(isPointOnLine({20, 6}, {0, 0}, {10, 3}));
    EXPECT_TRUE(isPointOnLine({-5, -5}, {-9, -9}, {0, 0}));
    // Only the position along the line matters, not the 7 units beside it. Being level with the
    // end already counts as beyond.
    EXPECT_TRUE(isPointBeyondLineEnd({10, 7}, {0, 0}, {10, 0}));
    EXPECT_FALSE(isPointBeyondLineEnd({9, 7}, {0, 0}, {10, 0}));
}

TEST(Angles, AreExactOnTheAxes)
{
    // Equal points have no direction, and -1 stands for that.
    EXPECT_EQ(lineAngle({1, 1}, {1, 1}), -1.0);
    EXPECT_EQ(lineAngle({0, 0}, {-5, 0}), 3.141592654);
    EXPECT_EQ(lineAngle({0, 0}, {0, -5}), 4.712388980385);
    EXPECT_FALSE(equalAngles({5, 0}, {0, 0}, {0, 0}, {5, 0}));
    // A lean of 1 in 1000 off the vertical still passes as equal, while 2 in 1000 does not.
    EXPECT_TRUE(equalAngles({0, 5}, {0, 0}, {0, 0}, {1, 1000}));
    EXPECT_FALSE(equalAngles({0, 5}, {0, 0}, {0, 0}, {2, 1000}));
    // The range from 5 up to 1 runs through zero, so it holds 0.5 but not 3. The next line shows
    // that the end itself belongs to the range.
    EXPECT_TRUE(betweenAngles(5.0, 1.0, 0.5));
    EXPECT_TRUE(betweenAngles(1.0, 5.0, 5.0));
    EXPECT_FALSE(betweenAngles(5.0, 1.0, 3.0));
    EXPECT_EQ(findQuadrant({0, 0}, {0, 1}), Quadrant::NorthWest);
    EXPECT_EQ(findQuadrant({0, 0}, {0, -1}), Quadrant::SouthEast);
    EXPECT_EQ(findQuadrantByAngle(pi), Quadrant::NorthWest);
    EXPECT_TRUE(clockwise({1, 0}, {0, 1}, {0, 0}));
    // Points straight opposite each other about the third give false.
    EXPECT_FALSE(clockwise({1, 0}, {-1, 0}, {0, 0}));

    double start = 6, middle = 0.5, end = 1;
    // All three angles turn back by 6 and those below zero gain a full turn, so 0.5 becomes 0.5 -
    // 6 + 6.283185307. The tolerance of 1e-12 pins the full turn to those digits, as a more exact
    // one would differ by about 1.8e-10.
    makeStartAngleSmallest(start, middle, end);
    EXPECT_THAT((std::array{start, middle, end}),
                ElementsAre(0, DoubleNear(0.783185307, 1e-12), DoubleNear(1.283185307, 1e-12)));
}

} // namespace
} // namespace torvane::test

// Turning, mirroring and scaling.
#include "oracle.hpp"

namespace torvane::test {
namespace {

TEST(Rotation, AgreesWithComplexMultiplication)
{
    Dice dice{{0, 100_mm}};
    for (int trial = 0; trial < 5000; ++trial) {
        const DsPoint point = dice.point(), centre = dice.point();
        // Whole tenths of a degree, from -360 to 360 degrees.
        const double angle = dice.between(-3600, 3600) * std::numbers::pi / 1800;
        const Spot expected = spot(centre) + spot(point - centre) * std::polar(1.0, angle);
        // Rounding each coordinate by up to a half moves a point by at most 0.71.
        ASSERT_LE(std::abs(spot(rotated(point, angle, centre)) - expected), 0.75);
    }
}

TEST(Rotation, IsExactForWhatRoundsToAQuarterTurn)
{
    // The angle is about 3.7 millionths past a quarter turn, which would shift x by thousands of
    // units at this distance if it were taken literally.
    EXPECT_EQ(rotated({maxCoordinate, 7}, 1.5708, {0, 0}), (DsPoint{-7, maxCoordinate}));
}

TEST(Transforms, KeepAResultOutsideTheDesignRangeAndSaySo)
{
    DsPoint point{10, 0};
    // The return value tells of the range, yet the point is changed all the same. The calls below
    // build on each other's results.
    EXPECT_FALSE(rotatePoint(pi, point, {0, 0}));
    EXPECT_EQ(point, (DsPoint{-10, 0}));
    EXPECT_TRUE(rotatePoint(0, point, {0, 0}));
    EXPECT_TRUE(mirrorPoint(point, {0, 4}, LineAxis::Horizontal));
    EXPECT_EQ(point, (DsPoint{-10, 8}));

    DsRect rect{10, 20, 30, 60};
    EXPECT_TRUE(mirrorRect(rect, {50, 0}, LineAxis::Vertical));
    EXPECT_EQ(rect, (DsRect{70, 20, 90, 60}));
    EXPECT_FALSE(rotateRect(halfPi, {0, 0}, rect));
    EXPECT_EQ(rect, (DsRect{-60, 70, -20, 90}));
    EXPECT_TRUE(shiftRect(rect, 60, -70));
    // The shift left 0 to 40 by 0 to 20. Taking 15 off each side turns the height inside out, 15
    // to 5, and the result has its limits in order again.
    EXPECT_TRUE(resizeRect(rect, -15));
    EXPECT_EQ(rect, (DsRect{15, 5, 25, 15}));
    // The exact limits are 17.5 to 22.5 and 7.5 to 12.5, and they are rounded outwards.
    EXPECT_TRUE(scaleRect(-0.5, {20, 10}, rect));
    EXPECT_EQ(rect, (DsRect{17, 7, 23, 13}));
    EXPECT_FALSE(resizeRect(rect, largestLength));
    // The limit stops at the largest length instead of overflowing.
    EXPECT_EQ(rect.xmax, largestLength);
}

TEST(Rects, StartEmptyAndRoundTheirCentresDown)
{
    EXPECT_FALSE(overlaps(emptyRect, designRange));
    EXPECT_EQ(united(emptyRect, {1, 2, 3, 4}), (DsRect{1, 2, 3, 4}));
    // The centre 1.5, -1.5 goes down to 1, -2, not towards zero.
    EXPECT_EQ(centreOfRect({0, 0, 3, -3}), (DsPoint{1, -2}));
}

TEST(Scales, BecomeDecimalRatios)
{
    // The sign is dropped. The second argument bounds the digits of the divisor: 4 allows up to
    // 1000, and 3 allows up to 100, where 12.5 rounds to 13.
    EXPECT_EQ(scaleToMulDiv(-2.5, 4), (Ratio{25, 10}));
    EXPECT_EQ(scaleToMulDiv(1.0 / 3, 4), (Ratio{333, 1000}));
    EXPECT_EQ(scaleToMulDiv(3, 4), (Ratio{3, 1}));
    EXPECT_EQ(scaleToMulDiv(0.125, 3), (Ratio{13, 100}));
}

} // namespace
} // namespace torvane::test

// Geometry on records: bounds, motions, tidying, teardrops and texts.
#include "geometry/geometry/geometry.hpp"
#include "support/board/board.hpp"
#include "support/sandbox/sandbox.hpp"

namespace torvane::test {
namespace {

using enum PointKind;

struct Figures : Test {
    Board board;
};

TEST_F(Figures, PadBoundsFollowShapeAndAngle)
{
    // Angles are in tenths of a degree. The square at 450 reaches 100 times the root of 2, or 141.
    // The pointer at 0 runs from -(100 + 40) to 100 + 300 in x: half the width plus the length on
    // each side. The finger at 900 has the same reach in y.
    const struct {
        PadShape shape;
        Angle angle;
        DsRect bounds;
    } cases[] = {
        {PadShape::Round, 300, {-100, -100, 100, 100}},  {PadShape::Square, 450, {-141, -141, 141, 141}},
        {PadShape::Diamond, 0, {-141, -141, 141, 141}},  {PadShape::Octagon, 0, {-100, -100, 100, 100}},
        {PadShape::Finger, 900, {-100, -140, 100, 400}}, {PadShape::Rectangle, 1800, {-400, -100, 140, 100}},
        {PadShape::Bullet, 450, {-170, -170, 312, 312}}, {PadShape::Pointer, 0, {-140, -100, 400, 100}},
        {PadShape::Triangle, 0, {0, -100, 300, 100}},    {PadShape::Cross, 0, {-85, -85, 85, 85}},
        {PadShape::Star, 0, {-100, -100, 100, 100}},
    };
    for (const auto& [shape, angle, bounds] : cases)
        EXPECT_EQ(getPadBounds({.width = 200, .shape = shape, .firstLength = 40, .secondLength = 300}, {}, angle),
                  bounds)
            << getPadShapeName(shape);
}

TEST_F(Figures, AnArcKeepsItsBulgeWhenItIsMoved)
{
    // A half circle of radius 100 closed by its diameter. The line is 20 wide, so the bounds lie
    // 10 outside the curve.
    Shape dome = newRecord<Shape>(ItemClass::Figure);
    dome.code = Board::lineWidthCode(20);
    dome.points = {pointAt<SbPoint>({100, 0}, ArcAcw), pointAt<SbPoint>({0, 0}, ArcCentre),
                   pointAt<SbPoint>({-100, 0}, Horizontal), pointAt<SbPoint>({100, 0}, End)};
    EXPECT_EQ(getBounds(dome), (DsRect{-110, -10, 110, 110}));
    // Mirroring about x = 500 takes x to 1000 - x, so 110 becomes 890. The arc's direction has to
    // turn over too, or the dome would bulge downwards and the y range would be -110 to 10.
    mirrorBuffer(dome, {500, 0});
    EXPECT_EQ(dome.bounds, (DsRect{890, -10, 1110, 110}));
    // -2700 is a quarter turn forwards. The bulge now points to lower x, and the flat side, once
    // horizontal, is vertical.
    rotateBuffer(-2700, dome, {1000, 0});
    EXPECT_EQ(dome.bounds, (DsRect{890, -110, 1010, 110}));
    EXPECT_EQ(kindOf(dome.points[2]), Vertical);
}

TEST_F(Figures, AMovedSymbolRecordIsWhatTheDesignThenGives)
{
    // The pad is lopsided and turned by 30 degrees, so a wrong angle or a missed mirroring shows
    // in the comparison.
    const Code pointer =
        Board::padCode({.width = 1_mm, .shape = PadShape::Pointer, .angle = 300, .secondLength = 1_mm});
    const Handle definition = board.definition("PAD", {{{1_mm, 2_mm}, pointer, PadSide::Top, 100}, {{5_mm, 0}}});
    const Handle handle = board.component("U1", definition, {50_mm, 50_mm}, {.angle = quarterTurn});
    Symbol moved, stored;
    getSymbolItem(ItemClass::Component, handle, moved);
    // The motions change only the record. Once it is put, the symbol is read again, and pins,
    // outlines and bounds must equal what the moved record already held.
    mirrorBuffer(moved, {60_mm, 0});
    rotateBuffer(quarterTurn, moved, {65_mm, 45_mm});
    shiftBuffer(moved, {3, 4});
    ASSERT_TRUE(putSymbolItem(ItemClass::Component, moved));
    getSymbolItem(ItemClass::Component, handle, stored);

    EXPECT_EQ(stored.pins[0].side, PadSide::Bottom);
    EXPECT_EQ(stored.outlines[0].layer, board.bottomSilk);
    EXPECT_EQ(moved.pins[0].angle, stored.pins[0].angle);
    EXPECT_EQ(moved.pins, stored.pins);
    EXPECT_EQ(moved.outlines, stored.outlines);
    EXPECT_EQ(moved.bounds, stored.bounds);
}

TEST_F(Figures, TidyingKeepsPiecesReversalsNecksAndTeardrops)
{
    Shape shape;
    // The repeated corner and the one in the middle of the bottom edge go, which leaves 5 points
    // with the closing one. The cutout loses its repeated corner and keeps 4, so there are 9, with
    // the cutout starting at index 5.
    shape.points = closedOutline({{0, 0}, {50, 0}, {50, 0}, {90, 0}, {90, 90}, {0, 90}});
    for (const SbPoint& point : closedOutline({{10, 10}, {10, 10}, {20, 10}, {20, 20}}, ShapePointFlag::Cutout))
        shape.points.push_back(point);
    tidyShape(shape);
    ASSERT_EQ(shape.points.size(), 9u);
    EXPECT_EQ(shape.points[4], pointAt<SbPoint>({0, 0}, End));
    EXPECT_EQ(shape.points[5], pointAt<SbPoint>({10, 10}, Horizontal, ShapePointFlag::Cutout));

    Connection route;
    // All points lie on one diagonal, so only their meaning keeps them. The second 0, 10 and 30
    // are dropped. 20 stays because the neck starts there, and 40 because the route turns back to
    // 35. The teardrop on the first point must survive the merging of the two zeros.
    for (const Length x : {0, 0, 10, 20, 30, 40, 35})
        route.points.push_back(
            pointAt<RoutePoint>({x, x}, x == 35 ? End : Slanted, x >= 20 ? Flags{RoutePointFlag::Necked} : 0));
    route.points[0].teardropOut = 300;
    tidyRoute(route);
    EXPECT_THAT(route.points, ElementsAre(Field(&RoutePoint::teardropOut, 300), Field(&RoutePoint::x, 20),
                                          Field(&RoutePoint::x, 40), Field(&RoutePoint::x, 35)));

    // Even when all points coincide, a route keeps a start and an end.
    route.points = {pointAt<RoutePoint>({5, 5}), pointAt<RoutePoint>({5, 5}), pointAt<RoutePoint>({5, 5}, End)};
    tidyRoute(route);
    EXPECT_EQ(route.points.size(), 2u);
}

TEST_F(Figures, ATeardropTouchesItsPadAndStaysOnItsSegment)
{
    Shape outline;
    // The sides touch a circle of radius 1000, the pad's 1100 less half the track's 200. At 30
    // degrees the tip lies 1000 / sin 30 = 2000 from the centre, and the touching point at y =
    // 1000 * 1000 / 2000 = 500, x = -866.
    ASSERT_TRUE(calcTeardrop({.width = 2200}, {}, {0, 9000}, 300, 200, {}, outline));
    EXPECT_EQ(positionOf(outline.points[0]), (DsPoint{0, 2000}));
    EXPECT_EQ(positionOf(outline.points[1]), (DsPoint{-866, 500}));

    const PadCode finger{.width = 2200, .shape = PadShape::Finger, .firstLength = 3000};
    // The rounded end is centred at x = -3000, so the full tip would lie at -5000. The segment
    // stops at -4500, and so does the teardrop.
    ASSERT_TRUE(calcTeardrop(finger, {}, {-4500, 0}, 300, 200, {}, outline));
    EXPECT_EQ(positionOf(outline.points[0]), (DsPoint{-4500, 0}));
    EXPECT_LT(outline.points[1].x, -3000);

    EXPECT_FALSE(calcTeardrop({.width = 2200}, {}, {0, 900}, 300, 200, {}, outline)) << "the segment ends in the pad";
    EXPECT_FALSE(calcTeardrop({.width = 200}, {}, {0, 9000}, 300, 200, {}, outline)) << "the pad is no wider";
}

TEST_F(Figures, TextBoundsCoverBarsLinesAndMirroring)
{
    const TextCode size{80, 100, 10};
    const FontSettings font{true, 20, 50};
    EXPECT_EQ(calculateTextBounds({}, 0, false, size, "'WR'\nABC", font), (DsRect{-5, -155, 245, 125}));
    EXPECT_EQ(calculateTextBounds({}, quarterTurn, true, size, "A'", {}), (DsRect{-105, -165, 5, 5}));
    EXPECT_EQ(addAttribSubstringToRect({}, size, "ABC", 2, font), (DsRect{-5, -305, 245, -195}));
}

} // namespace
} // namespace torvane::test

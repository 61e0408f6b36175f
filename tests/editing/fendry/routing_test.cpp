// Routing by hand, and the modes that reshape routes and shapes.

#include "fixture.hpp"

#include "common/tollam/ids.hpp"

namespace torvane::test {
namespace {

using Routing = TwoComponents;

// One segment mode and the points it must give for the same clicks: onTop from the first pin to
// the via, below from the via to the other pin. The via's position ends one list and begins the
// other.
struct ModeCase {
    SegmentMode mode;
    std::vector<DsPoint> onTop, below;
};
class RoutingInEachMode : public Routing, public WithParamInterface<ModeCase> {};

TEST_P(RoutingInEachMode, GivesTwoLayersOneViaAndANeck)
{
    putDefaultRoutingLayers({board.top, board.bottom});
    putSegmentMode(GetParam().mode);
    board.connect("A", from, to);
    ready();

    doubleClick(at(1950, 1750));
    click(at(2200, 1700));
    // LAYER takes effect at the corner just clicked: the via stands at (2200, 1700), and the rest
    // of the route lies on the other layer of the default pair. NECK comes after it, so the piece
    // below is necked and the piece on top is not.
    typeLine("LAYER");
    typeLine("NECK");
    movePointer(at(2400, 2300));
    EXPECT_THAT(statusText(StatusItem::namedFields), AllOf(HasSubstr(getLayerName(board.bottom)), HasSubstr("Necked")));
    savePicture(GUIgetMainWindow(), "routing");
    doubleClick(at(3010, 2490));

    ASSERT_EQ(countItems(ItemClass::Via), 1);
    const Connection first = route(nextItemConnection(from, none)), second = route(nextItemConnection(to, none));
    EXPECT_EQ(std::pair(first.layer, second.layer), std::pair(board.top, board.bottom));
    EXPECT_EQ(pointsOf(first), GetParam().onTop);
    EXPECT_EQ(pointsOf(second), GetParam().below);
    // A point's flags describe the segment that starts there, so points[0] speaks for the first
    // segment of its piece.
    EXPECT_FALSE(hasFlag(first.points[0].flags, RoutePointFlag::Necked));
    EXPECT_TRUE(hasFlag(second.points[0].flags, RoutePointFlag::Necked));
    EXPECT_EQ(getNetName(second.net), "A");
    EXPECT_THAT(statusText(StatusItem::namedFields), Not(HasSubstr("Necked")));
    expectCleanPicture();
}

// Diagonal mode goes straight first: from (1600, 1500) to (2200, 1700) is 600 across and 200 up,
// so the slanting part takes 200 of both and the straight part the other 400, which puts the
// corner at (2000, 1500). Below the via both distances are 800 and no corner is needed. Orthogonal
// mode goes across first and bends in both pieces.
INSTANTIATE_TEST_SUITE_P(
    Modes, RoutingInEachMode,
    Values(ModeCase{SegmentMode::AnyAngle, {at(1600, 1500), at(2200, 1700)}, {at(2200, 1700), at(3000, 2500)}},
           ModeCase{SegmentMode::Diagonal,
                    {at(1600, 1500), at(2000, 1500), at(2200, 1700)},
                    {at(2200, 1700), at(3000, 2500)}},
           ModeCase{SegmentMode::Orthogonal,
                    {at(1600, 1500), at(2200, 1500), at(2200, 1700)},
                    {at(2200, 1700), at(3000, 1700), at(3000, 2500)}}));

TEST_F(Routing, StartsAtTheNearerEndFlipsTheElbowAndUnroutesOnCommand)
{
    putSegmentMode(SegmentMode::Orthogonal);
    const Handle connection = board.connect("A", from, to);
    ready();
    // Three quarters of the way along the connection, so routing starts from (3000, 2500). Going
    // across first would bend at (1600, 2500); MIRROR puts the bend at (3000, 1500) instead. The
    // stored points still run in the connection's own direction.
    doubleClick(at(2650, 2250));
    typeLine("MIRROR");
    doubleClick(at(1600, 1500));
    EXPECT_THAT(pointsOf(route(connection)), ElementsAre(at(1600, 1500), at(3000, 1500), at(3000, 2500)));

    doubleClick(at(2300, 1500));
    typeLine("CONNECTION");
    EXPECT_FALSE(isConRouted(connection));
    expectCleanPicture();
}

TEST_F(Editing, ANewPolygonIsEditedInPlaceAndRefusesACrossing)
{
    Shape shape = read<Shape>(ItemClass::Figure, board.figure(board.topSilk, scene));
    // Two points in one place make a polygon without corners yet: its start and the point that
    // closes it.
    shape.points.assign(2, pointAt<SbPoint>(at(2000, 2000)));
    ready();
    fendry::prepareForSegEdit(shape, at(2000, 2000));
    // The third corner must be refused: the edge from (2500, 2500) to (2200, 1500) passes y = 2000
    // at x = 2350, which is on the first edge.
    for (const DsPoint corner : {at(2500, 2000), at(2500, 2500), at(2200, 1500)})
        fendry::addCornerInSegEdit(corner);
    fendry::updateSegEditPosition(at(2500, 2500));
    EXPECT_THAT(fendry::getSegEditSegBuff()->points, SizeIs(5));
    fendry::finishSegEdit(at(2510, 2490));
    EXPECT_THAT(pointsOf(shape), ElementsAre(at(2000, 2000), at(2500, 2000), at(2500, 2500), at(2000, 2000)));
    EXPECT_FALSE(getDesignStatus().modified);
    expectCleanPicture();
}

TEST_F(Routing, ACallersConnectionResumesFromItsNewStart)
{
    putSegmentMode(SegmentMode::Orthogonal);
    Connection wire = route(board.connect("A", from, to));
    fendry::prepareForSegEdit(wire, at(1600, 1500));
    fendry::finishSegEdit(at(2000, 1600));
    EXPECT_THAT(pointsOf(wire), ElementsAre(at(1600, 1500), at(2000, 1500), at(2000, 1600)));

    // No second prepareForSegEdit is needed: the edit still works on wire, whose points the caller
    // has cut down to two equal ones at the new start. The record must therefore outlive
    // finishSegEdit.
    wire.points.assign(2, pointAt<RoutePoint>(at(2000, 1600)));
    fendry::updateSegEditPosition(at(2100, 1800));
    fendry::finishSegEdit(at(2000, 1900));
    EXPECT_THAT(pointsOf(wire), ElementsAre(at(2000, 1600), at(2000, 1900)));
}

TEST_F(Editing, AShapeGainsCornersButIsNeverStoredInvalid)
{
    const Handle pour = board.copper(board.top, {2000_thou, 1500_thou, 2600_thou, 2000_thou});
    ready();
    // Pulling the lower edge, at y = 1500, to (2300, 2500) takes it through the upper edge at y =
    // 2000. The refused outline is dropped, so the next double click starts again from the plain
    // rectangle.
    doubleClick(at(2300, 1500));
    doubleClick(at(2300, 2500));
    EXPECT_FALSE(getDesignStatus().modified);
    EXPECT_THAT(prompt(), HasSubstr("cross itself"));

    doubleClick(at(2300, 1500));
    click(at(2200, 1300));
    doubleClick(at(2400, 1300));
    EXPECT_THAT(pointsOf(read<Shape>(ItemClass::Copper, pour)),
                ElementsAre(at(2000, 1500), at(2200, 1300), at(2400, 1300), at(2600, 1500), at(2600, 2000),
                            at(2000, 2000), at(2000, 1500)));
    expectCleanPicture();
}

TEST_F(Routing, BowsStraightensNecksMitresAndFillets)
{
    const Handle track = board.route("A", board.top, from, to, {at(3000, 1500)});
    const auto square = pointsOf(route(track));
    putAssSpc(SpacingCode::MaxMitre, PseudoLayer::All, {100_thou});
    putAssSpc(SpacingCode::MinNeckedLength, PseudoLayer::All, {1200_thou});
    ready();

    chooseCommand(ID_MODIFY_ARC);
    click(at(3000, 1800));
    // The segment is 1000 long and the pointer is 500 to the right of its middle, so the bow is
    // exactly a half circle, anticlockwise from bottom to top. Its centre, (3000, 2000), is stored
    // as a point of its own at index 2.
    click(at(3500, 2000));
    EXPECT_EQ(kindOf(route(track).points[1]), PointKind::HalfAcw);
    EXPECT_EQ(positionOf(route(track).points[2]), at(3000, 2000));
    chooseCommand(ID_ARC_TO_LINE);
    click(at(3500, 2000));
    EXPECT_EQ(pointsOf(route(track)), square);

    chooseCommand(ID_NECK);
    // This segment is 1000 long, less than the 1200 set as the least necked length, so it is
    // refused. The first segment has 1400, and the tool is still active to take it.
    click(at(3000, 1800));
    EXPECT_THAT(prompt(), HasSubstr("shorter"));
    click(at(2300, 1500));
    EXPECT_TRUE(hasFlag(route(track).points[0].flags, RoutePointFlag::Necked));
    EXPECT_FALSE(hasFlag(route(track).points[1].flags, RoutePointFlag::Necked));

    chooseCommand(ID_MITRE);
    click(at(2900, 1500));
    EXPECT_THAT(pointsOf(route(track)), ElementsAre(at(1600, 1500), at(2900, 1500), at(3000, 1600), at(3000, 2500)));
    expectCleanPicture();
}

TEST_F(Editing, AFilletIsReducedToFitAndRoundsAShapesFirstCorner)
{
    const Handle figure = board.figure(board.topSilk, {2000_thou, 2000_thou, 3000_thou, 2300_thou});
    putDefaultFilletRadius(500_thou);
    ready();
    chooseCommand(ID_FILLET);
    // The corner meant is (2000, 2000), the outline's first. The left edge is 300 long, so the
    // radius of 500 comes down to 300: the arc meets the lower edge at (2300, 2000) and has its
    // centre at (2300, 2300). The closing point repeats the first corner and has to move with it,
    // or (2000, 2000) would still be found.
    click(at(2100, 2000));
    const Shape shape = read<Shape>(ItemClass::Figure, figure);
    EXPECT_THAT(pointsOf(shape),
                AllOf(Contains(at(2300, 2000)), Contains(at(2300, 2300)), Not(Contains(at(2000, 2000)))));
    EXPECT_NEAR(shape.bounds.ymin, 1995_thou, 2);
    EXPECT_NEAR(shape.bounds.xmin, 1995_thou, 2);
}

TEST_F(Editing, AClosedShapeOfFewerThanThreeCornersHasNoCornerToMitreOrFillet)
{
    // A circle of one arc, as a copper's cut-out may be, and what is left of a shape whose corners have all come
    // together: each is a corner and the one that closes it.
    const DsPoint circleStart = at(2000, 2000), squeezedCorner = at(3000, 2000);
    const std::vector<SbPoint> outlines[] = {{pointAt<SbPoint>(circleStart, PointKind::ArcAcw),
                                              pointAt<SbPoint>(at(2200, 2000), PointKind::ArcCentre),
                                              pointAt<SbPoint>(circleStart, PointKind::End)},
                                             closedOutline({squeezedCorner})};
    std::vector<Handle> figures;
    // A rectangle is stored first to get a complete record, then its points are replaced. Its
    // bounds are computed again by hand, as the old ones do not even contain the place clicked
    // later.
    for (const std::vector<SbPoint>& points : outlines) {
        Shape shape =
            read<Shape>(ItemClass::Figure, board.figure(board.topSilk, {2000_thou, 2500_thou, 2400_thou, 2800_thou}));
        shape.points = points;
        shape.bounds = getBounds(shape);
        ASSERT_TRUE(putDsItem(shape));
        figures.push_back(shape.handle);
    }
    ready();

    for (const EventId command : {ID_MITRE, ID_FILLET})
        for (std::size_t index = 0; index < figures.size(); ++index) {
            const auto before = pointsOf(read<Shape>(ItemClass::Figure, figures[index]));
            chooseCommand(command);
            click(index == 0 ? circleStart : squeezedCorner);
            EXPECT_THAT(prompt(), HasSubstr("between two straight segments")) << command << " " << index;
            EXPECT_EQ(pointsOf(read<Shape>(ItemClass::Figure, figures[index])), before) << command << " " << index;
            pressKey("Esc");
        }
}

TEST_F(Editing, ATrianglesFirstCornerIsMitredAndFilleted)
{
    // The fewest corners a closed shape needs for a mitre or a fillet; its closing point repeats the first corner.
    putDefaultFilletRadius(100_thou);
    const std::pair<EventId, Length> cuts[] = {{ID_MITRE, 2000}, {ID_FILLET, 3000}};
    std::vector<Handle> triangles;
    for (const auto& [command, left] : cuts) {
        Shape triangle =
            read<Shape>(ItemClass::Figure,
                        board.figure(board.topSilk, {left * 1_thou, 2000_thou, (left + 600) * 1_thou, 2500_thou}));
        triangle.points = closedOutline({at(left, 2000), at(left + 600, 2000), at(left + 300, 2500)});
        triangle.bounds = getBounds(triangle);
        ASSERT_TRUE(putDsItem(triangle));
        triangles.push_back(triangle.handle);
    }
    ready();

    for (std::size_t index = 0; index < triangles.size(); ++index) {
        const auto [command, left] = cuts[index];
        chooseCommand(command);
        click(at(left + 50, 2000));
        const auto cut = pointsOf(read<Shape>(ItemClass::Figure, triangles[index]));
        EXPECT_THAT(
            cut, AllOf(Contains(at(left + 600, 2000)), Contains(at(left + 300, 2500)), Not(Contains(at(left, 2000)))))
            << command;
        // A triangle is stored as four points, the closing one included. A cut puts at least two
        // points in place of the corner, so five or more must come out.
        EXPECT_GT(cut.size(), 4u) << command;
        pressKey("Esc");
    }
}

TEST_F(Routing, ATeardropsTipFollowsThePointerAndItCanBeDeleted)
{
    Connection track = route(board.route("A", board.top, from, to, {at(3000, 1500)}));
    track.points[0].teardropOut = 100;
    putConItem(track);
    vistrel::zoomToFrame(GUIgetActiveGraphicsWindow(), at(1500, 1400), at(1800, 1600));
    ready();
    // The stored value is half the angle at the tip, in tenths of a degree. At the starting 10
    // degrees the tip is 25 / sin(10), about 144 thou, from the pad's centre. The pointer ends 50
    // thou from it, and asin(25 / 50) is 30 degrees, hence 300: the drag shortens the teardrop.
    drag(at(1650, 1514), at(1650, 1500));
    // The flanks touch a circle of (60 - 10) / 2 thou, from 50 thou away.
    EXPECT_EQ(route(track.handle).points[0].teardropOut, 300);
    chooseCommand(ID_DELETE);
    EXPECT_FALSE(route(track.handle).hasTeardrops);
    EXPECT_TRUE(isConRouted(track.handle));
}

TEST_F(Routing, UnroutingRemovesViasAndSparesFixedRoutes)
{
    const NodeRef via = board.via(at(2500, 1500));
    board.route("A", board.top, from, via);
    board.route("A", board.bottom, via, to);
    const Handle fixed = board.route("B", board.top, Board::pin(r1, 0), Board::pin(r2, 1));
    fixDsItem(refTo(ItemClass::Route, fixed), true);
    const auto wired = circuit();

    expectDialog("TOLLAM_CHOOSE_NETS", [](DialogUser user) {
        user.press(chooseNets::allCandidates);
        user.press(chooseNets::add);
        user.ok();
    });
    chooseCommand(ID_UNROUTE);

    // Junctions are counted too, so a via that merely turned into one would fail. With it gone,
    // net A is again a single connection between from and to.
    EXPECT_EQ(countItems(ItemClass::Via) + countItems(ItemClass::Junction), 0);
    EXPECT_FALSE(isConRouted(findConInNet(findNetName("A"), from, to)));
    EXPECT_TRUE(isConRouted(fixed));
    EXPECT_EQ(circuit(), wired);
}

TEST_F(Editing, PinsTakeTheOrderInWhichTheyAreClicked)
{
    EXPECT_FALSE(isCommandInMenu(ID_RENUMBER_PINS) && isCommandEnabled(ID_RENUMBER_PINS));
    startNewDesign(DesignType::Component);
    std::vector<Handle> pins;
    for (const int number : {1, 2, 7}) {
        Pin pin = newRecord<Pin>(ItemClass::Pin);
        pin.padCode = Board::padCode({.width = 60_thou});
        pin.position = at(1500 + 200 * number, 2000);
        pin.number = number;
        ASSERT_TRUE(addPinItem(pin));
        pins.push_back(pin.handle);
    }
    lookAtScene();
    chooseCommand(ID_RENUMBER_PINS);
    // The pins stand at x = 1700, 1900 and 2900, so this is number 7, and it becomes 1. Esc ends
    // the clicking early; the other pins follow in their old order, 1 becoming 2 and 2 becoming 3,
    // which closes the gap.
    click(at(2900, 2000));
    pressKey("Esc");
    EXPECT_THAT(pins, ElementsAre(findPinNumber(2), findPinNumber(3), findPinNumber(1)));
    EXPECT_FALSE(checkPinNumbering());
}

} // namespace
} // namespace torvane::test

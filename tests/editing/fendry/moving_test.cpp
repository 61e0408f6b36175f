// Moving, rotating and mirroring.

#include "fixture.hpp"

#include "geometry/geometry/rects.hpp"

namespace torvane::test {
namespace {

using Moving = TwoComponents;

// R3 starts off the grid and its value label is off the grid too. The drag must put the component
// on the grid, while the label keeps its distance from the component and is not snapped by itself.
TEST_F(Moving, ADraggedComponentLandsOnTheGridWithItsAttributesAndItsRoutesStretch)
{
    const Handle offGrid = board.component("R3", at(2013, 2807));
    const Handle track = board.route("A", board.top, Board::pin(offGrid, 1), to, {at(2600, 2807)});
    const ItemClass value = findUdaName("");
    putUdaName(value, "Value");
    Text label = read<Text>(ItemClass::Text, board.text(board.topSilk, at(2013, 2900), "10k"));
    // The text was placed only to get a filled-in record for the label. It is deleted so that the
    // attribute alone shows it.
    delItem(ItemClass::Text, label.handle);
    ASSERT_TRUE(addExtraAttrib(ItemClass::Component, offGrid, value, label));
    ready();

    beginDrag(at(2020, 2810));
    movePointer(at(1800, 2400));
    savePicture(GUIgetActiveGraphicsWindow(), "moving");
    endDrag(at(1810, 2310));

    // The pointer moves by (-210, -500), which would put R3 at (1803, 2307); the nearest grid
    // point is (1800, 2300). The real shift is thus (-213, -507), and it takes the label from y
    // 2900 to 2393.
    EXPECT_EQ(component(offGrid).position, at(1800, 2300));
    getExtraAttrib(ItemClass::Component, offGrid, value, label);
    EXPECT_EQ(label.position, at(1800, 2393));
    // Only the end on R3 follows, from (2113, 2807) to (1900, 2300). The corner and the end on R2
    // stay.
    EXPECT_THAT(pointsOf(route(track)), ElementsAre(at(1900, 2300), at(2600, 2807), at(3000, 2500)));
    EXPECT_TRUE(component(offGrid).selected);
    expectCleanPicture();
}

TEST_F(Moving, AFixedComponentRefusesEveryChangeUntilItIsFreed)
{
    typeLine("FIX R1");
    // Clears the modified mark after FIX, so that the check below sees only what the refused
    // commands do.
    ready();
    drag(at(1500, 1500), at(2000, 2000));
    // Matches the word with a small or a capital first letter.
    EXPECT_THAT(prompt(), HasSubstr("ixed"));
    for (const EventId command : {ID_ROTATE, ID_MIRROR, ID_DELETE, ID_CUT})
        chooseCommand(command);
    EXPECT_FALSE(getDesignStatus().modified);

    typeLine("UNFIX");
    beginDrag(at(1500, 1500));
    movePointer(at(2000, 2000));
    // Fixing R1 in the middle of the drag sets it down where it is, at (2000, 2000). The rest of
    // the drag to x 2500 then has nothing to move.
    typeLine("FIX");
    endDrag(at(2500, 2000));
    EXPECT_EQ(component(r1).position, at(2000, 2000));
    EXPECT_TRUE(component(r1).fixed);
}

TEST_F(Moving, TypedTurnsApplyInTheOrderGivenAndTheDesignAreaHoldsTheComponent)
{
    typeLine("SELECT R1");
    chooseCommand(ID_MOVE);
    movePointer(at(2000, 2000));
    typeLine("ROTATE 90");
    typeLine("MIRROR");
    click(at(2000, 2000));
    EXPECT_TRUE(component(r1).mirrored);
    // The pin starts 100 thou to the right of the origin. The quarter turn puts it 100 above, and
    // mirroring left to right leaves it there. In the other order it would end 100 below, at y
    // 1900.
    EXPECT_EQ(getPositionOfNode(from), at(2000, 2100));
    EXPECT_TRUE(isToolDown(ID_POINTER));

    putDesignArea({0, 0, 3500_thou, 3000_thou});
    drag(at(3000, 2500), at(3900, 2500));
    // The pointer asks for 900 thou to the right, but R2 stops inside the area, less than one grid
    // step of 50 from its edge.
    EXPECT_THAT(component(r2).bounds.xmax, AllOf(Le(3500_thou), Gt(3450_thou)));
}

// Starts five kinds of gesture, disturbs each one with a zoom, a typed command and a partial
// repaint, and then gives it up in one of two ways. Picture and design status are compared within
// each pass, so no pass may leave anything behind for the next.
TEST_F(Moving, EscapeOrAnotherToolLeavesTheDesignAndThePictureAsTheyWere)
{
    board.route("A", board.top, from, to, {at(3000, 1500)});
    board.connect("B", Board::pin(r1, 0), Board::pin(r2, 1));
    const std::function<void()> beginnings[] = {
        [] { beginDrag(at(1500, 1500)); },
        [] { beginDrag(at(2300, 1500)); },
        [] { doubleClick(at(2300, 1500)), click(at(2000, 1200)), typeLine("LAYER"); },
        [] { chooseCommand(ID_ROTATE), beginDrag(at(1600, 1500)); },
        [] { chooseCommand(ID_MODIFY_ARC), click(at(2300, 1500)); },
    };
    for (const bool byEscape : {true, false})
        for (const auto& begin : beginnings) {
            ready();
            const Pixels before = pictureOf();
            begin();
            movePointer(at(2200, 1900));
            // Makes sure that the gesture has really begun; otherwise the checks after it would
            // pass without testing anything.
            EXPECT_NE(pictureOf(), before);
            chooseCommand(ID_ZOOM_OUT);
            movePointer(at(2400, 2100));
            typeLine("PADS");
            // The pointer is at (2400, 2100), just inside this rectangle, so the repaint covers
            // only a part of the picture around it. What the gesture draws must come out whole on
            // both sides of the border.
            vistrel::setupPaintRect(DsRect{2000_thou, 1000_thou, 2450_thou, 2120_thou});
            settle();
            expectCleanPicture();
            byEscape ? pressKey("Esc") : chooseCommand(ID_POINTER);
            // The button comes up only after the gesture was given up, and that must not finish
            // it.
            endDrag(at(2400, 2100));
            expectCleanPicture();
            chooseCommand(ID_POINTER);
            typeLine("DESELECT");
            // Undoes the zoom from the middle of the gesture, without which the picture could not
            // equal the first one.
            lookAtScene();
            EXPECT_EQ(pictureOf(), before);
            EXPECT_FALSE(getDesignStatus().modified);
        }
}

TEST_F(Moving, ANewDesignOrTheEndOfTheProgramStopsAMove)
{
    beginDrag(at(1500, 1500));
    movePointer(at(2000, 2000));
    startNewDesign(DesignType::Pcb);
    // The button is released over a design that no longer holds the component being dragged.
    endDrag(at(2000, 2000));
    expectCleanPicture();

    // A new Board is made because the fixture's own one was set up for the design that has been
    // replaced.
    Board{}.component("R1", at(1500, 1500));
    lookAtScene();
    ready();
    beginDrag(at(1500, 1500));
    closeFrame();
    EXPECT_TRUE(hasProgramEnded());
}

TEST_F(Moving, ANameMovesAloneAndCopperTakesItsTerminalsAlong)
{
    const Handle pour = board.copper(board.top, {2000_thou, 1500_thou, 2600_thou, 2000_thou});
    const NodeRef terminal = Board::terminal(pour, at(2100, 1600));
    board.route("A", board.top, from, terminal);
    ready();
    const Text name = *component(r2).name;
    const DsPoint onName = name.position + Offset{at(20, 30)};
    // Counts the pixels that differ from the background along the middle row of the name's
    // original bounds. The picture's first pixel is taken as background, so nothing may be drawn
    // in that corner.
    const auto inkOnName = [&] {
        const Pixels picture = pictureOf();
        const Point low = vistrel::dsuToClient(GUIgetActiveGraphicsWindow(), lowCorner(name.bounds));
        const Point high = vistrel::dsuToClient(GUIgetActiveGraphicsWindow(), highCorner(name.bounds));
        int ink = 0;
        for (int x = low.x; x < high.x; ++x)
            ink += picture.at({x, (low.y + high.y) / 2}) != picture.values.front();
        return ink;
    };
    const int shown = inkOnName();
    beginDrag(onName);
    movePointer(onName + Offset{at(300, 200)});
    // The name must leave its old place during the drag and not only at the end of it.
    EXPECT_LT(inkOnName(), shown / 2);
    endDrag(onName + Offset{at(300, 200)});
    EXPECT_EQ(component(r2).position, at(3000, 2500));
    // The name is snapped by its own position, not by that of its component.
    EXPECT_EQ(component(r2).name->position, snapPointToGrid(name.position + Offset{at(300, 200)}));
    expectCleanPicture();

    click(at(2300, 2000), withControl);
    drag(at(2300, 2000), at(2400, 2300));
    // The whole copper moves by (100, 300), and its terminal at (2100, 1600) with it.
    EXPECT_EQ(getPositionOfNode(terminal), at(2200, 1900));
    expectCleanPicture();
}

TEST_F(Moving, SegmentsSlideAlongTheirNeighboursAndCornersDragAlone)
{
    putSegmentMode(SegmentMode::Diagonal);
    const Handle track = board.route("A", board.top, from, to, {at(2000, 1900), at(3000, 1900)});
    ready();
    drag(at(2500, 1900), at(2550, 2000));
    // The segment rises by 100 to y 2000, and the pointer's 50 sideways are ignored. Its left
    // corner slides along the 45 degree neighbour to (2100, 2000) and its right corner up the
    // vertical one to (3000, 2000), so both neighbours keep their direction.
    EXPECT_THAT(pointsOf(route(track)), ElementsAre(at(1600, 1500), at(2100, 2000), at(3000, 2000), at(3000, 2500)));

    typeLine("DESELECT");
    drag(at(3000, 2000), at(3200, 1800));
    // A dragged corner is not held to the diagonal mode: the segments beside it take any angle.
    EXPECT_THAT(pointsOf(route(track)), ElementsAre(at(1600, 1500), at(2100, 2000), at(3200, 1800), at(3000, 2500)));
}

TEST_F(Moving, AShapeMayNotBeDraggedAcrossItself)
{
    const Handle pour = board.copper(board.top, {2000_thou, 1500_thou, 2600_thou, 2000_thou});
    ready();
    // From (2900, 1750) the side back to (2000, 2000) would cut the right side, x 2600, at about y
    // 1833.
    drag(at(2000, 1500), at(2900, 1750));
    EXPECT_FALSE(getDesignStatus().modified);
    EXPECT_THAT(prompt(), HasSubstr("cross itself"));
    drag(at(2000, 1500), at(1900, 1300));
    const auto points = pointsOf(read<Shape>(ItemClass::Copper, pour));
    // The dragged corner is both the first and the last point of the closed outline, so both have
    // to move.
    EXPECT_THAT(points, AllOf(SizeIs(5), Contains(at(1900, 1300)).Times(2)));
}

TEST_F(Moving, WiringBetweenMovingComponentsGoesAlongAndAStretchedArcStaysAnArc)
{
    const NodeRef via = board.via(at(2500, 1500));
    board.route("A", board.top, from, via);
    board.route("A", board.bottom, via, to);
    const Handle r3 = board.component("R3", at(3500, 2500));
    const Handle arc = board.routeAlong("B", board.top, Board::pin(r2, 1), Board::pin(r3, 0),
                                        {pointAt<RoutePoint>(at(3100, 2500), PointKind::HalfCw),
                                         pointAt<RoutePoint>(at(3300, 2500), PointKind::ArcCentre),
                                         pointAt<RoutePoint>(at(3500, 2500), PointKind::End)});
    typeLine("SELECT R1");
    typeLine("SELECT +R2");
    drag(at(1500, 1500), at(1300, 1700));
    // Both ends of net A move by (-200, 200), so the via between them moves as well.
    EXPECT_EQ(getPositionOfNode(via), at(2300, 1700));
    // Only the start of the arc moves. It stays a half circle, so its centre is the midpoint of
    // the new ends: (2900 + 3500) / 2 and (2700 + 2500) / 2.
    EXPECT_THAT(pointsOf(route(arc)), ElementsAre(at(2900, 2700), at(3200, 2600), at(3500, 2500)));
}

TEST_F(Moving, RotatesByOneStepOrWithThePointer)
{
    typeLine("SELECT R1");
    // With something selected the command turns it at once; with nothing selected, as further
    // down, it waits for a drag.
    chooseCommand(ID_ROTATE);
    EXPECT_EQ(component(r1).angle, getRotationStep());
    EXPECT_EQ(component(r1).position, at(1500, 1500));

    typeLine("DESELECT");
    chooseCommand(ID_ROTATE);
    drag(at(3100, 2500), at(2500, 2510));
    // Seen from the origin at (3000, 2500) the pointer ends at about 178.9 degrees. The turn is
    // rounded to 180, which puts the pin exactly 100 to the left.
    EXPECT_EQ(getPositionOfNode(Board::pin(r2, 1)), at(2900, 2500));
}

TEST_F(Editing, MirroredSurfacePadsKeepTheirRoutes)
{
    const Handle c1 = surfaceComponent("C1", at(1500, 1500)), c2 = surfaceComponent("C2", at(3000, 2500));
    const Handle track = board.route("A", board.top, Board::pin(c1, 1), Board::pin(c2, 0), {at(3000, 1500)});
    const auto wired = circuit();
    typeLine("SELECT C*");
    chooseCommand(ID_MIRROR);
    // With both ends mirrored the whole track changes sides and needs no via.
    EXPECT_EQ(getConLayer(track), board.bottom);
    EXPECT_EQ(countItems(ItemClass::Via), 0);

    typeLine("DESELECT");
    chooseCommand(ID_MIRROR);
    // The position is read again, since mirroring the two together may have moved C1.
    click(component(c1).position);
    EXPECT_FALSE(component(c1).mirrored);
    // Now C1 alone is back on top while C2 stays below, so the route has to change layers on its
    // way.
    EXPECT_EQ(countItems(ItemClass::Via), 1);
    EXPECT_EQ(getConLayer(nextItemConnection(Board::pin(c1, 1), none)), board.top);
    EXPECT_EQ(circuit(), wired);
}

TEST_F(Moving, OptimisingReconnectsToTheNearestPin)
{
    const Handle r3 = board.component("R3", at(3000, 1300));
    board.connect("A", from, to);
    board.connect("A", to, Board::pin(r3, 0));
    typeLine("OPTIMISE");
    drag(at(1500, 1500), at(2500, 1200));
    // R1's pin ends at (2600, 1200), about 412 from R3's pin but 1360 from R2's. The connection
    // changes over, and two are still enough to join the three pins.
    EXPECT_NE(findConInNet(getNodeNet(from), from, Board::pin(r3, 0)), none);
    EXPECT_EQ(countItems(ItemClass::Connection), 2);
}

TEST_F(Moving, OtherLibrariesCanFlipAComponentInPlaceAndStretchARecord)
{
    Symbol symbol = component(r1);
    ASSERT_TRUE(fendry::mirrorAndShiftSymbol(symbol, at(2000, 2000)));
    EXPECT_TRUE(symbol.mirrored);
    // The point given is where the low corner of the mirrored bounds goes, not the component's
    // origin. The change is in the database too, not just in the record.
    EXPECT_EQ((DsPoint{component(r1).bounds.xmin, component(r1).bounds.ymin}), at(2000, 2000));

    Connection arc = route(board.route("A", board.top, from, to));
    arc.points = {pointAt<RoutePoint>(at(0, 0), PointKind::HalfCw),
                  pointAt<RoutePoint>(at(50, 0), PointKind::ArcCentre),
                  pointAt<RoutePoint>(at(100, 0), PointKind::End)};
    // Has to be set before the set-up, which gets nothing but the record to tell it which end will
    // move.
    arc.workspaceFlags = fendry::MovingEnd::End;
    fendry::setupRouteForMove(arc);
    fendry::moveConnection(arc, at(30, 10));
    // The arc is left as it was, and a straight segment is added from its old end to the moved
    // one.
    EXPECT_THAT(pointsOf(arc), ElementsAre(at(0, 0), at(50, 0), at(100, 0), at(130, 10)));
}

TEST_F(Moving, AnArcWhoseCentreIsAsFarAsACoordinateGoesKeepsItsSweepWhenFramedMovedAndMirrored)
{
    // So gentle that its centre lies at the limit of coordinates, farther from its ends than any length.
    const NodeRef low = board.via(at(2000, 1500)), high = board.via(at(2000, 2000));
    const Handle track = board.routeAlong("A", board.top, low, high,
                                          {pointAt<RoutePoint>(at(2000, 1500), PointKind::ArcAcw),
                                           pointAt<RoutePoint>({-largestLength, 1750_thou}, PointKind::ArcCentre),
                                           pointAt<RoutePoint>(at(2000, 2000), PointKind::End)});
    ready();
    // Drawn over empty board, this drag frames the two vias and the arc between them and so
    // selects them. The next drag then moves all of them by 200.
    drag(at(1900, 1400), at(2100, 2100));
    drag(at(2000, 1500), at(2200, 1500));
    Connection moved = route(track);
    EXPECT_THAT(pointsOf(moved),
                ElementsAre(at(2200, 1500), DsPoint{-largestLength + 200_thou, 1750_thou}, at(2200, 2000)));
    EXPECT_EQ(kindOf(moved.points.front()), PointKind::ArcAcw);

    // The mirror image of the centre lies farther right than any coordinate, so it stops at the limit.
    chooseCommand(ID_MIRROR);
    moved = route(track);
    ASSERT_EQ(moved.points.size(), 3u);
    // A mirror image runs the other way round. With the old sweep the arc would go the long way
    // about its centre.
    EXPECT_EQ(kindOf(moved.points.front()), PointKind::ArcCw);
    const DsPoint start = positionOf(moved.points[0]), end = positionOf(moved.points[2]);
    EXPECT_EQ(positionOf(moved.points[1]), (DsPoint{largestLength, 1750_thou}));
    // Where the mirror puts x is left open. The ends must still lie one above the other at their
    // old heights, with the vias on them.
    EXPECT_EQ(start.y, 1500_thou);
    EXPECT_EQ(end, (DsPoint{start.x, 2000_thou}));
    EXPECT_TRUE(contains(getDesignArea(), start));
    EXPECT_EQ(getPositionOfNode(low), start);
    EXPECT_EQ(getPositionOfNode(high), end);
}

TEST_F(Moving, AStretchedRouteKeepsTheSweepOfAnArcWhoseCentreIsAtEitherLimitOfCoordinates)
{
    // The ends lie a unit beyond 0 on the other side, so the way from the centre to either end is one unit longer than
    // any length: a difference that wrapped round would make the two ways look alike, as those of a half circle are.
    const Connection original = route(board.route("A", board.top, from, to));
    for (const Length side : {-1, 1}) {
        const Length end = -side;
        // Either choice is the short way from the lower end to the upper one: anticlockwise about
        // a centre on the left, clockwise about one on the right.
        const PointKind sweep = side < 0 ? PointKind::ArcAcw : PointKind::ArcCw;
        // Each pass works on a copy, and only the record is stretched.
        Connection arc = original;
        arc.points = {pointAt<RoutePoint>({end, 1500_thou}, sweep),
                      pointAt<RoutePoint>({side * largestLength, 1750_thou}, PointKind::ArcCentre),
                      pointAt<RoutePoint>({end, 2000_thou}, PointKind::End)};
        arc.workspaceFlags = fendry::MovingEnd::End;
        fendry::setupRouteForMove(arc);
        fendry::moveConnection(arc, at(30, 10));
        EXPECT_THAT(pointsOf(arc), ElementsAre(DsPoint{end, 1500_thou}, DsPoint{side * largestLength, 1750_thou},
                                               DsPoint{end, 2000_thou}, DsPoint{end + 30_thou, 2010_thou}));
        EXPECT_EQ(kindOf(arc.points.front()), sweep);
    }
}

} // namespace
} // namespace torvane::test

// The items that the picture tests look at.

#include "picture_test.hpp"

namespace torvane::test {

Handle PictureTest::loneComponent(const PadCode& pad, DsPoint position, const Placement& placement)
{
    // One fresh name serves both the definition and the component, so repeated calls in a test do
    // not collide.
    const std::string name = "P" + std::to_string(++names);
    return board.component(name, board.definition(name, {{{}, Board::padCode(pad)}}), position, placement);
}

Handle PictureTest::hatchedCopper(const DsRect& rect, const Crosshatch& hatch, const std::vector<DsRect>& cutouts) const
{
    const Handle copper = board.copper(board.bottom, rect, cutouts);
    Shape shape;
    // The copper is created first and its record read back, so that only the fill and the
    // crosshatch change and the rest is stored again as it was.
    getCopperShape(copper, shape);
    shape.fill = Fill::Hatched;
    // The handle in the name keeps the crosshatches apart when a test adds several hatched
    // coppers, as addSampler() does.
    shape.crosshatch = addAssCh("Hatch " + std::to_string(copper), hatch);
    EXPECT_TRUE(putCopperShape(shape));
    return copper;
}

void PictureTest::addSampler()
{
    using enum PointKind;
    // Zoom tests compare the fitted view with this same box, so the outline and the promised
    // bounds have to change together.
    board.outline(box(0, 0, 2400, 1800));
    board.copper(board.top, box(100, 100, 700, 600), {box(250, 250, 400, 400)});
    hatchedCopper(box(800, 100, 1400, 600), {true, 50_thou, 8_thou, 450, 50_thou, 8_thou, 1350},
                  {box(950, 250, 1150, 450)});
    hatchedCopper(box(1500, 100, 1900, 600), {true, 40_thou, 5_thou, 0, 80_thou, 5_thou, 900});
    Shape rounded;
    getCopperShape(board.copper(board.top, box(2000, 100, 2300, 400)), rounded);
    // A straight bottom and right side lead to a half circle of radius 150 about (2150, 400),
    // which rises to y = 550 and comes down at (2000, 400). An arc's centre stands in the list
    // between its start and its end.
    rounded.points = {pointAt<SbPoint>(at(2000, 100)),          pointAt<SbPoint>(at(2300, 100)),
                      pointAt<SbPoint>(at(2300, 400), HalfAcw), pointAt<SbPoint>(at(2150, 400), ArcCentre),
                      pointAt<SbPoint>(at(2000, 400)),          pointAt<SbPoint>(at(2000, 100), End)};
    putCopperShape(rounded);
    board.area(AreaType::Placement, board.top, box(1700, 1300, 2300, 1700));
    board.figure(board.topSilk, box(1800, 1400, 2200, 1600));

    const Handle first = board.component("R1", at(200, 900));
    const Handle second = board.component("R2", at(1300, 1100), 4);
    const NodeRef via = board.via(at(1000, 1100), Board::viaCode({.width = 70_thou, .drill = 20_thou}));
    // Two quarter arcs of radius 100 form an S: anticlockwise from (500, 900) to (600, 1000), then
    // clockwise to (700, 1100). A necked straight piece ends on the via, so the last point must
    // match the via's position.
    std::vector points{pointAt<RoutePoint>(at(300, 900)),
                       pointAt<RoutePoint>(at(500, 900), ArcAcw),
                       pointAt<RoutePoint>(at(500, 1000), ArcCentre),
                       pointAt<RoutePoint>(at(600, 1000), ArcCw),
                       pointAt<RoutePoint>(at(700, 1000), ArcCentre),
                       pointAt<RoutePoint>(at(700, 1100), Slanted, RoutePointFlag::Necked),
                       pointAt<RoutePoint>(at(1000, 1100), End)};
    // The route leaves its first point and enters its last, hence the outgoing teardrop on one and
    // the incoming on the other.
    points.front().teardropOut = points.back().teardropIn = 200;
    board.routeAlong("A", board.top, Board::pin(first, 1), via, points, Board::routeCode(24_thou, 8_thou));
    // Carries "A" on from the same via on the other side of the board, so the via has a route on
    // both layers.
    board.route("A", board.bottom, via, Board::pin(second, 0));
    board.connect("B", Board::pin(first, 0), Board::pin(second, 3));

    setBarredTextAllowed(true);
    board.text(board.topSilk, at(100, 1650), "'RESET' and 'CS'\nsecond line");
    Text turned;
    getTextItem(board.text(board.bottomSilk, at(1500, 1400), "Mirrored 30"), turned);
    turned.mirrored = true;
    // Angles are in tenths of a degree, so 300 is the 30 that the text itself announces.
    turned.angle = 300;
    putTextItem(turned);

    auto marker = newRecord<ErrorMarker>(ItemClass::ErrorMarker);
    marker.layer = board.top;
    marker.from = at(1900, 900);
    marker.to = at(1600, 750);
    marker.rule = ErrorRule::RouToPad;
    EXPECT_TRUE(addErrorItem(marker));
}

} // namespace torvane::test

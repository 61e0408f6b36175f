// Each rule, its limit, and what a run does with the markers.

#include "geometry/geometry/rects.hpp"
#include "platform/cliven/cliven.hpp"
#include "support/board/reference_board.hpp"
#include "support/rulecheck/rule_check.hpp"

#include <cstring>

namespace torvane::test {
namespace {

using namespace ruvex;
using enum ErrorRule;

// Tests write their positions in whole thou and this scales them to the units that the database
// stores, so a limit in a test can still be moved by a single unit, far less than a thou.
constexpr DsPoint thou(int x, int y)
{
    return {x * unitsPerThou, y * unitsPerThou};
}

constexpr DsRect thou(int x1, int y1, int x2, int y2)
{
    return {x1 * unitsPerThou, y1 * unitsPerThou, x2 * unitsPerThou, y2 * unitsPerThou};
}

// A rule's enumerator serves as its bit number in the set. Tests that place items breaking several
// rules at once use this to see the markers of one rule alone.
CheckOptions only(ErrorRule rule)
{
    return {.what = CheckWhat::chosenRules, .chosenRules = RuleSet{}.set(static_cast<int>(rule))};
}

enum class Thing { board, componentCopper, copper, pad, via, route, teardrop, text };

// The fixture owns one board and adds items to the open design through it. Helpers return handles
// or node references, which stop being of use once a test closes the design and starts another
// board.
struct Rules : Test {
    // Makes a definition with a single pad at its origin and places it once, so the position given
    // is also the centre of the pad, which is where markers about that pad are expected.
    Handle component(DsPoint at, const PadCode& pad, PadSide side = PadSide::Top)
    {
        const std::string name = "U" + std::to_string(++names);
        return board.component(name, board.definition(name, {{{}, Board::padCode(pad), side}}), at);
    }

    // The via gets its net from a connection to a junction at the same point. No route is drawn,
    // so the via's own shape is all that the spacing rules find there.
    NodeRef viaOfNet(std::string_view net, DsPoint at, Code code = none)
    {
        const NodeRef via = board.via(at, code);
        board.connect(net, via, Board::junction(at, board.top));
        return via;
    }

    /// Starts again on four layers, the third of them a power plane named GND.
    Layer boardWithPlane()
    {
        // The design in which the fixture's first board was made has to be closed before another
        // board is begun, so call this before placing anything.
        closeDesign();
        board = Board{4};
        // Layers are indexed from 0, so index 2 is the third. The name given below matches the net
        // GND that the plane tests use.
        const Layer plane = board.copperLayers[2];
        putLayerType(plane, LayerType::PowerPlane);
        putLayerName(plane, "GND");
        return plane;
    }

    /// A via between the two top layers only, which does not reach the plane.
    NodeRef blindVia(DsPoint at)
    {
        const NodeRef blind = board.via(at);
        Via via;
        getViaItem(blind.item, via);
        // The pair runs from layer 1 to layer 2, one short of the plane on layer 3. Its name takes
        // a fresh number, so a test can make several blind vias.
        via.layerPair = addAssLpc("BLIND" + std::to_string(++names), {1, 2});
        // The record was read into a local, so the new layer pair reaches the design only with
        // this call.
        putViaItem(via);
        return blind;
    }

    // Builds a component whose symbol has a solid rectangle as a detail. The pin argument says
    // which pin the copper belongs to: 0 for the only pin, none for copper that belongs to no pin.
    Handle componentWithCopper(const DsRect& rect, int pin)
    {
        Symdef symdef;
        // A plain definition is made first and its record extended. Its pad sits 900 thou above
        // the origin, out of the way of whatever is being checked at the copper.
        getSymdefItem(board.definition("PLAIN" + std::to_string(++names), {{thou(0, 900)}}), symdef);
        Shape& detail = symdef.details.emplace_back(newRecord<Shape>(ItemClass::SymbolDetail));
        detail.layer = board.top;
        detail.code = board.copperLine;
        detail.closed = true;
        detail.fill = Fill::Solid;
        detail.pin = pin;
        // The rectangle is moved to the origin and the component is then placed at the rectangle's
        // lower left corner. For 2000,100 to 2400,500 the outline runs from 0,0 to 400,400 and the
        // component goes to 2000,100.
        detail.points = rectangleOutline({0, 0, rect.xmax - rect.xmin, rect.ymax - rect.ymin});
        const std::string name = "H" + std::to_string(names);
        EXPECT_TRUE(addSymdefItem(symdef, name, ""));
        return board.component(name, symdef.handle, {rect.xmin, rect.ymin});
    }

    /// Puts something on the top layer whose edge touches a point from the right (1) or from the left (-1).
    void place(Thing thing, DsPoint edge, int side)
    {
        // Depth is measured from the edge point into the item, to the right for side 1 and to the
        // left for side -1. The second argument moves up on either side.
        const auto in = [&](Length depth, Length up = 0) { return edge + Offset{side * depth, up}; };
        // Gives a rectangle 100 thou wide and high, centred on the height of the edge point. With
        // side -1 and depth 5 the x values come out as -5 and -105, hence the min and max that put
        // them in order.
        const auto square = [&](Length depth) {
            const DsPoint a = in(depth, -50_thou), b = in(depth + 100_thou, 50_thou);
            return DsRect{std::min(a.x, b.x), a.y, std::max(a.x, b.x), b.y};
        };
        switch (thing) {
        // The outline has no allowance for a line width, because spacing to the board counts from
        // the outline itself. Copper below is set back 5 thou for half the width of its line.
        case Thing::board: board.outline(square(0)); break;
        // Copper on the right belongs to pin 0 and copper on the left to none, so the pair of two
        // component coppers covers both kinds.
        case Thing::componentCopper: componentWithCopper(square(5_thou), side > 0 ? 0 : none); break;
        case Thing::copper: board.copper(board.top, square(5_thou)); break;
        // Centres are set back by half the width: 30 thou for this pad of 60, and 20 thou for the
        // via in the next case.
        case Thing::pad: component(in(30_thou), {.width = 60_thou, .shape = PadShape::Square}); break;
        case Thing::via: viaOfNet({}, in(20_thou)); break;
        case Thing::route: board.route({}, board.top, {in(5_thou), in(200_thou)}); break;
        // Text runs to the right from its position on both sides. On the left it starts 105 thou
        // back: the strokes of AB span 100 thou and half a stroke takes the other 5.
        case Thing::text: board.text(board.top, in(side > 0 ? 5_thou : 105_thou, -30_thou), "AB"); break;
        // How far a teardrop bulges is known only once it is calculated. So a trial route is laid
        // along the edge, the outline measured, the trial deleted and the route laid again, moved
        // by the difference.
        case Thing::teardrop: {
            const NodeRef via = board.via(in(0, -200_thou));
            Connection route;
            getConItem(board.route({}, board.top, via, Board::junction(in(0, 200_thou), board.top)), route);
            route.points[0].teardropOut = 300;
            Shape outline;
            calcTeardrop(getAssVia(board.viaPad), in(0, -200_thou), in(0, 200_thou), 300, 10_thou, {}, outline);
            // Multiplying by the side turns the point nearest the other item into the minimum for
            // both directions, where a plain minimum of x would fail on the left.
            const SbPoint nearest = std::ranges::min(outline.points, {}, [&](SbPoint point) { return side * point.x; });
            // The shift puts that point level with the edge point and 5 thou inside it, the same
            // allowance for half a line width as a route gets.
            const Offset shift = in(5_thou) - positionOf(nearest);
            // The local record keeps its points after the connection is deleted, and the final
            // route is built from them. Without the deletions the trial would stay as a second
            // item near the edge.
            delConItem(route.handle);
            delViaItem(via.item);
            board.routeAlong({}, board.top, board.via(positionOf(route.points[0]) + shift),
                             Board::junction(positionOf(route.points[1]) + shift, board.top), route.points);
        }
        }
    }

    Board board;
    // One counter serves each helper that makes up a name, so definitions, components and layer
    // pairs never share a number by accident.
    int names = 0;
};

// Lays each pair exactly 25 thou apart and runs the rule twice: a spacing equal to the gap must
// pass, and one unit more must fail. This pins both the distance calculation and the spacing code
// that the rule reads.
TEST_F(Rules, EachSpacingRuleOnItsOwnAllowsItsSpacingAndNotOneUnitLess)
{
    using enum Thing;
    using namespace SpacingCode;
    constexpr Thing cc = componentCopper, edge = Thing::board;
    const struct {
        ErrorRule rule;
        Thing left, right;
        // Several rules share one code. Teardrops use the codes of routes and text uses those of
        // copper, so TdToPad is governed by RoutePad and TxtToVia by ViaCopper. A new rule needs a
        // row here with the code it reads.
        Code spacing;
    } cases[] = {
        {CcToCc, cc, cc, CopperCopper},
        {CcToCop, cc, copper, CopperCopper},
        {CcToPad, cc, pad, PadCopper},
        {CcToRou, route, cc, RouteCopper},
        {CcToVia, via, cc, ViaCopper},
        {CopToCop, copper, copper, CopperCopper},
        {PadToCop, pad, copper, PadCopper},
        {PadToPad, pad, pad, PadPad},
        {PadToVia, pad, via, PadVia},
        {RouToCop, route, copper, RouteCopper},
        {RouToPad, route, pad, RoutePad},
        {RouToRou, route, route, RouteRoute},
        {RouToVia, route, via, RouteVia},
        {TdToCc, teardrop, cc, RouteCopper},
        {TdToCop, teardrop, copper, RouteCopper},
        {TdToPad, teardrop, pad, RoutePad},
        {TdToTd, teardrop, teardrop, RouteRoute},
        {TdToTxt, teardrop, text, RouteCopper},
        {TdToRou, teardrop, route, RouteRoute},
        {TdToVia, teardrop, via, RouteVia},
        {TxtToCc, text, cc, CopperCopper},
        {TxtToCop, text, copper, CopperCopper},
        {TxtToPad, text, pad, PadCopper},
        {TxtToVia, text, via, ViaCopper},
        {TxtToRou, text, route, RouteCopper},
        {TxtToTxt, text, text, CopperCopper},
        {ViaToCop, via, copper, ViaCopper},
        {ViaToVia, via, via, ViaVia},
        {BoaToCc, edge, cc, CopperBoard},
        {BoaToCop, edge, copper, CopperBoard},
        {BoaToPad, edge, pad, PadBoard},
        {BoaToTd, edge, teardrop, RouteBoard},
        {BoaToTxt, edge, text, CopperBoard},
        {BoaToRou, edge, route, RouteBoard},
        {BoaToVia, edge, via, ViaBoard},
    };
    constexpr Length gap = 25_thou;
    for (const auto& [rule, left, right, spacing] : cases) {
        // Names the rule in the output of a failure, since the loop runs the same two expectations
        // for each row.
        SCOPED_TRACE(getErrorName(rule));
        closeDesign();
        // Starting afresh removes the items and the spacing of the row before. The qualifier is
        // needed because the enumerator named board, brought in above, hides the fixture's member.
        this->board = Board{};
        place(left, thou(1000, 1000), -1);
        // The left item ends at x 1000 thou and the right one begins at 1025, whatever the two
        // are.
        place(right, thou(1000, 1000) + Offset{gap, 0}, 1);

        putAssSpc(spacing, PseudoLayer::All, {gap});
        EXPECT_THAT(violations(only(rule)), IsEmpty());
        putAssSpc(spacing, PseudoLayer::All, {gap + 1});
        // The number of markers is left open, because a pair may be marked more than once. What
        // counts is that there is one and that no other rule appears.
        EXPECT_THAT(violations(only(rule)), AllOf(Not(IsEmpty()), Each(IsMarker(rule))));
    }
}

// Distances across the whole coordinate range are twice the largest length, so this shows that the
// check neither overflows nor drops items at either end.
TEST_F(Rules, ItemsAtTheLimitsOfCoordinatesAreChecked)
{
    // A route from one limit to the other; at the left a route 2 thou from it; at the right, below it, a pad 5 thou
    // from it whose bar reaches beyond the limit, and above it a letter, which is higher than it is wide.
    const Length far = largestLength;
    board.route("A", board.top, {{-far, 0}, {far, 0}});
    // The centre lines are 12 thou apart and each route takes 5 thou of that, which leaves the 2
    // thou.
    board.route("B", board.top, {{-far, 12_thou}, {-far + 100_thou, 12_thou}});
    component({far, -40_thou}, {.width = 60_thou, .shape = PadShape::Finger, .angle = 3300, .secondLength = 60_thou});
    board.text(board.top, {far, 10_thou}, "A");
    const auto near = [](Length x) {
        // The difference is taken in 64 bits, as a marker at one limit compared with the other
        // limit is twice the largest length away.
        return Truly([=](const ErrorMarker& marker) { return std::abs(std::int64_t{marker.from.x} - x) < 100_thou; });
    };
    EXPECT_THAT(violations(),
                UnorderedElementsAre(AllOf(IsMarker(RouToRou), near(-far)), AllOf(IsMarker(RouToPad), near(far)),
                                     AllOf(IsMarker(TxtToRou), near(far))));
}

// First a class rule smaller than the general spacing must let a close pair pass, then a larger
// one must mark pairs that the general spacing would allow.
TEST_F(Rules, ANetClassSpacingOverridesTheGeneralOneBothWays)
{
    const Handle a = board.route("A", board.top, {thou(100, 100), thou(300, 100)});
    // Route B starts 15 thou above the centre of A. Less two half widths of 5 that leaves a gap of
    // 5 thou, just what the class rule asks for.
    board.route("B", board.top, {thou(200, 115), thou(200, 300)});
    const Handle power = addNetClassItem("Power");
    putNetNetClass(getConNet(a), power);
    // The second class is none, so the rule holds between Power and nets outside it.
    const Handle rule = addNetSpaceItem(power, none, 5_thou);
    EXPECT_THAT(violations(), IsEmpty());

    board.route("C", board.top, {thou(250, 200), thou(250, 300)});
    // C is 90 thou clear of A, and now breaks the rule as B does. B and C are only 40 thou apart
    // but are not marked, because neither is in Power.
    putNetSpaceReass(rule, board.top, 100_thou);
    EXPECT_THAT(violations(), ElementsAre(IsMarker(RouToRou, thou(200, 115), thou(200, 100)),
                                          IsMarker(RouToRou, thou(250, 200), thou(250, 100))));
}

// Items are added in an order unlike the expected one, so the result cannot come from the order of
// creation. Route pairs come first, then routes with vias, then pads with vias.
TEST_F(Rules, MarkersComeByPassAndThenFromTheBottomUp)
{
    const Handle square = component(thou(100, 100), {.width = 200_thou, .shape = PadShape::Square});
    viaOfNet("INSIDE", thou(110, 120));
    board.route("A", board.top, {thou(500, 900), thou(700, 900)});
    board.route("B", board.top, {thou(600, 800), thou(600, 1000)});
    board.route("C", board.top, {thou(500, 500), thou(700, 500)});
    // C and D meet end to end at 700,500. They are of different nets, so touching ends count as a
    // violation.
    board.route("D", board.top, {thou(700, 500), thou(900, 500)});
    // The via's centre is 30 thou below C. Less its radius of 20 and the route's half width of 5,
    // 5 thou remain.
    viaOfNet("NEAR", thou(600, 470));
    board.connect("SQUARE", Board::pin(square, 0), Board::junction({}, board.top));
    CheckOptions options{.what = CheckWhat::spacingRules};

    // Within the route pass the marker at height 500 precedes the one at 900, although A and B
    // were laid before C and D.
    EXPECT_THAT(violations(options), ElementsAre(IsMarker(RouToRou, thou(700, 500)), IsMarker(RouToRou, thou(600, 900)),
                                                 IsMarker(RouToVia, thou(600, 470), thou(600, 500)),
                                                 IsMarker(PadToVia, thou(100, 100), thou(110, 120))));
}

// The arc runs clockwise from 400,500 to 600,500 about 500,500, so it passes over the top at
// 500,600. BELOW crosses height 400, where the other half of the circle would be, and must not be
// marked.
TEST_F(Rules, HalfCirclesAreCheckedOnTheirOwnSide)
{
    board.routeAlong("ARC", board.top, Board::junction(thou(400, 500), board.top),
                     Board::junction(thou(600, 500), board.top),
                     {pointAt<RoutePoint>(thou(400, 500), PointKind::HalfCw),
                      pointAt<RoutePoint>(thou(500, 500), PointKind::ArcCentre),
                      pointAt<RoutePoint>(thou(600, 500), PointKind::End)});
    board.route("BELOW", board.top, {thou(500, 300), thou(500, 450)});
    board.route("ABOVE", board.top, {thou(500, 550), thou(500, 700)});
    EXPECT_THAT(violations(), ElementsAre(IsMarker(RouToRou, thou(500, 600))));
}

TEST_F(Rules, HolesAreCheckedEvenWithinOneNet)
{
    viaOfNet("A", thou(100, 100));
    // The centres are 29 thou apart while each via is 40 across, so the two overlap. Both are of
    // net A, which does not excuse them here.
    viaOfNet("A", thou(129, 100));
    const auto holes = [](ErrorRule rule) { return IsMarker(rule, thou(100, 100), thou(129, 100)); };
    CheckOptions options = only(DrillHole);
    // The hole rule must still find the pair when the run is limited to one layer.
    options.whichLayer = CheckWhichLayer::one;
    options.layer = board.top;
    EXPECT_THAT(violations(options), ElementsAre(holes(DrillHole)));
    options.what = CheckWhat::allRules;
    EXPECT_THAT(violations(options), ElementsAre(holes(ViaToVia), holes(DrillHole)));
}

// Sets up one short and thin segment and one wide route that cannot leave its small pad, then
// shows that a run of the spacing rules alone reports none of this.
TEST_F(Rules, SegmentsAreMarkedWhenShortThinOrTooShortToLeaveTheirPad)
{
    putAssSpc(SpacingCode::MinNeckedLength, PseudoLayer::All, {30_thou});
    putAssSpc(SpacingCode::MinRouteWidth, PseudoLayer::All, {7_thou});
    // A flag on a point applies to the segment that starts there. The necked piece runs from 200
    // to 229, which makes it 29 thou long against a minimum of 30.
    board.routeAlong("NECK", board.top, Board::junction(thou(100, 100), board.top),
                     Board::junction(thou(400, 100), board.top),
                     {pointAt<RoutePoint>(thou(100, 100)),
                      pointAt<RoutePoint>(thou(200, 100), PointKind::Slanted, RoutePointFlag::Necked),
                      pointAt<RoutePoint>(thou(229, 100)), pointAt<RoutePoint>(thou(400, 100))});
    const Handle small = component(thou(100, 500), {.width = 20_thou});
    // The route is 100 thou wide and 10 long, and starts on a pad 20 across, so it ends at the
    // pad's edge without getting clear of it.
    board.route("FAT", board.top, Board::pin(small, 0), Board::junction(thou(110, 500), board.top), {},
                Board::routeCode(100_thou));

    EXPECT_THAT(violations({.what = CheckWhat::spacingRules}), IsEmpty());
    EXPECT_THAT(violations(), ElementsAre(IsMarker(ShortSegment, thou(200, 100), thou(229, 100)),
                                          IsMarker(ThinSegment, thou(200, 100), thou(229, 100)),
                                          IsMarker(RouOffset, thou(100, 500))));
}

// Covers a pour with a hole, loose copper, copper in a component and copper on all layers. Vias
// sit well inside the shapes, so filled areas must be tested as a whole and not just along their
// outlines.
TEST_F(Rules, FilledCopperMayHoldOnlyItsOwnNet)
{
    const Handle pour = board.copper(board.top, thou(100, 100, 900, 900), {thou(400, 400, 600, 600)});
    // The route and its via share the pour's net through the terminal, so they may lie in the
    // copper.
    board.route("GND", board.top, Board::terminal(pour, thou(200, 200)), board.via(thou(300, 200)));
    // This via is in the middle of the opening from 400 to 600, with 100 thou from its centre to
    // the copper, and stays unmarked.
    viaOfNet("CLEARED", thou(500, 500));
    component(thou(700, 700), {.width = 40_thou});
    board.copper(board.bottom, thou(1000, 100, 1100, 200));
    componentWithCopper(thou(2000, 100, 2400, 500), none);
    viaOfNet("UNDER", thou(2200, 300), Board::viaCode({.width = 40_thou}));
    board.copper(PseudoLayer::All, thou(3000, 100, 3400, 500));
    viaOfNet("EVERYWHERE", thou(3200, 300), Board::viaCode({.width = 40_thou}));

    // The via at 3200,300 appears twice because its copper is on all layers: once among the
    // markers before the isolated piece on the bottom layer, and once after it.
    EXPECT_THAT(violations(), ElementsAre(IsMarker(PadToCop, thou(700, 700)), IsMarker(ViaToCop, thou(3200, 300)),
                                          IsMarker(ViaToCop, thou(2200, 300)), IsMarker(IsolatedCop, thou(1000, 100)),
                                          IsMarker(ViaToCop, thou(3200, 300))));
}

TEST_F(Rules, PinsAndViasOfAPlaneMustReachIt)
{
    const Layer plane = boardWithPlane();
    const auto pinAt = [&](int x, PadSide side) { return Board::pin(component(thou(x, 100), {40_thou}, side), 0); };
    // One pin goes through the board and meets the plane directly. The other is on the top only,
    // but its route leads to a via that does reach the plane, which is enough.
    const NodeRef through = pinAt(100, PadSide::Through), wired = pinAt(300, PadSide::Top);
    board.route("GND", board.top, wired, board.via(thou(300, 300)));
    board.connect("GND", through, wired);
    // A connection without a route gives the pin the net but no copper path, so it is marked. The
    // blind via after it fails in the same way under its own rule.
    board.connect("GND", through, pinAt(500, PadSide::Top));
    board.connect("GND", through, blindVia(thou(700, 100)));

    EXPECT_THAT(violations({.where = CheckWhere::window, .window = thou(600, 0, 800, 200)}),
                ElementsAre(IsMarker(UnconPpVia, thou(700, 100))));
    // A run of the whole design replaces the marker left by the window run. Running it twice must
    // not double the markers either.
    checkDesign();
    EXPECT_THAT(violations(),
                AllOf(ElementsAre(IsMarker(UnconPpPad, thou(500, 100)), IsMarker(UnconPpVia, thou(700, 100))),
                      Each(Field(&ErrorMarker::layer, plane))));
}

// The path to the plane goes from the first blind via by route to one terminal, through the copper
// to the other, and on to the through pin. The via at 700,100 has only an unrouted connection and
// is marked.
TEST_F(Rules, RoutesThroughTwoTerminalsOfOnePourReachThePlane)
{
    boardWithPlane();
    const NodeRef through = Board::pin(component(thou(100, 100), {40_thou}, PadSide::Through), 0);
    const Handle pour = board.copper(board.top, thou(200, 0, 400, 200));
    const NodeRef first = Board::terminal(pour, thou(250, 100)), second = Board::terminal(pour, thou(350, 100));
    board.route("GND", board.top, through, first);
    board.route("GND", board.top, second, blindVia(thou(500, 100)));
    board.connect("GND", second, blindVia(thou(700, 100)));

    EXPECT_THAT(violations(only(UnconPpVia)), ElementsAre(IsMarker(UnconPpVia, thou(700, 100))));
}

TEST_F(Rules, AnAreaLimitsTheMarkersButNotWhatTheyAreAbout)
{
    viaOfNet("INSIDE", thou(490, 100));
    // The gap to the via at 490 is 5 thou, too little, but the route lies wholly to the right of
    // the area's edge at 500, so the area run does not report it.
    board.route("OUTSIDE", board.top, {thou(520, 50), thou(520, 150)});
    viaOfNet("UNDER", thou(300, 290));
    board.route("ACROSS", board.top, {thou(250, 322), thou(350, 322)});
    board.route("A", board.top, {thou(400, 450), thou(500, 450)});
    board.route("B", board.top, {thou(450, 400), thou(450, 500)});
    auto triangle = newRecord<Shape>(ItemClass::AreaShape);
    triangle.closed = true;
    triangle.code = board.line;
    // The sloping side falls from 0,500 to 500,200 and is at height 320 where x is 300. The via at
    // 290 is inside; the route's centre at 322 is outside, though its lower edge at 317 reaches
    // in.
    triangle.points = closedOutline({thou(0, 0), thou(500, 0), thou(500, 200), thou(0, 500)});
    ASSERT_TRUE(addAreaItem(triangle, AreaType::Routing, "CORNER", board.top));
    const auto acrossTheEdge = IsMarker(RouToVia, thou(300, 290), thou(300, 322));

    EXPECT_THAT(violations({.where = CheckWhere::area, .area = triangle.handle}), ElementsAre(acrossTheEdge));
    const auto found = violations({.where = CheckWhere::window, .window = thou(400, 400, 600, 600)});
    // The first marker lies outside this window. It is left from the area run, because a limited
    // run keeps markers from elsewhere.
    ASSERT_THAT(found, ElementsAre(acrossTheEdge, IsMarker(RouToRou, thou(450, 450))));
    // The flag tells the two apart: 0 on the marker kept from before, 1 on the one that the latest
    // run made.
    EXPECT_EQ(getErrorWorkspaceFlags(found[0].handle), 0u);
    EXPECT_EQ(getErrorWorkspaceFlags(found[1].handle), 1u);
}

// Three pairs each have 5 thou between them, with one item inside the window and the other beyond
// its right edge at 500. Only the pair with an arc is found in the window run, while the full run
// finds all three.
TEST_F(Rules, AWindowLetsInArcsFromAroundItButLinesAndPointsOnlyFromWithin)
{
    viaOfNet("BESIDE_LINE", thou(490, 100));
    board.route("LINE_OUTSIDE", board.top, {thou(520, 50), thou(520, 150)});
    viaOfNet("BESIDE_ARC", thou(490, 300));
    // The arc has a radius of 30 about 550,300 and turns anticlockwise from its top to its
    // leftmost point at 520,300, so even its nearest copper, at 515, is outside the window.
    board.routeAlong("ARC_OUTSIDE", board.top, Board::junction(thou(550, 330), board.top),
                     Board::junction(thou(520, 300), board.top),
                     {pointAt<RoutePoint>(thou(550, 330), PointKind::ArcAcw),
                      pointAt<RoutePoint>(thou(550, 300), PointKind::ArcCentre), pointAt<RoutePoint>(thou(520, 300))});
    viaOfNet("VIA_OUTSIDE", thou(520, 400));
    board.route("BESIDE_VIA", board.top, {thou(490, 350), thou(490, 450)});

    EXPECT_THAT(violations({.where = CheckWhere::window, .window = thou(0, 0, 500, 500)}),
                ElementsAre(IsMarker(RouToVia, thou(490, 300), thou(520, 300))));
    EXPECT_THAT(violations(), UnorderedElementsAre(IsMarker(RouToVia, thou(490, 100), thou(520, 100)),
                                                   IsMarker(RouToVia, thou(490, 300), thou(520, 300)),
                                                   IsMarker(RouToVia, thou(520, 400), thou(490, 400))));
}

TEST_F(Rules, TheDumpsKeepTheirLayout)
{
    board.routeAlong("A", board.top, board.via(thou(300, 300)), Board::junction(thou(200, 100), board.top),
                     {pointAt<RoutePoint>(thou(300, 300)), pointAt<RoutePoint>(thou(300, 200), PointKind::ArcCw),
                      pointAt<RoutePoint>(thou(200, 200), PointKind::ArcCentre), pointAt<RoutePoint>(thou(200, 100))});
    checkDesign({.what = CheckWhat::spacingRules, .debug = {.binaryDump = true, .textLog = true}});

    const std::string dump = readText("ruvex1.dat");
    // The size is asserted before the copy below, which would otherwise read past the end of a
    // short dump. The three records take 60, 52 and 56 bytes after the first 12.
    ASSERT_EQ(dump.size(), 12u + 60 + 52 + 56);
    std::vector<std::int32_t> line(13);
    std::memcpy(line.data(), dump.data() + 12 + 60, 52);
    // The route is 10 thou wide, so the box of the straight piece is 5 thou larger on each side:
    // 295,195 to 305,305. The ends are stored lower one first, although the route runs downwards.
    EXPECT_THAT(line, ElementsAre(0x1100002B, 0, 10_thou, 5_thou, 5_thou, 295_thou, 195_thou, 305_thou, 305_thou,
                                  300_thou, 200_thou, 300_thou, 300_thou));
    // The second log holds the via alone, hence no arcs or lines and one point. Its caps are half
    // its width: 50800 of 101600.
    EXPECT_THAT(
        readText("ruvex2.log"),
        AllOf(StartsWith("SELECTIONS\n    CHECKAREA DESIGN\n    LAYER\n"),
              HasSubstr("COUNTS\n    ARCS 0\n    LINES 0\n    POINTS 1\nPOINT\n    INDEX 0\n"),
              EndsWith("    WIDTH 101600\n    ORIENT 0.000000\n    STARTCAP ROUND 50800\n    ENDCAP ROUND 50800\n")));
}

TEST_F(Rules, TheSampleBoardIsClean)
{
    ASSERT_TRUE(readDesign(getProgramPath() + "samples/sample.pcb"));
    EXPECT_THAT(violations(), IsEmpty());
}

TEST_F(Rules, TheReferenceBoardHasOnlyItsPlantedErrors)
{
    closeDesign();
    buildReferenceBoard(400);
    const std::vector<ErrorMarker> found = violations();
    // The size is asserted, not just expected, since the loop below indexes the markers by the
    // number of the stray.
    ASSERT_THAT(found, AllOf(SizeIs(plantedErrors(400)), Each(IsMarker(RouToRou))));
    for (int error = 0; error < plantedErrors(400); ++error) {
        Connection stray;
        // Nets are numbered from STRAY1 while markers count from 0. The pairing also requires the
        // markers to come in the order of the stray numbers.
        getConItem(nextNetConnection(findNetName("STRAY" + std::to_string(error + 1)), none), stray);
        const DsRect around = widened(stray.bounds, 1);
        // A marker has one end on each of the two items, and either may be the stray. The box is
        // widened by one unit for a point right on its edge.
        EXPECT_TRUE(contains(around, found[error].from) || contains(around, found[error].to)) << "stray " << error + 1;
    }
}

} // namespace
} // namespace torvane::test

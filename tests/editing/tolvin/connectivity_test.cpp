// Nets stay whole, on paper and in copper, while their nodes change.

#include "editing/tolvin/tolvin.hpp"
#include "support/program/program.hpp"

#include <random>

namespace torvane::test {
namespace {

using namespace tolvin;

// Coordinates in these tests are in thou, and this turns them into the units the board stores.
constexpr DsPoint at(int x, int y)
{
    return {x * unitsPerThou, y * unitsPerThou};
}

// The list holds copies of routed and unrouted connections alike, so it has to be fetched again
// after each change.
std::vector<Connection> connections()
{
    std::vector<Connection> all;
    for (const Handle connection : each(nextConItem))
        getConItem(connection, all.emplace_back());
    return all;
}

Connection recordOf(Handle connection)
{
    Connection record;
    EXPECT_TRUE(getConItem(connection, record));
    return record;
}

// Centres of arcs are points of the path too, so one arc contributes its start, its centre and its
// end.
std::vector<DsPoint> pathOf(const Connection& route)
{
    std::vector<DsPoint> path;
    for (const RoutePoint& point : route.points)
        path.push_back(positionOf(point));
    return path;
}

/// Whether the node's copper lies on a layer.
bool reaches(const NodeRef& node, Layer layer)
{
    // Each kind of node answers by its own record: a via by its layer pair, a junction by its
    // single layer, a terminal by the copper it belongs to and a pin by its side. A record that
    // cannot be read counts as not reaching, so a route to a deleted node is reported as open.
    if (Via via; node.kind == ItemClass::Via)
        return getViaItem(node.item, via) && viaOnLayer(via.layerPair, layer);
    if (Junction junction; node.kind == ItemClass::Junction)
        return getJunctionItem(node.item, junction) && junction.layer == layer;
    if (node.kind == ItemClass::CopperTerminal)
        return getCopperLayer(node.owner) == layer;
    Pin pin;
    return getSymbolPin(node.kind, node.owner, node.item, pin) && padOnLayer(pin.side, layer);
}

// Unrouted connections have no copper and are passed over. A routed one must find copper of both
// its end nodes on its own layer.
void expectNoOpenEnds()
{
    for (const Connection& route : connections())
        EXPECT_TRUE(!route.routed || (reaches(route.start, route.layer) && reaches(route.end, route.layer)))
            << "route " << route.handle;
}

// Each test builds a small net, disturbs one of its nodes and checks two things: that no route
// ends on a layer where its node has no copper, and that circuit() still reports the same pins as
// joined. The pins a, b and c go through the board and accept a route on either side, while
// surface pins start on the top and bind their routes to it until they are flipped.
class Connectivity : public BoardTest {
protected:
    NodeRef throughPin(std::string_view name, DsPoint position)
    {
        return board.pin(board.component(name, position), 0);
    }
    /// The first of two, 300 thou apart.
    NodeRef surfacePin(std::string_view name, DsPoint position)
    {
        return board.pin(board.component(name, surfaceMount, position), 0);
    }
    /// About the pin, which so stays where it is.
    static void flip(const NodeRef& pin)
    {
        // Mirroring moves the pin's copper to the other side, which would leave its routes open.
        // The layers are therefore checked after every flip, and the tests need not repeat that.
        Symbol symbol;
        ASSERT_TRUE(getSymbolItem(pin.kind, pin.owner, symbol));
        ASSERT_TRUE(mirrorSymbolAndCons(symbol, getPositionOfNode(pin)));
        expectNoOpenEnds();
    }

    // Members are initialised in the order of their declaration, so the pad code has to stand
    // before the definition that uses it.
    const Code land = board.padCode({.width = 40_thou});
    const Handle surfaceMount = board.definition("SMD", {{{}, land, PadSide::Top}, {at(300, 0), land, PadSide::Top}});
    const NodeRef a = throughPin("A", at(1000, 1000));
    const NodeRef b = throughPin("B", at(2000, 2000));
    const NodeRef c = throughPin("C", at(3000, 1000));
    const DsPoint middle = at(2000, 1000);
};

TEST_F(Connectivity, AViaBetweenTwoRoutesOnOneLayerGoesAndTheyBecomeOne)
{
    const NodeRef via = board.via(middle);
    // One route starts at the via and the other ends there, so joining them has to reverse one of
    // them before the points can follow each other.
    board.route("N", board.top, via, a);
    board.route("N", board.top, b, via);
    std::vector<ItemClass> deleted;

    changeNodeToKeepConnectivity(via, [&](ItemClass itemClass, Handle, Handle) { deleted.push_back(itemClass); });

    // The callback hears of the via only, although one of the two connections vanishes in the join
    // as well.
    EXPECT_THAT(deleted, ElementsAre(ItemClass::Via));
    EXPECT_EQ(countItems(ItemClass::Via), 0);
    ASSERT_THAT(connections(), SizeIs(1));
    EXPECT_THAT(pathOf(connections()[0]), ElementsAre(at(1000, 1000), middle, at(2000, 2000)));
    EXPECT_EQ(getNetName(connections()[0].net), "N");
}

TEST_F(Connectivity, ABranchIsAViaExactlyWhileItsRoutesLieOnDifferentLayers)
{
    const NodeRef junction = board.junction(middle, board.top);
    board.route("N", board.top, a, junction);
    board.route("N", board.top, b, junction);
    const Handle branch = board.route("N", board.top, c, junction);

    for (const Layer layer : {board.bottom, board.top}) {
        Connection route;
        // The record is read again in each pass, because the repair replaces the node at its end:
        // the junction becomes a via for the bottom layer and a junction again for the top.
        getConItem(branch, route);
        route.layer = layer;
        putConItem(route);
        changeNodeToKeepConnectivity(route.end);

        // The comparison yields 1 or 0, which is the number of vias expected.
        EXPECT_EQ(countItems(ItemClass::Via), layer == board.bottom);
        EXPECT_EQ(countItems(ItemClass::Junction), layer == board.top);
        EXPECT_THAT(circuit(), ElementsAre(SizeIs(3)));
        expectNoOpenEnds();
    }
}

TEST_F(Connectivity, AFlippedPinTakesASingleSegmentAlongWhenItsFarEndAllows)
{
    const NodeRef pin = surfacePin("S", middle);
    // The far end is a through pin, so the whole segment can go to the bottom and needs no via.
    const Handle route = board.route("N", board.top, pin, a);
    flip(pin);
    EXPECT_EQ(getConLayer(route), board.bottom);
    EXPECT_EQ(countItems(ItemClass::Via), 0);
}

TEST_F(Connectivity, AFlippedPinGetsAViaWhenTheFarEndIsBoundToItsLayer)
{
    const NodeRef pin = surfacePin("S", middle);
    // T has copper on the top only, so the route cannot follow S to the bottom. The via is set at
    // the place of S itself.
    board.route("N", board.top, pin, surfacePin("T", at(2000, 500)));
    const auto before = circuit();

    flip(pin);
    ASSERT_EQ(countItems(ItemClass::Via), 1);
    EXPECT_EQ(getPositionOfNode({none, nextViaItem(none), ItemClass::Via}), middle);

    // Flipped back, S reaches the top layer again, and the via must go without leaving a short
    // piece of route behind.
    flip(pin);
    EXPECT_EQ(countItems(ItemClass::Via), 0);
    EXPECT_THAT(connections(), SizeIs(1));
    EXPECT_EQ(circuit(), before);
}

TEST_F(Connectivity, ALongRouteIsSplitAtTheEndOfItsFirstArcFromEitherEnd)
{
    // The pin is once the start and once the end of the route. For the second case the same points
    // are reversed before the route is made, and reversed back after it is read, so one set of
    // expectations serves both.
    for (const bool fromPin : {true, false}) {
        const DsPoint origin = at(1000, fromPin ? 3000 : 4000);
        const NodeRef pin = surfacePin(fromPin ? "S" : "T", origin);
        Connection route;
        route.start = pin;
        route.end = a;
        // With the origin at (1000, 3000) the arc runs around (1000, 3100) to (1100, 3100), and a
        // straight segment goes on to a. The split belongs at (1100, 3100), since a cut at the
        // centre would tear the arc apart.
        route.points = {pointAt<RoutePoint>(origin, PointKind::ArcAcw),
                        pointAt<RoutePoint>(origin + Offset{at(0, 100)}, PointKind::ArcCentre),
                        pointAt<RoutePoint>(origin + Offset{at(100, 100)}),
                        pointAt<RoutePoint>(at(1000, 1000), PointKind::End)};
        if (!fromPin)
            reverseRoute(route);
        board.routeAlong("N", board.top, route.start, route.end, route.points);

        flip(pin);

        // The call also fills the record with the piece that is still at the pin, and the checks
        // below look at that piece.
        ASSERT_NE(getNextNodeRoutedCon(pin, none, route), none);
        if (!fromPin)
            reverseRoute(route);
        EXPECT_THAT(pathOf(route), ElementsAre(origin, origin + Offset{at(0, 100)}, origin + Offset{at(100, 100)}));
        EXPECT_EQ(kindOf(route.points[0]), PointKind::ArcAcw);
        EXPECT_EQ(route.end.kind, ItemClass::Via);
    }
}

TEST_F(Connectivity, ASingleArcChangesLayerWhole)
{
    const NodeRef pin = surfacePin("S", at(900, 900));
    board.routeAlong("N", board.top, pin, a,
                     {pointAt<RoutePoint>(at(900, 900), PointKind::ArcAcw),
                      pointAt<RoutePoint>(at(900, 1000), PointKind::ArcCentre),
                      pointAt<RoutePoint>(at(1000, 1000), PointKind::End)});
    flip(pin);
    // The arc ends at a, a through pin, so there is no reason to split. One connection with start,
    // centre and end remains.
    EXPECT_THAT(connections(), ElementsAre(Field(&Connection::points, SizeIs(3))));
}

TEST_F(Connectivity, ARouteBetweenTwoPinsOfAFlippedSymbolReachesBoth)
{
    const NodeRef pin = surfacePin("S", middle);
    // Both ends change side in one flip, so the route has to be right for the second pin too and
    // not only for the one the symbol is mirrored about.
    board.route("N", board.top, pin, board.pin(pin.owner, 1), {at(2000, 1200), at(2300, 1200)});
    flip(pin);
    EXPECT_THAT(circuit(), ElementsAre(ElementsAre("S.1", "S.2")));
}

TEST_F(Connectivity, ARouteFollowsItsCopperToAnotherLayer)
{
    const Handle copper = board.copper(board.top, {1900_thou, 900_thou, 2100_thou, 1100_thou});
    const NodeRef terminal = board.terminal(copper, middle);
    board.route("N", board.top, terminal, a, {at(2000, 500)});
    // This moves the copper alone and leaves the route open on the old layer until the next call
    // repairs it. The route has a corner, so a via is put in and the route does not change layer
    // whole.
    putCopperLayer(copper, board.bottom);

    changeNodeToKeepConnectivity(terminal);

    EXPECT_EQ(countItems(ItemClass::Via), 1);
    expectNoOpenEnds();
}

TEST_F(Connectivity, DeroutingKeepsRoutesByAJoinAViaOrAJunction)
{
    const struct {
        std::vector<Layer> layers;
        int vias, junctions, connections;
    } cases[] = {{{board.top}, 0, 0, 1},
                 {{board.top, board.top}, 0, 0, 1},
                 {{board.top, board.bottom}, 1, 0, 2},
                 {{board.top, board.top, board.top}, 0, 1, 3}};
    const NodeRef pin = throughPin("X", middle);
    for (const auto& expected : cases) {
        for (std::size_t n = 0; n < expected.layers.size(); ++n)
            board.route("N", expected.layers[n], pin, std::array{a, b, c}[n]);

        // Answering true keeps the routes as copper. The tests that answer false get unrouted
        // connections around the pin.
        EXPECT_TRUE(derouteNode(pin, [] { return true; }));

        // A lone route has no partner to be joined to, so it is the one case in which the pin
        // keeps a connection.
        EXPECT_EQ(numberOfNodeConnections(pin).count, expected.layers.size() == 1);
        EXPECT_EQ(countItems(ItemClass::Via), expected.vias);
        EXPECT_EQ(countItems(ItemClass::Junction), expected.junctions);
        EXPECT_THAT(connections(), SizeIs(expected.connections));
        expectNoOpenEnds();
        // The next case counts from zero, so the net goes with its connections, and then the via
        // if there is one.
        delNetItem(findNetName("N"));
        delViaItem(nextViaItem(none));
    }
}

TEST_F(Connectivity, ABypassLeavesAloneWhatWouldBeADuplicateAndVacatingClearsIt)
{
    const NodeRef pin = throughPin("X", middle);
    board.route("N", board.top, pin, a);
    const Handle duplicate = board.route("N", board.top, pin, b);
    const Handle moved = board.route("N", board.top, pin, c);
    // The pin's neighbours are to be hooked to a. For b that would repeat this connection, so the
    // route from the pin to b is left as it is, while the one to c becomes an unrouted connection
    // from a to c.
    board.connect("N", a, b);
    std::vector<std::pair<Handle, ConnectionChange>> notices;

    derouteNode(
        pin, [] { return false; },
        [&](const Connection& connection, ConnectionChange when) { notices.emplace_back(connection.handle, when); });

    EXPECT_THAT(notices, AllOf(Not(Contains(Key(duplicate))), Contains(Pair(moved, ConnectionChange::After))));
    ASSERT_THAT(connections(), SizeIs(3));
    const Connection left = recordOf(duplicate);
    EXPECT_TRUE(left.routed);
    // Which node is the start and which the end is not laid down, so the order is ignored.
    EXPECT_THAT((std::array{left.start, left.end}), UnorderedElementsAre(pin, b));
    const Connection hooked = recordOf(moved);
    EXPECT_FALSE(hooked.routed);
    EXPECT_THAT((std::array{hooked.start, hooked.end}), UnorderedElementsAre(a, c));

    // Vacating must empty the node, so the route that was spared above now goes. The connections
    // from a to b and from a to c still hold the three pins together.
    vacateNode(pin, [] { return false; });
    EXPECT_EQ(numberOfNodeConnections(pin).count, 0);
    EXPECT_THAT(connections(), AllOf(SizeIs(2), Each(Field(&Connection::routed, false))));
    EXPECT_THAT(circuit(), ElementsAre(ElementsAre("A.1", "B.1", "C.1")));
}

TEST_F(Connectivity, UnstitchingRemovesADanglingChainAndHealsTheBranch)
{
    const NodeRef branch = board.junction(middle, board.top);
    const NodeRef via = board.via(at(2000, 1500));
    board.route("N", board.top, a, branch);
    board.route("N", board.top, branch, c);
    board.route("N", board.top, branch, via);

    // Without its route to b the via hangs on a single route, so both go as well. The junction
    // then has two routes on one layer left, and these become one.
    unStitchRoute(b, board.route("N", board.bottom, via, b));

    EXPECT_EQ(countItems(ItemClass::Via) + countItems(ItemClass::Junction), 0);
    ASSERT_THAT(connections(), SizeIs(1));
    // The branch lay on the straight line from a to c, so no corner remains at its place.
    EXPECT_THAT(pathOf(connections()[0]), ElementsAre(at(1000, 1000), at(3000, 1000)));
}

TEST_F(Connectivity, AJunctionOfUnroutedConnectionsGivesWay)
{
    const NodeRef junction = board.junction(middle, board.top);
    for (const NodeRef& pin : {a, b, c})
        board.connect("N", junction, pin);

    unStitchRoute(junction, none);

    EXPECT_EQ(countItems(ItemClass::Junction), 0);
    // One pin takes over the junction's part: a is now connected to b and to c.
    EXPECT_EQ(numberOfNodeConnections(a).count, 2);
    EXPECT_THAT(circuit(), ElementsAre(SizeIs(3)));
}

TEST_F(Connectivity, FlippingAndDeroutingTangledNetsKeepsTheirPinsJoined)
{
    // The seed is fixed, so a failing run can be repeated. Each round uses a strip of its own, 200
    // further up, and the items of earlier rounds stay on the board and are checked again.
    std::mt19937 random{11};
    for (int round = 0; round < 40 && !HasFailure(); ++round) {
        const int y = 5000 + round * 200;
        std::vector<NodeRef> pins;
        for (int n = 0; n < 6; n += 2) {
            pins.push_back(surfacePin(tsprintfNT("S%d_%d", round, n), at(1000 + n * 500, y)));
            pins.push_back(board.pin(pins.back().owner, 1));
        }
        std::vector<NodeRef> nodes = pins;
        for (int n = 0; n < 3; ++n)
            nodes.push_back(board.via(at(1200 + n * 700, y + 100)));
        std::ranges::shuffle(nodes, random);
        // For n from 1 to 8 each of the nine nodes is tied to one that came before it, which joins
        // them all. The three further passes add loops or duplicates, and as the second node has a
        // lower index than the first, no node is connected to itself.
        for (std::size_t n = 1; n < nodes.size() + 3; ++n) {
            const std::size_t from = n < nodes.size() ? n : 1 + random() % (nodes.size() - 1);
            const NodeRef to = nodes[random() % from];
            if (random() % 4 == 0)
                board.connect("", nodes[from], to);
            else
                board.route("", board.top, nodes[from], to, std::vector<DsPoint>(random() % 2, at(900, y + 50)));
        }
        const auto before = circuit();

        for (int step = 0; step < 8; ++step)
            flip(pins[random() % pins.size()]);
        for (const Handle via : each(nextViaItem))
            if (const NodeRef node{none, via, ItemClass::Via}; numberOfNodeConnections(node).count > 1) {
                vacateNode(node, {});
                EXPECT_EQ(numberOfNodeConnections(node).count, 0);
            }

        expectNoOpenEnds();
        EXPECT_EQ(circuit(), before);
        EXPECT_EQ(checkInvariants(), "");
    }
}

TEST(Routes, ReversingCarriesEachSegmentsFlagsAndTeardropsAlong)
{
    using namespace RoutePointFlag;
    Connection route;
    route.start = {1, 0, ItemClass::Component};
    route.points = {pointAt<RoutePoint>({0, 0}, PointKind::Horizontal, Fixed | Selected),
                    pointAt<RoutePoint>({10, 0}, PointKind::ArcAcw, Necked),
                    pointAt<RoutePoint>({10, 5}, PointKind::ArcCentre), pointAt<RoutePoint>({15, 5}, PointKind::End)};
    route.points[0].teardropOut = 300;
    route.points[0].teardropOutSelected = true;
    const Connection original = route;

    reverseRoute(route);
    EXPECT_EQ(route.end, original.start);
    // Kind and flags belong to the segment that starts at a point, so in reverse they move to its
    // other end: Necked goes from (10, 0) to (15, 5), and the arc changes its sense. The teardrop
    // leaving the old start becomes one entering the new end.
    EXPECT_THAT(route.points, ElementsAre(pointAt<RoutePoint>({15, 5}, PointKind::ArcCw, Necked),
                                          pointAt<RoutePoint>({10, 5}, PointKind::ArcCentre),
                                          pointAt<RoutePoint>({10, 0}, PointKind::Horizontal, Fixed | Selected),
                                          RoutePoint{.teardropIn = 300, .teardropInSelected = true}));

    reverseRoute(route);
    EXPECT_EQ(route, original);
}

TEST(Routes, SegmentsAreCountedPastArcsAndTheEndsOfPieces)
{
    using enum PointKind;
    Connection route;
    std::vector<SbPoint> shape;
    for (const PointKind kind : {Vertical, ArcCw, ArcCentre, Slanted, End}) {
        route.points.push_back(pointAt<RoutePoint>({}, kind));
        shape.push_back(pointAt<SbPoint>({static_cast<int>(shape.size()), 0}, kind));
    }
    shape.push_back(pointAt<SbPoint>({}, Slanted, ShapePointFlag::Cutout));

    EXPECT_EQ(findPickedRouteSegment(0, route.points), 0u);
    // Segment 0 starts at point 0 and segment 1, the arc, at point 1. Point 2 is only its centre,
    // so segment 2 starts at point 3.
    EXPECT_EQ(findPickedRouteSegment(2, route.points), 3u);
    // In the shape the End at point 4 starts no segment either, so segment 3 is the first of the
    // cutout, at point 5.
    EXPECT_EQ(findPickedShapeSegment(3, shape), 5u);
    EXPECT_THAT(findEndOfRoute(route), Optional(FieldsAre(3u, 2)));

    reverseShapePoints(shape);
    // Only the outline up to its End is turned round; the cutout keeps its place behind it.
    EXPECT_THAT(shape,
                ElementsAre(pointAt<SbPoint>({4, 0}, Slanted), pointAt<SbPoint>({3, 0}, ArcAcw),
                            pointAt<SbPoint>({2, 0}, ArcCentre), pointAt<SbPoint>({1, 0}, Vertical),
                            pointAt<SbPoint>({0, 0}, End), pointAt<SbPoint>({}, Slanted, ShapePointFlag::Cutout)));
}

} // namespace
} // namespace torvane::test

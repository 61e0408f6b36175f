// Connections, shapes and dimensions, drawn with the pointer.

#include "../fendry/fixture.hpp"

#include "editing/fendal/connection_ends.hpp"
#include "editing/fendal/ids.hpp"
#include "geometry/geometry/geometry.hpp"
#include "geometry/vantrel/vantrel.hpp"

namespace torvane::test {
namespace {

using namespace fendal;

// The points clicked have to match items that the base fixture has set up: `fromAt` is where the
// pin `from` of `r1` lies and `toAt` where `to` of `r2` lies, so a test can name an end by its
// node and click it by its place.
class Connecting : public TwoComponents {
protected:
    // Leaves the connection tool running. After a finish that was refused or cancelled the next
    // click is therefore tried as another finish, which several tests use by calling `click` on
    // its own afterwards.
    static void connect(DsPoint start, DsPoint finish)
    {
        chooseCommand(ID_ADD_CONNECTION);
        click(start);
        click(finish);
    }

    const DsPoint fromAt = at(1600, 1500), toAt = at(3000, 2500);
};

// Runs through all 25 ordered pairs in one design, so each pass first clears away the ends of the
// one before. Both orders of a pair are tried, since start and finish are separate clicks.
TEST_F(Connecting, JoinsEveryPairOfEndsOnABoard)
{
    // Two of each: pin, via, junction, route and copper.
    const auto endOfKind = [&](int kind, DsPoint place, const std::string& name) {
        // Decides what the click at `place` meets on a route. Kind 2 starts its route at `place`,
        // so the click finds the junction at its end. Kind 3 runs from 200 thou before to 200 thou
        // after it, so the click finds the middle of a segment.
        const Offset half = at(200, 0);
        switch (kind) {
        case 0: board.component(name, place); break;
        case 1: board.via(place); break;
        case 2: board.route("", board.top, {place, place + half}); break;
        case 3: board.route("", board.top, {place - half, place + half}); break;
        default: board.copper(board.top, rectAround(place, 150_thou));
        }
    };
    for (int start = 0; start < 5; ++start)
        for (int finish = 0; finish < 5; ++finish) {
            // Reads as two digits, the start's kind and then the finish's: 23 is a route's end
            // joined to the middle of another route.
            SCOPED_TRACE(start * 10 + finish);
            // Anything left with a net of its own from an earlier pair would bring a second net
            // into the set checked below, which covers every connection in the design.
            for (const ItemClass old : {ItemClass::Component, ItemClass::Via, ItemClass::Junction, ItemClass::Copper})
                for (const Handle item : each(nextItem, old))
                    delItem(old, item);
            endOfKind(start, at(1500, 2000), "A1");
            endOfKind(finish, at(3000, 3000), "B1");
            ready();
            // Taken after the ends are made, because the routes of kinds 2 and 3 count as
            // connections themselves.
            const int before = countItems(ItemClass::Connection);
            connect(at(1500, 2000), at(3000, 3000));
            // An end in the middle of a route splits that route in two, which adds one to the
            // count. For 33 there are 2 routes before, then 2 + 1 + 1 + 1 = 5; for 00 there are
            // none before and 1 after.
            EXPECT_EQ(countItems(ItemClass::Connection), before + 1 + (start == 3) + (finish == 3));
            // The halves of a split route are visited too, so a half that lost its net in the
            // split would show here as a second entry.
            std::set<Handle> nets;
            for (const Handle connection : each(nextConItem))
                nets.insert(getConNet(connection));
            EXPECT_EQ(nets.size(), 1u);
            EXPECT_EQ(checkInvariants(), "");
        }
}

TEST_F(Connecting, GivesTheJoinedNetTheChosenName)
{
    // The two ends lie on nets with different names, so joining them needs a choice, and the
    // dialog is expected before the clicks that bring it up.
    board.connect("GND", from, Board::pin(r1, 0));
    board.connect("VCC", to, Board::pin(r2, 1));
    ready();
    expectDialog("CHOOSE_NET_NAME", [](DialogUser user) { user.cancel(); });
    connect(fromAt, toAt);
    // Cancelling the choice must leave both nets as they were. The start is kept, so the single
    // click on `toAt` further down is enough to ask again.
    EXPECT_EQ(circuit().size(), 2u);
    expectDialog("CHOOSE_NET_NAME", [](DialogUser user) {
        // The second name is that of the net at the finish, VCC. The check reads it at `from`,
        // which was on GND, so it shows that the name reached the start's side of the joined net.
        user.press(control::secondNet);
        user.ok();
    });
    click(toAt);
    EXPECT_EQ(getNetName(getNodeNet(from)), "VCC");
}

TEST_F(Connecting, RefusedEndsAndAnotherToolLeaveNothingBehind)
{
    // A half circle clockwise from (2000, 2000) to (2600, 2000) about (2300, 2000), so its radius
    // is 300 thou and its top is (2300, 2300), the point clicked below as a finish.
    board.routeAlong("", board.top, Board::junction(at(2000, 2000), board.top),
                     Board::junction(at(2600, 2000), board.top),
                     {pointAt<RoutePoint>(at(2000, 2000), PointKind::HalfCw),
                      pointAt<RoutePoint>(at(2300, 2000), PointKind::ArcCentre),
                      pointAt<RoutePoint>(at(2600, 2000), PointKind::End)});
    board.route("", board.top, {at(2000, 1200), at(3000, 1200)});
    ready();
    // Finishing on the starting pin is refused without a message and the start is kept. The click
    // on the arc's top is then a second finish for the same connection, and the prompt shows that
    // it was not taken either.
    connect(fromAt, fromAt);
    click(at(2300, 2300));
    EXPECT_EQ(prompt(), loadString(str::finishConnection));
    // Both ends of this attempt lie on the one straight route, and here a message is due. It has
    // to be expected before the clicks, as it comes up during them.
    expectMessage(str::endsRefused);
    connect(at(2300, 1200), at(2700, 1200));
    // Starts a new connection and moves on without finishing it, so that choosing another tool has
    // something in hand to drop.
    click(fromAt);
    movePointer(at(2000, 3000));
    chooseCommand(ID_POINTER);
    // None of the attempts may count as a change to the design, neither the refused finishes nor
    // the connection dropped halfway.
    EXPECT_FALSE(getDesignStatus().modified);
    expectCleanPicture();
}

TEST_F(Connecting, JoinsTwoPinsOfOneComponentAndShowsIt)
{
    ready();
    // Kept to compare with the picture after the joining: the two pins are only 100 thou apart,
    // and the connection between them still has to be seen.
    const Pixels before = pictureOf();
    connect(at(1500, 1500), fromAt);
    ASSERT_EQ(countItems(ItemClass::Connection), 1);
    Connection joined;
    ASSERT_TRUE(getConItem(nextConItem(none), joined));
    // Which of the two pins is stored as the start is left open; only the pair matters.
    EXPECT_THAT((std::array{joined.start, joined.end}), UnorderedElementsAre(Board::pin(r1, 0), from));
    EXPECT_NE(pictureOf(), before);
    expectCleanPicture();
}

TEST_F(Connecting, AFinishOnTheStartsOwnViaOrCopperIsRefused)
{
    // A copper is one node wherever on it an end is put, though neither end names a terminal yet.
    board.via(at(3500, 1500));
    // Reaches 300 thou each way from its centre, from (1700, 3200) to (2300, 3800), so the two
    // different points clicked in it, (1900, 3500) and (2100, 3600), both lie on this one copper.
    board.copper(board.top, rectAround(at(2000, 3500), 300_thou));
    ready();
    const std::pair<DsPoint, DsPoint> ownNodes[] = {{at(3500, 1500), at(3500, 1500)}, {at(1900, 3500), at(2100, 3600)}};
    for (const auto& [start, finish] : ownNodes) {
        SCOPED_TRACE(testing::Message() << start.x << "," << start.y);
        connect(start, finish);
        // The prompt still asks for a finish, so the second click was turned down and the start is
        // still held. Choosing the pointer then drops it, before the next pair begins afresh.
        EXPECT_EQ(prompt(), loadString(str::finishConnection));
        chooseCommand(ID_POINTER);
        EXPECT_EQ(countItems(ItemClass::Connection), 0);
    }
    // An end in copper needs a terminal there once it is joined. The refused attempt may not leave
    // one behind, even though no connection was made.
    EXPECT_EQ(countItems(ItemClass::CopperTerminal), 0);
    EXPECT_FALSE(getDesignStatus().modified);
}

TEST_F(Connecting, ADoubleClickOnAPinDrawsOneConnectionOfTheDefaultWidth)
{
    ready();
    // Counts as the start alone. The second press falls on the pin where the connection has just
    // begun and must neither finish it nor begin another, so the click on `toAt` completes the
    // only one.
    doubleClick(fromAt);
    click(toAt);
    ASSERT_EQ(countItems(ItemClass::Connection), 1);
    EXPECT_EQ(getConWidth(nextConItem(none)), getDefaultCode(ItemClass::Connection));
}

TEST_F(Connecting, ATypedWidthHoldsUnlessItsNameIsUnknown)
{
    // Widths other than the default one. Typing the default would prove nothing, as the connection
    // would have it anyway.
    std::vector<Code> others;
    for (const Code code : each(nextAssCode, AssignmentKind::Route))
        if (code != getDefaultCode(ItemClass::Connection))
            others.push_back(code);
    ASSERT_FALSE(others.empty());
    chooseCommand(ID_ADD_CONNECTION);
    click(fromAt);
    // Typed between start and finish, so it applies to the connection in hand. The unknown name
    // typed next must leave this width in force and not bring back the default.
    typeLine("WIDTH " + getAssName(AssignmentKind::Route, others.front()));
    typeLine("WIDTH nonsense");
    click(toAt);
    EXPECT_EQ(getConWidth(nextConItem(none)), others.front());
}

// Asks `nodePosition` directly, without the pointer or the tool, so each case needs only a copper
// and a point. The copper is given without a terminal, which leaves the position to be worked out
// from the pointer.
TEST_F(Connecting, AnEndInsideCopperTakesTheNearestGridPointOrFromAGridColumnTheOneToTheLeft)
{
    // On the grid of 50 thou both pointers snap to (1050, 1000); only the second lies on a grid column.
    const auto thou = [](int xmin, int ymin, int xmax, int ymax) {
        return DsRect{at(xmin, ymin).x, at(xmin, ymin).y, at(xmax, ymax).x, at(xmax, ymax).y};
    };
    // x = 1035 is nearer to 1050 than to 1000, so `between` snaps sideways. `onColumn` already has
    // x = 1050 and snaps only in y, from 1010 to 1000.
    const DsPoint between = at(1035, 1000), onColumn = at(1050, 1010);
    const DsRect hole = thou(1045, 985, 1065, 1005); // takes the snapped point but leaves `onColumn` inside
    // In the third case (1100, 1000) to the right and (1050, 950) below are both in the copper,
    // yet the pointer's own place is expected, as (1000, 1000) to the left is outside. In the
    // fourth (1000, 1000) is in the copper, but x = 1035 is on no column, so it is not tried.
    const struct {
        DsPoint pointer;
        DsRect outline;
        std::vector<DsRect> cutouts;
        DsPoint expected;
    } cases[] = {
        {between, thou(1020, 980, 1070, 1020), {}, at(1050, 1000)},     // the nearest grid point
        {onColumn, thou(980, 980, 1070, 1020), {hole}, at(1000, 1000)}, // the column to the left
        {onColumn, thou(1020, 930, 1120, 1020), {hole}, onColumn},      // neither right nor below is looked at
        {between, thou(980, 980, 1045, 1020), {}, between},             // off a column, not even the left
        {between, thou(1020, 980, 1045, 1020), {}, between},            // no grid point inside
    };
    for (const auto& [pointer, outline, cutouts, expected] : cases) {
        const Handle copper = board.copper(board.top, outline, cutouts);
        EXPECT_EQ(nodePosition({copper, none, ItemClass::CopperTerminal}, refTo(ItemClass::Copper, copper), pointer),
                  expected)
            << outline.xmin / unitsPerThou << " " << outline.ymin / unitsPerThou;
        // The outlines overlap from case to case, so each copper goes before the next is made.
        delCopperItem(copper);
    }
}

// Leaves the program unstarted, so that the tests can call `beDeveloper` before `start` and then
// open a schematic.
class Schematic : public UnstartedProgramTest {};

TEST_F(Schematic, AWireDrawnOnFromALooseEndBecomesOne)
{
    beDeveloper();
    start();
    startNewDesign(DesignType::Schematic);
    putSegmentMode(SegmentMode::AnyAngle);
    putDesignGrid(GridId::Working, {.xStep = 50_thou, .yStep = 50_thou});
    vistrel::zoomToFrame(GUIgetActiveGraphicsWindow(), lowCorner(scene), highCorner(scene));
    chooseCommand(ID_ADD_CONNECTION);
    // Control lets a click on empty ground begin or finish a wire, leaving a loose end there. The
    // click with Shift adds a corner on the way, so the first wire runs through (2000, 1500) to a
    // loose end at (2000, 2000).
    click(at(1500, 1500), withControl);
    click(at(2000, 1500), withShift);
    click(at(2000, 2000), withControl);
    // Needs no Control, as it picks the loose end that the first wire left.
    click(at(2000, 2000));
    click(at(3000, 2000), withControl);
    ASSERT_EQ(countItems(ItemClass::Connection), 1);
    // Two wires would have had four loose ends between them. Drawing on from one uses it up, and
    // it stays as an ordinary corner at (2000, 2000), so only the outer two remain.
    EXPECT_EQ(countItems(ItemClass::Dangler), 2);
    EXPECT_THAT(pointsOf(route(nextConItem(none))),
                ElementsAre(at(1500, 1500), at(2000, 1500), at(2000, 2000), at(3000, 2000)));
}

/// A schematic with a block of two terminals, a bus with one, three gates, and a wire between two of them.
class BlocksAndBuses : public Schematic {
protected:
    void SetUp() override
    {
        beDeveloper();
        start();
        startNewDesign(DesignType::Schematic);
        putSegmentMode(SegmentMode::AnyAngle);
        putDesignGrid(GridId::Working, {.xStep = 50_thou, .yStep = 50_thou});
        vistrel::zoomToFrame(GUIgetActiveGraphicsWindow(), lowCorner(scene), highCorner(scene));
        // Built only now, because it has to work on the schematic that has just been opened; this
        // is why the member is optional.
        board.emplace();
        auto block = newRecord<Shape>(ItemClass::BlockShape), bus = newRecord<Shape>(ItemClass::BusShape);
        // The block is a closed rectangle, while the bus is left an open line of two points.
        block.closed = true;
        block.points = rectToSbPoints(at(1200, 1200), at(1600, 1600));
        for (const DsPoint corner : {at(3600, 1200), at(3600, 2200)})
            bus.points.push_back(pointAt<SbPoint>(corner));
        for (Shape* shape : {&block, &bus}) {
            shape->code = Board::lineWidthCode(10_thou);
            shape->layer = getCurrentSheet();
        }
        ASSERT_TRUE(addBlockItem(block) && addBusItem(bus));
        // The local record hides the member of the same name, hence `this->`. The handle is taken
        // over once the block is in the design.
        this->block = block.handle;
        for (const DsPoint place : {terminalA, terminalB}) {
            // Only the owner is filled in here, yet the tests use these entries as complete ends.
            // The call is therefore given the entry stored in `ports` and not a passing copy.
            ports.push_back({.owner = block.handle});
            Junction terminal;
            terminal.position = place;
            ASSERT_TRUE(addBlockTerminal(ports.back(), terminal));
        }
        tap.owner = bus.handle;
        Junction terminal;
        terminal.position = busTap;
        ASSERT_TRUE(addBusTerminal(tap, terminal));
        gate = addGate("U1", at(2000, 2500));
        // Runs from the second pin of U2 at (2100, 3000) to the first pin of U3 at (3000, 3000),
        // so that `wire`, at (2500, 3000), lies in the middle of a segment.
        wireRoute = board->route("", getCurrentSheet(), Board::pin(addGate("U2", at(2000, 3000)), 1),
                                 Board::pin(addGate("U3", at(3000, 3000)), 0));
        putDesignStatus({});
        settle();
    }

    /// On the sheet, where the tools look.
    Handle addGate(std::string_view name, DsPoint place) const
    {
        return newSymbolItem(ItemClass::Component, {.position = place,
                                                    .layer = getCurrentSheet(),
                                                    .symdef = board->inlineDefinition(2),
                                                    .name = std::string{name}});
    }

    // The order, connections, loose ends, junctions, is the one in which the cases write down what
    // they expect.
    std::array<int, 3> counts() const
    {
        return {countItems(ItemClass::Connection), countItems(ItemClass::Dangler), countItems(ItemClass::Junction)};
    }

    // The terminals lie on the block's right edge, x = 1600, and the tap on the bus, x = 3600.
    // Moving the shapes in `SetUp` means moving these too, since the clicks go by them.
    const DsPoint terminalA = at(1600, 1300), terminalB = at(1600, 1500), busTap = at(3600, 1500);
    const DsPoint pin0 = at(2000, 2500), pin1 = at(2100, 2500), wire = at(2500, 3000);
    std::optional<Board> board;
    Handle block = none, gate = none, wireRoute = none;
    std::vector<NodeRef> ports;
    NodeRef tap;
};

TEST_F(BlocksAndBuses, TakeConnectionsOnlyAtTheTerminalsOfBlocks)
{
    // A free point is clicked with Control. What is made shows in the counts of connections, loose ends and junctions.
    const struct {
        DsPoint start;
        bool freeStart;
        DsPoint finish;
        bool freeFinish;
        std::array<int, 3> made;
    } cases[] = {
        {terminalA, false, pin0, false, {1, 0, 0}},
        {pin1, false, terminalB, false, {1, 0, 0}},
        {terminalA, false, terminalB, false, {1, 0, 0}},
        {terminalA, false, at(1800, 1000), true, {1, 1, 0}},
        {terminalB, false, wire, false, {2, 0, 1}},
        {wire + Offset{at(200, 0)}, false, terminalA, false, {2, 0, 1}},
        {at(2500, 2000), true, terminalA, false, {}},
    };
    // The cases build on each other in one design, so only differences of the counts are compared.
    // The sixth, for instance, starts at (2700, 3000), on the half of the wire that the fifth has
    // split off at (2500, 3000).
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.start.x << "," << test.start.y << " to " << test.finish.x);
        const std::array<int, 3> before = counts();
        // An empty result stands for a refusal. A loose end may finish a connection from a
        // terminal, giving {1, 1, 0}, but may not start one that runs to a terminal.
        if (test.made == std::array<int, 3>{})
            expectMessage(str::endsRefused);
        chooseCommand(ID_ADD_CONNECTION);
        click(test.start, test.freeStart ? withControl : Keys{});
        click(test.finish, test.freeFinish ? withControl : Keys{});
        // Drops whatever is still in hand, so that a refused case does not lend its start to the
        // next.
        chooseCommand(ID_POINTER);
        const std::array<int, 3> after = counts();
        EXPECT_EQ((std::array<int, 3>{after[0] - before[0], after[1] - before[1], after[2] - before[2]}), test.made);
        EXPECT_EQ(checkInvariants(), "");
    }
}

TEST_F(BlocksAndBuses, RefuseANewBlockTerminalAndAnyBusTerminalLeavingNothingBehind)
{
    // Such ends come only from picks that the tool does not make, so the records are put together here.
    const ItemRef onWire{.itemClass = ItemClass::Route, .handle = wireRoute, .sub3 = 0};
    // These have an owner but no handle, or neither: they stand for ends that the commit would
    // first have to make. `ports` and `tap` refer to terminals that exist already.
    const NodeRef newPort{block, none, ItemClass::BlockTerminal}, newTap{tap.owner, none, ItemClass::BusTerminal},
        newJunction{none, none, ItemClass::Junction}, looseEnd{none, none, ItemClass::Dangler};
    const struct {
        NodeRef start, finish;
        DsPoint from, to;
        // Names the item under an end. A new junction needs it to know which route to split.
        EndPicks picks;
    } cases[] = {
        {newPort, Board::pin(gate, 0), at(1200, 1400), pin0},
        {Board::pin(gate, 0), newPort, pin0, at(1200, 1400)},
        {Board::pin(gate, 0), tap, pin0, busTap},
        {tap, Board::pin(gate, 1), busTap, pin1},
        {ports[0], newTap, terminalA, busTap},
        {newJunction, tap, wire, busTap, {.start = onWire}},
        {newJunction, newPort, wire, at(1200, 1400), {.start = onWire}},
        {looseEnd, ports[1], at(2500, 2000), terminalB},
        {looseEnd, newTap, at(2500, 2000), busTap},
        {tap, tap, busTap, busTap},
    };
    const auto wiring = circuit();
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << int(test.start.kind) << " to " << int(test.finish.kind));
        const std::array<int, 3> before = counts();
        auto connection = newRecord<Connection>(ItemClass::Connection);
        connection.layer = getCurrentSheet();
        connection.code = getDefaultCode(ItemClass::Connection);
        connection.start = test.start;
        connection.end = test.finish;
        connection.points = {pointAt<RoutePoint>(test.from, PointKind::Slanted), pointAt<RoutePoint>(test.to)};
        expectMessage(str::endsRefused);
        EXPECT_FALSE(commitConnection(connection, test.picks));
        // For a new junction on the wire, splitting the route first and refusing afterwards would
        // show here as one connection and one junction too many.
        EXPECT_EQ(counts(), before);
        EXPECT_EQ(circuit(), wiring);
        EXPECT_EQ(checkInvariants(), "");
    }
}

TEST_F(BlocksAndBuses, PairsThatNoRowTakesAreDroppedWithoutAWord)
{
    // A via or copper with a loose end, copper with a block or bus, and an end that no pick could make.
    const NodeRef via{none, none, ItemClass::Via}, copper{none, none, ItemClass::CopperTerminal},
        looseEnd{none, none, ItemClass::Dangler}, nothing{};
    // Both orders of each pair are listed, as start and finish are told apart. Unlike in the test
    // before, no message is expected for any of them.
    const std::pair<NodeRef, NodeRef> pairs[] = {
        {via, looseEnd},
        {looseEnd, via},
        {copper, looseEnd},
        {looseEnd, copper},
        {copper, ports[0]},
        {ports[0], copper},
        {copper, tap},
        {tap, copper},
        {nothing, Board::pin(gate, 0)},
        {Board::pin(gate, 0), nothing},
    };
    const auto wiring = circuit();
    const std::array<int, 3> before = counts();
    for (const auto& [start, finish] : pairs) {
        SCOPED_TRACE(testing::Message() << int(start.kind) << " to " << int(finish.kind));
        auto connection = newRecord<Connection>(ItemClass::Connection);
        connection.layer = getCurrentSheet();
        connection.code = getDefaultCode(ItemClass::Connection);
        connection.start = start;
        connection.end = finish;
        // The same two points serve every pair, whatever its ends, so the kinds of the ends are
        // all that differs from one pass to the next.
        connection.points = {pointAt<RoutePoint>(pin0, PointKind::Slanted), pointAt<RoutePoint>(at(2500, 2000))};
        EXPECT_FALSE(commitConnection(connection, {}));
    }
    EXPECT_EQ(counts(), before);
    EXPECT_EQ(circuit(), wiring);
}

using Shapes = Editing;

TEST_F(Shapes, EachToolDrawsEachClassAndNothingWithoutSize)
{
    for (const ItemClass type : {ItemClass::Figure, ItemClass::CopperShape, ItemClass::AreaShape}) {
        putDefaultShapeType(type);
        putDefaultShapeClosed(type, true);
        chooseCommand(ID_ADD_RECTANGLE);
        // Has width but no height, so it must leave nothing; the count further down would
        // otherwise be 3 and not 2.
        drag(at(1200, 1200), at(1700, 1200));
        drag(at(1200, 1200), at(1700, 1600));
        chooseCommand(ID_ADD_CIRCLE);
        click(at(2500, 2000));
        // Lies 300 across and 400 up from the centre, which makes the radius 500 and puts the top
        // of the circle at (2500, 2500), the point looked for below.
        click(at(2800, 2400));
        chooseCommand(ID_ADD_POLYGON);
        click(at(3200, 1200));
        // A double click ends a polygon, but two corners enclose nothing. The polygon stays in
        // hand, and the double click at (3800, 1800) adds the third corner and closes it: three
        // corners and the first repeated make 4 points.
        doubleClick(at(3800, 1200));
        EXPECT_EQ(countItems(type), 2);
        doubleClick(at(3800, 1800));
        ASSERT_EQ(countItems(type), 3);
        // Relies on items being visited in the order in which they were drawn: rectangle, circle,
        // polygon.
        const Handle first = nextItem(type, none), second = nextItem(type, first);
        EXPECT_THAT(pointsOf(read<Shape>(type, first)), Contains(at(1700, 1600)));
        EXPECT_THAT(pointsOf(read<Shape>(type, second)), Contains(at(2500, 2500)));
        EXPECT_EQ(read<Shape>(type, nextItem(type, second)).points.size(), 4u);
    }
    putDefaultShapeType(ItemClass::Board);
    chooseCommand(ID_ADD_RECTANGLE);
    drag(at(1100, 1100), at(3900, 3100));
    EXPECT_EQ(countItems(ItemClass::Board), 1);
}

TEST_F(Shapes, ACutoutStopsAtItsLastValidSize)
{
    const Handle pour = board.copper(board.top, {1500_thou, 1500_thou, 3000_thou, 2500_thou});
    putDefaultShapeType(ItemClass::Cutout);
    ready();
    const Fill fill = read<Shape>(ItemClass::Copper, pour).fill;
    chooseCommand(ID_ADD_RECTANGLE);
    click(at(2000, 2000));
    // Without size the cut-out cannot be finished, so it stays on the pointer. The move to (2400,
    // 2300) gives it a valid size, and the next click, outside the pour, ends it at that last
    // valid corner.
    click(at(2000, 2000));
    movePointer(at(2400, 2300));
    click(at(3500, 3000));
    const Shape cut = read<Shape>(ItemClass::Copper, pour);
    // Each closed rectangle repeats its first point: 5 points for the outline and 5 for the hole.
    ASSERT_EQ(cut.points.size(), 10u);
    EXPECT_THAT(pointsOf(cut), Contains(at(2400, 2300)));
    EXPECT_EQ(cut.fill, fill);

    // A second cut-out that never gets a size. Giving it up must restore the pour exactly, with
    // the first hole still in it.
    click(at(1700, 1700));
    click(at(1700, 1700));
    chooseCommand(ID_POINTER);
    EXPECT_EQ(read<Shape>(ItemClass::Copper, pour), cut);
    expectCleanPicture();

    // A selected shape stays selected, cut-out and all.
    setItemSelection(refTo(ItemClass::Copper, pour), false);
    chooseCommand(ID_ADD_RECTANGLE);
    click(at(2000, 2000));
    click(at(1800, 1800));
    click(at(1600, 1600));
    chooseCommand(ID_POINTER);
    const Shape selected = read<Shape>(ItemClass::Copper, pour);
    // One more hole adds 5 points to the 10. The new points have to carry the selection flag like
    // the old ones, or the shape would be only partly selected.
    ASSERT_EQ(selected.points.size(), 15u);
    EXPECT_TRUE(selected.selected);
    EXPECT_TRUE(std::ranges::all_of(
        selected.points, [](const SbPoint& point) { return hasFlag(point.flags, ShapePointFlag::Selected); }));
}

TEST_F(Shapes, ACircleAcrossTheWidestDesignAreaStopsAtTheLimitOfCoordinates)
{
    ASSERT_TRUE(putDesignArea(designRange));
    vistrel::zoomToFit();
    const Length step = getDesignGrid(GridId::Working).xStep;
    // The largest multiple of the grid step within the limit, so a click there is not moved by
    // snapping.
    const Length corner = maxCoordinate / step * step;
    putDefaultShapeType(ItemClass::Figure);
    // From the top right to the bottom left the circle asked for would pass the limit of coordinates, so it is the
    // largest that fits; the other way it fits as it is.
    for (const auto& [centre, pointer] : {std::pair<DsPoint, DsPoint>{{corner, corner}, {0, 0}},
                                          std::pair<DsPoint, DsPoint>{{step, step}, {corner, corner}}}) {
        SCOPED_TRACE(testing::Message() << "from " << centre.x << " to " << pointer.x);
        chooseCommand(ID_ADD_CIRCLE);
        click(centre);
        click(pointer);
        chooseCommand(ID_POINTER);
        ASSERT_EQ(countItems(ItemClass::Figure), 1);
        const Shape circle = read<Shape>(ItemClass::Figure, nextItem(ItemClass::Figure, none));
        // The radius asked for is the distance between the clicks, rounded to the nearest grid
        // step. It stays in 64 bits until the smaller of it and the room left has been chosen.
        const std::int64_t asked =
            std::llround(std::hypot(double(pointer.x) - centre.x, double(pointer.y) - centre.y) / step) * step;
        const std::int64_t room = largestLength - std::max(centre.x, centre.y);
        // The room is rounded down to whole steps, never up, as the larger coordinate of the
        // centre plus the radius may not pass the limit.
        const auto radius = static_cast<Length>(std::min(asked, room / step * step));
        const DsPoint bottom{centre.x, static_cast<Length>(std::int64_t{centre.y} - radius)};
        const DsPoint top{centre.x, static_cast<Length>(std::int64_t{centre.y} + radius)};
        // A circle is stored as two half turns, from bottom to top and back, each with the centre
        // between its ends.
        EXPECT_THAT(pointsOf(circle), ElementsAre(bottom, centre, top, centre, bottom));
        EXPECT_TRUE(contains(circle.bounds, rectAround(centre, radius)));
        // Leaves no figure behind, so the second pass can again expect exactly one.
        delFigureItem(circle.handle);
    }
}

TEST_F(Shapes, ADimensionStaysOnlyWhenItsTextIsPlaced)
{
    // The plus signs turn the two lambdas into plain function pointers; without them they would
    // have different types and could not share a list.
    for (const auto& giveUp : {+[] { pressKey("Esc"); }, +[] { chooseCommand(ID_POINTER); }}) {
        chooseCommand(ID_ADD_DIMENSION);
        drag(at(1500, 1500), at(2500, 1500));
        // The dimension's lines are in the design while its text is still on the pointer, so
        // giving up has to take them out again.
        EXPECT_EQ(countItems(ItemClass::Figure), 3);
        giveUp();
        EXPECT_EQ(countItems(ItemClass::Figure), 0);
    }
    chooseCommand(ID_ADD_DIMENSION);
    // 600 across and 800 up, so the distance measured is 1000, the number with which the text must
    // begin.
    drag(at(1500, 1500), at(2100, 2300));
    click(at(2000, 1700));
    EXPECT_EQ(prompt(), loadString(str::startDimension));
    // The text is down and the tool waits for a new dimension, so this Esc has nothing to take
    // back and the three figures stay.
    pressKey("Esc");
    EXPECT_EQ(countItems(ItemClass::Figure), 3);
    EXPECT_THAT(read<Text>(ItemClass::Text, nextTextItem(none)).text, StartsWith("1000"));
}

} // namespace
} // namespace torvane::test

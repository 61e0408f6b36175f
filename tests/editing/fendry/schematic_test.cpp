// Editing a schematic: wires, blocks, buses and signal names.

#include "fixture.hpp"

#include "geometry/geometry/rects.hpp"
#include "support/monkey/monkey.hpp"

namespace torvane::test {
namespace {

/// U1 is wired straight to U2, and U2 round a corner to a junction, which leads to a block and to a bus.
class SchematicEditing : public UnstartedProgramTest {
protected:
    SchematicEditing()
    {
        beDeveloper();
        start();
        startNewDesign(DesignType::Schematic);
        sheet = getCurrentSheet();
        putDesignGrid(GridId::Working, {.xStep = 50_thou, .yStep = 50_thou});

        Symdef gate;
        // The body reaches 100 thou above and below the pins, which are 300 apart. U1, placed at
        // (1200, 1500), thus has its pins at x = 1200 and 1500, and U2 at x = 2100 and 2400.
        gate.outlines = {shape(ItemClass::SymbolOutline, rectangleOutline({0, -100_thou, 300_thou, 100_thou}))};
        for (const DsPoint position : {at(0, 0), at(300, 0)}) {
            gate.pins.push_back(newRecord<Pin>(ItemClass::Pin));
            gate.pins.back().padCode = terminal({}).padCode;
            gate.pins.back().position = position;
        }
        // The definition is stored before the symbols are placed, since place reads the handle
        // that gate has by then.
        EXPECT_TRUE(addSymdefItem(gate, "BUFFER", ""));
        const auto place = [&](const char* name, DsPoint position) {
            return newSymbolItem(ItemClass::Component,
                                 {.position = position, .layer = sheet, .symdef = gate.handle, .name = name});
        };
        u1 = place("U1", at(1200, 1500));
        u2 = place("U2", at(2100, 1500));

        Shape box = shape(ItemClass::BlockShape, rectangleOutline({1400_thou, 2300_thou, 2000_thou, 2800_thou}));
        Shape rail =
            shape(ItemClass::BusShape, {pointAt<SbPoint>(at(3600, 2000)), pointAt<SbPoint>(at(3600, 3000))}, false);
        EXPECT_TRUE(addBlockItem(box) && addBusItem(rail));
        // The outlines must be stored first, because their handles become the owners of the two
        // nodes. Adding the terminals then completes the nodes, and bus.item is used below to name
        // the signal.
        block.owner = box.handle;
        bus.owner = rail.handle;
        Junction onBlock = terminal(at(2000, 2500)), onBus = terminal(at(3600, 2500));
        EXPECT_TRUE(addBlockTerminal(block, onBlock) && addBusTerminal(bus, onBus));

        const NodeRef junction = Board::junction(at(2800, 2500), sheet);
        straight = wire(Board::pin(u1, 1), Board::pin(u2, 0));
        bent = wire(Board::pin(u2, 1), junction, at(2800, 1500));
        wire(junction, block);
        wire(junction, bus);
        putBlockName(block.owner, label(ItemClass::BlockName, at(1400, 2900)));
        putBusTerminalSignal(bus.owner, bus.item, label(ItemClass::SignalName, at(3300, 2600)));
        putSymbolPinSignal(ItemClass::Component, u2, 1, label(ItemClass::SignalName, at(2500, 1600)));
        vistrel::zoomToFrame(GUIgetActiveGraphicsWindow(), lowCorner(scene), highCorner(scene));
        settle();
    }

    Shape shape(ItemClass itemClass, std::vector<SbPoint> points, bool closed = true) const
    {
        auto record = newRecord<Shape>(itemClass);
        record.layer = sheet;
        record.code = Board::lineWidthCode(10_thou);
        record.closed = closed;
        record.points = std::move(points);
        return record;
    }

    Text label(ItemClass itemClass, DsPoint position) const
    {
        auto text = newRecord<Text>(itemClass);
        text.layer = sheet;
        text.code = getDefaultCode(ItemClass::Text);
        text.position = position;
        text.text = "D0";
        return text;
    }

    Junction terminal(DsPoint position) const
    {
        Junction record;
        record.layer = sheet;
        record.padCode = Board::padCode({.width = 40_thou});
        record.position = position;
        return record;
    }

    Handle wire(const NodeRef& from, const NodeRef& to, std::optional<DsPoint> corner = {}) const
    {
        auto record = newRecord<Connection>(ItemClass::Route);
        record.routed = true;
        record.layer = sheet;
        record.code = Board::routeCode(10_thou);
        record.start = from;
        record.end = to;
        // A wire has three points with a corner and two without. The assignment gives them one and
        // the same position, which matters for the corner in the middle; the first and last are
        // placeholders, as the wire's ends lie at its nodes.
        record.points.assign(corner ? 3 : 2, pointAt<RoutePoint>(corner.value_or(DsPoint{})));
        EXPECT_TRUE(addConItem(record));
        return record.handle;
    }

    bool areAllWiresOnTheSheet() const
    {
        for (const Handle connection : each(nextConItem))
            if (getConLayer(connection) != sheet)
                return false;
        return true;
    }

    Layer sheet;
    Handle u1, u2, straight, bent;
    NodeRef block, bus;
};

TEST_F(SchematicEditing, WiresKeepTheirRightAnglesAndSignalNamesGoAlong)
{
    putSegmentMode(SegmentMode::AnyAngle);
    // The grab is on the lower edge of U2's body, and the drag lifts U2 by 200. The straight wire
    // then has to step from y = 1500 to 1700 and does so halfway, at x = 1800, in right angles
    // although the mode allows any angle. The bent wire just moves its corner. Dragging back must
    // remove the step's two points again.
    drag(at(2250, 1400), at(2250, 1600));
    EXPECT_THAT(pointsOf(route(straight)), ElementsAre(at(1500, 1500), at(1800, 1500), at(1800, 1700), at(2100, 1700)));
    EXPECT_THAT(pointsOf(route(bent)), ElementsAre(at(2400, 1700), at(2800, 1700), at(2800, 2500)));
    EXPECT_EQ(getSymbolPinSignal(ItemClass::Component, u2, 1)->position, at(2500, 1800));
    drag(at(2250, 1600), at(2250, 1400));
    EXPECT_THAT(pointsOf(route(straight)), ElementsAre(at(1500, 1500), at(2100, 1500)));

    drag(at(3600, 2500), at(3600, 2700));
    EXPECT_EQ(getPositionOfNode(bus), at(3600, 2700));
    EXPECT_EQ(getBusTerminalSignal(bus.owner, bus.item)->position, at(3300, 2800));

    // The control click selects the block's whole outline rather than the one edge under the
    // pointer. The drag by (-100, -100) then carries the terminal from (2000, 2500) to (1900,
    // 2400) and the name from (1400, 2900) to (1300, 2800).
    click(at(1700, 2300), withControl);
    drag(at(1700, 2300), at(1600, 2200));
    EXPECT_EQ(getPositionOfNode(block), at(1900, 2400));
    Text name;
    EXPECT_TRUE(getBlockName(block.owner, name));
    EXPECT_EQ(name.position, at(1300, 2800));
}

TEST_F(SchematicEditing, DeleteRemovesAWireAndWhatIsLeftStaysOnItsSheet)
{
    click(at(2800, 2500));
    chooseCommand(ID_DELETE);
    EXPECT_EQ(countItems(ItemClass::Junction), 0);
    EXPECT_TRUE(areAllWiresOnTheSheet());
    click(at(1800, 1500));
    chooseCommand(ID_DELETE);
    // The straight wire was the sole one at this pin, so without it the pin belongs to no net.
    EXPECT_EQ(getNodeNet(Board::pin(u1, 1)), none);
}

TEST_F(SchematicEditing, RandomRunsKeepTheCircuitAndThenTheDatabase)
{
    const auto wired = circuit();
    const unsigned seed = randomSeed(1);
    // The first run uses gestures that may move things but not rewire them, so the circuit is
    // compared throughout. The second, on what the first has left, may also change the circuit,
    // and just the layer of the wires is still checked. Its seed follows from the first, so one
    // number repeats both runs.
    letLoose({std::mt19937{seed}, scene}, reshapingAntics(), randomAntics(1000),
             [&] { return circuit() == wired && areAllWiresOnTheSheet(); });
    letLoose({std::mt19937{seed + 1}, scene}, editingAntics(), randomAntics(1000),
             [&] { return areAllWiresOnTheSheet(); });
}

} // namespace
} // namespace torvane::test

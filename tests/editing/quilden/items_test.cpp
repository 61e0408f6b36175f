// The dialogs of shapes, texts, groups and markers, and of what only schematics and components hold.

#include "fixture.hpp"

namespace torvane::test {
namespace {

using Items = Editing;

// The record exists only in memory until the caller adds it to the design. The tests read its
// handle after the add call, which fills it in.
Shape shapeOf(ItemClass itemClass, const std::vector<DsPoint>& corners)
{
    auto shape = newRecord<Shape>(itemClass);
    shape.code = Board::lineWidthCode(10_thou);
    shape.layer = getDefaultLayer(itemClass);
    for (const DsPoint corner : corners)
        shape.points.push_back(pointAt<SbPoint>(corner));
    return shape;
}

TEST_F(Items, AFigureIsClosedAndFilledUnlessItWouldCrossItself)
{
    // Three corners leave this path open, and closing it adds a point that returns to the first
    // corner, hence the 4 points expected below.
    Shape vee = shapeOf(ItemClass::Figure, {at(1200, 1200), at(1500, 1800), at(1800, 1200)});
    // Closing this path would draw a line from (2600,1200) to (2000,1800), which crosses the
    // middle stroke at (2300,1500). That is why both closing and filling must be disabled for it.
    Shape zed = shapeOf(ItemClass::Figure, {at(2000, 1800), at(2600, 1800), at(2000, 1200), at(2600, 1200)});
    ASSERT_TRUE(addFigureItem(vee) && addFigureItem(zed));
    query({refTo(ItemClass::Figure, zed.handle)}, "QUILDEN_SHAPE",
          [](DialogUser user) { EXPECT_FALSE(user.enabled(id::closed) || user.enabled(id::fill)); });
    query({refTo(ItemClass::Figure, vee.handle)}, "QUILDEN_SHAPE", [](DialogUser user) {
        user.press(id::closed);
        user.choose(id::fill, getShapeFillTypeName(Fill::Solid));
    });
    // The dialog changes the design's record and not this local copy, so the figure has to be read
    // again before it is compared.
    vee = read<Shape>(ItemClass::Figure, vee.handle);
    EXPECT_EQ(std::tuple(vee.closed, vee.fill, vee.points.size()), std::tuple(true, Fill::Solid, 4u));
    expectCleanPicture();
}

TEST_F(Items, AShapeLongerThanAnyLengthShowsItsWholeLength)
{
    // From the limit of coordinates on one side to the other: the piece is longer than any length can hold.
    Shape figure = shapeOf(ItemClass::Figure, {{-largestLength, 0}, {largestLength, 0}});
    ASSERT_TRUE(addFigureItem(figure));
    const Technology technology = getDesignTechnology();
    // The factor 2.0 makes the product floating point, so the doubled length need not fit an
    // integer type.
    const std::string whole = dsuToUnitString(2.0 * largestLength, technology.units, technology.precision);
    // Setting sub3 to 0 selects the first and only piece of the figure, where refTo would select
    // the whole figure.
    query({{.itemClass = ItemClass::Figure, .handle = figure.handle, .sub3 = 0}}, "QUILDEN_SHAPE",
          [&](DialogUser user) { EXPECT_EQ(user.text(id::length), whole); });
}

TEST_F(Items, AnAreasTypeAndNameAreChecked)
{
    // Both areas lie on the same layer and share an outline, so the name is what tells them apart.
    const Handle area = board.area(AreaType::Placement, board.top, scene, "LEFT");
    board.area(AreaType::Routing, board.top, scene, "RIGHT");
    const std::vector items{refTo(ItemClass::Area, area)};
    // The area is already a placement area, so pressing keep-out asks for both at once. OK then
    // leaves the dialog open, and query() cancels it, which lets the next attempts start from the
    // unchanged area.
    EXPECT_FALSE(query(
        items, "QUILDEN_SHAPE", [](DialogUser user) { user.press(id::keepOutArea); },
        [] { expectMessage(str::placementAndKeepOut); }));
    // The first name is taken by the other area, and the second, with 51 characters, is one longer
    // than the 50 accepted below.
    for (const std::string& name : {std::string{"RIGHT"}, std::string(51, 'A')})
        EXPECT_FALSE(query(
            items, "QUILDEN_SHAPE", [&](DialogUser user) { user.type(id::name, name); },
            [] { expectMessage(str::badAreaName); }));
    // Pressing the placement button here switches off the type the area was created with, so
    // no-vias is the single type left.
    query(items, "QUILDEN_SHAPE", [](DialogUser user) {
        user.press(id::placementArea);
        user.press(id::noViasArea);
        user.type(id::name, std::string(50, 'A'));
    });
    EXPECT_EQ(getAreaType(area), AreaType::NoVias);
    EXPECT_EQ(getAreaName(area), std::string(50, 'A'));
}

TEST_F(TwoComponents, CopperTakesItsRoutesToAnotherLayer)
{
    // The pour spans 2000 to 2600 by 1200 to 1800, so the terminal at (2200,1500) lies inside it
    // and the route ends on the copper.
    const Handle pour = board.copper(board.top, {2000_thou, 1200_thou, 2600_thou, 1800_thou});
    const NodeRef terminal = Board::terminal(pour, at(2200, 1500));
    board.route("GND", board.top, from, terminal);
    query({refTo(ItemClass::Copper, pour)}, "QUILDEN_SHAPE", [&](DialogUser user) {
        EXPECT_FALSE(user.enabled(id::closed));
        user.choose(id::layer, getLayerName(board.bottom));
        user.type(id::name, "EARTH");
    });
    // The route was made on the top layer and never selected, so finding it on the bottom shows
    // that it followed the copper.
    EXPECT_EQ(getConLayer(nextItemConnection(terminal, none)), board.bottom);
    // Naming the copper renames its net, and the back annotation gives the old name before the new
    // one.
    EXPECT_THAT(backAnnotation(), ContainsRegex("GND.*EARTH"));
}

TEST_F(Items, ATextIsEditedAndDeletedWhenEmptiedIfTheUserAgrees)
{
    const Handle note = board.text(board.topSilk, at(2000, 2000), "Rev A");
    const std::vector items{refTo(ItemClass::Text, note)};
    query(items, "QUILDEN_ATTRIBUTE", [](DialogUser user) {
        user.type(id::text, "Rev B\n2nd");
        user.press(id::mirrored);
    });
    const auto text = read<Text>(ItemClass::Text, note);
    // The position is compared as well, because neither the new text nor the mirroring may move
    // the note.
    EXPECT_EQ(std::tuple(text.text, text.mirrored, text.position), std::tuple("Rev B\n2nd", true, at(2000, 2000)));
    expectCleanPicture();
    // Cancel has to come first: it keeps the note, which the second round needs in order to delete
    // it. The dialog closes after either answer, so query() is true both times.
    for (const Answer answer : {Answer::cancel, Answer::ok}) {
        EXPECT_TRUE(query(
            items, "QUILDEN_ATTRIBUTE", [](DialogUser user) { user.type(id::text, ""); },
            [&] { expectMessage(str::deleteEmptyText, answer); }));
        EXPECT_EQ(isItemDefined(ItemClass::Text, note), answer == Answer::cancel);
    }
}

TEST_F(TwoComponents, GroupsOfMixedStateChangeOnlyWhenTheCheckDoes)
{
    const Handle loose = addGroup(false), held = addGroup(true);
    addGroupMember(loose, ItemClass::Component, r1);
    addGroupMember(held, ItemClass::Component, r2);
    const std::vector items{refTo(ItemClass::Group, loose), refTo(ItemClass::Group, held)};
    // One group is fixed and the other is not, so the check starts out mixed. OK without touching
    // it must leave each group as it was.
    query(items, "QUILDEN_GROUP", [](DialogUser) {});
    EXPECT_TRUE(isGroupFixed(held) && !isGroupFixed(loose));
    // Starting from the mixed state, two presses end at checked, which then applies to both
    // groups.
    query(items, "QUILDEN_GROUP", [](DialogUser user) {
        user.press(id::fixed);
        user.press(id::fixed);
    });
    // Fixing a group fixes its members too, so r1 is tested along with the group that holds it.
    EXPECT_TRUE(isGroupFixed(loose) && component(r1).fixed);
}

TEST_F(Items, MarkersShowWhatTheyShare)
{
    // The two markers differ in their rule alone. That field shows the marker text, while the
    // shared position shows its real value.
    std::vector<ItemRef> items;
    for (const ErrorRule rule : {ErrorRule::RouToRou, ErrorRule::PadToPad}) {
        auto error = newRecord<ErrorMarker>(ItemClass::ErrorMarker);
        error.rule = rule;
        error.layer = board.top;
        error.from = error.to = at(1200, 1300);
        ASSERT_TRUE(addErrorItem(error));
        items.push_back(refTo(ItemClass::ErrorMarker, error.handle));
    }
    query(items, "QUILDEN_ERROR", [](DialogUser user) {
        EXPECT_EQ(user.text(id::rule), marker);
        EXPECT_EQ(user.text(id::secondY), typed(1300));
    });
}

TEST_F(ProgramTest, AComponentsPinsCopperAndOriginsAreEdited)
{
    startNewDesign(DesignType::Component);
    // This board is made after the new design is started, because its pad, line and layer codes go
    // into records added to that design.
    const Board board;
    std::vector<Pin> pins(2, newRecord<Pin>(ItemClass::Pin));
    for (const int n : {0, 1}) {
        pins[n].number = n + 1;
        pins[n].padCode = board.pad;
        pins[n].position = at(2000 + 500 * n, 2000);
        ASSERT_TRUE(addPinItem(pins[n]));
    }
    query({refTo(ItemClass::Pin, pins[0].handle)}, "QUILDEN_PIN", [](DialogUser user) {
        user.press(id::exitEast);
        user.type(id::y, typed(2100));
    });
    const auto pin = read<Pin>(ItemClass::Pin, pins[0].handle);
    // A new pin allows every exit, so pressing east takes away just that flag. Typing y moves the
    // pin from 2000 to 2100 and leaves x alone.
    EXPECT_EQ(std::pair(pin.exits, pin.position), std::pair(Flags{PinExit::All - PinExit::East}, at(2000, 2100)));

    // The last corner repeats the first because the shape is closed. Pin 1, now at (2000,2100),
    // lies left of the triangle. Pin 2 at (2500,2000) lies inside, since the slanted side passes x
    // = 2500 at about y = 2167.
    Shape land = shapeOf(ItemClass::SymbolDetail, {at(2400, 1900), at(2700, 1900), at(2400, 2300), at(2400, 1900)});
    land.closed = true;
    land.code = board.copperLine;
    land.layer = board.top;
    ASSERT_TRUE(addSymDetailItem(land));
    for (const std::string number : {"1", "2"})
        query(
            {refTo(ItemClass::SymbolDetail, land.handle)}, "QUILDEN_SHAPE",
            [&](DialogUser user) { user.type(id::pinNumber, number); },
            [&] { number == "1" ? expectMessage(str::pinOutsideShape) : void(); });
    // The pin is stored as an index from zero, so pin number 2 reads back as 1.
    EXPECT_EQ(getSymDetailPin(land.handle), 1);

    auto origin = newRecord<Origin>(ItemClass::Origin);
    origin.nameId = findUdaName("Value");
    origin.textCode = board.lettering;
    origin.layer = board.topSilk;
    ASSERT_TRUE(addSymOriginItem(origin));
    query({refTo(ItemClass::Origin, origin.handle)}, "QUILDEN_NAME", [](DialogUser user) {
        user.type(id::text, "Rating");
        user.type(id::x, typed(1900));
    });
    // Looking up the original name id gives the new text, so the edit renames that entry and does
    // not point the origin at another.
    EXPECT_EQ(getSymOriginName(origin.nameId), "Rating");
    EXPECT_EQ(read<Origin>(ItemClass::Origin, origin.handle).position.x, 1900_thou);
}

TEST_F(UnstartedProgramTest, TheTerminalsOfBlocksAndBusesAndASchematicsPinsAreEdited)
{
    // This fixture leaves starting the program to the test, which lets developer mode be set
    // beforehand.
    beDeveloper();
    start();
    startNewDesign(DesignType::Schematic);
    const Board board;
    Shape block = shapeOf(ItemClass::BlockShape, {at(1000, 1000), at(1500, 1000), at(1500, 1500)});
    Shape bus = shapeOf(ItemClass::BusShape, {at(3000, 1000), at(3000, 2000)});
    ASSERT_TRUE(addBlockItem(block) && addBusItem(bus));
    // Both owners are known only once the shapes have been added. Adding a terminal then fills in
    // the item number that later selections use.
    NodeRef port{.owner = block.handle}, tap{.owner = bus.handle};
    Junction terminal;
    // This point lies on the block's right edge, which runs from (1500,1000) to (1500,1500), and
    // (3000,1200) likewise lies on the bus.
    terminal.position = at(1500, 1200);
    ASSERT_TRUE(addBlockTerminal(port, terminal));
    terminal.position = at(3000, 1200);
    ASSERT_TRUE(addBusTerminal(tap, terminal));
    const Handle gate = board.component("U1", at(2000, 2000));
    // Two routes share the block terminal, so the bus terminal, block terminal and gate pin form
    // one net. A name typed at one of them must therefore show at the others: D0 from the bus,
    // later D1 from the gate.
    board.route("", getCurrentSheet(), port, tap);
    board.route("", getCurrentSheet(), port, Board::pin(gate, 0));

    const ItemRef tapRef = piece(refTo(ItemClass::Bus, bus.handle), ItemClass::BusTerminal, tap.item);
    query({tapRef}, "QUILDEN_BUS_TERMINAL", [](DialogUser user) {
        user.press(id::showSignal);
        user.type(id::name, "D0");
        user.type(id::signalX, typed(2800));
    });
    // Only x was typed for the signal name, so its y stays at the terminal's 1200.
    EXPECT_EQ(getBusTerminalSignal(bus.handle, tap.item).value().position, at(2800, 1200));
    query({piece(refTo(ItemClass::Block, block.handle), ItemClass::BlockTerminal, port.item)}, "QUILDEN_SCM_TERM",
          [](DialogUser user) {
              EXPECT_EQ(user.text(id::name), "D0");
              user.type(id::y, typed(1300));
          });
    EXPECT_EQ(getPositionOfNode(port), at(1500, 1300));
    query({piece(whole(gate), ItemClass::Pin, 0)}, "QUILDEN_SCM_PIN",
          [](DialogUser user) { user.type(id::name, "D1"); });
    EXPECT_EQ(getNetName(getNodeNet(tap)), "D1");
    query({refTo(ItemClass::Bus, bus.handle)}, "QUILDEN_SHAPE", [](DialogUser user) { user.press(id::fixed); });
    EXPECT_TRUE(isBusFixed(bus.handle));
    EXPECT_FALSE(query({whole(gate)}, "QUILDEN_SYMBOL", [](DialogUser user) { user.type(id::symbolName, "U2"); }));

    // A bus's shape and terminal together have no dialog.
    deselectAll();
    setItemSelection(tapRef, false);
    setItemSelection(piece(refTo(ItemClass::Bus, bus.handle), ItemClass::BusShape, none), false);
    // The event is sent directly because query() would expect a dialog to open.
    sendEvent(EV_QUERY_SELECTION);
}

} // namespace
} // namespace torvane::test

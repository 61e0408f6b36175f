// How each class of item looks, and what the drawing modes do to it.

#include "picture_test.hpp"

#include "platform/cliven/cliven.hpp"

namespace torvane::test {
namespace {

namespace DrawMode = vistrel::DrawMode;
using Items = PictureTest;

// Draws items in a real window and checks the picture pixel by pixel. A test builds its items,
// frames them with look and then asks whether a point is inked, what colour it has, or whether two
// whole pictures are equal. Points are written in thou and turned into design units by at. Most
// changes to settings do not repaint by themselves, so freshPicture or an event comes before the
// next check; settle is used where painting may still be under way.
TEST_F(Items, EveryPadShapeCoversItsOwnOutlineTurnedAndMirrored)
{
    using enum PadShape;
    // One row for each shape: the loops below index the table up to padShapeCount, so a new shape
    // needs a row here. The lengths are in thou too and are scaled when the pad is made.
    struct Case {
        PadShape shape;
        int first, second;
        DsPoint inside, outside; // In thou, for a pad 100 wide at angle 0.
    };
    // The points sit close to the edge on purpose. The round pad has a radius of 50, so (0, 42) is
    // inside, but (42, 42) is about 59 away and outside. For the annulus, (10, 0) falls in the
    // hole.
    const Case cases[] = {
        {Finger, 20, 50, {92, 0}, {92, 42}},     {Round, 0, 0, {0, 42}, {42, 42}},
        {Square, 0, 0, {42, 42}, {58, 0}},       {Annulus, 50, 0, {38, 0}, {10, 0}},
        {Diamond, 0, 0, {60, 0}, {42, 42}},      {Octagon, 0, 0, {43, 15}, {44, 44}},
        {Rectangle, 20, 50, {92, 42}, {-80, 0}}, {Bullet, 20, 50, {-62, 42}, {92, 42}},
        {Triangle, 0, 110, {80, 0}, {-10, 0}},   {Pointer, 20, 50, {85, 0}, {84, 32}},
        {Plus, 24, 0, {42, 0}, {28, 28}},        {Box, 50, 0, {40, 40}, {15, 15}},
        {Cross, 24, 0, {28, 28}, {42, 0}},       {Star, 20, 0, {0, 42}, {42, 0}},
    };
    const Placement placements[] = {{}, {.angle = 300}, {.angle = 900, .mirrored = true}};
    // Outline, name and origin are hidden so that the pad alone can ink a point; otherwise an
    // outside point might be hit by one of them.
    setDisSymbolVisible(ItemClass::Component, ItemClass::SymbolOutline, false);
    setDisSymbolVisible(ItemClass::Component, ItemClass::SymbolName, false);
    setDisSymbolVisible(ItemClass::Component, ItemClass::Origin, false);
    // Seven shapes to a row, 280 apart, with the three placements 250 below each other and 780 to
    // the next row. Shape 8 in placement 2 lands at 280 across and 1300 - 780 - 500 = 20 up.
    const auto placeOf = [](int shape, int way) { return at(shape % 7 * 280, 1300 - shape / 7 * 780 - way * 250); };
    for (int shape = 0; shape < padShapeCount; ++shape)
        for (int way = 0; way < 3; ++way)
            loneComponent({.width = 100_thou,
                           .shape = cases[shape].shape,
                           .firstLength = cases[shape].first * unitsPerThou,
                           .secondLength = cases[shape].second * unitsPerThou},
                          placeOf(shape, way), placements[way]);
    look(at(850, 660), 45, 10);
    savePicture(window(), "pad_shapes");

    for (int shape = 0; shape < padShapeCount; ++shape)
        for (int way = 0; way < 3; ++way) {
            const auto placed = [&](DsPoint thou) {
                // Mirroring negates x before the turn. The third placement has both, and in the
                // other order its points would land on the opposite side.
                const DsPoint offset{(placements[way].mirrored ? -thou.x : thou.x) * unitsPerThou,
                                     thou.y * unitsPerThou};
                return placeOf(shape, way) + Offset{turnedAbout(offset, {}, placements[way].angle)};
            };
            SCOPED_TRACE(getPadShapeName(cases[shape].shape) + " " + std::to_string(way));
            EXPECT_TRUE(inked(placed(cases[shape].inside)));
            EXPECT_FALSE(inked(placed(cases[shape].outside)));
        }
}

TEST_F(Items, APadWhoseTipAloneIsInViewIsDrawn)
{
    loneComponent({.width = 40_thou, .shape = PadShape::Triangle, .secondLength = 600_thou}, at(0, 0));
    look(at(450, 0), 32);
    // Even a point 100 thou along the pad is off the screen, let alone its position. Leaving items
    // out by their position instead of their full extent would lose the visible tip.
    EXPECT_FALSE(vistrel::isPointOnScreen(at(100, 0)));
    EXPECT_TRUE(inked(at(450, 0)));
}

TEST_F(Items, PadsOfOneCodeTakeTheColoursOfTheirOwnSides)
{
    // The first pad would otherwise be drawn in its highlight and not in the colour of its side.
    putDisHighlight(Highlight::FirstPad, {.visible = false});
    putDisSymbolByLayer(ItemClass::Component, ItemClass::Pin, board.top, {20});
    putDisSymbolByLayer(ItemClass::Component, ItemClass::Pin, board.bottom, {30});
    const Code wideBelow = Board::padCode({.width = 50_thou});
    putAssPad(wideBelow, board.bottom, {.width = 90_thou, .shape = PadShape::Square});
    // The first three pads share a code but alternate between the sides. A drawing prepared for
    // the code and reused must not carry the colour of one side over to the next pad.
    board.component("U1",
                    board.definition("SIDES", {{{100_thou, 0}, none, PadSide::Top},
                                               {{200_thou, 0}, none, PadSide::Bottom},
                                               {{300_thou, 0}, none, PadSide::Top},
                                               {{400_thou, 0}, wideBelow}}),
                    at(0, 0));
    board.via(at(600, 0), Board::viaCode({.width = 20_thou, .drill = 80_thou}));
    look(at(350, 0), 8);
    savePicture(window(), "pad_stacks");

    EXPECT_EQ(colourAt(at(200, 0)), rgbOf(30));
    EXPECT_EQ(colourAt(at(300, 0)), rgbOf(20));
    EXPECT_EQ(colourAt(at(400, 0)), rgbOf(20));
    // 35 thou from the centre is beyond the round top pad, whose radius is 25, but within the
    // square bottom pad, which reaches 45. The bottom colour must show there.
    EXPECT_EQ(colourAt(at(435, 0)), rgbOf(30));
    EXPECT_FALSE(inked(at(600, 0))) << "The hole takes the whole pad";
    // The hole is 80 thou across on a pad of only 20, so no copper is left. What is inked 40 thou
    // from the centre is the edge of the hole.
    EXPECT_TRUE(inked(at(640, 0)));
}

TEST_F(Items, CopperRoutesAndTextsLookAsTheyAreMade)
{
    // The points checked below belong to the items that addSampler places, so the two must be
    // changed together.
    addSampler();
    look(at(1200, 900), 4);
    savePicture(window(), "sampler");

    EXPECT_TRUE(inked(at(550, 500)));
    EXPECT_FALSE(inked(at(325, 325))) << "A cut-out";
    EXPECT_FALSE(inked(at(1050, 350))) << "A cut-out in hatching";
    EXPECT_TRUE(inked(at(2150, 520))) << "Under an arc";
    EXPECT_FALSE(inked(at(2020, 530)));
    // Two points 20 thou apart on the same upright line, one on a hatch line and one between two
    // of them.
    EXPECT_TRUE(inked(at(1640, 200)) && !inked(at(1640, 220))) << "Hatching lies on multiples of its step";
    EXPECT_TRUE(inked(at(571, 929)) && inked(at(629, 1071))) << "Arcs bend their own ways";
    EXPECT_FALSE(inked(at(400, 1000)));
    EXPECT_TRUE(inked(at(450, 892)));
    EXPECT_TRUE(inked(at(800, 1100)) && !inked(at(800, 1109))) << "A neck";
    EXPECT_TRUE(inked(at(955, 1111))) << "A teardrop";
}

TEST_F(Items, TheFirstRoutingLayerLiesOnTopAndHiddenThingsStayHidden)
{
    const Rgb top = rgbOf(getDisCategoryByLayer(ItemClass::Route, board.top).colour);
    const Rgb bottom = rgbOf(getDisCategoryByLayer(ItemClass::Route, board.bottom).colour);
    // The two routes cross at the origin, so the colour there tells which layer was painted last.
    board.route("A", board.top, {at(-100, 0), at(100, 0)});
    board.route("B", board.bottom, {at(0, -100), at(0, 100)});
    putDefaultRoutingLayers({board.top, board.bottom});
    look(at(0, 0), 8);
    EXPECT_EQ(colourAt(at(0, 0)), top);
    putDefaultRoutingLayers({board.bottom, board.top});
    freshPicture();
    EXPECT_EQ(colourAt(at(0, 0)), bottom);
    // The bottom layer is still the first routing layer, but once hidden it must uncover the route
    // below it and not leave a gap.
    setDisLayerVisible(board.bottom, false);
    freshPicture();
    EXPECT_EQ(colourAt(at(0, 0)), top);
    setDisCategoryVisible(ItemClass::Route, false);
    freshPicture();
    // Zero for the whole picture, so hiding the category must leave nothing else of the routes
    // behind.
    EXPECT_EQ(inkedPixels(), 0);
}

TEST_F(Items, GridDotsAndLetteringUnderSixPixelsAreLeftOutHoweverCloseTheyCome)
{
    look(at(0, 0), 1);
    // Design units to one pixel in the present view. It must be worked out after look, since the
    // sizes below are multiples of it.
    const double pixel = static_cast<double>(widthOf(GUIgetWorldRect(window()))) / getClientRect(window()).width();
    const auto near = [&](DsPoint point) {
        const Pixels picture = pictureOf();
        const Point centre = vistrel::dsuToClient(window(), point);
        // Looks at the pixel and its eight neighbours, because turning a position into pixels may
        // round it by one.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (picture.at({centre.x + dx, centre.y + dy}) != background())
                    return true;
        return false;
    };
    const double sizes[] = {5.6, 5.99, 6.0, 6.4};

    putDisHighlight(Highlight::GridDots, {7, true});
    for (const double pixels : sizes) {
        // Rounded up, so that a step meant to be 6 pixels never falls just short of 6 by losing a
        // fraction of a unit.
        const Length step = truncated(std::ceil(pixels * pixel));
        putDesignGrid(GridId::Screen, {.xStep = step, .yStep = step});
        freshPicture();
        EXPECT_EQ(inkedPixels() > 0, pixels >= 6) << pixels;
    }

    // The dots are switched off so that from here on only the lettering can ink the picture.
    putDisHighlight(Highlight::GridDots, {7, false});
    // A dash written in characters leaves the corner of its box blank.
    Text dash;
    getTextItem(board.text(board.top, at(0, 0), "-"), dash);
    for (const double pixels : sizes) {
        const Length height = truncated(std::ceil(pixels * pixel));
        // A code of its own for each size; the size is part of the name because a name already in
        // the table is refused.
        dash.code = addAssTex("Small " + std::to_string(pixels), {.width = height, .height = height});
        putTextItem(dash);
        freshPicture();
        // Below 6 pixels the text is drawn as a box, which inks its corner at the position. From 6
        // on the dash itself is drawn and the corner stays blank.
        EXPECT_EQ(near(dash.position), pixels < 6) << pixels;
    }
}

TEST_F(Items, MarkersShowInADesignWithoutDefaultsAndEvenWithoutTextCodes)
{
    // As a board read from another program's archive, whose text codes come without a default.
    ASSERT_TRUE(putDefaultCode(ItemClass::Text, none));
    auto marker = newRecord<ErrorMarker>(ItemClass::ErrorMarker);
    marker.layer = board.top;
    // Both ends are the same point, so the marker has no line worth counting and its label
    // provides the ink.
    marker.from = marker.to = at(0, 0);
    marker.rule = ErrorRule::RouToRou;
    ASSERT_TRUE(addErrorItem(marker));
    look(at(300, 0), 4);
    const Rgb ink = rgbOf(getDisCategoryByLayer(ItemClass::ErrorMarker, board.top).colour);
    // Hides the fixture's function of the same name and counts only the pixels in the marker's own
    // colour.
    const auto inkedPixels = [&] { return std::ranges::count(pictureOf().values, ink); };
    // Far more than the cross that stands in for a label.
    EXPECT_GT(inkedPixels(), 200) << "The label is lettered";

    // Starts again from none each time, because the code just found has been deleted and can no
    // longer serve as the place to go on from.
    for (Code code = nextAssCode(AssignmentKind::Text, none); code != none;
         code = nextAssCode(AssignmentKind::Text, none))
        ASSERT_TRUE(delAssTex(code));
    freshPicture();
    EXPECT_GT(inkedPixels(), 0);
    EXPECT_TRUE(inked(marker.from));
}

TEST_F(Items, MarkersStandOutFromEveryCopperLayer)
{
    const auto distance = [](Rgb one, Rgb other) {
        // Takes one byte of each colour. The casts to int come before the subtraction so that the
        // difference may be negative, whatever type Rgb is.
        const auto square = [&](int shift) {
            return std::pow(static_cast<int>(one >> shift & 0xFF) - static_cast<int>(other >> shift & 0xFF), 2);
        };
        return std::sqrt(square(0) + square(8) + square(16));
    };
    for (const Layer layer : each(nextLayerItem)) {
        if (getLayerType(layer) != LayerType::Electrical)
            continue;
        const Rgb marker = rgbOf(getDisCategoryByLayer(ItemClass::ErrorMarker, layer).colour);
        // Distance is measured across the three colour bytes, where black and white are about 442
        // apart. Two colours that differ only by 128 in one byte still pass the limit of 100.
        for (const ItemClass copper : {ItemClass::Route, ItemClass::Pin, ItemClass::Via, ItemClass::Copper})
            EXPECT_GT(distance(marker, rgbOf(getDisCategoryByLayer(copper, layer).colour)), 100)
                << getLayerName(layer) << ' ' << getItemClassName(copper);
    }
}

TEST_F(Items, XorUndoesItselfAndErasingLeavesNothing)
{
    addSampler();
    look(at(1200, 900), 4);
    const Pixels before = pictureOf();
    std::vector<SegmentBuffer> records;
    // Collects the items of these classes before anything is drawn, so that the drawing loops work
    // on copies. Each new record is filled at once, as the vector may move its elements when it
    // grows.
    for (const ItemClass itemClass :
         {ItemClass::Board, ItemClass::Area, ItemClass::Copper, ItemClass::Figure, ItemClass::Text,
          ItemClass::Component, ItemClass::Via, ItemClass::Route, ItemClass::ErrorMarker})
        for (const Handle item : each(nextItem, itemClass))
            ASSERT_TRUE(getDsItem(refTo(itemClass, item), records.emplace_back()));

    for (const SegmentBuffer& record : records) {
        vistrel::sbDraw(record, DrawMode::RubberBand);
        EXPECT_NE(pictureOf(), before);
        // Drawing the same record a second time must bring back the exact picture. The check after
        // it stops the test on failure, because every later comparison with the first picture
        // would fail as well.
        vistrel::sbDraw(record, DrawMode::RubberBand);
        ASSERT_EQ(pictureOf(), before);
    }
    for (const SegmentBuffer& record : records)
        vistrel::sbDraw(record, DrawMode::EraseItem);
    EXPECT_EQ(inkedPixels(), 0);
}

TEST_F(Items, TheSelectionAndHighlightedNetsHaveTheirOwnColours)
{
    const Handle route = board.route("A", board.top, {at(0, 0), at(200, 0), at(200, 200)});
    const Handle component = board.component("R1", at(0, 200));
    const Handle copper = board.copper(board.top, box(-200, -200, 200, -100));
    look(at(0, 0), 8);
    const Pixels plain = pictureOf();
    const Rgb own = colourAt(at(100, 0));
    const Rgb selection = rgbOf(getDisHighlight(Highlight::Selection).colour);

    // Selects the second segment alone, from (200, 0) to (200, 200). The first one must therefore
    // keep its own colour at (100, 0).
    setItemSelection({.itemClass = ItemClass::Route, .handle = route, .sub3 = 1}, false);
    setItemSelection(refTo(ItemClass::Component, component), true);
    setItemSelection(refTo(ItemClass::Copper, copper), true);
    vistrel::drawSelection();
    // The first turn checks what drawSelection painted over the picture, the second checks a full
    // repaint. Both ways of drawing must agree.
    for (int turn = 0; turn < 2; ++turn, freshPicture()) {
        EXPECT_EQ(colourAt(at(100, 0)), own);
        EXPECT_THAT((std::array{colourAt(at(200, 100)), colourAt(at(100, 200)), colourAt(at(0, -150))}),
                    Each(selection));
    }
    // The selection is taken off the screen while the items are still selected; once deselectAll
    // has run, there is no selection left to draw.
    vistrel::drawSelection(true);
    deselectAll();
    EXPECT_EQ(pictureOf(), plain);

    setNetHighlighted(getConNet(route), true);
    // The net stays highlighted, but a connection that is not displayed keeps its plain colour.
    // Displaying it again brings the highlight back.
    setConDisplayed(route, false);
    sendEvent(EV_NETS_HIGHLIGHTED);
    EXPECT_EQ(colourAt(at(100, 0)), own);
    setConDisplayed(route, true);
    sendEvent(EV_NETS_HIGHLIGHTED);
    EXPECT_EQ(colourAt(at(100, 0)), rgbOf(getDisHighlight(Highlight::Net).colour));

    // A dynamic item is left out of the normal painting, so the place where the component was is
    // blank after a repaint.
    setItemDynamic(ItemClass::Component, component, true);
    freshPicture();
    EXPECT_FALSE(inked(at(100, 200)));
}

TEST_F(Items, DeselectingLeavesThePictureOfAFreshPaint)
{
    // Copper under the component and a track over its pins, as on a board with a pour.
    board.copper(board.top, box(-300, -300, 400, 300));
    const Handle component = board.component("R1", at(0, 0));
    board.route("A", board.top, {at(-200, 0), at(300, 0)});
    look(at(50, 0), 8);
    setItemSelection(refTo(ItemClass::Component, component), true);
    vistrel::drawSelection();
    settle();
    vistrel::drawSelection(true);
    deselectAll();
    settle();
    // Kept before freshPicture is called, because that call repaints the window and would cover up
    // whatever the deselection had left behind.
    const Pixels deselected = pictureOf();
    EXPECT_EQ(deselected, freshPicture());

    // The same check on a complete board, where many items overlap. The names C1 and U1 must exist
    // in the sample.
    openFile(getProgramPath() + "samples/sample.pcb");
    prepareDesign();
    const DsRect outline = getItemBounds(ItemClass::Board, nextItem(ItemClass::Board, none));
    look(centreOfRect(outline), 3);
    // Deselected by a click beside the board, or by a click with Shift on the component itself.
    for (const bool toggled : {false, true})
        for (const char* name : {"C1", "U1"}) {
            const Handle part = findSymbolItem(ItemClass::Component, none, name);
            Symbol placed;
            ASSERT_TRUE(getSymbolPlacement(ItemClass::Component, part, placed));
            click(placed.position);
            ASSERT_TRUE(isItemSelected(refTo(ItemClass::Component, part))) << name;
            if (toggled)
                click(placed.position, withShift);
            else
                click({outline.xmin - 100_thou, outline.ymin - 100_thou});
            ASSERT_FALSE(isAnythingSelected()) << name;
            settle();
            const Pixels shown = pictureOf();
            EXPECT_EQ(shown, freshPicture()) << name << (toggled ? " toggled" : "");
        }
}

TEST_F(Items, AComponentBeingEditedShowsPinNumbersAndOrigins)
{
    startNewDesign(DesignType::Component);
    prepareDesign();
    auto pin = newRecord<Pin>(ItemClass::Pin);
    pin.padCode = Board::padCode({.width = 60_thou});
    pin.position = at(0, 0);
    pin.number = 1;
    pin.showNumber = true;
    ASSERT_TRUE(addPinItem(pin));
    look(at(0, 0), 8);
    const int withNumber = inkedPixels();
    setDisSymbolVisible(ItemClass::Component, ItemClass::PinNumber, false);
    // Switching the number off does not repaint, so this still shows it. The repaint in the next
    // line must then look different.
    const Pixels numbered = pictureOf();
    EXPECT_NE(freshPicture(), numbered);

    auto origin = newRecord<Origin>(ItemClass::Origin);
    origin.nameId = ItemClass::SymbolName;
    origin.position = at(-200, 150);
    origin.textCode = getDefaultCode(ItemClass::Origin);
    ASSERT_TRUE(addSymOriginItem(origin));
    // The number is switched on again so that the two counts differ only by the origin.
    setDisSymbolVisible(ItemClass::Component, ItemClass::PinNumber, true);
    freshPicture();
    savePicture(window(), "component");
    EXPECT_GT(inkedPixels(), withNumber);
    EXPECT_TRUE(inked(at(-205, 150)));
}

TEST_F(Items, ASchematicShowsOnlyItsCurrentSheet)
{
    beDeveloper();
    startNewDesign(DesignType::Schematic);
    prepareDesign();
    const Layer sheet = getCurrentSheet();
    // Closed shapes get a thin line of 8 thou and open ones 30 thou, which sets the bus apart from
    // the block's outline.
    const auto shapeOf = [&](ItemClass itemClass, std::vector<SbPoint> points, bool closed) {
        auto shape = newRecord<Shape>(itemClass);
        shape.layer = sheet;
        shape.code = Board::lineWidthCode(closed ? 8_thou : 30_thou);
        shape.closed = closed;
        shape.points = std::move(points);
        return shape;
    };
    const auto label = [&](ItemClass itemClass, DsPoint position, std::string words) {
        auto text = newRecord<Text>(itemClass);
        text.layer = sheet;
        text.code = getDefaultCode(ItemClass::Text);
        text.position = position;
        text.text = std::move(words);
        return text;
    };
    const auto terminalAt = [&](DsPoint position) {
        Junction terminal;
        terminal.layer = sheet;
        terminal.padCode = Board::padCode({.width = 50_thou});
        terminal.position = position;
        return terminal;
    };

    Shape block = shapeOf(ItemClass::BlockShape, rectangleOutline(box(0, 0, 600, 400)), true);
    Shape bus =
        shapeOf(ItemClass::BusShape, {pointAt<SbPoint>(at(1200, -200)), pointAt<SbPoint>(at(1200, 700))}, false);
    // Block and bus must be in the design before anything else here, since the name, the terminals
    // and the references to them are all made from their handles.
    ASSERT_TRUE(addBlockItem(block) && addBusItem(bus));
    putBlockName(block.handle, label(ItemClass::BlockName, at(50, 450), "MEMORY"));
    NodeRef from{block.handle}, to{bus.handle};
    Junction blockTerminal = terminalAt(at(600, 200)), busTerminal = terminalAt(at(1200, 200));
    ASSERT_TRUE(addBlockTerminal(from, blockTerminal) && addBusTerminal(to, busTerminal));
    auto wire = newRecord<Connection>(ItemClass::Connection);
    wire.layer = sheet;
    wire.code = Board::routeCode(10_thou);
    wire.start = from;
    wire.end = to;
    // The two points are left at their defaults, yet the wire is expected at (900, 200), halfway
    // between the terminals. Its ends must come from the nodes and not from these points.
    wire.points.resize(2);
    ASSERT_TRUE(addConItem(wire));
    putNetName(getConNet(wire.handle), "D0");
    putBusTerminalSignal(bus.handle, to.item, label(ItemClass::SignalName, at(950, 240), "D0"));

    Symdef gate;
    gate.outlines = {
        shapeOf(ItemClass::SymbolOutline, closedOutline({{0, 0}, {300_thou, 150_thou}, {0, 300_thou}}), true)};
    gate.pins = {newRecord<Pin>(ItemClass::Pin)};
    gate.pins[0].padCode = blockTerminal.padCode;
    // The pin sits on the tip of the triangle. With the component placed at (100, -500) it comes
    // to (400, -350), so (410, -360) below lies within its pad of 50 thou.
    gate.pins[0].position = {300_thou, 150_thou};
    ASSERT_TRUE(addSymdefItem(gate, "BUFFER", ""));
    ASSERT_NE(newSymbolItem(ItemClass::Component,
                            {.position = at(100, -500), .layer = sheet, .symdef = gate.handle, .name = "U1"}),
              none);
    look(at(600, 100), 4);
    savePicture(window(), "schematic");
    for (const DsPoint point : {at(300, 0), at(1200, 600), at(615, 215), at(900, 200), at(100, -350), at(410, -360)})
        EXPECT_TRUE(inked(point)) << PrintToString(point);

    // Adds a second sheet of the same type and makes it current. All the items above belong to the
    // first one, so nothing at all may be inked.
    ASSERT_TRUE(putCurrentSheet(addLayerItem(getLayerType(sheet))));
    sendEvent(EV_SHEET_CHANGED);
    settle();
    EXPECT_EQ(inkedPixels(), 0);
}

} // namespace
} // namespace torvane::test

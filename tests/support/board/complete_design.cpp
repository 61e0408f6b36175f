// The design that has one of everything.
#include "complete_design.hpp"

#include <source_location>
#include <stdexcept>

namespace torvane::test {
namespace {

using enum PointKind;

// The default argument is worked out where `must` is called, so the exception names the caller's
// line. Calls joined by `&&` stop at the first refusal and share that one line.
void must(bool done, std::source_location where = std::source_location::current())
{
    if (!done)
        throw std::runtime_error{"The complete design is refused at line " + std::to_string(where.line())};
}

constexpr DsPoint at(int x, int y)
{
    return {x * unitsPerThou, y * unitsPerThou};
}

// What `addLayers` and `addCodes` make and the later steps read. `pads` is indexed by shape
// number, and `addDefinition` gives each entry a pin.
struct Extras {
    Layer notes, plane;
    Code hatch, buriedPair;
    std::vector<Code> pads;
    ItemClass value;
    Handle power;
};

void addLayers(const Board& board, Extras& extras)
{
    extras.notes = addLayerItem(LayerType::Documentation);
    // The description holds quotes, a comma and a per cent sign, so text with such characters is
    // in the design too.
    must(putLayerName(extras.notes, "Remarks") && putLayerDescription(extras.notes, "For the \"fab\", 100%"));
    extras.plane = addLayerItem(LayerType::PowerPlane);
    must(putLayerName(extras.plane, "VEE") && putLayerPhysicalLayer(extras.plane, 5));
    must(putDesignTechnology({Units::Mm, 3, 5}));
    must(putLayerRouteBias(board.top, RouteBias::Obstacle) && putLayerRouteBias(board.bottom, RouteBias::Y));
}

void addCodes(const Board& board, Extras& extras)
{
    // One pad for each shape. The hole goes round by threes: shapes 0, 1 and 2 get 0, 10 and 20
    // thou, and shape 3 gets 0 again. Only shape 1 is unplated. `addWiring` uses pins up to index
    // 9, so there must be at least ten shapes.
    for (int shape = 0; shape < padShapeCount; ++shape)
        extras.pads.push_back(addAssPad("Shape " + std::to_string(shape), {.width = 50_thou,
                                                                           .shape = PadShape{shape},
                                                                           .angle = 300,
                                                                           .drill = shape % 3 * 10_thou,
                                                                           .firstLength = 20_thou,
                                                                           .secondLength = 30_thou,
                                                                           .plated = shape != 1}));
    // These give a single layer its own values. On the bottom the round pad of 60 thou becomes a
    // square one of 70, while the hole stays at 32.
    must(putAssPad(board.pad, board.bottom, {.width = 70_thou, .shape = PadShape::Square, .drill = 32_thou}));
    must(putAssVia(board.viaPad, board.top, {.width = 44_thou, .shape = PadShape::Octagon, .drill = 20_thou}));
    // On the bottom the track is 14 thou necking to 9, instead of 10 necking to 6.
    must(putAssRou(board.track, board.bottom, {14_thou, 9_thou}) && putAssCop(board.copperLine, board.top, {7_thou}));
    // After its flag, Mesh gives two sets of three values and Stripes only one. Mesh is kept,
    // because the hatched shapes and the default crosshatch need its code.
    extras.hatch = addAssCh("Mesh", {true, 40_thou, 5_thou, 450, 50_thou, 6_thou, 1350});
    must(addAssCh("Stripes", {false, 30_thou, 4_thou, 0}) != none);
    extras.buriedPair = addAssLpc("Buried", {2, 3, true, board.viaPad});
    // Each rule gets a value that follows from its own code, so code 3 gives 8 thou. Two rules
    // that changed places would therefore show, which they would not with the one spacing that
    // `Board` sets.
    for (const Code code : each(nextAssCode, AssignmentKind::Spacing))
        if (code != SpacingCode::MinFillet)
            must(putAssSpc(code, PseudoLayer::All, {(5 + code) * unitsPerThou}));
    must(putAssSpc(SpacingCode::PadVia, board.top, {3_thou}));

    // This item class serves in three later steps: as an origin in `addDefinition`, for the labels
    // in `decorate` and for a colour in `changeDisplay`.
    extras.value = findUdaName({});
    must(putUdaName(extras.value, "Rating"));
    extras.power = addNetClassItem("Supply");
    // The new rule is passed straight on: 30 thou in general, and 40 on the top layer. The next
    // line adds a second rule, between Supply and another class.
    must(addNetSpaceReass(addNetSpaceItem(extras.power, none, 30_thou), board.top, 40_thou));
    must(addNetSpaceItem(extras.power, addNetClassItem("Fast"), 25_thou) != none);
}

Text lettering(const Board& board, DsPoint position, std::string words)
{
    // Angle, mirroring and fixing are all set, so every text made here carries more than a plain
    // position and words.
    auto text = newRecord<Text>(ItemClass::Text);
    text.code = board.lettering;
    text.layer = board.topSilk;
    text.position = position;
    text.angle = 450;
    text.mirrored = text.fixed = true;
    text.text = std::move(words);
    return text;
}

/// With arcs and half circles of both senses, and a cut-out when it is closed.
Shape curved(ItemClass itemClass, Code code, Layer layer, std::optional<Fill> fill, Code hatch = none)
{
    auto shape = newRecord<Shape>(itemClass);
    shape.code = code;
    shape.layer = layer;
    // Whether a fill is given decides this: with none the shape is open and its fill is Clear,
    // while a given fill, even Clear, closes it.
    shape.closed = fill.has_value();
    shape.fill = fill.value_or(Fill::Clear);
    shape.crosshatch = hatch;
    const auto point = [](int x, int y, PointKind kind) { return pointAt<SbPoint>(at(x, y), kind); };
    // The point where an arc starts has the arc's kind, the next one is its centre, and the one
    // after that its end. From (900, 100) around (900, 200) to (1000, 200) is a quarter turn
    // anticlockwise, and from (1000, 200) around (1000, 300) to (1000, 400) a half circle. Each
    // radius is 100 thou, and a centre that is moved must stay equally far from both ends.
    shape.points = {point(100, 100, Slanted),    point(900, 100, ArcAcw),     point(900, 200, ArcCentre),
                    point(1000, 200, HalfAcw),   point(1000, 300, ArcCentre), point(1000, 400, ArcCw),
                    point(1000, 500, ArcCentre), point(900, 500, HalfCw),     point(800, 500, ArcCentre),
                    point(700, 500, Slanted),    point(100, 100, End)};
    // The cut-out lies wholly inside the outline: the clockwise half circle above it comes down no
    // further than y = 400. An open shape has no inside, so it gets none.
    if (fill)
        for (const SbPoint& corner : rectangleOutline({700_thou, 150_thou, 800_thou, 250_thou}, ShapePointFlag::Cutout))
            shape.points.push_back(corner);
    return shape;
}

Handle addDefinition(const Board& board, const Extras& extras)
{
    auto symdef = newRecord<Symdef>(ItemClass::Symdef);
    symdef.origin = at(100, 100);
    // Pins stand 100 thou apart. The pin of index 4 is at (500, 0) with side 1, angle 400 and
    // exits 4. The index is raised in the last statement of the body, so anything added after that
    // would see the next pin's number.
    for (int index = 0; const Code code : extras.pads) {
        Pin& pin = symdef.pins.emplace_back();
        pin.padCode = code;
        pin.position = at(100 + 100 * index, 0);
        pin.side = PadSide{index % 3};
        pin.angle = index * 100;
        pin.exits = index++;
    }
    // The outline is open and the copper below is closed and solid, so one definition has both
    // forms, each with a draw rule of its own.
    symdef.outlines.push_back(curved(ItemClass::SymbolOutline, board.line, board.topSilk, {}));
    symdef.outlines.back().drawRule = DrawRule::NoSwap;
    symdef.details.push_back(curved(ItemClass::SymbolCopper, board.copperLine, board.top, Fill::Solid));
    symdef.details.back().drawRule = DrawRule::UseSwapLayer;
    symdef.details.back().pin = 2;
    symdef.texts.push_back(lettering(board, at(-50, 0), "pin 1"));
    for (const ItemClass nameId : {ItemClass::SymbolName, ItemClass::PartName, ItemClass::OriginPoint, extras.value}) {
        Origin& origin = symdef.origins.emplace_back();
        origin.nameId = nameId;
        // The origin point has to agree with the definition's own origin, here (100, 100) and not
        // (0, 0). The three names share another place.
        origin.position = nameId == ItemClass::OriginPoint ? symdef.origin : at(200, 600);
        origin.textCode = board.lettering;
        origin.layer = board.topSilk;
        origin.angle = 900;
    }
    must(addSymdefItem(symdef, "SAMPLER", "WIDE"));
    return symdef.handle;
}

void addWiring(const Board& board, const Extras& extras, Handle u1, Handle u2, Handle testPoint)
{
    // The nets use pins 0, 3, 6 and 9, which all have side 0, as `addDefinition` takes the index
    // modulo 3.
    const auto point = [](int x, int y, PointKind kind, Flags flags = 0) {
        return pointAt<RoutePoint>(at(x, y), kind, flags);
    };
    // A track with an S-bend: a clockwise quarter from (2000, 2500) to (2100, 2600), then an
    // anticlockwise one to (2200, 2700), both of radius 100. The first and last points are written
    // as (0, 0), although the track runs from the pin to the via.
    std::vector points{point(0, 0, Slanted, RoutePointFlag::Necked),
                       point(2000, 2500, ArcCw, RoutePointFlag::Fixed),
                       point(2100, 2500, ArcCentre),
                       point(2100, 2600, ArcAcw),
                       point(2100, 2700, ArcCentre),
                       point(2200, 2700, Slanted),
                       point(0, 0, End)};
    // Three different angles, so that an exchange of in and out, or of two points, can be noticed.
    points.front().teardropOut = 300;
    points[1].teardropIn = 400;
    points.back().teardropIn = 500;
    // CLK runs from U1 on the top to this via, on the bottom to the junction, and from there to
    // U2.
    const NodeRef via = board.via(at(2500, 3000));
    const NodeRef junction = Board::junction(at(2800, 3000), board.bottom);
    const Handle first = board.routeAlong("CLK", board.top, Board::pin(u1, 0), via, points);
    board.route("CLK", board.bottom, via, junction);
    board.route("CLK", board.bottom, junction, Board::pin(u2, 3), {at(3000, 3300)});
    must(setNetHighlighted(getConNet(first), true));

    // `Board::via` takes no layer pair, so the via is read back, given the pair and stored again.
    Via buried;
    must(getViaItem(via.item, buried));
    buried.layerPair = extras.buriedPair;
    must(putViaItem(buried));

    const Handle pour = board.copper(board.bottom, {5000_thou, 1000_thou, 6000_thou, 2000_thou});
    const NodeRef terminal = Board::terminal(pour, at(5100, 1100));
    // GND has both a connection without a track and, from another terminal of the same pour, a
    // routed one. Both terminals lie inside the pour's rectangle.
    const Handle ground = board.connect("GND", Board::pin(u1, 6), Board::terminal(pour, at(5500, 1500)));
    board.route("GND", board.bottom, terminal, Board::pin(u2, 6));
    must(putNetNetClass(getConNet(ground), extras.power));

    // The empty name makes this the net without a name. The connection is read, given a layer and
    // stored again, because `connect` takes no layer.
    Connection guide;
    must(getConItem(board.connect("", Board::pin(u1, 9), Board::pin(testPoint, 0)), guide));
    guide.layer = board.top;
    must(putConItem(guide));
}

void addSymbols(const Board& board, const Extras& extras)
{
    const Handle sampler = addDefinition(board, extras);
    const Handle u1 = board.component("U1", sampler, at(2000, 2000), {.part = "LATCH"});
    const Handle u2 = board.component("U2", sampler, at(4000, 4000), {.angle = 300, .mirrored = true});
    const Handle single = board.inlineDefinition(1);
    const Handle testPoint = board.component("TP1", single, at(1000, 3000), {.kind = ItemClass::TestPoint});
    // The part LATCH comes in with U1, so the names of its pins can be given only after U1 is
    // placed.
    must(putPartPinnames(findPartIndex("LATCH"), {{"D", "", "Q"}}));
    constexpr SymbolKind kind = ItemClass::Component;
    must(putSymbolPartnamePosition(kind, u2, {}));
    // Only U2 departs from the definition: the angle of its pin 1 goes from 100 to 0, and the
    // exits of its pin 4 from 4 to 0. U1 keeps the definition's values.
    must(putSymbolPinPadCode(kind, u2, 0, board.pad) && putSymbolPinSide(kind, u2, 0, PadSide::Top) &&
         putSymbolPinOrient(kind, u2, 1, 0) && putSymbolPinExit(kind, u2, 4, 0));
    must(newSymbolItem(ItemClass::DocSymbol, {.position = at(7000, 500),
                                              .angle = 900,
                                              .layer = extras.notes,
                                              .mirrored = true,
                                              .scaleMul = 3,
                                              .scaleDiv = 2,
                                              .symdef = single}) != none);
    addWiring(board, extras, u1, u2, testPoint);
}

void addDrawings(const Board& board, const Extras& extras)
{
    // The record is taken by value, so whatever `addItem` changes in it stays in the copy.
    const auto add = [](ItemClass itemClass, auto record) { must(addItem(itemClass, record)); };
    add(ItemClass::Board, curved(ItemClass::Board, board.line, PseudoLayer::All, Fill::Clear));
    add(ItemClass::Figure, curved(ItemClass::Figure, board.line, PseudoLayer::AllDocumentation, {}));
    // A figure, a copper shape and an area for each fill. Only the hatched ones name a hatch code.
    for (const Fill fill : {Fill::Hatched, Fill::Solid, Fill::Clear}) {
        const Code hatch = fill == Fill::Hatched ? extras.hatch : none;
        add(ItemClass::Figure, curved(ItemClass::Figure, board.line, extras.notes, fill, hatch));
        add(ItemClass::Copper, curved(ItemClass::CopperShape, board.copperLine, board.top, fill, hatch));
        Shape area = curved(ItemClass::AreaShape, board.line, PseudoLayer::AllElectrical, fill, hatch);
        // 21 is 10101 in binary and twice that is 101010, so fills of value 1 and 2 share no flag.
        must(addAreaItem(area, 21 * static_cast<Flags>(fill), "Area " + getShapeFillTypeName(fill)));
    }
    // Quotes of both kinds, a per cent sign, a line break, a backslash and one byte beyond ASCII,
    // which is not valid UTF-8 by itself.
    add(ItemClass::Text, lettering(board, at(300, 900), "Two \"lines\" (50%)\nof 'text' \\ \xB5"));
    for (int rule = 0; rule < errorRuleCount; ++rule) {
        auto marker = newRecord<ErrorMarker>(ItemClass::ErrorMarker);
        marker.rule = ErrorRule{rule};
        marker.layer = board.bottom;
        marker.from = at(rule * 10, 50);
        marker.to = at(rule * 10, 60);
        add(ItemClass::ErrorMarker, marker);
    }
}

/// Fixes, groups and gives an attribute to the first item of every class that can have them.
void decorate(const Board& board, const Extras& extras)
{
    using enum ItemClass;
    // After the `using` above, names such as `Text` and `Board` mean item classes in this body,
    // not the record types.
    const auto label = [&](ItemClass itemClass, Handle item) {
        auto attribute = lettering(board, at(400, 400), getItemClassName(itemClass));
        must(addExtraAttrib(itemClass, item, extras.value, attribute));
    };
    // The outer group holds the inner one and a text; the loop below fills the inner one.
    const Handle inner = addGroup(false);
    const Handle outer = addGroup(true);
    must(putGroupName(inner, "Inner") && addGroupMember(outer, Group, inner) &&
         addGroupMember(outer, Text, nextTextItem(none)));
    // Each class listed needs an item by now, so this step comes after the symbols and drawings.
    // Text is left out, since `lettering` has fixed it already.
    for (const ItemClass itemClass :
         {Board, Figure, Area, Copper, Component, TestPoint, DocSymbol, Via, Junction, Connection}) {
        const Handle item = nextItem(itemClass, none);
        must(setItemFixed(itemClass, item, true) && addGroupMember(inner, itemClass, item));
        label(itemClass, item);
    }
    label(Group, outer);
    label(ErrorMarker, nextErrorItem(none));
    label(Symdef, nextSymdefItem(none));
}

void changeSettings(const Board& board, const Extras& extras)
{
    // Settings change only once all items are in, so none of the items is made under the new
    // defaults.
    putDesignTitle("One of everything\r\nIssue \"B\"");
    must(putDesignArea({0, 0, 400_mm, 300_mm}) && putDesignOrigin(at(10, 20)) && putDesignReference(at(30, 40)));
    must(putRouterGrid(5_thou) && putRouterViaGrid(15_thou));
    must(setBarredTextAllowed(true) && putTextBarOffset(17) && putTextInterLineSpace(33));
    // A third of 100 thou is no whole number of thou, so this grid is given as a length and a
    // divisor.
    must(putDesignGrid(GridId::Working, {.fractional = true, .length = 100_thou, .divisor = 3}));
    must(addDesignUserGrid({.xStep = 1_mm, .yStep = 2_mm, .name = "Oblong"}) != none);

    using enum ItemClass;
    for (const ItemClass itemClass : {AreaShape, CopperShape, Figure})
        must(putDefaultCode(itemClass, itemClass == CopperShape ? board.copperLine : board.line) &&
             putDefaultLayer(itemClass, board.bottom) && putDefaultShapeCrosshatch(itemClass, extras.hatch));
    must(putDefaultShapeFill(CopperShape, Fill::Hatched) && putDefaultShapeFill(AreaShape, Fill::Solid) &&
         putDefaultShapeClosed(Figure, false) && putDefaultShapeType(AreaShape) &&
         putDefaultAreaType(AreaType::NoVias));
    must(putDefaultCode(Board, board.line) && putDefaultLayer(DocSymbol, extras.notes) &&
         putDefaultLayerPair(extras.buriedPair));
    must(putDefaultRoutingLayers({board.bottom, board.top}) && putDefaultRouteNeck(true) &&
         putDefaultTeardropAngle(333));
    must(putDefaultFilletRadius(12_thou) && putDefaultTextMirror(true) && putDefaultSymbolMirror(true));
}

void changeDisplay(const Board& board, const Extras& extras)
{
    using enum ItemClass;
    // The colours used below are numbered 21 to 26, each once, so a setting that ends up in the
    // wrong place shows.
    must(putColour(40, paletteColour(1, 128, 255)) && setDisColourPickable(7, false) && putDisBackgroundColour(40));
    must(setDisLayerVisible(extras.notes, false) && putDisHighlight(Highlight::Teardrop, {9, false}));
    // Tracks get one entry for layers in general and another for the top layer, which differs in
    // number and flag.
    must(putDisCategoryByLayer(Route, PseudoLayer::DefaultEntry, {21}) &&
         putDisCategoryByLayer(Route, board.top, {22, false}));
    must(putDisSymbolByLayer(TestPoint, Pin, board.bottom, {23}) && putDisCategoryByLayer(Board, 0, {24}));
    must(setDisCategoryVisible(Area, false) && setDisCategoryTruesize(Component, false) &&
         setDisSymbolVisible(Component, PartName, false) && setDisCategoryTruesize(Connection, false));
    must(putDisUda(extras.value, {25, false}) && putDisConnectionByWidth(board.track, {26}));
    must(putDisCurrentView({at(500, 600), 3, 2}) && putDisUserView(4, {at(700, 800), 5, 1, "Corner"}));
}

} // namespace

Board buildCompleteDesign()
{
    // The order matters: layers and codes fill `extras`, symbols and drawings use it, and
    // `decorate` needs their items. The board returned holds layers and codes; the design itself
    // stays in the database.
    const Board board{4};
    Extras extras{};
    addLayers(board, extras);
    addCodes(board, extras);
    addSymbols(board, extras);
    addDrawings(board, extras);
    decorate(board, extras);
    changeSettings(board, extras);
    changeDisplay(board, extras);
    return board;
}

} // namespace torvane::test

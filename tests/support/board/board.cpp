// The builder of small designs.

#include "board.hpp"

#include "platform/mollet/mollet.hpp"

#include <stdexcept>

namespace torvane::test {
namespace {

// Turns a refusal into an exception, so that building stops at the first step that fails and not
// at some later, puzzling one. The error code is read here, so nothing else should call the
// database between the failed call and this one.
void require(bool done, std::string_view what)
{
    if (!done)
        throw std::runtime_error{tsprintfNT("The database refused %s, with error 0x%X", what, getLastError())};
}

// The same for calls that give a handle, where none means failure; the handle passes through so
// that the call can stand inside an expression.
Handle required(Handle handle, std::string_view what)
{
    require(handle != none, what);
    return handle;
}

// Finds the first assignable code of this kind that already has the value, and adds one only if
// there is none, so asking twice for the same value gives the same code. A new code is named after
// the present count: with three codes counted, it is "Test 3".
template <class Value>
Code codeFor(AssignmentKind kind, const Value& value, Callback<Value(Code)> read, Callback<Code(std::string_view)> add)
{
    // The order of the tests matters: read is called only for codes that are assignable.
    for (const Code code : each(nextAssCode, kind))
        if (isAssAssignable(kind, code) && read(code) == value)
            return code;
    return required(add(tsprintfNT("Test %d", getAssNumberCodes(kind))), "a code");
}

// An electrical layer is found by its type and physical layer alone. Any other type must also have
// "Silk" in its name, with that capital, because several such layers can share a physical layer.
// The name passed in plays no part in the search and is given only to a layer that has to be
// added.
Layer layerFor(LayerType type, int physical, std::string_view name)
{
    for (const Layer layer : each(nextLayerItem))
        if (getLayerType(layer) == type && getLayerPhysicalLayer(layer) == physical &&
            (type == LayerType::Electrical || getLayerName(layer).find("Silk") != std::string::npos))
            return layer;
    const Layer layer = required(addLayerItem(type), "a layer");
    require(putLayerName(layer, name) && putLayerPhysicalLayer(layer, physical), name);
    return layer;
}

// The swap is stored on each of the two layers, so both are written. Nothing is written if the
// first already names the second.
void pairLayers(Layer a, Layer b)
{
    if (getLayerSwapLayer(a) != b)
        require(putLayerSwapLayer(a, b) && putLayerSwapLayer(b, a), "a swap layer");
}

// The data structure must be set up before a design can be created in it, and the design must
// exist before its technology and spacings are put. The physical layer count stored here is the
// one that the Board constructor reads back.
void startDesign(int copperLayers)
{
    require(initDataStructure(), "to start");
    required(newDesign(DesignType::Pcb), "a design");
    putDesignTechnology({.units = Units::Thou, .precision = 1, .maxPhysicalLayer = copperLayers});
    Board::setSpacings(10_thou);
}

// Fills in a default only where the design has none, so a design that was opened with its own
// defaults keeps them, and a second Board changes nothing. Without a layer, only the code is put.
void offerDefault(ItemClass itemClass, Code code, Layer layer = none)
{
    if (getActualDefaultCode(itemClass) != none)
        return;
    if (layer != none)
        putDefaultLayer(itemClass, layer);
    putDefaultCode(itemClass, code);
}

// Only builds the record. The caller may still change it, as copper does with the fill and
// cutouts, and must then add it to the design.
Shape closedShape(ItemClass itemClass, Layer layer, Code code, const DsRect& rect)
{
    auto shape = newRecord<Shape>(itemClass);
    shape.layer = layer;
    shape.code = code;
    shape.closed = true;
    shape.points = rectangleOutline(rect);
    return shape;
}

// Starts from a square of 80 thou about the origin, so the body has an area even without pins and
// the origin is within it. Each pin then widens it to leave 40 thou on every side: pins at x = 0
// and x = 100 thou give a body from -40 to 140 thou in x and -40 to 40 thou in y.
DsRect aroundPins(const std::vector<PinPlan>& pins)
{
    DsRect body{-40_thou, -40_thou, 40_thou, 40_thou};
    for (const PinPlan& pin : pins)
        body = {std::min(body.xmin, pin.position.x - 40_thou), std::min(body.ymin, pin.position.y - 40_thou),
                std::max(body.xmax, pin.position.x + 40_thou), std::max(body.ymax, pin.position.y + 40_thou)};
    return body;
}

/// A connection that names an existing net from which it stands apart is put into it, as a second piece.
Handle addConnection(std::string_view netName, Connection connection)
{
    const Handle named = findNetName(netName);
    // This way is taken only if neither end is in a net yet. If one is, the connection goes in by
    // the ordinary way below and its net takes the name.
    if (named != none && getNodeNet(connection.start) == none && getNodeNet(connection.end) == none) {
        // The new connection's handle must be in the record before putConItem, which uses it to
        // store the layer and points that addConToNet was not given.
        connection.handle = required(addConToNet(named, connection.start, connection.end, connection.code), netName);
        require(putConItem(connection), "a route");
        return connection.handle;
    }
    require(addConItem(connection), "a connection");
    // The net can be asked for only once the connection is in the design. Its name is changed for
    // the whole net, with whatever was joined to it earlier; an empty name leaves the net with the
    // one it has.
    if (const Handle net = getConNet(connection.handle); !netName.empty() && getNetName(net) != netName)
        require(putNetName(net, netName), netName);
    return connection.handle;
}

} // namespace

// Gives one point more than there are corners, since the first corner is repeated as the End
// point: four corners make five points. There must be at least one corner, because the first is
// read without a check.
std::vector<SbPoint> closedOutline(const std::vector<DsPoint>& corners, Flags flags)
{
    std::vector<SbPoint> points;
    for (const DsPoint corner : corners)
        points.push_back(pointAt<SbPoint>(corner, PointKind::Slanted, flags));
    points.push_back(pointAt<SbPoint>(corners.front(), PointKind::End, flags));
    // Runs once the whole list is there, as resetAngle works on a point within its list. The End
    // point starts no side, so it is left out.
    for (std::size_t i = 0; i < corners.size(); ++i)
        resetAngle(points, i);
    return points;
}

// Goes round from the lowest x and y, along x first: a rectangle from (0, 0) to (100, 50) gives
// (0, 0), (100, 0), (100, 50), (0, 50) and (0, 0) again.
std::vector<SbPoint> rectangleOutline(const DsRect& rect, Flags flags)
{
    return closedOutline(
        {{rect.xmin, rect.ymin}, {rect.xmax, rect.ymin}, {rect.xmax, rect.ymax}, {rect.xmin, rect.ymax}}, flags);
}

// Works on the design that is open, and starts a new one only if there is none; layerCount counts
// only in that case. Layers come first, then codes, then defaults, since each step uses members
// that the one before has set. What the design already has is reused throughout.
Board::Board(int layerCount)
{
    if (getDesignType() == DesignType::NoDesign)
        startDesign(layerCount);
    // Read back from the design and not taken from layerCount, because an open design has its own
    // number of layers.
    const int lowest = getMaxPhysicalLayer();
    for (int physical = 1; physical <= lowest; ++physical) {
        // The test for the first layer comes first, so the copper of a one-layer board is named
        // "Top". With four layers the names are "Top", "Inner 2", "Inner 3" and "Bottom".
        const std::string name = physical == 1        ? "Top"
                                 : physical == lowest ? "Bottom"
                                                      : tsprintfNT("Inner %d", physical);
        const Layer present = findElecLayerForPhysicalLayer(physical);
        copperLayers.push_back(present != none ? present : layerFor(LayerType::Electrical, physical, name));
    }
    // On a one-layer board these are the same layer, and so are the two silk layers, as the second
    // search finds what the first one found or added.
    top = copperLayers.front();
    bottom = copperLayers.back();
    topSilk = layerFor(LayerType::NonElectrical, 1, "Top Silk");
    bottomSilk = layerFor(LayerType::NonElectrical, lowest, "Bottom Silk");
    pairLayers(top, bottom);
    pairLayers(topSilk, bottomSilk);

    pad = padCode({.width = 60_thou, .drill = 32_thou});
    viaPad = viaCode({.width = 40_thou, .drill = 20_thou});
    track = routeCode(10_thou, 6_thou);
    line = lineWidthCode(10_thou);
    copperLine = copperCode(10_thou);
    const TextCode letters{50_thou, 60_thou, 10_thou};
    lettering = codeFor<TextCode>(AssignmentKind::Text, letters, getAssTex,
                                  [&](auto name) { return addAssTex(name, letters); });

    // The text and figure defaults go to the silk, and areas and copper to the top copper. The
    // others get a code only.
    offerDefault(ItemClass::Pin, pad);
    offerDefault(ItemClass::Via, viaPad);
    offerDefault(ItemClass::Route, track);
    offerDefault(ItemClass::Text, lettering, topSilk);
    offerDefault(ItemClass::Board, line);
    offerDefault(ItemClass::Figure, line, topSilk);
    offerDefault(ItemClass::AreaShape, line, top);
    offerDefault(ItemClass::CopperShape, copperLine, top);
    // The first layer of the pair stands for both: if it is set, the pair is left as it is.
    if (getDefaultRoutingLayers().first == PseudoLayer::None)
        putDefaultRoutingLayers({top, bottom});
}

// The value is compared as a whole, so a pad that differs in any compared field gets a code of its
// own.
Code Board::padCode(const PadCode& value)
{
    return codeFor<PadCode>(
        AssignmentKind::Pad, value, [](Code code) { return getAssPad(code); },
        [&](auto name) { return addAssPad(name, value); });
}

// Vias have their own kind of assignment, so a code from here does not serve where a pad code is
// wanted, even for equal sizes.
Code Board::viaCode(const PadCode& value)
{
    return codeFor<PadCode>(
        AssignmentKind::Via, value, [](Code code) { return getAssVia(code); },
        [&](auto name) { return addAssVia(name, value); });
}

// A neck width of zero means no narrowing: a width of 10 thou with a neck of 0 is stored as 10 and
// 10.
Code Board::routeCode(Length width, Length neckWidth)
{
    const RouteCode value{width, neckWidth ? neckWidth : width};
    return codeFor<RouteCode>(
        AssignmentKind::Route, value, [](Code code) { return getAssRou(code); },
        [&](auto name) { return addAssRou(name, value); });
}

// Only the width is compared, so an existing code with this width is taken whatever else it holds.
Code Board::copperCode(Length width)
{
    return codeFor<Length>(
        AssignmentKind::Copper, width, [](Code code) { return getAssCop(code).width; },
        [&](auto name) { return addAssCop(name, {width}); });
}

Code Board::lineWidthCode(Length width)
{
    return codeFor<Length>(AssignmentKind::LineWidth, width, getAssLwid,
                           [&](auto name) { return addAssLwid(name, width); });
}

// Steps through the codes by number from RouteRoute to HoleHole, both included, and puts the same
// spacing for each on all layers. This rests on the codes between them being consecutive.
void Board::setSpacings(Length spacing)
{
    for (Code code = SpacingCode::RouteRoute; code <= SpacingCode::HoleHole; ++code)
        require(putAssSpc(code, PseudoLayer::All, {spacing}), "a spacing");
}

// Builds the whole record, with pins, outline and name label, before adding it in one call. A body
// that is given is used as it is, even if pins lie outside it; otherwise it is drawn around the
// pins.
Handle Board::definition(std::string_view reference, const std::vector<PinPlan>& pins, std::optional<DsRect> body) const
{
    auto symdef = newRecord<Symdef>(ItemClass::Symdef);
    for (const PinPlan& plan : pins) {
        auto pin = newRecord<Pin>(ItemClass::Pin);
        // Taken before the pin is pushed, so the indices start at 0 and follow the order of the
        // plans. Numbers are one higher: the first pin has index 0 and number 1.
        pin.index = static_cast<int>(symdef.pins.size());
        pin.number = pin.index + 1;
        pin.position = plan.position;
        pin.padCode = plan.padCode != none ? plan.padCode : pad;
        pin.side = plan.side;
        pin.angle = plan.angle;
        symdef.pins.push_back(pin);
    }
    const DsRect rect = body.value_or(aroundPins(pins));
    symdef.outlines.push_back(closedShape(ItemClass::SymbolOutline, topSilk, line, rect));

    auto label = newRecord<Origin>(ItemClass::Origin);
    label.nameId = ItemClass::SymbolName;
    // Puts the name 20 thou above the upper left corner of the body. For two inline pins, whose
    // body reaches from -40 to 40 thou in y, that is (-40, 60) thou.
    label.position = {rect.xmin, rect.ymax + 20_thou};
    label.layer = topSilk;
    label.textCode = lettering;
    symdef.origins.push_back(label);
    require(addSymdefItem(symdef, reference, ""), reference);
    return symdef.handle;
}

// The pin count is part of the reference, so each count is defined once and found again
// afterwards. Three pins make "INLINE3", with pins at x = 0, 100 and 200 thou.
Handle Board::inlineDefinition(int pins) const
{
    const std::string reference = tsprintfNT("INLINE%d", pins);
    if (const Handle known = findSymdefItem(reference, ""); known != none)
        return known;
    std::vector<PinPlan> plans;
    for (int i = 0; i < pins; ++i)
        plans.push_back({{i * 100_thou, 0}});
    return definition(reference, plans);
}

// The symbol must exist before its part can be put on it. The layer is the top silk for mirrored
// symbols too; the side is told by the mirrored flag alone.
Handle Board::component(std::string_view name, Handle symdef, DsPoint at, const Placement& placement) const
{
    const NewSymbol plan{.position = at,
                         .angle = placement.angle,
                         .layer = topSilk,
                         .mirrored = placement.mirrored,
                         .symdef = symdef,
                         .name = std::string{name}};
    const Handle symbol = required(newSymbolItem(placement.kind, plan), name);
    if (!placement.part.empty()) {
        const Handle known = findPartIndex(placement.part);
        // A part that several components share is added once, by the first of them.
        require(putSymbolPartIndex(placement.kind, symbol, known != none ? known : addPartItem(placement.part)),
                placement.part);
    }
    return symbol;
}

Handle Board::component(std::string_view name, DsPoint at, int pins) const
{
    return component(name, inlineDefinition(pins), at);
}

// Creates nothing, only names a pin that is there. The index counts from 0, so pin number 1 is
// index 0.
NodeRef Board::pin(Handle symbol, int index)
{
    return {symbol, index, getSymbolKind(symbol)};
}

// The via belongs to no single layer; its extent comes from the layer pair, which goes through the
// board. The node has no owner and carries the via's own handle as its item.
NodeRef Board::via(DsPoint at, Code code) const
{
    auto record = newRecord<Via>(ItemClass::Via);
    record.position = at;
    record.layer = PseudoLayer::None;
    record.viaCode = code != none ? code : viaPad;
    record.layerPair = throughLayerPair;
    require(addViaItem(record), "a via");
    return {none, record.handle, ItemClass::Via};
}

NodeRef Board::junction(DsPoint at, Layer layer)
{
    auto record = newRecord<Junction>(ItemClass::Junction);
    record.position = at;
    record.layer = layer;
    require(addJunctionItem(record), "a junction");
    return {none, record.handle, ItemClass::Junction};
}

// Unlike a via or junction, a terminal has an owner, the copper shape, and takes its layer from
// it. The node goes in without an item and is returned as addCopperTerminal leaves it, so it must
// not be copied before that call.
NodeRef Board::terminal(Handle copper, DsPoint at)
{
    auto record = newRecord<Junction>(ItemClass::CopperTerminal);
    record.position = at;
    record.layer = getCopperLayer(copper);
    NodeRef node{copper, none, ItemClass::CopperTerminal};
    require(addCopperTerminal(node, record), "a terminal");
    return node;
}

// The missing layer is what marks the connection as unrouted in routeAlong. Its points are just
// the two node positions.
Handle Board::connect(std::string_view net, const NodeRef& from, const NodeRef& to) const
{
    return route(net, PseudoLayer::None, from, to);
}

// The ends are read from the nodes, so corners holds only the bends between them: two corners make
// a route of four points. The last point must be of the End kind.
Handle Board::route(std::string_view net, Layer layer, const NodeRef& from, const NodeRef& to,
                    const std::vector<DsPoint>& corners, Code code) const
{
    std::vector points{pointAt<RoutePoint>(getPositionOfNode(from))};
    for (const DsPoint corner : corners)
        points.push_back(pointAt<RoutePoint>(corner));
    points.push_back(pointAt<RoutePoint>(getPositionOfNode(to), PointKind::End));
    return routeAlong(net, layer, from, to, std::move(points), code);
}

// Takes the points as they are, so they must already include both ends. The layer decides whether
// this becomes a route or an unrouted connection, and without a code the default track is used.
Handle Board::routeAlong(std::string_view net, Layer layer, const NodeRef& from, const NodeRef& to,
                         std::vector<RoutePoint> points, Code code) const
{
    const bool routed = layer != PseudoLayer::None;
    auto connection = newRecord<Connection>(routed ? ItemClass::Route : ItemClass::Connection);
    connection.routed = routed;
    connection.layer = layer;
    connection.code = code != none ? code : track;
    connection.start = from;
    connection.end = to;
    connection.points = std::move(points);
    return addConnection(net, std::move(connection));
}

// Makes its own junctions at the first and last points and passes on those between as corners, so
// three points give one corner and two give none. At least two points are needed, as the range
// between them would otherwise run backwards.
Handle Board::route(std::string_view net, Layer layer, const std::vector<DsPoint>& points, Code code) const
{
    const NodeRef from = junction(points.front(), layer);
    const NodeRef to = junction(points.back(), layer);
    return route(net, layer, from, to, {points.begin() + 1, points.end() - 1}, code);
}

// The board outline lies on all layers and not on one of them.
Handle Board::outline(const DsRect& rect) const
{
    Shape shape = closedShape(ItemClass::Board, PseudoLayer::All, line, rect);
    require(addBoardItem(shape), "the outline");
    return shape.handle;
}

Handle Board::copper(Layer layer, const DsRect& rect, const std::vector<DsRect>& cutouts) const
{
    Shape shape = closedShape(ItemClass::CopperShape, layer, copperLine, rect);
    shape.fill = Fill::Solid;
    // Cutouts follow the outer outline in the same list of points, told apart by their flag, and
    // each is closed by its own End point. A shape with one cutout has 5 + 5 = 10 points.
    for (const DsRect& cutout : cutouts)
        std::ranges::copy(rectangleOutline(cutout, ShapePointFlag::Cutout), std::back_inserter(shape.points));
    require(addCopperItem(shape), "copper");
    return shape.handle;
}

Handle Board::figure(Layer layer, const DsRect& rect) const
{
    Shape shape = closedShape(ItemClass::Figure, layer, line, rect);
    require(addFigureItem(shape), "a figure");
    return shape.handle;
}

// The type and the name are not part of the shape record, so they are handed over when it is
// added.
Handle Board::area(Flags type, Layer layer, const DsRect& rect, std::string_view name) const
{
    Shape shape = closedShape(ItemClass::AreaShape, layer, line, rect);
    require(addAreaItem(shape, type, name), "an area");
    return shape.handle;
}

Handle Board::text(Layer layer, DsPoint at, std::string_view words) const
{
    auto record = newRecord<Text>(ItemClass::Text);
    record.position = at;
    record.layer = layer;
    record.code = lettering;
    record.text = words;
    require(addTextItem(record), "a text");
    return record.handle;
}

// Describes each net by its pins and not by its name, so two designs compare equal if they join
// the same pins, whatever their nets are called and in whatever order they are stored. A pin with
// several connections counts once.
std::set<std::set<std::string>> circuit()
{
    std::set<std::set<std::string>> nets;
    for (const Handle net : each(nextNetItem)) {
        std::set<std::string> pins;
        for (const Handle connection : each(nextNetConnection, net)) {
            const auto [start, end] = getConNodes(connection);
            for (const NodeRef& node : {start, end})
                if (isSymbolKind(node.kind))
                    pins.insert(tsprintfNT("%s.%d", getSymbolNameText(node.kind, node.owner), node.item + 1));
        }
        // A net that reaches fewer than two pins joins nothing, so it is left out.
        if (pins.size() > 1)
            nets.insert(std::move(pins));
    }
    return nets;
}

// Counts by walking through the items, so its cost grows with their number; a class without items
// gives 0.
int countItems(ItemClass itemClass)
{
    int count = 0;
    for ([[maybe_unused]] const Handle item : each(nextItem, itemClass))
        ++count;
    return count;
}

} // namespace torvane::test

// Builds the sample board from its source. sample.txt explains the statements.
#include "libraries/kelpra/kelpra.hpp"
#include "source.hpp"

namespace torvane::starter {
namespace {

// Turns the statements of the source into board items, in the order in which they stand. Building
// carries what later statements refer to: the current net and its route code, the pour, and the
// vias and junctions already made. Hence a net must precede its connections, and a pour its
// cut-outs and terminals. Source points are offsets from this corner, so 500,300 becomes 1500,1300
// thou.
constexpr DsPoint boardCorner{1000_thou, 1000_thou};

struct Building {
    std::map<std::string, NodeRef> nodes; ///< Those that are no pins, as the source writes them.
    // Kept whole after it is added, because each cut-out extends its points and writes it again.
    Shape pour;
    Handle copper = none;
    // Set by the latest "net" statement, together with the route code, and used by each connection
    // up to the next one.
    Handle net = none;
    Code routeCode = none;
};

// A part is shared by the symbols that use it and gets its pin names just once. A part without pin
// names is allowed, but failing to read them stops the build.
Handle partNamed(const std::string& name, kelpra::PartLocation location)
{
    if (const Handle known = findPartIndex(name); known != none)
        return known;
    const Handle part = addPartItem(name);
    const auto pinNames = kelpra::getPartPinNameData(location);
    require(pinNames && (pinNames->empty() || putPartPinnames(part, {*pinNames})), name);
    return part;
}

void place(Values& values)
{
    // The reads follow the order of the words in the statement: name, part, position, angle, side,
    // then the position of the label. Moving one of them changes what the others receive.
    NewSymbol plan{.layer = PseudoLayer::None, .name = values.word()};
    const std::string part = values.word();
    const auto location = kelpra::findPart(part);
    const auto header = location ? kelpra::getPartHeaderData(*location) : std::nullopt;
    require(header.has_value(), part);
    // The package comes from the definitions in the current design, not from a library, so
    // addSymbols must have run.
    plan.symdef = findSymdefItem(header->reference, header->alternate);
    plan.position = values.point();
    plan.angle = values.angle();
    plan.mirrored = values.word() == "bottom";

    const SymbolKind kind = header->reference == "TESTPOINT" ? ItemClass::TestPoint : ItemClass::Component;
    const Handle symbol = newSymbolItem(kind, plan);
    Text label;
    // The label is read, moved and written back, which keeps its other settings.
    require(getSymbolName(kind, symbol, label), plan.name);
    label.position = values.point();
    label.angle = 0;
    require(putSymbolName(kind, symbol, label) && putSymbolPartIndex(kind, symbol, partNamed(part, *location)) &&
                putSymbolPartnamePosition(kind, symbol, {}),
            plan.name);
}

NodeRef findPin(std::string_view name, std::string_view number)
{
    const bool isComponent = findSymbolItem(ItemClass::Component, none, name) != none;
    const SymbolKind kind = isComponent ? ItemClass::Component : ItemClass::TestPoint;
    // Sources count pins from 1 and the database from 0, so "U1.7" gives pin index 6. A name that
    // is no component is looked up as a test point.
    return {findSymbolItem(kind, none, name), parseInteger(number).value_or(0) - 1, kind};
}

NodeRef addNode(const Building& board, std::string_view kind, DsPoint position, Layer side)
{
    if (kind == "via") {
        auto via = newRecord<Via>(ItemClass::Via);
        via.position = position;
        via.layer = PseudoLayer::None;
        via.viaCode = getDefaultCode(ItemClass::Via);
        // The via spans the through layer pair, so tracks on either side can end at it.
        via.layerPair = throughLayerPair;
        require(addViaItem(via), kind);
        return {none, via.handle, ItemClass::Via};
    }
    auto junction = newRecord<Junction>(kind == "pour" ? ItemClass::CopperTerminal : ItemClass::Junction);
    junction.position = position;
    junction.layer = side;
    // The terminal starts out with the pour as its item, and addCopperTerminal completes it.
    NodeRef terminal{board.copper};
    require(kind == "pour" ? addCopperTerminal(terminal, junction) : addJunctionItem(junction), kind);
    return kind == "pour" ? terminal : NodeRef{none, junction.handle, ItemClass::Junction};
}

NodeRef nodeNamed(Building& board, const std::string& name, Layer side)
{
    // A colon marks a node by kind and place, such as "via:500,300"; without one, the name is a
    // pin.
    const auto pieces = splitAt(name, ':');
    if (pieces.size() == 1)
        return findPin(name.substr(0, name.find('.')), name.substr(name.find('.') + 1));
    // The full spelling is the key, so a second mention joins the same node and does not add
    // another. The side counts only at the first mention.
    if (!board.nodes.contains(name))
        board.nodes[name] = addNode(board, pieces[0], boardCorner + toOffset(pieces[1]), side);
    return board.nodes[name];
}

void connect(Building& board, Values& values, Layer side)
{
    const std::string_view line = values.rest;
    const NodeRef start = nodeNamed(board, values.word(), side);
    std::vector<RoutePoint> corners;
    std::string word = values.word();
    // Reads one word ahead: each word with another after it is a corner, and the last is the end
    // node. In "U1.1 500,300 U2.4" there is one corner.
    for (; values.more(); word = values.word())
        corners.push_back(pointAt<RoutePoint>(boardCorner + toOffset(word)));

    Connection connection;
    require(getConItem(addConToNet(board.net, start, nodeNamed(board, word, side), board.routeCode), connection), line);
    // An "open" connection stays unrouted, and its corners would go unused.
    if (side == PseudoLayer::None)
        return;
    connection.itemClass = ItemClass::Route;
    connection.routed = true;
    connection.layer = side;
    // The new connection already has its two end points, so the corners go between them. The
    // angles depend on neighbouring points and are therefore set afterwards.
    connection.points.insert(connection.points.begin() + 1, corners.begin(), corners.end());
    for (std::size_t i = 0; i + 1 < connection.points.size(); ++i)
        resetRouteAngle(connection.points, i);
    require(putConItem(connection), line);
}

void startNet(Building& board, Values& values)
{
    board.net = addNetItem(values.word());
    const std::string use = values.word();
    // One word selects both the route code and the net class, so it must name both, as "Signal"
    // and "Power" do.
    board.routeCode = code(AssignmentKind::Route, use);
    require(putNetNetClass(board.net, findNetClassItem(use)), use);
}

void addPour(Building& board, Values& values)
{
    board.pour = makeShape(ItemClass::CopperShape, values.outline(), Fill::Solid);
    board.pour.layer = layer("Bottom Copper");
    require(addCopperItem(board.pour), "the pour");
    // The owner is read after the shape has been added, and later terminals attach to it.
    board.copper = board.pour.owner;
}

void addCutout(Building& board, Values& values)
{
    // The points are flagged and appended to those of the pour, so one shape holds the outline and
    // all its cut-outs.
    for (SbPoint point : values.outline()) {
        point.flags |= ShapePointFlag::Cutout;
        board.pour.points.push_back(point);
    }
    require(putItem(ItemClass::CopperShape, board.pour), "a cut-out");
}

void addShape(ItemClass itemClass, Values& values, Fill fill = Fill::Clear)
{
    Shape shape = makeShape(itemClass, values.outline(), fill);
    require(addItem(itemClass, shape), getItemClassName(itemClass));
}

void addText(Values& values)
{
    // The layer is the first word and must be read before makeText takes the rest.
    const Layer side = layer(values.word());
    Text text = makeText(ItemClass::Text, values);
    text.layer = side;
    require(addTextItem(text), text.text);
}

void setView(Values& values)
{
    // Braces guarantee evaluation from left to right, so the point is read before the two numbers.
    const ViewRecord view{values.point(), values.number(), values.number()};
    require(putDisCurrentView(view) && putDisPreviousView(view), "the view");
}

} // namespace

void buildSampleBoard(const std::string& path)
{
    Building board;
    readSource(path, boardCorner,
               {{"title", [](Values& values) { putDesignTitle(values.word()); }},
                {"view", setView},
                {"board", [](Values& values) { addShape(ItemClass::Board, values); }},
                {"figure", [](Values& values) { addShape(ItemClass::Figure, values); }},
                {"arrow", [](Values& values) { addShape(ItemClass::Figure, values, Fill::Solid); }},
                {"text", addText},
                {"place", place},
                {"pour", [&](Values& values) { addPour(board, values); }},
                {"cutout", [&](Values& values) { addCutout(board, values); }},
                {"net", [&](Values& values) { startNet(board, values); }},
                {"top", [&](Values& values) { connect(board, values, layer("Top Copper")); }},
                {"bottom", [&](Values& values) { connect(board, values, layer("Bottom Copper")); }},
                {"open", [&](Values& values) { connect(board, values, PseudoLayer::None); }}});
    for (const Handle symdef : each(nextSymdefItem))
        tidySymdefItem(symdef);
    // The finished board must pass the consistency check before it is saved; the fault found
    // becomes the error message.
    const std::string fault = checkInvariants();
    require(fault.empty(), fault);
}

} // namespace torvane::starter

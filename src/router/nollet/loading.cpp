// From an interchange document to the router's board, and back.
#include "board.hpp"

#include "router/jxf/curves.hpp"

namespace torvane::nollet {
namespace {

using Kind = Obstacle::Kind;

// Turns a parsed interchange document into the board that the router works on, and writes the
// routed copper back into a document. Nets get their indexes before pins, shapes and existing
// copper are added, because those find their net by name through the map that addNets returns; an
// unknown name gives none. Solid shapes become fixtures, either one bar with a radius or a set of
// edges plus a filling that points at a polygon kept by the board. Outline and fence then shrink
// the bounds, and the copper goes on last.
constexpr int lastLayer = 255;
/// Without an outline, routes may pass this far outside the pads.
constexpr Length openMargin = 500_thou;

DsPoint between(DsPoint a, DsPoint b)
{
    return centreOfRect(rectBetween(a, b));
}

/// Circles and round-ended bars, which most pads and all lines are, need no polygon.
bool addIfOblong(Board& board, const jxf::Outline& outline, Obstacle obstacle, DsPoint at)
{
    const auto isCap = [&](std::size_t index) { return outline[index].arc == jxf::halfTurnArc; };
    const bool isCircle = outline.size() == 2 && isCap(0) && isCap(1);
    // The order must be side, cap, side, cap. The sides must be equal and opposite: (0,0) to
    // (40,0) and (40,20) to (0,20) both give (40,0).
    const bool isBar = outline.size() == 4 && isCap(1) && isCap(3) && outline[0].arc == 0 && outline[2].arc == 0 &&
                       outline[0].end - outline[0].start == outline[2].start - outline[2].end;
    if (!isCircle && !isBar)
        return false;
    // A cap's centre lies midway between its ends. With those sides the first cap gives (40,10)
    // and radius 10. In a circle, segment 1 is also the last one, so both ends fall together.
    obstacle.from = at + Offset{between(outline[1].start, outline[1].end)};
    obstacle.to = at + Offset{between(outline.back().start, outline.back().end)};
    obstacle.radius = rounded(realDistance(outline[1].start, outline[1].end) / 2);
    addFixture(board, obstacle);
    return true;
}

void addEdges(Board& board, const jxf::Outline& outline, Obstacle edge, DsPoint at, Polygon& polygon)
{
    for (const jxf::ShapeSegment& segment : outline) {
        for (const jxf::Chord& chord : jxf::chordsOf(segment)) {
            std::tie(edge.from, edge.to) = polygon.emplace_back(at + Offset{chord.start}, at + Offset{chord.end});
            // The sag becomes the edge's radius, so the straight fixture also covers the curve
            // beside it.
            edge.radius = chord.sag;
            addFixture(board, edge);
        }
    }
}

// Callers keep the address of the returned polygon, so polygons must not move its elements when it
// grows.
const Polygon& addEdges(Board& board, const jxf::Region& region, const Obstacle& edge, DsPoint at = {})
{
    Polygon& polygon = board.polygons.emplace_back();
    for (const auto* outlines : {&region.outlines, &region.cutouts})
        for (const jxf::Outline& outline : *outlines)
            addEdges(board, outline, edge, at, polygon);
    return polygon;
}

// One end of each edge is enough, as every outline closes. No edges leave the empty rectangle.
DsRect boundsOf(const Polygon& polygon)
{
    DsRect bounds = emptyRect;
    for (const auto& edge : polygon)
        addPointToRect(edge.first, bounds);
    return bounds;
}

// An outline takes the shortcut only in a region without cutouts, since a bar cannot have a hole.
// Otherwise each outline gets a polygon of its own together with all the cutouts.
void addSolid(Board& board, const jxf::Region& region, const Obstacle& pattern, DsPoint at = {})
{
    for (const jxf::Outline& outline : region.outlines) {
        if (outline.empty() || (region.cutouts.empty() && addIfOblong(board, outline, pattern, at)))
            continue;
        Obstacle filling = pattern;
        filling.inside = &addEdges(board, {{outline}, region.cutouts}, pattern, at);
        const DsRect bounds = boundsOf(*filling.inside);
        filling.from = lowCorner(bounds);
        filling.to = highCorner(bounds);
        addFixture(board, filling);
    }
}

// Only ever shrinks the bounds, so they must hold a usable rectangle beforehand.
void confine(Board& board, const jxf::Region& region, Kind kind)
{
    board.confines.push_back(&addEdges(board, region, {kind, none, 0, lastLayer}));
    board.bounds = intersected(board.bounds, boundsOf(*board.confines.back()));
}

void addPin(Board& board, int net, DsPoint place, const jxf::Pad& pad)
{
    for (const jxf::Pad::Land& land : pad.lands)
        addSolid(board, {{land.outline}}, {Kind::pad, net, land.layers.first, land.layers.last}, place);
    // The hole bars every layer, as a bar of no length. Its radius is rounded up: a drill of 7
    // gives 4.
    if (pad.drill > 0)
        addFixture(board, {Kind::pad, net, 0, lastLayer, place, place, (pad.drill + 1) / 2});
    // A pin without a net is an obstacle but no terminal. The layer range runs from the first land
    // to the last, so it relies on lands listed in layer order.
    if (net != none && !pad.lands.empty())
        board.nets[net].terminals.push_back(
            {place, pad.lands.front().layers.first, pad.lands.back().layers.last, &pad});
    addRectToRect(rectAround(place, openMargin), board.bounds);
}

// The key's type comes from the map alone, so callers can pass a braced pair. A miss adds nothing
// to the map.
template <class Key>
int netIn(const std::map<Key, int>& nets, const std::type_identity_t<Key>& key)
{
    const auto found = nets.find(key);
    return found == nets.end() ? none : found->second;
}

using NetNames = std::map<std::string, int>;

void addComponents(Board& board, const NetNames& nets)
{
    std::map<std::pair<std::string, int>, int> netsOfPins;
    for (const jxf::NetPins& net : board.document.netPins)
        for (const jxf::NetPins::Pin& pin : net.pins)
            netsOfPins[{pin.component, pin.number}] = netIn(nets, net.net);
    std::map<std::string, jxf::List<DsPoint>> places;
    for (const jxf::Footprint& footprint : board.document.footprints)
        if (!footprint.variants.empty())
            places[footprint.name] = footprint.variants.front().pins;

    for (const jxf::Component& component : board.document.components) {
        // An unknown footprint gives an empty list here, and its component then adds no pins.
        const jxf::List<DsPoint>& pins = places[component.footprint];
        for (std::size_t index = 0; index < std::min(pins.size(), component.pins.size()); ++index) {
            const jxf::Component::Pin& pin = component.pins[index];
            // Pins without a number count from 1 by position, so index 0 is pin 1.
            const int number = pin.number.value_or(static_cast<int>(index) + 1);
            if (const auto pad = board.pads.find(pin.pad); pad != board.pads.end())
                addPin(board, netIn(netsOfPins, {component.name, number}), pins[index], *pad->second);
        }
    }
}

void addShapes(Board& board, const NetNames& nets)
{
    const jxf::Document& document = board.document;
    for (const auto* shapes : {&document.texts, &document.coppers})
        for (const jxf::LayerShape& shape : *shapes)
            addSolid(board, shape.region, {Kind::copper, netIn(nets, shape.net), shape.layer, shape.layer});
    for (const jxf::Keepout& area : document.noTracks)
        addSolid(board, area.region, {Kind::noTracks, none, area.layers.first, area.layers.last});
    for (const jxf::Keepout& area : document.noVias)
        addSolid(board, area.region, {Kind::noVias, none, area.layers.first, area.layers.last});
}

NetNames addNets(Board& board, const Scope& scope)
{
    // The nameless class is entered first, so nets without a class get index 0.
    std::map<std::string, int> classes{{"", 0}};
    const auto classOf = [&](const std::string& name) {
        // The size is read before the insertion: the first new name gets 1, and a known name keeps
        // its index.
        return classes.try_emplace(name, static_cast<int>(classes.size())).first->second;
    };
    for (const jxf::ClassSpacing& rule : board.document.classSpacings) {
        // The pair is put in order, so a rule for classes 3 and 1 is stored under 1 and 3. Lookups
        // must order theirs likewise.
        const auto [low, high] = std::minmax({classOf(rule.classA), classOf(rule.classB)});
        board.classSpacings[{low, high, rule.layer}] = rule.spacing;
        board.greatestSpacing = std::max(board.greatestSpacing, rule.spacing);
    }
    NetNames names;
    for (const jxf::Net& net : board.document.nets) {
        // Only what follows the first $ is compared, so A$CLK matches CLK. Without a $, npos + 1
        // wraps to 0 and the whole name is used.
        const bool chosen = !scope.nets || scope.nets->contains(net.name.substr(net.name.find('$') + 1));
        names[net.name] = static_cast<int>(board.nets.size());
        board.nets.push_back({&net, classOf(net.netClass), chosen && !net.fixed && !net.power});
    }
    return names;
}

void addLayers(Board& board, const Scope& scope)
{
    for (const jxf::RoutingLayer& layer : board.document.layers) {
        // Layers outside the scope count here too, so this comes before they are skipped.
        for (const jxf::LayeredLength& spacing : board.document.spacings)
            board.greatestSpacing = std::max(board.greatestSpacing, valueOnLayer(spacing, layer.layer));
        if (!scope.layers.empty() && !scope.layers.contains(layer.layer))
            continue;
        board.chosenLayers.insert(layer.layer);
        // A layer with another bias stays among the chosen layers but gets no routes.
        if (layer.bias == 'X' || layer.bias == 'Y' || layer.bias == 'U')
            board.routingLayers.push_back(layer);
    }
}

void addCopper(Board& board, const NetNames& nets)
{
    std::map<int, Copper> coppers;
    for (const Via& via : board.document.vias)
        coppers[netIn(nets, via.net)].vias.push_back(via);
    for (const jxf::NetRoutes& routes : board.document.routes)
        std::ranges::copy(routes.segments, std::back_inserter(coppers[netIn(nets, routes.net)].tracks));
    // Gathered by net first, so that setCopper gets a net's tracks and vias in one call. Copper
    // without a known net is passed over.
    for (auto& [net, copper] : coppers)
        if (net != none)
            setCopper(board, net, std::move(copper));
}

} // namespace

Board::Board(const jxf::Document& source, const Scope& scope) : document(source)
{
    for (const jxf::Pad& pad : document.pads)
        pads[pad.name] = &pad;
    addLayers(*this, scope);
    const NetNames names = addNets(*this, scope);
    addComponents(*this, names);
    addShapes(*this, names);
    if (document.board) {
        // The pins have stretched the bounds by now. With an outline they start again from the
        // full range, which confine then cuts down.
        bounds = designRange;
        confine(*this, *document.board, Kind::edge);
    }
    if (const auto area = std::ranges::find(document.areas, scope.area, &jxf::RoutingArea::name);
        !scope.area.empty() && area != document.areas.end())
        confine(*this, area->region, Kind::fence);
    bounds = intersected(bounds, designRange);
    addCopper(*this, names);
}

// Replaces all vias and routes. Each net gets an entry in the routes, even one without tracks.
void storeCopper(const Board& board, jxf::Document& document)
{
    document.vias.clear();
    document.routes.clear();
    for (const Net& net : board.nets) {
        document.vias.insert(document.vias.end(), net.copper.vias.begin(), net.copper.vias.end());
        document.routes.push_back({net.rules->name, {net.copper.tracks.begin(), net.copper.tracks.end()}});
    }
}

} // namespace torvane::nollet

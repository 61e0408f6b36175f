// What routes must keep to or keep clear of: the board, areas, texts, copper and pads.
#include "ids.hpp"
#include "writer.hpp"

#include "common/oxu/oxu.hpp"
#include "database/stromel/record_geometry.hpp"

namespace torvane::qpxjxf {
namespace {

// An absent key gives an empty name, so copper without a known net is still written.
std::string nameIn(const auto& names, const auto& key)
{
    const auto found = names.find(key);
    return found == names.end() ? std::string{} : found->second;
}

void addArea(jxf::Document& document, VosEntity area)
{
    const VosEntity usage = get(area, kw::USAGE);
    const jxf::Region region = regionOf(get(area, kw::OUTLINE));
    // One area can have several usages. A routing area needs no layers, so it is added before the
    // test that ends the function for areas without any.
    if (has(usage, sym::ROUTING))
        document.areas.push_back({.name = std::string{getText(area, word::NAME)}, .region = region});
    const std::vector<int> layers = layersOf(area);
    if (layers.empty())
        return;
    // layersOf() gives one layer or the electrical layers in ascending order, so the first and
    // last bound the range.
    const jxf::Keepout keepout{{layerNumber(layers.front()), layerNumber(layers.back())}, region};
    if (has(usage, sym::NO_TRACKS))
        document.noTracks.push_back(keepout);
    if (has(usage, sym::NO_VIAS))
        document.noVias.push_back(keepout);
}

// Only a piece on a single layer changes sides in a mirrored placement, unless its rule forbids
// it: with layers 1 and 4 paired, 1 becomes 4. A piece on all layers has nothing to swap.
std::vector<int> placedLayers(VosEntity piece, const Placement& placement)
{
    std::vector<int> layers = layersOf(piece);
    if (placement.mirrored && layers.size() == 1 && getChoice(piece, kw::SWAPRULE) != sym::NO_SWAP.id)
        layers.front() = swappedLayer(layers.front());
    return layers;
}

/// A box for each line.
void addText(jxf::Document& document, VosEntity text, const Placement& placement)
{
    const std::vector<int> layers = placedLayers(text, placement);
    if (layers.empty())
        return;
    const VosEntity code = codeOf(text, kw::TEXTCODE, word::TXTCODID);
    const VosEntity technology = assignment(kw::TECHNOLOGY);
    const TextCode size{lengthOf(code, word::WIDTH), lengthOf(code, word::HEIGHT), lengthOf(code, word::LINEWDTH)};
    const FontSettings font{has(technology, kw::ALLOWBARTEXT), getInteger(technology, kw::BARLINEGAP),
                            getInteger(technology, kw::INTERLINEGAP)};
    const Placement pose{{}, pointOf(text), getInteger(text, kw::ORIENT), has(text, kw::MIRROR)};
    // The text's own pose must be applied first, then that of the component around it. Corners are
    // mapped one by one, so the box turns with the text.
    const auto at = [&](Length x, Length y) { return placed(placed({x, y}, pose), placement); };
    jxf::Region region;
    for (int number = 0; const std::string_view line : splitAt(getText(text, word::TEXTSTR), '\n')) {
        const auto [left, low, right, high] = addAttribSubstringToRect({}, size, line, number++, font);
        region.outlines.push_back(polygon({at(left, low), at(right, low), at(right, high), at(left, high)}));
    }
    for (const int layer : layers)
        document.texts.push_back({{}, layerNumber(layer), region});
}

/// The file's shapes have no line width, so the filling and the line around it are a record each.
void addCopper(jxf::Document& document, VosEntity copper, const std::string& net, const Placement& placement)
{
    const VosEntity shape = get(copper, word::SHAPE);
    const VosEntity code = codeOf(copper, kw::COPPERCODE, word::COPCODID);
    for (const int layer : placedLayers(copper, placement)) {
        const jxf::Region region = regionOf(shape, placement);
        // Hatched copper counts as filled; other shapes add only their line.
        if (is(shape, kw::SOLID) || is(shape, kw::HATCHED))
            document.coppers.push_back({net, layerNumber(layer), region});
        // Read for each layer, since a reassignment can change the width.
        const Length width = lengthOf(onLayer(code, kw::COPREASSIGN, layer), word::WIDTH);
        document.coppers.push_back({net, layerNumber(layer), strokeOf(region, width)});
    }
}

/// Its lands cover all of the layers, with an empty outline where there is no copper.
jxf::Pad padOf(std::string_view name, VosEntity code, Angle angle, int low, int high)
{
    jxf::Pad pad{std::string{name}, lengthOf(code, kw::DRILL)};
    VosEntity previous;
    // Neighbouring layers with the same shape share a land: shapes A, B, B, A on layers 1 to 4
    // give the lands 1, 2-3 and 4.
    for (const int layer : elecLayers()) {
        if (layer < low || layer > high)
            continue;
        const VosEntity shape = padShapeOn(code, layer);
        // The exchange stores this layer's shape and compares the one before it. A null shape on
        // the first layer equals the initial previous, so without the test for empty lands, back()
        // below would be called on an empty list.
        if (std::exchange(previous, shape) != shape || pad.lands.empty())
            pad.lands.push_back({{layerNumber(layer)}, padOutline(shape, angle)});
        pad.lands.back().layers.last = layerNumber(layer);
    }
    return pad;
}

// One pad serves the pins that agree in code, angle and layers.
const std::string& padName(Writer& out, const PlacedPad& pad)
{
    const auto [place, low, high] = pad.terminal;
    const auto [entry, isNew] = out.padNames.try_emplace({pad.code, pad.angle, low, high});
    if (isNew) {
        // The new entry is already counted, so the names start at *1.
        entry->second = '*' + std::to_string(out.padNames.size());
        out.document.pads.push_back(padOf(entry->second, pad.code, pad.angle, low, high));
    }
    return entry->second;
}

// Makes a footprint for this component alone, under the same name. The map orders both pin lists
// by number, so a pin and its place have the same position in them.
void addPins(Writer& out, const std::string& name, const std::map<int, PlacedPad>& pads)
{
    jxf::Footprint::Variant places;
    jxf::Component component{name, name};
    for (const auto& [number, pad] : pads) {
        places.pins.push_back(pad.terminal.place);
        component.pins.push_back({number, padName(out, pad)});
    }
    out.document.footprints.push_back({name, static_cast<int>(pads.size()), {places}});
    out.document.components.push_back(std::move(component));
}

void addComponent(Writer& out, VosEntity component)
{
    const VosEntity definition = definitionOf(component);
    const Placement placement = placementOf(component);
    std::map<int, PlacedPad> pads;
    // A repeated pin number replaces the earlier pad.
    for (const VosEntity pad : items(definition, kw::PAD))
        pads[getInteger(pad, word::PINNO)] = placePad(component, pad);
    addPins(out, componentName(component), pads);
    for (const VosEntity copper : items(definition, kw::COMPCOPPER)) {
        // Copper in a component takes the net of the pin it is tied to, so netsOfPins must be
        // filled before this runs.
        const std::pair pin{QEMformGetNmId(component), getInteger(copper, kw::ASSOCPIN)};
        addCopper(out.document, copper, nameIn(out.netsOfPins, pin), placement);
    }
    for (const VosEntity text : items(definition, kw::TEXT))
        addText(out.document, text, placement);
}

} // namespace

void addViaPads(Writer& out)
{
    for (const VosEntity code : items(currentQPX().codeDefs, kw::VIACODE))
        out.document.pads.push_back(padOf(getText(code, word::NAME), code, 0, minElecLayer(), maxElecLayer()));
}

// Stands a component with the single pin 1 at the terminal and returns its name. The pad has no
// code, so terminals with the same layer range share one.
std::string addCopperTerminal(Writer& out, const Terminal& terminal)
{
    const std::string name = "*T" + std::to_string(++out.copperTerminals);
    addPins(out, name, {{1, {terminal}}});
    return name;
}

void addLayout(Writer& out)
{
    jxf::Document& document = out.document;
    for (const VosEntity form : items(currentQPX().layout)) {
        switch (idOf(form)) {
        // A later board form replaces an earlier one.
        case kw::BOARD: document.board = regionOf(get(form, kw::OUTLINE)); break;
        case kw::AREA: addArea(document, form); break;
        case kw::TEXT: addText(document, form, {}); break;
        case kw::COMP: addComponent(out, form); break;
        case kw::COPPER:
            addCopper(document, form, nameIn(out.netNames, get(get(form, kw::NETREF), word::NETID)), {});
            break;
        default: break;
        }
    }
    // Tested after the loop, since the board may come anywhere among the forms. Without one the
    // rest of the layout is still written.
    if (!document.board)
        OXUoutputMessage(str::noBoard, Severity::warning);
}

} // namespace torvane::qpxjxf

// Pins, vias and junctions: which of their layers show, in which colours and in which order.

#include "easel.hpp"

#include "geometry/mavrel/mavrel.hpp"

#include <ranges>

namespace torvane::vistrel {
namespace {

/// The most stacks that one easel remembers.
constexpr std::size_t rememberedStacks = 64;

bool isVia(const PadKey& key)
{
    return key.itemClass == ItemClass::Via;
}

// Whatever is not a via, junctions included, takes its pad from the pad codes.
PadCode padOf(const PadKey& key, Layer layer)
{
    return isVia(key) ? getAssVia(key.code, layer) : getAssPad(key.code, layer);
}

// Decides whether a lower layer would add anything to one already listed. Colour and drill are not
// compared, so the higher layer's stand for both.
bool looksTheSame(const PadCode& a, const PadCode& b)
{
    using enum PadShape;
    if (a.width != b.width || a.shape != b.shape)
        return false;
    switch (a.shape) {
    case Round:
    case Star: return true;
    // A ring looks the same at every angle, so its angle is left out of the comparison.
    case Annulus: return a.firstLength == b.firstLength;
    // A length that a shape lacks is stored as 0.
    default: return a.angle == b.angle && a.firstLength == b.firstLength && a.secondLength == b.secondLength;
    }
}

/// Nothing for a layer on which the pad is hidden.
std::optional<StackedPad> padOnLayer(const Easel& easel, const PadKey& key, Layer layer)
{
    // In XOR an item is drawn as if it were not highlighted.
    const bool highlighted = key.highlighted && !easel.isXor();
    auto colour = ownColour({key.itemClass, layer, key.kind, none, highlighted});
    if (!colour)
        return {};
    // Besides first pins, vias outside XOR take the FirstPad colour when it is switched on. A
    // highlighted item keeps the colour of its highlight.
    if (!highlighted && (key.first || (isVia(key) && !easel.isXor())))
        colour = highlightOr(Highlight::FirstPad, *colour);
    const PadCode pad = padOf(key, layer);
    const DrillAppearance drill = drillAppears(pad, true);
    return StackedPad{pad, inkOf(easel, *colour, key.selected), drill.padCovers,
                      drill.drillShows || drill.insideAnnulus};
}

/// The layers of a pin or via, with the two default routing layers first.
std::vector<Layer> layersByRank(const PadKey& key)
{
    std::vector<Layer> layers = isVia(key) ? getLayersForVia(key.layerPair) : getLayersForPin(key.side);
    const RoutingLayers routing = getDefaultRoutingLayers();
    // Being stable, the sort moves only the two routing layers. With 4 and 1 as first and second,
    // the layers 1, 2, 3, 4 become 4, 1, 2, 3.
    std::ranges::stable_sort(layers, {}, [&](Layer layer) {
        return layer == routing.first ? 0 : layer == routing.second ? 1 : 2;
    });
    return layers;
}

// Walks the layers from the highest rank down, so the result lists the topmost pad first, as
// PadStack requires.
std::vector<StackedPad> chooseLayers(const Easel& easel, const PadKey& key)
{
    const bool varies = padOf(key, PseudoLayer::All).hasLayerDefinitions;
    std::vector<StackedPad> pads;
    bool ownPadListed = false;
    for (const Layer layer : layersByRank(key)) {
        const auto entry = padOnLayer(easel, key, layer);
        if (!entry)
            continue;
        // When the pad is the same on every layer, the first layer that is not hidden settles the
        // colour, and the rest would only lie beneath it.
        if (!varies)
            return {*entry};
        const auto repeats = [&](const StackedPad& listed) { return looksTheSame(listed.pad, entry->pad); };
        // A layer is passed over if it falls back on the common pad and that one is listed
        // already, if neither its pad nor its drill mark shows, or if a higher layer looks the
        // same.
        if ((ownPadListed && !entry->pad.definedOnLayer) || !(entry->padShows || entry->drillMark) ||
            std::ranges::any_of(pads, repeats))
            continue;
        pads.push_back(*entry);
        ownPadListed |= !entry->pad.definedOnLayer;
    }
    return pads;
}

/// The one layer that stands for a pin or via in XOR.
Layer outerLayerOf(const PadKey& key)
{
    // Drawing the same shape twice in XOR restores what was there, so stacked layers could cancel
    // each other. A via is therefore shown by the first layer of its pair, and a pin by physical
    // layer 1, or by the last one if it is on the bottom side.
    if (isVia(key))
        return findElecLayerForPhysicalLayer(getAssLpc(key.layerPair).first);
    return findElecLayerForPhysicalLayer(key.side == PadSide::Bottom ? getMaxPhysicalLayer() : 1);
}

// With `onlyLayer` the stack holds that layer alone, or nothing if it is hidden there; otherwise
// the layers are chosen by rank. True size is decided once for the whole stack, not layer by
// layer.
PadStack stackOf(const Easel& easel, const PadKey& key, std::optional<Layer> onlyLayer)
{
    PadStack stack{key, {}, isTrueSize(easel, {key.itemClass, PseudoLayer::All, key.kind})};
    if (!onlyLayer)
        stack.pads = chooseLayers(easel, key);
    else if (const auto entry = padOnLayer(easel, key, *onlyLayer))
        stack.pads = {*entry};
    for (const StackedPad& entry : stack.pads)
        stack.reach = std::max(stack.reach, reachOf(entry.pad));
    return stack;
}

// The key leaves out place and angle, so all pins that look alike share one stack. The reference
// holds only until the next call, which may move or clear the stacks.
const PadStack& rememberedStack(Easel& easel, const PadKey& key)
{
    if (const auto known = std::ranges::find(easel.padStacks, key, &PadStack::key); known != easel.padStacks.end())
        return *known;
    // Starting afresh at the limit keeps the linear search above short.
    if (easel.padStacks.size() == rememberedStacks)
        easel.padStacks.clear();
    return easel.padStacks.emplace_back(
        stackOf(easel, key, easel.isXor() ? std::optional{outerLayerOf(key)} : std::nullopt));
}

bool drawStack(Easel& easel, const PadStack& stack, DsPoint position, Angle angle = 0)
{
    // Only the selection is tested here, as drawRecord has already dealt with marks. The reach
    // holds at any angle, so the clip test needs no rotation.
    if (stack.pads.empty() || !admits(easel, {stack.key.selected}) || !easel.shows(rectAround(position, stack.reach)))
        return false;
    // The topmost pad is listed first and must be painted last, hence the reverse order.
    for (const StackedPad& entry : stack.pads | std::views::reverse) {
        if (entry.padShows)
            drawPadShape(easel, entry.pad, position, angle, entry.colour, stack.filled);
        if (entry.drillMark) {
            // Drawing the pad may have left a filled brush or the background colour behind, so the
            // pen is taken again, this time hollow.
            takePen(easel, entry.colour);
            strokeCircle(easel, position, entry.pad.drill);
        }
        if (easel.isXor() && holdsOneSymbol(getDesignType())) {
            takePen(easel, entry.colour);
            strokeCross(easel, position, entry.pad.width / 4);
        }
    }
    return true;
}

} // namespace

bool draw(Easel& easel, const Pin& pin, SymbolKind kind)
{
    // Within a symbol kind the first pin is the one with index 0; elsewhere it is the one numbered
    // 1, and the kind falls back to Component.
    const PadKey key{.itemClass = ItemClass::Pin,
                     .kind = isSymbolKind(kind) ? kind : ItemClass::Component,
                     .code = pin.padCode,
                     .side = pin.side,
                     .first = isSymbolKind(kind) ? pin.index == 0 : pin.number == 1,
                     .selected = pin.selected};
    // The terminals of a schematic's symbols lie on their sheet, and have no stack.
    if (!isDesignClassPcb())
        return drawStack(easel, stackOf(easel, key, pin.layer), pin.position, pin.angle);
    // Remembering works here because the stack follows from the key and the easel alone. The
    // branch above also depends on the pin's layer, which the key does not hold.
    return drawStack(easel, rememberedStack(easel, key), pin.position, pin.angle);
}

bool draw(Easel& easel, const Via& via)
{
    // Selection and highlight belong to the key because the remembered pads already contain their
    // final ink.
    const PadKey key{.itemClass = ItemClass::Via,
                     .code = via.viaCode,
                     .layerPair = via.layerPair,
                     .selected = via.selected,
                     .highlighted = via.highlighted};
    return drawStack(easel, rememberedStack(easel, key), via.position);
}

bool draw(Easel& easel, const Junction& junction)
{
    const PadKey key{.itemClass = junction.itemClass, .code = junction.padCode, .selected = junction.selected};
    // Built anew each time, since the junction's layer is not part of the key.
    return drawStack(easel, stackOf(easel, key, junction.layer), junction.position);
}

} // namespace torvane::vistrel

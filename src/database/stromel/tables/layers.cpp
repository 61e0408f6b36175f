// Layers and sheets, and which of them pads and classes of items reach.
#include "database/stromel/layers.hpp"

#include "database/stromel/tables/slots.hpp"

namespace torvane::inline stromel {

using namespace store;

namespace {

// Reads a layer through a blank entry when its number is not in use, and writes it through one
// checked copy, so getters give plain defaults and setters share their errors. Pads and vias
// become spans of physical layers, and a layer is reached when its physical number falls within
// the span. The lists made from spans are cached in `tables().reach`, which must be emptied when a
// layer goes or its type or physical number changes.
const LayerEntry& layerOrBlank(Layer layer)
{
    static const LayerEntry blank{.type = LayerType::None};
    const LayerEntry* entry = entryAt(tables().layers, layer);
    return entry ? *entry : blank;
}

template <class Field>
bool putField(Layer layer, Field LayerEntry::*field, Field value)
{
    LayerEntry* entry = entryAt(tables().layers, layer);
    if (!entry)
        return fail(DatabaseError::NoSuchLayer);
    // The new value goes into a copy first, so a value that `isValid` refuses leaves the stored
    // layer as it was.
    LayerEntry changed = *entry;
    changed.*field = std::move(value);
    if (!isValid(changed))
        return fail(DatabaseError::BadValue);
    if (changed.type != entry->type || changed.physical != entry->physical)
        tables().reach = {};
    return changed.swapLayer != entry->swapLayer ? changeSize(*entry, changed) : change(*entry, changed);
}

bool carriesCopper(const LayerEntry& layer)
{
    return layer.type == LayerType::Electrical || layer.type == LayerType::PowerPlane;
}

// A documentation layer keeps its stored number but reads as having none, so spans miss it, and
// the number counts again once the type changes.
int physicalOf(const LayerEntry& layer)
{
    return layer.type == LayerType::Documentation ? PseudoLayer::None : layer.physical;
}

using Span = std::pair<int, int>;

// With four physical layers a top pad gives {1, 1}, a bottom pad {4, 4} and a through pad {1, 4}.
Span spanOf(PadSide side)
{
    const int bottom = getMaxPhysicalLayer();
    return {side == PadSide::Bottom ? bottom : 1, side == PadSide::Top ? 1 : bottom};
}

Span spanOf(Code layerPair)
{
    const LayerPair pair = getAssLpc(layerPair);
    return {pair.first, pair.second};
}

bool reaches(Span span, Layer layer)
{
    return layer == PseudoLayer::All || layer == PseudoLayer::AllElectrical ||
           isBetween(getLayerPhysicalLayer(layer), span.first, span.second);
}

// The map is keyed by span, so a pin and a via with the same span share one list. The reference
// stays good until `reach` is emptied, so callers must not hold it across a change of layers.
const std::vector<Layer>& layersOf(Span span)
{
    const auto [entry, isNew] = tables().reach.bySpan.try_emplace(span);
    std::vector<Layer>& layers = entry->second;
    if (isNew) {
        for (Layer layer = nextLayerItem(none); layer != none; layer = nextLayerItem(layer))
            if (reaches(span, layer))
                layers.push_back(layer);
        // Goes down the stack, with copper first where layers share a physical number: an
        // electrical layer 3 comes before a non-electrical layer 0 when both are on physical layer
        // 1. Further ties keep the order of layer numbers.
        std::ranges::stable_sort(layers, {}, [](Layer layer) {
            return std::pair{getLayerPhysicalLayer(layer), !carriesCopper(layerOrBlank(layer))};
        });
    }
    return layers;
}

// Needs a defined layer, since the number indexes `layerHidden`. `addSlot` gives out the lowest
// free number again, so without this a new layer could take over the old one's spacings and
// display entries, and other layers would swap with it.
void forgetLayer(Layer layer)
{
    Tables& all = tables();
    forgetLayerInCodes(layer);
    for (auto& other : all.layers)
        if (other && other->swapLayer == layer)
            other->swapLayer = none;
    for (auto& rule : all.netSpacings)
        if (rule)
            rule->byLayer.erase(layer);
    for (Category& category : all.display.categories)
        category.byLayer.erase(layer);
    all.display.layerHidden[layer] = false;
    all.reach = {};
}

constexpr Flags copperLayers = LayerSet::Electrical | LayerSet::Planes;
constexpr Flags padLayers = copperLayers | LayerSet::NonElectrical;

} // namespace

Layer nextLayerItem(Layer previous)
{
    return nextSlot(tables().layers, previous);
}

// A new layer has no physical number, so it lies in no span and the cached lists stay right
// without being emptied.
Layer addLayerItem(LayerType type)
{
    const LayerEntry entry{.type = type};
    return isValid(entry) ? addSlot(tables().layers, entry, maxLayers) : failWithNone(DatabaseError::BadValue);
}

bool delLayerItem(Layer layer)
{
    if (!isLayerDefined(layer))
        return fail(DatabaseError::NoSuchLayer);
    if (isLayerUsed(layer))
        return fail(DatabaseError::StillInUse);
    forgetLayer(layer);
    freeSlot(tables().layers, layer);
    // Must follow `freeSlot`, or the walk could find the layer that is going. With no layers left
    // the current sheet becomes 0, which `areTablesValid` still accepts.
    if (getCurrentSheet() == layer)
        tables().currentSheet = std::max(nextLayerItem(none), 0);
    noteSizesChanged();
    return true;
}

bool isLayerDefined(Layer layer)
{
    return entryAt(tables().layers, layer);
}

Layer findLayerName(std::string_view name)
{
    return findNamedSlot(tables().layers, name);
}

std::string getLayerName(Layer layer)
{
    switch (layer) {
    case PseudoLayer::All: return "(All Layers)";
    case PseudoLayer::AllElectrical: return "(All Electrical)";
    case PseudoLayer::AllDocumentation: return "(All Documentation)";
    case PseudoLayer::DefaultEntry: return "(Default)";
    case PseudoLayer::None: return "(No Layer)";
    default: return layerOrBlank(layer).name;
    }
}

bool putLayerName(Layer layer, std::string_view name)
{
    return isNameFree(name, NameLimit::layer, findLayerName(name), layer) &&
           putField(layer, &LayerEntry::name, std::string{name});
}

std::string getLayerDescription(Layer layer)
{
    return layerOrBlank(layer).description;
}

bool putLayerDescription(Layer layer, std::string_view description)
{
    return putField(layer, &LayerEntry::description, std::string{description});
}

LayerType getLayerType(Layer layer)
{
    return layerOrBlank(layer).type;
}

bool putLayerType(Layer layer, LayerType type)
{
    return putField(layer, &LayerEntry::type, type);
}

RouteBias getLayerRouteBias(Layer layer)
{
    return layerOrBlank(layer).bias;
}

bool putLayerRouteBias(Layer layer, RouteBias bias)
{
    return putField(layer, &LayerEntry::bias, bias);
}

int getLayerPhysicalLayer(Layer layer)
{
    return physicalOf(layerOrBlank(layer));
}

// Zero and below mean no physical layer. The limit is the constant `maxPhysicalLayers`, not this
// design's `getMaxPhysicalLayer`, so a layer may lie below the end of the stack, where a through
// pad misses it.
bool putLayerPhysicalLayer(Layer layer, int physical)
{
    if (physical > maxPhysicalLayers)
        return fail(DatabaseError::TooManyLayers);
    return putField(layer, &LayerEntry::physical, physical > 0 ? physical : int{PseudoLayer::None});
}

Layer getLayerSwapLayer(Layer layer)
{
    const Layer swapLayer = layerOrBlank(layer).swapLayer;
    return swapLayer != none ? swapLayer : layer;
}

// The swap is stored one way: pairing layer 3 with 4 leaves 4's own entry alone. A negative number
// or the layer itself clears it.
bool putLayerSwapLayer(Layer layer, Layer swapLayer)
{
    const bool hasOne = swapLayer >= 0 && swapLayer != layer;
    if (hasOne && !isLayerDefined(swapLayer))
        return fail(DatabaseError::NoSuchLayer);
    return putField(layer, &LayerEntry::swapLayer, hasOne ? swapLayer : none);
}

int getMaxPhysicalLayer()
{
    return tables().technology.maxPhysicalLayer;
}

Layer findElecLayerForPhysicalLayer(int physical)
{
    // Without the test for a positive number, asking for `PseudoLayer::None` would match copper
    // layers that have no physical number.
    return findSlot(tables().layers, [&](const LayerEntry& layer) {
        return physical > 0 && carriesCopper(layer) && layer.physical == physical;
    });
}

Layer getCurrentSheet()
{
    return tables().currentSheet;
}

bool putCurrentSheet(Layer sheet)
{
    if (!isLayerDefined(sheet))
        return fail(DatabaseError::NoSuchLayer);
    tables().currentSheet = sheet;
    return true;
}

// The arguments are not interchangeable: an item on `PseudoLayer::All` lies on layer 3, but an
// item on layer 3 does not lie on `PseudoLayer::All`.
bool liesOnLayer(Layer itemLayer, Layer layer)
{
    switch (itemLayer) {
    case PseudoLayer::All: return true;
    case PseudoLayer::AllElectrical: return getLayerType(layer) == LayerType::Electrical;
    case PseudoLayer::AllDocumentation: return getLayerType(layer) == LayerType::Documentation;
    default: return itemLayer == layer;
    }
}

Flags getLayersForItemType(SymbolKind, ItemClass itemClass)
{
    switch (itemClass) {
    case ItemClass::Route:
    case ItemClass::NetSpacing: return copperLayers;
    case ItemClass::Connection: return copperLayers | LayerSet::WithNone;
    case ItemClass::Via:
    case ItemClass::Pin: return padLayers;
    case ItemClass::Board: return LayerSet::NoLayers;
    default: return padLayers | LayerSet::DocAndNonElectrical | LayerSet::WithAll;
    }
}

Flags getLayersForItemType(AssignmentKind kind)
{
    switch (kind) {
    case AssignmentKind::Route:
    case AssignmentKind::Spacing: return copperLayers;
    case AssignmentKind::Pad:
    case AssignmentKind::Via:
    case AssignmentKind::Copper: return padLayers;
    default: return LayerSet::NoLayers;
    }
}

const std::vector<Layer>& getLayersForPin(PadSide side)
{
    // Schematics and their symbols have no stack of layers, but their pins must still be drawn.
    static const std::vector<Layer> everywhere{PseudoLayer::All};
    return isDesignClassPcb() ? layersOf(spanOf(side)) : everywhere;
}

const std::vector<Layer>& getLayersForVia(Code layerPair)
{
    return layersOf(spanOf(layerPair));
}

bool padOnLayer(PadSide side, Layer layer)
{
    return reaches(spanOf(side), layer);
}

bool viaOnLayer(Code layerPair, Layer layer)
{
    return reaches(spanOf(layerPair), layer);
}

} // namespace torvane::inline stromel

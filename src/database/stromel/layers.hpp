// Layers, schematic sheets and the names of attributes and origins.
#pragma once

#include "database/stromel/numbers.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace torvane::inline stromel {

Layer nextLayerItem(Layer previous);
/// Takes the lowest free number; the other fields are put afterwards.
Layer addLayerItem(LayerType type);
/// Fails while an item or a default uses the layer.
bool delLayerItem(Layer layer);
bool isLayerDefined(Layer layer);
bool isLayerUsed(Layer layer);
Layer findLayerName(std::string_view name);

/// Also names the pseudo-layers.
std::string getLayerName(Layer layer);
bool putLayerName(Layer layer, std::string_view name);
std::string getLayerDescription(Layer layer);
bool putLayerDescription(Layer layer, std::string_view description);
LayerType getLayerType(Layer layer);
bool putLayerType(Layer layer, LayerType type);
RouteBias getLayerRouteBias(Layer layer);
bool putLayerRouteBias(Layer layer, RouteBias bias);
/// From 1 at the top; `PseudoLayer::None` for a layer without one.
int getLayerPhysicalLayer(Layer layer);
bool putLayerPhysicalLayer(Layer layer, int physical);
/// A layer without a swap layer gives itself.
Layer getLayerSwapLayer(Layer layer);
bool putLayerSwapLayer(Layer layer, Layer swapLayer);

int getMaxPhysicalLayer();
/// The electrical or power-plane layer with that physical number, or none.
Layer findElecLayerForPhysicalLayer(int physical);
Layer getCurrentSheet();
bool putCurrentSheet(Layer sheet);

/// Whether what is stored on `itemLayer`, which may be a pseudo-layer, lies on a real layer.
bool liesOnLayer(Layer itemLayer, Layer layer);

/// The `LayerSet` that items of a class may lie on, free or within symbols of a kind; or that a code may be defined
/// for.
Flags getLayersForItemType(SymbolKind kind, ItemClass itemClass);
Flags getLayersForItemType(AssignmentKind kind);
/// The layers that a pad reaches, top first and electrical first. The list lasts until the layers change.
const std::vector<Layer>& getLayersForPin(PadSide side);
const std::vector<Layer>& getLayersForVia(Code layerPair);
bool padOnLayer(PadSide side, Layer layer);
bool viaOnLayer(Code layerPair, Layer layer);

// Attribute names. An empty name is a free slot.

/// The name id of a slot; `None` past the last.
constexpr ItemClass getUdaArray(int slot)
{
    return slot >= 0 && slot < maxAttributeNames ? ItemClass{static_cast<int>(ItemClass::FirstAttributeName) + slot}
                                                 : ItemClass::None;
}

/// The slot of a name id; none for every other class.
constexpr int getUdaSequenceNumber(ItemClass nameId)
{
    const int slot = static_cast<int>(nameId) - static_cast<int>(ItemClass::FirstAttributeName);
    return slot >= 0 && slot < maxAttributeNames ? slot : none;
}

std::string getUdaName(ItemClass nameId);
bool putUdaName(ItemClass nameId, std::string_view name);
/// An empty name finds a free slot.
ItemClass findUdaName(std::string_view name);
ItemClass getUdaOwnerType(ItemClass nameId);
bool putUdaOwnerType(ItemClass nameId, ItemClass ownerType);
/// Whether any attribute or origin bears the name.
bool isUdaUsed(ItemClass nameId);
/// The classes that can own attributes in a design of this type.
std::vector<ItemClass> getAttributeOwners(DesignType type);

// An origin is named by `SymbolName`, `PartName`, `OriginPoint` or an attribute name.

ItemClass nextSymOriginName(ItemClass previous);
std::string getSymOriginName(ItemClass nameId);
bool putSymOriginName(ItemClass nameId, std::string_view name);
ItemClass addSymOriginName(std::string_view name);
bool delSymOriginName(ItemClass nameId);

} // namespace torvane::inline stromel

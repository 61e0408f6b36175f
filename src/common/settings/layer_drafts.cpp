// Reads, checks and stores the copy of the layers.
#include "layer_drafts.hpp"

#include "ids.hpp"

#include "database/stromel/stromel.hpp"
#include "platform/catalogue/catalogue.hpp"

#include <algorithm>
#include <map>

namespace torvane::inline settings::detail {

using namespace ids;

LayerDrafts readLayerDrafts()
{
    LayerDrafts drafts{.highestPhysical = getMaxPhysicalLayer()};
    for (const Layer layer : each(nextLayerItem)) {
        const Layer swapLayer = getLayerSwapLayer(layer);
        drafts.layers.push_back({layer, getLayerName(layer), getLayerDescription(layer), getLayerType(layer),
                                 getLayerPhysicalLayer(layer), getLayerRouteBias(layer),
                                 swapLayer != layer ? swapLayer : none});
    }
    sortLayerDrafts(drafts);
    return drafts;
}

void sortLayerDrafts(LayerDrafts& drafts)
{
    std::ranges::sort(drafts.layers, {}, [](const LayerDraft& layer) {
        return std::tuple{layer.physical < 0, layer.physical, !layer.isCopper(), layer.id};
    });
}

const LayerDraft* findLayerDraft(const LayerDrafts& drafts, int id)
{
    const auto found = std::ranges::find(drafts.layers, id, &LayerDraft::id);
    return found != drafts.layers.end() ? &*found : nullptr;
}

std::optional<StackFault> findStackFault(const LayerDrafts& drafts)
{
    std::map<int, std::string> copperOn;
    for (int row = 0; const LayerDraft& layer : drafts.layers) {
        if (!layer.name.empty() && std::ranges::count(drafts.layers, layer.name, &LayerDraft::name) > 1)
            return StackFault{formatString(str::nameTaken, layer.name), row};
        if (layer.physical > drafts.highestPhysical)
            return StackFault{formatString(str::layerBelowBoard, layer.name, layer.physical)};
        if (layer.isCopper() && layer.physical > 0 && !copperOn.emplace(layer.physical, layer.name).second)
            return StackFault{
                formatString(str::physicalLayerShared, copperOn[layer.physical], layer.name, layer.physical), row};
        ++row;
    }
    for (const Code pair : each(nextAssCode, AssignmentKind::LayerPair))
        if (const int lowest = getAssLpc(pair).second; pair != throughLayerPair && lowest > drafts.highestPhysical)
            return StackFault{formatString(str::layerPairBelowBoard, getAssLpcName(pair), lowest)};
    return {};
}

bool storeLayerDrafts(const LayerDrafts& drafts)
{
    // Old names go first, so that two layers can exchange theirs.
    for (const Layer layer : each(nextLayerItem)) {
        const LayerDraft* draft = findLayerDraft(drafts, layer);
        if (!draft && !delLayerItem(layer))
            return false;
        if (draft && draft->name != getLayerName(layer))
            putLayerName(layer, {});
    }
    std::map<int, Layer> layerOf{{none, none}};
    for (const LayerDraft& draft : drafts.layers) {
        const Layer layer = layerOf[draft.id] = draft.isNew() ? addLayerItem(draft.type) : draft.id;
        if (layer == none || !putLayerName(layer, draft.name) || !putLayerDescription(layer, draft.description) ||
            !putLayerType(layer, draft.type) || !putLayerPhysicalLayer(layer, draft.physical) ||
            !putLayerRouteBias(layer, draft.bias))
            return false;
    }
    for (const LayerDraft& draft : drafts.layers)
        if (!putLayerSwapLayer(layerOf.at(draft.id), layerOf.at(draft.swapId)))
            return false;
    Technology technology = getDesignTechnology();
    technology.maxPhysicalLayer = drafts.highestPhysical;
    return technology == getDesignTechnology() || putDesignTechnology(technology);
}

} // namespace torvane::inline settings::detail

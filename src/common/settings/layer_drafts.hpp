// A copy of the design's layers, which the Layers dialog edits until OK.
#pragma once

#include "database/stromel/numbers.hpp"

#include <optional>
#include <string>
#include <vector>

namespace torvane::inline settings::detail {

struct LayerDraft {
    int id = none; ///< The layer's number; from `maxLayers` on for one that the design does not have yet.
    std::string name;
    std::string description;
    LayerType type = LayerType::Electrical;
    int physical = PseudoLayer::None;
    RouteBias bias = RouteBias::Unbiased;
    int swapId = none;

    bool isNew() const { return id >= maxLayers; }
    bool isCopper() const { return type == LayerType::Electrical || type == LayerType::PowerPlane; }
};

struct LayerDrafts {
    std::vector<LayerDraft> layers;
    int highestPhysical = 0;
    int nextId = maxLayers;
};

/// From the top of the board down, then the layers that have no place in it.
LayerDrafts readLayerDrafts();
void sortLayerDrafts(LayerDrafts& drafts);
/// Null when there is none.
const LayerDraft* findLayerDraft(const LayerDrafts& drafts, int id);

struct StackFault {
    std::string message;
    int row = none; ///< Of the layer to blame; none for the number of physical layers.
};
/// Why the layers do not make a board.
std::optional<StackFault> findStackFault(const LayerDrafts& drafts);
bool storeLayerDrafts(const LayerDrafts& drafts);

} // namespace torvane::inline settings::detail

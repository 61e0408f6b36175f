// The Layers dialog, and the one that edits a single layer.
#include "dialog_parts.hpp"
#include "layer_drafts.hpp"

#include "common/dyn/assigns.hpp"
#include "common/utility/utility.hpp"

namespace torvane::inline settings {

using namespace detail;

namespace {

constexpr ComboRow<RouteBias> biases[] = {{RouteBias::Unbiased, str::unbiased},
                                          {RouteBias::X, str::biasX},
                                          {RouteBias::Y, str::biasY},
                                          {RouteBias::AntiTrack, str::antiTrack},
                                          {RouteBias::Obstacle, str::obstacle}};

// One layer

bool needsPhysicalLayer(LayerType type)
{
    return isDesignClassPcb() && type != LayerType::Documentation;
}

void enableLayerFields(Dialog dialog)
{
    const LayerDraft typed{.type = selectedOr(dialog, layerControl::type, LayerType::Electrical)};
    enableControl(dialog, layerControl::physical, needsPhysicalLayer(typed.type));
    enableControl(dialog, layerControl::bias, isDesignClassPcb() && typed.isCopper());
}

void showLayer(Dialog dialog, const LayerDrafts& drafts, const LayerDraft& layer)
{
    limitText(dialog, layerControl::description, NameLimit::layerDescription);
    setText(dialog, layerControl::description, layer.description);
    for (const LayerType type :
         {LayerType::Electrical, LayerType::PowerPlane, LayerType::NonElectrical, LayerType::Documentation})
        addRow(dialog, layerControl::type, layerTypeString(type), static_cast<int>(type));
    selectRowByData(dialog, layerControl::type, static_cast<int>(layer.type));
    if (layer.physical > 0)
        setNumber(dialog, layerControl::physical, layer.physical);
    addToComboBox(dialog, layerControl::bias, biases, layer.bias);
    addRow(dialog, layerControl::swapLayer, loadString(str::noSwapLayer), none);
    for (const LayerDraft& other : drafts.layers)
        if (other.id != layer.id)
            addRow(dialog, layerControl::swapLayer, other.name, other.id);
    selectRowByData(dialog, layerControl::swapLayer, layer.swapId);
    enableLayerFields(dialog);
    showName(dialog, layer.name, NameLimit::layer);
}

void acceptLayer(Dialog dialog, const LayerDrafts& drafts, LayerDraft& layer)
{
    LayerDraft edited = layer;
    edited.type = selectedOr(dialog, layerControl::type, layer.type);
    if (edited.type == LayerType::Documentation)
        edited.physical = PseudoLayer::None;
    const auto isTaken = [&](const std::string& name) { return isNameOfAnother(drafts.layers, name, layer.name); };
    if (!readName(dialog, edited.name, validLayerName, isTaken) ||
        (needsPhysicalLayer(edited.type) &&
         !readWholeNumber(dialog, layerControl::physical, edited.physical, 1, maxPhysicalLayers)))
        return;
    edited.description = getText(dialog, layerControl::description);
    edited.bias = edited.isCopper() ? selectedOr(dialog, layerControl::bias, layer.bias) : RouteBias::Unbiased;
    edited.swapId = selectedOr(dialog, layerControl::swapLayer, none);
    layer = edited;
    endDialog(dialog, true);
}

bool editLayer(Window owner, const LayerDrafts& drafts, LayerDraft& layer)
{
    return runSettingsDialog("SETTINGS_LAYER", owner, HelpTopic::layers,
                             {.opened = [&](Dialog dialog) { showLayer(dialog, drafts, layer); },
                              .accepted = [&](Dialog dialog) { acceptLayer(dialog, drafts, layer); },
                              .on = {selected(layerControl::type, enableLayerFields)}}) == Outcome::Accepted;
}

// All layers

void showLayers(Dialog dialog, const LayerDrafts& drafts, int chosen)
{
    std::vector<std::vector<std::string>> rows;
    for (const LayerDraft& layer : drafts.layers) {
        const LayerDraft* swapLayer = findLayerDraft(drafts, layer.swapId);
        rows.push_back({layer.name, layerTypeString(layer.type),
                        layer.physical > 0 ? std::to_string(layer.physical) : "",
                        layer.isCopper() ? loadString(biases[static_cast<int>(layer.bias)].text) : "",
                        swapLayer ? swapLayer->name : "", layer.description});
    }
    showTable(dialog, str::layerHeadings, rows, chosen);
}

/// Its swap layer swaps back unless it has another, and the board grows to hold it.
void takeLayer(Dialog dialog, LayerDrafts& drafts, const LayerDraft& layer)
{
    const LayerDraft* before = findLayerDraft(drafts, layer.id);
    const int oldSwapId = before ? before->swapId : none;
    std::erase_if(drafts.layers, [&](const LayerDraft& other) { return other.id == layer.id; });
    if (layer.swapId != oldSwapId)
        for (LayerDraft& other : drafts.layers) {
            if (other.id == layer.swapId && other.swapId == none)
                other.swapId = layer.id;
            else if (other.id == oldSwapId && other.swapId == layer.id)
                other.swapId = none;
        }
    drafts.layers.push_back(layer);
    sortLayerDrafts(drafts);
    if (layer.physical > parseInteger(getText(dialog, layerControl::highest)).value_or(0))
        setNumber(dialog, layerControl::highest, layer.physical);
    showLayers(dialog, drafts, static_cast<int>(findLayerDraft(drafts, layer.id) - drafts.layers.data()));
}

void addLayer(Dialog dialog, LayerDrafts& drafts)
{
    if (std::ssize(drafts.layers) >= maxLayers)
        return errorMessageBox(dialog, formatString(str::noRoomForLayer, maxLayers));
    if (LayerDraft layer{.id = drafts.nextId++}; editLayer(dialog, drafts, layer))
        takeLayer(dialog, drafts, layer);
}

void changeLayer(Dialog dialog, LayerDrafts& drafts, int row)
{
    if (LayerDraft layer = drafts.layers[row]; editLayer(dialog, drafts, layer))
        takeLayer(dialog, drafts, layer);
}

void removeLayer(Dialog dialog, LayerDrafts& drafts, int row)
{
    const LayerDraft layer = drafts.layers[row];
    if (!layer.isNew() && isLayerUsed(layer.id))
        return errorMessageBox(dialog, formatString(str::layerInUse, layer.name));
    drafts.layers.erase(drafts.layers.begin() + row);
    for (LayerDraft& other : drafts.layers)
        if (other.swapId == layer.id)
            other.swapId = none;
    showLayers(dialog, drafts, row);
}

/// The refresh renames the design's own layers. The new names move into the drafts, so that Cancel still changes
/// nothing.
void refreshNames(Dialog dialog, LayerDrafts& drafts)
{
    const LayerDrafts before = readLayerDrafts();
    const DesignStatus status = getDesignStatus();
    if (!dynRefreshLayersFromLibrary(dialog))
        return;
    for (LayerDraft& layer : drafts.layers)
        if (const LayerDraft* old = findLayerDraft(before, layer.id); old && old->name != getLayerName(layer.id))
            layer.name = getLayerName(layer.id);
    if (storeLayerDrafts(before))
        putDesignStatus(status);
    showLayers(dialog, drafts, getSelectedRow(dialog, control::list));
}

void acceptLayers(Dialog dialog, LayerDrafts& drafts)
{
    if (!readWholeNumber(dialog, layerControl::highest, drafts.highestPhysical, 1, maxPhysicalLayers))
        return;
    const auto fault = findStackFault(drafts);
    if (!fault)
        return endDialog(dialog, true);
    if (fault->row != none)
        selectRow(dialog, control::list, fault->row);
    refuse(dialog, fault->row != none ? ControlId{control::list} : layerControl::highest, fault->message);
}

} // namespace

Outcome detail::editLayers(Window owner, Refresh refresh)
{
    LayerDrafts drafts = readLayerDrafts();
    DialogHandler handler;
    handler.opened = [&](Dialog dialog) {
        showLayers(dialog, drafts, 0);
        setNumber(dialog, layerControl::highest, drafts.highestPhysical);
        enableControl(dialog, layerControl::highest, isDesignClassPcb());
        showControl(dialog, layerControl::refresh, refresh == Refresh::Offered);
    };
    handler.accepted = [&](Dialog dialog) { acceptLayers(dialog, drafts); };
    handler.on = tableReactions([&](Dialog dialog) { addLayer(dialog, drafts); },
                                [&](Dialog dialog, int row) { changeLayer(dialog, drafts, row); },
                                [&](Dialog dialog, int row) { removeLayer(dialog, drafts, row); });
    handler.on.push_back(clicked(layerControl::refresh, [&](Dialog dialog) { refreshNames(dialog, drafts); }));
    const Outcome outcome = runSettingsDialog("SETTINGS_LAYERS", owner, HelpTopic::layers, handler);
    return outcome == Outcome::Accepted && !storeLayerDrafts(drafts) ? Outcome::Failed : outcome;
}

bool setupLayers(EventRecord& event)
{
    const Outcome outcome = editLayers(event.window, Refresh::Offered);
    if (outcome != Outcome::Cancelled)
        postEvent(EV_REDRAW_REQUESTED);
    return finishCommand(outcome);
}

} // namespace torvane::inline settings

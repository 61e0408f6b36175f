// Gives each layer that is needed, and each attribute name, its counterpart in the target.
#include "job.hpp"
#include "questions.hpp"

#include "common/errors/errors.hpp"
#include "common/tollam/tollam.hpp"
#include "common/utility/utility.hpp"

namespace torvane::transfer {
namespace {

// All that is needed of a layer is read while the source is current, because the matching runs in
// the target. `swapLayer` stays a number of the source until the end of `transferLayers`.
struct SourceLayer {
    Layer number;
    std::string name;
    std::string description;
    LayerType type;
    RouteBias bias;
    int physical;
    Layer swapLayer;
};

std::vector<SourceLayer> layersToCopy(const Job& job)
{
    std::vector<SourceLayer> layers;
    for (const Layer layer : each(nextLayerItem))
        if (job.all || job.marks.layers.contains(layer))
            layers.push_back({layer, getLayerName(layer), getLayerDescription(layer), getLayerType(layer),
                              getLayerRouteBias(layer), getLayerPhysicalLayer(layer), getLayerSwapLayer(layer)});
    return layers;
}

bool isElectrical(LayerType type)
{
    return type == LayerType::Electrical || type == LayerType::PowerPlane;
}

// Only electrical layers and power planes compete for a physical layer; for other types the place
// never counts as taken.
bool isPlaceTaken(const SourceLayer& layer)
{
    return isElectrical(layer.type) && findElecLayerForPhysicalLayer(layer.physical) != none;
}

// The maximum only grows: with 4 in the target, a physical layer 2 leaves it at 4 and a physical
// layer 6 makes it 6.
bool raiseMaxPhysicalLayer(int physical)
{
    Technology technology = getDesignTechnology();
    technology.maxPhysicalLayer = std::max(technology.maxPhysicalLayer, physical);
    return putDesignTechnology(technology);
}

/// Adds the whole layer or nothing. It waits in `pending` for its swap layer, which may come later.
Layer addLayer(const SourceLayer& source, std::map<Layer, Layer>& pending)
{
    const Layer layer = addLayerItem(source.type);
    if (layer == none)
        return none;
    // The first step that fails ends the chain, and the new layer is deleted again. An empty name
    // is not written. Raising the maximum comes last, so it is not touched when an earlier step
    // fails.
    if (!(putLayerRouteBias(layer, source.bias) && putLayerDescription(layer, source.description) &&
          (source.name.empty() || putLayerName(layer, source.name)) && putLayerPhysicalLayer(layer, source.physical) &&
          raiseMaxPhysicalLayer(source.physical))) {
        delLayerItem(layer);
        return none;
    }
    pending[layer] = source.swapLayer;
    return layer;
}

int firstFreePhysicalLayer()
{
    // Places are tried from 1 upwards: with 1, 2 and 4 in use the result is 3.
    int physical = 1;
    while (findElecLayerForPhysicalLayer(physical) != none)
        ++physical;
    return physical;
}

// Only asks. The maximum itself is raised in `addLayer`, once the layer has been accepted.
bool askToRaiseMaximum(Dialog owner, const SourceLayer& layer)
{
    const auto show = [&](Dialog dialog) {
        setText(dialog, control::name, layer.name);
        setNumber(dialog, control::firstValue, getMaxPhysicalLayer());
        setNumber(dialog, control::secondValue, layer.physical);
    };
    return runQuestion("TRANSFER_INC_MAX_LAYER", owner, str::layers, HelpTopic::question, {.opened = show});
}

bool askForOtherPlace(Dialog owner, SourceLayer& layer)
{
    const auto show = [&](Dialog dialog) {
        setText(dialog, control::name, layer.name);
        setNumber(dialog, control::taken, layer.physical);
        focusControl(dialog, control::newPhysical);
    };
    const auto accept = [&](Dialog dialog) {
        const int physical = charnum(getText(dialog, control::newPhysical), false);
        const bool inRange = physical >= 1 && physical <= maxPhysicalLayers;
        // The range is tested first, so a number outside it is not looked up. After either error
        // the dialog stays open with the field selected for another try.
        if (!inRange || findElecLayerForPhysicalLayer(physical) != none) {
            displayError(dialog, inRange ? str::physicalTaken : str::physicalOutOfRange);
            return selectField(dialog, control::newPhysical);
        }
        // The caller's layer changes only on a valid answer; after Cancel it still has its old
        // place.
        layer.physical = physical;
        endDialog(dialog, true);
    };
    return runQuestion("TRANSFER_CHG_PHYS_LAYER", owner, str::layers, HelpTopic::question,
                       {.opened = show, .accepted = accept});
}

// An electrical layer or plane can be replaced only by one of these two types, and a documentation
// layer has a wider choice than the remaining types.
Flags standInsFor(LayerType type)
{
    if (isElectrical(type))
        return LayerSet::Electrical | LayerSet::Planes;
    return type == LayerType::Documentation ? LayerSet::DocAndNonElectrical : LayerSet::NonElectrical;
}

Layer askAboutLayer(const SourceLayer& source, std::map<Layer, Layer>& pending)
{
    const auto describe = [&](Dialog dialog) {
        setText(dialog, control::name, source.name);
        setText(dialog, control::subject, layerTypeString(source.type));
    };
    const auto add = [&](Dialog dialog) {
        // Each press of Add starts from an untouched copy, so a place chosen in an attempt that
        // failed is not carried into the next.
        SourceLayer layer = source;
        // The maximum is asked about before the place. With a maximum of 4 and a source layer at
        // 6, the first question appears; if 6 is free, the second does not, and `addLayer` then
        // raises the maximum to 6. Declining either gives none, which keeps the main question
        // open.
        if ((layer.physical > getMaxPhysicalLayer() && !askToRaiseMaximum(dialog, layer)) ||
            (isPlaceTaken(layer) && !askForOtherPlace(dialog, layer)))
            return none;
        const Layer added = addLayer(layer, pending);
        // Reported here, because `askAboutMissing` takes none without a message.
        if (added == none)
            reportLastError();
        return added;
    };
    const auto offerExisting = [&](Dialog dialog) {
        setWindowString(dialog, control::subject, str::chooseLayer);
        refreshLayerCombo(dialog, control::choices, standInsFor(source.type), none);
    };
    return askAboutMissing({"TRANSFER_GET_ALT_LAYER", str::layers, describe, add, offerExisting});
}

Layer matchLayer(const Job& job, SourceLayer source, std::map<Layer, Layer>& pending)
{
    const Layer namesake = findLayerName(source.name);
    // The type must agree as well as the name. A namesake of another type is treated as no match.
    if (namesake != none && getLayerType(namesake) == source.type)
        return namesake;
    // A fresh target has a namesake only from an earlier part of the same work, and needs an answer for it.
    if (job.fresh && namesake == none)
        return addLayer(source, pending);
    if (!isAutoAdding())
        return askAboutLayer(source, pending);
    // When adding automatically, a taken place is exchanged for the first free one without asking.
    // `source` is a copy, so the caller's list is unaffected.
    if (isPlaceTaken(source))
        source.physical = firstFreePhysicalLayer();
    return addLayer(source, pending);
}

} // namespace

bool transferLayers(Job& job)
{
    beginSeries(str::layers);
    // The layers and the maximum must be read before the scope below makes the target current.
    const std::vector<SourceLayer> layers = layersToCopy(job);
    const int sourceMaximum = getMaxPhysicalLayer();
    const DesignScope inTarget{job.target};
    // Bottom pads and through holes go by the highest physical layer, so an empty target takes the source's.
    if (job.fresh && !raiseMaxPhysicalLayer(sourceMaximum))
        return false;

    std::map<Layer, Layer> pending;
    // Runs on every way out, also after a failure, and while the target is still current, because
    // it is destroyed before `inTarget`. The swap layers wait until then because two layers can
    // name each other: when the first is added, the second has no counterpart yet. Layers that
    // were matched or chosen are not in `pending` and keep their own swap layer.
    const Finally giveSwapLayers{[&] {
        for (const auto& [layer, sourceSwapLayer] : pending)
            putLayerSwapLayer(layer, translateLayer(job.tables, sourceSwapLayer));
    }};
    for (const SourceLayer& source : layers) {
        const Layer layer = matchLayer(job, source, pending);
        if (layer == none)
            return false;
        recordTranslation(job.tables, ItemClass::Layer, source.number, layer);
    }
    return true;
}

bool transferAttributeNames(Job& job)
{
    for (int slot = 0; slot < maxAttributeNames; ++slot) {
        const ItemClass nameId = getUdaArray(slot);
        const std::string name = getUdaName(nameId);
        if (name.empty() || !(job.all || job.marks.allAttributeNames || job.marks.attributeNames.contains(nameId)))
            continue;
        // The owner type belongs to the source's name and has to be read before the target becomes
        // current.
        const ItemClass ownerType = getUdaOwnerType(nameId);

        const DesignScope inTarget{job.target};
        ItemClass counterpart = findUdaName(name);
        if (counterpart == ItemClass::None) {
            // Looking up the empty name finds an unused slot. If there is none, the table is full
            // and the step fails.
            counterpart = findUdaName({});
            if (counterpart == ItemClass::None)
                return fail(DatabaseError::TableFull);
            // The owner type is written only for a new name; a name that the target already has
            // keeps its own.
            if (!putUdaName(counterpart, name) || !putUdaOwnerType(counterpart, ownerType))
                return false;
        }
        recordTranslation(job.tables, ItemClass::AttributeName, static_cast<Handle>(nameId),
                          static_cast<Handle>(counterpart));
    }
    return true;
}

} // namespace torvane::transfer

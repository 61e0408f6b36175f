// What new routes and vias start with.

#include "dialog_parts.hpp"
#include "editors.hpp"

namespace torvane::assigns {
namespace {

// Lets the user edit the defaults for new routes and vias in one dialog. `show` fills it from the
// design's current defaults, and `store` checks the angle and writes everything back on OK. In
// between, the layer pair and the two layers are kept in step: choosing a pair sets its layers,
// and choosing a layer sets the pair that fits best. Either way the pair may bring its via code
// along. Nothing reaches the design before `store`.
void show(Dialog dialog)
{
    const Flags layerSet = getLayersForItemType(ItemClass::None, ItemClass::Route);
    refreshAssCombo(dialog, routing::code, AssignmentKind::Route, getActualDefaultCode(ItemClass::Route),
                    CodeSet::assignable);
    setChecked(dialog, routing::neck, getDefaultRouteNeck());
    setDlgAngle(dialog, routing::teardropAngle, getDefaultTeardropAngle());
    refreshLayerCombo(dialog, routing::firstLayer, layerSet, getDefaultRoutingLayers().first);
    refreshLayerCombo(dialog, routing::secondLayer, layerSet, getDefaultRoutingLayers().second);
    refreshAssCombo(dialog, routing::layerPair, AssignmentKind::LayerPair, getDefaultLayerPair(), CodeSet::assignable);
    refreshAssCombo(dialog, routing::via, AssignmentKind::Via, getActualDefaultCode(ItemClass::Via),
                    CodeSet::assignable);
}

// A pair without a via code leaves the user's choice of via as it is.
void chooseViaOf(Dialog dialog, const LayerPair& pair)
{
    if (pair.viaCode != none)
        selectRowByData(dialog, routing::via, pair.viaCode);
}

void followPair(Dialog dialog)
{
    const LayerPair pair = getAssLpc(chosenIn(dialog, routing::layerPair));
    const Layer first = findElecLayerForPhysicalLayer(pair.first);
    const Layer second = findElecLayerForPhysicalLayer(pair.second);
    // Both layers must be found, or neither list moves; otherwise the dialog would show one layer
    // of the new pair beside one of the old. The via follows the pair in either case.
    if (first != none && second != none) {
        selectRowByData(dialog, routing::firstLayer, first);
        selectRowByData(dialog, routing::secondLayer, second);
    }
    chooseViaOf(dialog, pair);
}

void followLayers(Dialog dialog)
{
    const int first = getLayerPhysicalLayer(chosenIn(dialog, routing::firstLayer));
    const int second = getLayerPhysicalLayer(chosenIn(dialog, routing::secondLayer));
    // The smaller number goes first, so the order of choosing does not matter: layers 4 and 1 ask
    // for the same pair as 1 and 4.
    const Code pair = bestFitLpc(std::min(first, second), std::max(first, second));
    selectRowByData(dialog, routing::layerPair, pair);
    chooseViaOf(dialog, getAssLpc(pair));
}

void store(Dialog dialog)
{
    Angle teardrop = 0;
    // Comes before anything is stored, so an angle outside the range leaves the defaults untouched
    // and the dialog open. Zero and a full quarter turn are both refused.
    if (!getDlgAngleMinMax(dialog, routing::teardropAngle, teardrop, 1, quarterTurn - 1))
        return;
    // A list without a selection gives no value, and the default it stands for is then kept.
    if (const auto code = getSelectedData(dialog, routing::code))
        putDefaultCode(ItemClass::Route, *code);
    putDefaultRouteNeck(isChecked(dialog, routing::neck));
    putDefaultTeardropAngle(teardrop);
    // Both layers are stored in one call, so the old ones are read first to fill in for a list
    // with no selection.
    const RoutingLayers old = getDefaultRoutingLayers();
    putDefaultRoutingLayers({getSelectedData(dialog, routing::firstLayer).value_or(old.first),
                             getSelectedData(dialog, routing::secondLayer).value_or(old.second)});
    if (const auto pair = getSelectedData(dialog, routing::layerPair))
        putDefaultLayerPair(*pair);
    if (const auto via = getSelectedData(dialog, routing::via))
        putDefaultCode(ItemClass::Via, *via);
    endDialog(dialog, true);
}

} // namespace

// The owner must be the dialog that holds `defaults::routeCode`, as its combo is updated after an
// OK. After a cancel it is left alone.
void editRouteDefaults(Window owner)
{
    const int accepted =
        runWithHelp("ASSIGNS_DEFAULTS_ROUTES", HelpTopic::routeDefaults, owner,
                    {.opened = show,
                     .accepted = store,
                     .on = {selected(routing::layerPair, followPair), selected(routing::firstLayer, followLayers),
                            selected(routing::secondLayer, followLayers)}});
    // The design defaults show the route code too, and their OK must not put the old one back.
    if (accepted)
        selectRowByData(owner, defaults::routeCode, getActualDefaultCode(ItemClass::Route));
}

} // namespace torvane::assigns

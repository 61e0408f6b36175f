// What the editor of layer pairs adds to the common one.

#include "code_editor.hpp"

namespace torvane::assigns {
namespace {

// Supplies the fields, checks and enabling that layer pairs need in the common code editor.
// layerPairCodes hands these functions over as callbacks: listVias fills the via list on opening,
// showPair writes a pair to the controls, and readPair takes it back only after its layers pass
// every check.
void listVias(Dialog dialog)
{
    refreshAssCombo(dialog, layerpair::via, AssignmentKind::Via, none, CodeSet::assignable);
    insertRow(dialog, layerpair::via, 0, loadString(str::noViaCode), none);
}

void showPair(Dialog dialog, const LayerPair& pair)
{
    setNumber(dialog, layerpair::first, pair.first);
    setNumber(dialog, layerpair::second, pair.second);
    selectRowByData(dialog, layerpair::via, pair.viaCode);
    setChecked(dialog, layerpair::manual, pair.manual);
}

bool readPhysicalLayer(Dialog dialog, ControlId field, int& physical, Flags rules)
{
    return readWholeNumber(dialog, field, physical, rules) && ((physical >= 1 && physical <= getMaxPhysicalLayer()) ||
                                                               refuse(dialog, field, str::noSuchPhysicalLayer, rules));
}

/// Pairs may nest, share a layer or lie apart; a board cannot be built of any that interlock.
bool crossesAnotherPair(const LayerPair& pair)
{
    // The first pair is taken to start lower. Pairs 1-3 and 2-4 interlock, since 1 < 2 < 3 < 4;
    // 1-4 with 2-3 nests, and 1-2 with 2-3 only shares a layer.
    const auto interlock = [](const LayerPair& a, const LayerPair& b) {
        return a.first < b.first && b.first < a.second && a.second < b.second;
    };
    // Either pair may start lower, so both orders are tried.
    for (const Code code : each(nextAssCode, AssignmentKind::LayerPair))
        if (const LayerPair other = getAssLpc(code); interlock(pair, other) || interlock(other, pair))
            return true;
    return false;
}

bool readPair(Dialog dialog, LayerPair& pair, Flags rules)
{
    if (!readPhysicalLayer(dialog, layerpair::first, pair.first, rules) ||
        !readPhysicalLayer(dialog, layerpair::second, pair.second, rules))
        return false;
    // The interlock test relies on first being below second, so this has to come before it.
    if (pair.first >= pair.second)
        return refuse(dialog, layerpair::second, str::layersOutOfOrder, rules);
    if (crossesAnotherPair(pair))
        return refuse(dialog, noControl, str::pairsCross, rules);
    pair.viaCode = chosenIn(dialog, layerpair::via);
    pair.manual = isChecked(dialog, layerpair::manual);
    return true;
}

void enablePairFields(Dialog dialog)
{
    // The through pair keeps its layers and manual setting, but its via can still be chosen.
    enableControls(dialog, {layerpair::first, layerpair::second, layerpair::manual},
                   chosenIn(dialog, editor::codes) != throughLayerPair);
}

} // namespace

CodeEditorKind layerPairCodes()
{
    return {.kind = AssignmentKind::LayerPair,
            .templateName = "ASSIGNS_LPCASS",
            .help = HelpTopic::layerPairs,
            .fields = {layerpair::first, layerpair::second},
            .show = showing(showPair),
            .read = reading(readPair),
            .opened = listVias,
            .enable = enablePairFields};
}

} // namespace torvane::assigns

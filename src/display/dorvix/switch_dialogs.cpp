// The two dialogs that switch the rows of a list on and off: visible layers and pickable colours.

#include "categories.hpp"

namespace torvane::dorvix {
namespace {

// Lets the user switch layers or palette colours on and off in a list, and writes the result to
// the display settings. Both dialogs fill a SwitchList, and the handler built by handlerFor
// changes only its rows in memory. The rows reach the settings after runDialog has returned 1, so
// cancelling drops them. Apply to Categories is the exception: it writes to the categories at
// once, and cancelling does not take that back.
struct SwitchRow {
    int key;
    Cell label;
    bool on;
};

// A row's number in the list control is also its index in rows, so the control must keep the order
// in which the rows were added.
struct SwitchList {
    ControlId list;
    ControlId onButton;
    ControlId offButton;
    StringId labelHeading;
    StringId switchHeading;
    std::vector<SwitchRow> rows;
};

void showRow(Dialog dialog, const SwitchList& switches, int row)
{
    setRowCells(dialog, switches.list, row, {switches.rows[row].label, switchCell(switches.rows[row].on)});
}

/// The handler refers to the list, and changes its rows.
DialogHandler handlerFor(SwitchList& switches)
{
    const auto open = [&switches](Dialog dialog) {
        setColumnHeadings(dialog, switches.list,
                          {loadString(switches.labelHeading), loadString(switches.switchHeading)});
        for (const SwitchRow& row : switches.rows)
            showRow(dialog, switches, addRow(dialog, switches.list, row.label.text, row.key));
    };
    const auto flipping = [&switches](Flip how) {
        // The flip is captured by copy because flipping has returned long before the handler runs.
        // The list is captured by reference and must outlive the dialog.
        return [&switches, how](Dialog dialog) {
            for (const int row : getSelectedRows(dialog, switches.list)) {
                flip(switches.rows[row].on, how);
                showRow(dialog, switches, row);
            }
        };
    };
    return {.opened = open,
            .on = {doubleClicked(switches.list, flipping(Flip::over)), clicked(switches.onButton, flipping(Flip::on)),
                   clicked(switches.offButton, flipping(Flip::off))}};
}

/// The board outline keeps one setting for all layers, so it is switched off only when every layer is.
void applyToCategories(const std::vector<SwitchRow>& layers)
{
    const bool anyOn = std::ranges::any_of(layers, &SwitchRow::on);
    for (const Category& category : categoriesOf(DesignType::Pcb)) {
        const bool layered = category.colouring == Colouring::byLayer || category.colouring == Colouring::byWidth;
        // The outline's single setting is kept under the first layer's key. With layers on, off,
        // off it stays visible. The check for an empty list protects front().
        if (category.itemClass == ItemClass::Board && !layers.empty())
            putEntry(category, layers.front().key, {getEntry(category, layers.front().key).colour, anyOn});
        else if (layered && category.itemClass != ItemClass::AreaShape)
            for (const SwitchRow& layer : layers)
                putEntry(category, layer.key, {getEntry(category, layer.key).colour, layer.on});
    }
}

} // namespace

// True when any setting may have changed, which includes a cancelled dialog in which Apply to
// Categories was pressed.
bool chooseLayers(Window owner)
{
    const HelpScope help{HelpTopic::layers};
    SwitchList switches{layers::names, visibleOn, visibleOff, str::layerHeading, str::visibleHeading};
    for (const Layer layer : getSortedLayers(LayerSet::Electrical | LayerSet::Planes | LayerSet::NonElectrical |
                                             LayerSet::DocAndNonElectrical))
        switches.rows.push_back({layer, {getLayerName(layer)}, isDisLayerVisible(layer)});

    bool applied = false;
    DialogHandler handler = handlerFor(switches);
    handler.on.push_back(clicked(layers::applyToCategories, [&](Dialog) {
        applyToCategories(switches.rows);
        applied = true;
    }));
    if (runDialog("DORVIX_LAYERS", owner, handler) != 1)
        return applied;
    for (const SwitchRow& row : switches.rows)
        setDisLayerVisible(row.key, row.on);
    return true;
}

void choosePickableColours(Window owner)
{
    const HelpScope help{HelpTopic::pickableColours};
    SwitchList switches{pickable::colours, pickable::on, pickable::off, str::colourHeading, str::pickableHeading};
    // The colour's index serves as the row's key, and is what setDisColourPickable gets back at
    // the end.
    for (int colour = 0; colour < paletteSize; ++colour)
        switches.rows.push_back(
            {colour, {formatString(str::colourNumber, colour), getColourRgb(colour)}, isDisColourPickable(colour)});
    if (runDialog("DORVIX_PICKABLE_COLOURS", owner, handlerFor(switches)) == 1)
        for (const SwitchRow& row : switches.rows)
            setDisColourPickable(row.key, row.on);
}

} // namespace torvane::dorvix

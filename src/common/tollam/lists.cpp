// Fills lists and combos from the current design.
#include "common/tollam/lists.hpp"

#include "common/tollam/ids.hpp"
#include "common/utility/utility.hpp"
#include "database/stromel/stromel.hpp"

#include <algorithm>

namespace torvane::inline tollam {
namespace {

// Fills list controls from the current design and restores a selection by the data of the rows,
// not by their position. The fillers follow one order: empty the control, add the rows, then
// select, since a row can only be found once it exists. Most end in selectListedValue, which
// leaves an unlisted value unselected, while the area combo falls back to its first row. The
// fill-style combo builds on the code list and puts its own rows on top.
void selectOrFirst(Dialog dialog, ControlId list, int chosen)
{
    if (!selectRowByData(dialog, list, chosen) && countRows(dialog, list) > 0)
        selectRow(dialog, list, 0);
}

/// Names of digits alone come first, by their value.
bool areaSortsBefore(std::string_view first, std::string_view second)
{
    const int a = charnum(first, false);
    const int b = charnum(second, false);
    // Two numbers compare by value, so 7 comes before 12, which a comparison as text would
    // reverse.
    if (a != noValue && b != noValue)
        return a < b;
    // Just one is a number here, and it goes first: 12 before A. The mixed case needs this fixed
    // answer for the sort to have a consistent order.
    if (a != noValue || b != noValue)
        return a != noValue;
    return compareIgnoringCase(first, second) < 0;
}

StringId nameOfOwner(ItemClass owner)
{
    switch (owner) {
    case ItemClass::Area: return str::ownerArea;
    case ItemClass::Block: return str::ownerBlock;
    case ItemClass::Board: return str::ownerBoard;
    case ItemClass::Bus: return str::ownerBus;
    // The same class goes by another word outside PCB-class designs.
    case ItemClass::Component: return isDesignClassPcb() ? str::ownerComponent : str::ownerSymbol;
    case ItemClass::Connection: return str::ownerConnection;
    case ItemClass::Copper: return str::ownerCopper;
    case ItemClass::DocSymbol: return str::ownerDocSymbol;
    case ItemClass::Figure: return str::ownerFigure;
    case ItemClass::OffPageConnector: return str::ownerOffPageConnector;
    case ItemClass::Route: return str::ownerRoute;
    case ItemClass::SignalConnector: return str::ownerSignalConnector;
    case ItemClass::TestPoint: return str::ownerTestPoint;
    case ItemClass::Any: return str::ownerAny;
    // Serves NoOwner, and also a class that has no case above.
    default: return str::ownerNone;
    }
}

} // namespace

void selectListedValue(Dialog dialog, ControlId list, int chosen)
{
    // Only `none` may fall back to the first row; another value without a row is not swapped for
    // it.
    if (chosen == none)
        selectOrFirst(dialog, list, chosen);
    else
        selectRowByData(dialog, list, chosen);
}

void refreshLayerCombo(Dialog dialog, ControlId combo, Flags layerSet, Layer chosen, const ListFilter& filter)
{
    refreshLayerList(dialog, combo, layerSet, chosen, filter);
}

void refreshLayerList(Dialog dialog, ControlId list, Flags layerSet, Layer chosen, const ListFilter& filter)
{
    clearRows(dialog, list);
    for (const Layer layer : getSortedLayers(layerSet, filter))
        addRow(dialog, list, getLayerName(layer), layer);
    selectListedValue(dialog, list, chosen);
}

void refreshAssCombo(Dialog dialog, ControlId combo, AssignmentKind kind, Code chosen, CodeSet codes,
                     const ListFilter& filter)
{
    refreshAssList(dialog, combo, kind, chosen, codes, filter);
}

void refreshAssList(Dialog dialog, ControlId list, AssignmentKind kind, Code chosen, CodeSet codes,
                    const ListFilter& filter)
{
    clearRows(dialog, list);
    for (const Code code : getSortedAssignments(kind, codes, filter))
        addRow(dialog, list, getAssName(kind, code), code);
    selectListedValue(dialog, list, chosen);
}

void refreshFillStyleCombo(Dialog dialog, ControlId combo, Fill fill, Code crosshatch, const ListFilter& filter)
{
    // Has to run first because it empties the combo. The selection it makes is provisional and is
    // replaced at the end.
    refreshAssCombo(dialog, combo, AssignmentKind::Crosshatch, none, CodeSet::defined, filter);
    int row = 0;
    Code chosen = fill == Fill::Hatched ? crosshatch : none;
    // Without a filter, clear goes to row 0 and solid to row 1, ahead of the crosshatch codes. If
    // the filter refuses clear, `row` stays 0 and solid takes the top. The filter must therefore
    // cope with these negative codes too.
    for (const auto& [plainFill, data] : {std::pair{Fill::Clear, FillRow::clear}, {Fill::Solid, FillRow::solid}}) {
        if (!filter || filter(data))
            insertRow(dialog, combo, row++, getShapeFillTypeName(plainFill), data);
        // Set even when the filter left the row out, so a fill that is not offered ends with no
        // row selected, not with the first.
        if (fill == plainFill)
            chosen = data;
    }
    selectListedValue(dialog, combo, chosen);
}

void refreshAreaCombo(Dialog dialog, ControlId combo, Handle chosen, Flags areaTypes)
{
    using NamedArea = std::pair<std::string, Handle>;
    std::vector<NamedArea> areas;
    // Areas without a name are passed over, as the combo would have nothing to show for them.
    for (const Handle area : each(nextAreaItem, areaTypes))
        if (std::string name = getAreaName(area); !name.empty())
            areas.emplace_back(std::move(name), area);
    // Stable, so areas whose names compare equal, such as two that differ in case only, stay in
    // database order.
    std::ranges::stable_sort(areas, areaSortsBefore, &NamedArea::first);

    clearRows(dialog, combo);
    if (nextBoardItem(none) != none)
        addRow(dialog, combo, loadString(str::wholeBoard), none);
    for (const auto& [name, area] : areas)
        addRow(dialog, combo, name, area);
    // An empty combo is left without a selection, since selectOrFirst counts the rows first.
    selectOrFirst(dialog, combo, chosen);
}

void refreshAttributeOwnersCombo(Dialog dialog, ControlId combo, ItemClass chosen, Flags extraRows)
{
    std::vector<ItemClass> owners = getAttributeOwners(getDesignType());
    // With both flags the row for no owner precedes the one for any.
    if (hasFlag(extraRows, OwnerRows::withNoOwner))
        owners.push_back(ItemClass::NoOwner);
    if (hasFlag(extraRows, OwnerRows::withAny))
        owners.push_back(ItemClass::Any);

    clearRows(dialog, combo);
    for (const ItemClass owner : owners)
        addRow(dialog, combo, loadString(nameOfOwner(owner)), static_cast<int>(owner));
    selectListedValue(dialog, combo, static_cast<int>(chosen));
}

void refreshOwnedAttributesCombo(Dialog dialog, ControlId combo, ItemClass owner, ItemClass chosen)
{
    clearRows(dialog, combo);
    for (int slot = 0; slot < maxAttributeNames; ++slot) {
        const ItemClass nameId = getUdaArray(slot);
        const std::string name = getUdaName(nameId);
        // For Component this lists the names owned by Component and by Any, but not those of
        // Route. Slots with an empty name are skipped.
        if (!name.empty() && (getUdaOwnerType(nameId) == owner || getUdaOwnerType(nameId) == ItemClass::Any))
            addRow(dialog, combo, name, static_cast<int>(nameId));
    }
    selectListedValue(dialog, combo, static_cast<int>(chosen));
}

} // namespace torvane::inline tollam

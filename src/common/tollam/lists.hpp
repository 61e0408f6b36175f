// Fills lists and combos with the design's layers, codes, areas and attributes, in the system's standard orders. Each
// filler empties the control, gives every row its value as data, and selects the row of `chosen`: the first for `none`,
// and no row for a value that is not listed.
#pragma once

#include "database/stromel/numbers.hpp"
#include "platform/catalogue/catalogue.hpp"
#include "platform/gui/dialog_controls.hpp"

#include <functional>
#include <string_view>
#include <vector>

namespace torvane::inline tollam {

/// Whether to list a layer or code. Without a filter all are listed.
using ListFilter = std::function<bool(Handle)>;

/// Natural order: names that begin with a digit come first, case does not count, and R2 comes before R10.
bool nameSortsBefore(std::string_view first, std::string_view second);
/// The same as a comparator for `shellSort`: -1 when the first comes before the second, else 1.
int isFirstNameBeforeSecond(std::string_view first, std::string_view second);

/// The layers of a `LayerSet`: its pseudo-layers, and then the design's own in database order.
std::vector<Layer> getListOfLayers(Flags layerSet, const ListFilter& filter = {});
/// The pseudo-layers, the board's layers from top to bottom, and then the documentation layers by name.
std::vector<Layer> getSortedLayers(Flags layerSet, const ListFilter& filter = {});
void refreshLayerCombo(Dialog dialog, ControlId combo, Flags layerSet, Layer chosen, const ListFilter& filter = {});
void refreshLayerList(Dialog dialog, ControlId list, Flags layerSet, Layer chosen, const ListFilter& filter = {});

enum class CodeSet { defined, assignable };

/// By name.
std::vector<Code> getSortedAssignments(AssignmentKind kind, CodeSet codes, const ListFilter& filter = {});
void refreshAssCombo(Dialog dialog, ControlId combo, AssignmentKind kind, Code chosen, CodeSet codes,
                     const ListFilter& filter = {});
void refreshAssList(Dialog dialog, ControlId list, AssignmentKind kind, Code chosen, CodeSet codes,
                    const ListFilter& filter = {});

/// The data of a fill-style combo's first two rows; the others carry crosshatch codes.
namespace FillRow {
enum : Code { clear = -2, solid = -3 };
}
void refreshFillStyleCombo(Dialog dialog, ControlId combo, Fill fill, Code crosshatch, const ListFilter& filter = {});

/// The board, if there is one, with `none` as its data, and then the named areas of these `AreaType`s. The first row
/// stands in for an area that is not listed.
void refreshAreaCombo(Dialog dialog, ControlId combo, Handle chosen, Flags areaTypes);

/// Rows that an owners combo offers after the classes of the design's type.
namespace OwnerRows {
enum : Flags { withNoOwner = 1, withAny = 2 };
}
void refreshAttributeOwnersCombo(Dialog dialog, ControlId combo, ItemClass chosen, Flags extraRows = 0);
/// The attribute names that items of a class can bear.
void refreshOwnedAttributesCombo(Dialog dialog, ControlId combo, ItemClass owner, ItemClass chosen);

/// Selects the row with this data, or else the first row when it is `none`.
void selectListedValue(Dialog dialog, ControlId list, int chosen);

template <class Value>
struct ComboRow {
    Value value;
    StringId text;
};

/// Fills a combo from a table of `ComboRow`s.
template <class Rows, class Value>
void addToComboBox(Dialog dialog, ControlId combo, const Rows& rows, Value chosen)
{
    clearRows(dialog, combo);
    for (const auto& row : rows)
        addRow(dialog, combo, loadString(row.text), static_cast<int>(row.value));
    selectListedValue(dialog, combo, static_cast<int>(chosen));
}

} // namespace torvane::inline tollam

// The dialogs that the assignments editor leads to, other than those of the codes.
#pragma once

#include "database/stromel/codes.hpp"

namespace torvane::assigns {

// Each gives true when the design may have changed.

bool editNetClasses(Window owner);
bool editNetSpacings(Window owner);
bool editFontSettings(Window owner);
bool refreshCodesFromLibrary(Window owner);

void editRouteDefaults(Window owner);
/// The `LayerSet` on which new items of a class can be made in the current design.
Flags defaultLayerSet(ItemClass itemClass);

/// The path is that of the library being edited, and empty for a design.
void reportAssignments(Window owner, const UsedCodeTable& used, const std::string& libraryPath);

} // namespace torvane::assigns

// Names, attributes and signal names that a tool carries while their owners stay.
#pragma once

#include "database/stromel/selection.hpp"

namespace torvane::inline stromel {

/// As `setItemDynamic`, for one label of an item: gets show it as marked, so the painter skips it.
bool setLabelDynamic(const ItemRef& label, bool on);

} // namespace torvane::inline stromel

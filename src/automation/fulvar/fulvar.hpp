// Copper maximising: from a seed inside a boundary, copper grows until it meets the clearances of everything else.
#pragma once

#include "platform/hovrel/hovrel.hpp"

namespace torvane::fulvar {

/// Starts the tool.
extern "C" bool maximiseCopper(EventRecord& event);

} // namespace torvane::fulvar

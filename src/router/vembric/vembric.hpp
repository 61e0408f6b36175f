// The routing cycle: the board goes to the router as an interchange file, and its routes are merged back. The library
// is loaded by name, so callers use common/dyn/commands.hpp.
#pragma once

#include "platform/hovrel/hovrel.hpp"

namespace torvane::vembric {

extern "C" {

/// Always true.
bool exportToRouter(EventRecord& event);
/// Always false.
bool importRoutes(EventRecord& event);
/// True when the cycle was completed, with or without a merge.
bool runRouteEditor(EventRecord& event);
/// False when the dialog could not be opened.
bool runBatchRouter(EventRecord& event);
}

} // namespace torvane::vembric

// Shortens the unrouted connections by exchanging the gates and pins that the parts library calls equivalent.
#pragma once

#include "platform/hovrel/hovrel.hpp"

namespace torvane::gandrel {

struct SwapOptions {
    bool swapGates = true;
    bool swapPins = true;
    bool untilComplete = true; ///< Passes follow each other until one keeps no swap; otherwise the user is asked.
    bool selectedOnly = false;
    bool useArea = true;
    bool includeFixed = false;
    Handle area = none; ///< None is the whole board.
};

extern "C" bool gateAndPinSwap(EventRecord& event);

} // namespace torvane::gandrel

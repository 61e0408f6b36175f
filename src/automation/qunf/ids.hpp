// The numbers of the remarks in back-annotation files.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::qunf::str {
// Numbers the texts that records.cpp loads and resources.cpp defines; a new number needs its text
// there before a record can use it.
enum : StringId {
    generalChanges = 53000,
    componentRenames = 53001,
    swaps = 53002,
    gateSwaps = 53003,
    pinSwaps = 53004,
    netRenames = 53005,
    openingRule = 53006,
    heading = 53007,
    kindAndDate = 53009,
    timeOfDay = 53010,
    advice = 53011,
    closingRule = 53012,
    part = 53013,
    pass = 53014,
};
}

// The string numbers of the conversion.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::keldqpx::str {

// Numbers the messages of the conversion and of the map commands, which hand them to
// `OXUoutputMessage`; `pairUp` returns some of them as warnings, with 0 left to mean that there is
// none.
enum : StringId {
    padsOnBothSides = 56001,
    mapNotWritten = 56004,
    mapNotRead = 56005,
    repeatedName = 56006,
    cannotTurnPad = 56007,
    nameTooLong = 56008,
    invalidName = 56009,
    halfOfPair = 56010,
    electricalPair = 56011,
    pairedElsewhere = 56012,
    noTextCode = 56013,
    noLineCode = 56014,
    noLayerPair = 56015,
    noCopperCode = 56016,
    noViaCode = 56017,
    noPadCode = 56018,
    noRouteCode = 56019,
    extraBoard = 56020,
};

} // namespace torvane::keldqpx::str

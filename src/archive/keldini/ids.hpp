// The string numbers of the reader of initial data.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::keldini::str {

enum : StringId {
    faultInLine = 56101,
    wrongFirstLine,
    openQuote,
    wordMissing,
    wordTooMany,
    badNumber,
    badName,
    unknownRecord,
    misplaced,
    notEnded,
    definedTwice,
    noSuchPart,
    noSuchPin,
    pinInTwoNets,
    netInPieces,
    padsUnknown,
    full,
};

} // namespace torvane::keldini::str

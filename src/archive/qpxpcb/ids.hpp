// The string numbers of the archive reader.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::qpxpcb::str {
enum : StringId {
    badArchive = 54001,
    cancelled,
    faultAt,
    undefined,
    definedTwice,
    outOfRange,
    notBoardArchive,
    needsBoard,
    noDisplay,
    noSuchPin,
    inTwoNets,
    definitionMissing,
    componentMissing,
    tooLarge,
};
}

// The string and control numbers of the message channel.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::inline oxu {

namespace str {
enum : StringId {
    findingPrefix = 91021,
    warningPrefix = 91022,
    errorPrefix = 91023,
    fatalPrefix = 91024,
    notePrefix = 91025,
    severePrefix = 91026,
};
}

namespace progress {
enum Control { stage = 201, bar = 202 };
}

} // namespace torvane::inline oxu

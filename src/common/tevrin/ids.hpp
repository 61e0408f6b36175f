// The string numbers of the text file reader.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::inline tevrin {

namespace str {
enum : StringId {
    badParameter = 26000,
    outOfRange = 26001,
    dotCommand = 26002,
    badLine = 26003,
    extraParameter = 26004,
    badFormat = 26006,
    noParameter = 26007,
};
}

} // namespace torvane::inline tevrin

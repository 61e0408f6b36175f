// The string numbers of the NC drill back end.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::norvel::str {

enum : StringId {
    entryHeading = 80000,
    toolHeading = 80001,
    sizeHeading = 80002,
    holesHeading = 80003,
    total = 80006,
    writing = 80007,
    missing = 80008,
};

} // namespace torvane::norvel::str

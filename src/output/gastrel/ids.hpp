// The string numbers of the printer back end.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::gastrel::str {

enum : StringId {
    printing = 76000,
};

} // namespace torvane::gastrel::str

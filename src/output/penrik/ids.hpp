// The string numbers of the pen plotter back end.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::penrik::str {

enum : StringId {
    plotting = 78000,
};

} // namespace torvane::penrik::str

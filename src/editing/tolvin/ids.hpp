// The numbers of the editing services' texts.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::tolvin::str {

enum : StringId {
    blockTerminal = 52000,
    busTerminal = 52001,
    copperTerminal = 52002,
    dangler = 52003,
    junction = 52004,
    via = 52005,
    netLabel = 52006,
    unnamedNet = 52007,
    gridLabel = 52008,
};

} // namespace torvane::tolvin::str

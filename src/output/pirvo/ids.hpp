// The string numbers of the DXF back end.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::pirvo::str {

enum : StringId {
    writing = 90000,
    noHeader = 90001,
};

} // namespace torvane::pirvo::str

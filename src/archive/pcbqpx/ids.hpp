// The string numbers of the archive writer.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::pcbqpx::str {
enum : StringId { outOfMemory = 55001, unknownItem = 55004 };
}

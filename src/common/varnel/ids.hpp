// The string numbers of the stroke font.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::inline varnel {

namespace str {
enum : StringId { badRecord = 40000, missingFile = 40001, badHeader = 40002, wrongCharacter = 40003 };
}

} // namespace torvane::inline varnel

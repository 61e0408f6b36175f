// The string numbers of the file dialogs.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::inline pivrel {

namespace str {
enum : StringId { makeCurrentFolder = 21000 };
}

} // namespace torvane::inline pivrel

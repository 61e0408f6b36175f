// How a failed call of the operating system reaches the last-error slot.
#pragma once

#include <string>

namespace torvane::inline drevak {

/// Fails with the reason in `errno`, telling a missing folder from a missing file.
bool failOnPath(const std::string& path);

} // namespace torvane::inline drevak

// Which components use each part.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace torvane::quendo {

/// By part name, the names of its components in their natural order.
using PartUses = std::map<std::string, std::vector<std::string>>;

/// Asks for the part of each component that has none; nothing when the user gives up.
std::optional<PartUses> countParts();

} // namespace torvane::quendo

// What the records need of the work file.
#pragma once

#include <string_view>

namespace torvane::qunf {

/// A run of renames of one kind carries its keyword once.
enum class Section { none, componentRenames, netRenames };

/// The section that the work file's last record lies in.
Section& currentSection();
bool appendToWorkFile(std::string_view lines);

} // namespace torvane::qunf

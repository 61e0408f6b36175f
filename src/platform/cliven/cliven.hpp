// The command line, and where the program is installed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvane::inline cliven {

/// Keeps the words after the program's name. Only '-' starts a switch.
void parseCommandLine(int count, const char* const* words);
void termCommandLine();

/// Whether "-name" was given, in any case.
bool getCommandLineSwitch(std::string_view name);
/// The word with this index among those that are no switches, with the extension added when it has none.
std::optional<std::string> getCommandLineFile(int index, std::string_view defaultExtension);
/// All the words, as they were given.
const std::vector<std::string>& getCommandLineWords();

/// The real directory of the running executable, ending with a separator.
const std::string& getProgramPath();

} // namespace torvane::inline cliven

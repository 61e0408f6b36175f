// The text browser, which shows a list of messages or a finished report and can save what it shows.
#pragma once

#include "platform/base/base.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace torvane::inline errors {

/// False when the user closed the window instead of pressing a button.
bool browseErrors(Window owner, std::string_view caption, std::span<const std::string> lines);
/// Shows a text file. One that cannot be opened is reported, and gives false.
bool browseFile(Window owner, std::string_view caption, const std::string& path);
/// The same over the main window.
bool viewFile(const std::string& path);

/// Asks where to save; a cancel gives nothing with last error 0.
using SaveNameRoutine = std::optional<std::string> (*)(Window owner, StringId title, std::string_view extension,
                                                       StringId fileType, std::string_view pattern);
/// The file dialogs lie on a higher floor, and register themselves as they are loaded.
void setSaveNameRoutine(SaveNameRoutine routine);

} // namespace torvane::inline errors

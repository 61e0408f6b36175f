// The parts list of the current design. It is loaded by name.
#pragma once

#include "platform/hovrel/hovrel.hpp"

#include <string>

namespace torvane::quendo {

/// The command: asks for the options, and shows or saves the list and its error report.
extern "C" bool partsList(EventRecord& event);

/// Writes the two reports, first asking for the part of each component that has none. False only when the user gave
/// up; a report that could not be written leaves no file, the other is still written, and the first failure is
/// reported.
extern "C" bool producePartsList(const std::string& listPath, const std::string& errorsPath, bool listNames,
                                 const std::string& comment);

/// Where a missing part is asked for.
enum class PromptMode { dialog = 0, console = 1 };
extern "C" void setPromptMode(PromptMode mode);

} // namespace torvane::quendo

// The NC drill back end: the check that gives each size of hole a tool, and the tape. It is loaded by name.
#pragma once

#include <string>

namespace torvane::norvel {

/// Lists the tools, in a file and in the run's report, and tells whether every size has one.
extern "C" bool ncDrillCheck(const std::string& drawingFile, const std::string& reportFile, bool& allFound);
/// Writes the tape with the tools of the check that went before. With manual tool change each size gets a file, whose
/// name has the size before the extension.
extern "C" bool ncdBackEnd(const std::string& drawingFile, const std::string& outputFile);

} // namespace torvane::norvel

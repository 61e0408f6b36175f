// The printer back end: a drawing file on as many sheets as it needs. It is loaded by name.
#pragma once

#include <string>

namespace torvane::gastrel {

/// Prints the drawing file that was named to `idfSetFileName`.
extern "C" bool windowsBackEnd();
/// Later prints go to this file instead of the printer; an empty name ends that.
extern "C" void overrideWindowsSpoolFileName(const std::string& path);

} // namespace torvane::gastrel

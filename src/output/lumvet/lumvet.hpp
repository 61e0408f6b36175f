// The photo plotter back end: a drawing file as Gerber data, and the check of its apertures. It is loaded by name.
#pragma once

#include <string>

namespace torvane::lumvet {

/// Plots the drawing file that was named to `idfSetFileName`.
extern "C" bool photoPlotterBackEnd();
/// Later plots go to this file instead of the description's; an empty name ends that.
extern "C" void overridePhotoSpoolFileName(const std::string& path);

/// Lists the apertures that the plot needs, in a file and in the run's report, and tells whether the device has all.
extern "C" bool symbolCheck(const std::string& drawingFile, const std::string& reportFile, bool& allFound);

} // namespace torvane::lumvet

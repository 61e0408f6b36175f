// The pen plotter back end: a drawing file as HP-GL or Houston commands, pen by pen. It is loaded by name.
#pragma once

#include <string>

namespace torvane::penrik {

extern "C" bool penPlotterBackEnd(const std::string& drawingFile, const std::string& outputFile);

} // namespace torvane::penrik

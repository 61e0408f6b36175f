// The plot front end: writes the current design, as it is displayed, into a drawing file. It is loaded by name.
#pragma once

#include "output/tamblo/selections.hpp"

namespace torvane::selvar {

/// Works under the progress dialog. A drill drawing also writes its table of drills into the second file, and tells
/// whether every size had a letter.
extern "C" bool plotterFrontEnd(const tamblo::PPselections& selections, const std::string& drawingFile,
                                const std::string& drillTableFile, bool& drillTableComplete);

} // namespace torvane::selvar

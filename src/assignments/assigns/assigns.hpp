// The editors of a design's technology codes, net classes and defaults, their report, and their refresh from the
// library.
#pragma once

#include "database/stromel/numbers.hpp"
#include "platform/hovrel/hovrel.hpp"

#include <string>

namespace torvane::assigns {

extern "C" {

bool changeAssignments(EventRecord& event);
/// The same editor on the tables of a library file. It reports its own failures.
bool changeLibraryAssignments(Window owner, LibraryType type, const std::string& path);

bool changeDefaults(EventRecord& event);
/// The event's window owns the dialog.
bool changeShapeDefaults(EventRecord& event);

/// Offers to give the copper layers the library's names; true when any was renamed.
bool refreshLayersFromLibrary(Window owner);
}

} // namespace torvane::assigns

// The library manager, for the libraries of components, schematic symbols, documentation symbols and parts.
#pragma once

#include "database/stromel/numbers.hpp"
#include "platform/hovrel/hovrel.hpp"

#include <string>

namespace torvane::shelvo {

extern "C" {

bool componentLibraryManager(EventRecord& event);
bool symbolLibraryManager(EventRecord& event);
bool documentationLibraryManager(EventRecord& event);
bool partsLibraryManager(EventRecord& event);

// These two use the library that was managed last; before that, the one that suits the current design.

bool libraryManager(EventRecord& event);
/// Saves the component or symbol that the current design holds.
bool saveSymbolToLibrary(EventRecord& event);

/// Puts the full path of a library's file into `path`; false for the parts library, which is no single file.
bool getLibPath(LibraryType type, std::string& path);
}

} // namespace torvane::shelvo

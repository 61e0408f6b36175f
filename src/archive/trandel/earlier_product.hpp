// Importing the earlier product's layouts and libraries.
#pragma once

#include "trandel.hpp"

namespace torvane::trandel {

struct ImportOptions {
    bool useMap = false;
    std::string mapFile;
    std::string assignmentsFile; ///< The layout whose codes a library uses.
    bool keepUnused = false;
};

/// Changes the options when the user accepts; a cancel clears the last error.
bool askImportOptions(const std::string& path, bool forLibrary, ImportOptions& options);

enum class Arrival { replacing, merging };

/// On success the path has the extension of the current design's type.
bool importEarlierLayout(std::string& path, ImportKind kind, DesignHandle codeSource, Arrival arrival);
bool importEarlierLibrary(const std::string& path, ImportKind kind);

} // namespace torvane::trandel

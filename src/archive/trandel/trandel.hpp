// The import and export commands, and the reading of files that are not design files.
#pragma once

#include "database/stromel/numbers.hpp"
#include "platform/hovrel/hovrel.hpp"

#include <string>

namespace torvane::trandel {

enum class ImportKind {
    designFile = -1, ///< No import at all.
    dump = 0,        ///< The earlier product's binary layout or library.
    initialData = 1, ///< Its text files.
    archive = 2,
};

extern "C" {

bool importDesign(EventRecord& event);
bool exportDesign(EventRecord& event);

/// The type of design that a file can be imported as; `None` when there is none. A file of no known kind is reported.
DesignType typeOfImportFile(const std::string& path, ImportKind& kind);
/// Reads a file into the current, empty design, and gives the path the extension of the design's type. Codes that the
/// earlier product's files leave undefined are taken from `codeSource`, which may be none.
bool importDesignFile(std::string& path, DesignType type, ImportKind kind, DesignHandle codeSource);
/// A single symbol is packed into its definition first, unless the definitions are to be kept.
bool writeCurrentDesignArchive(const std::string& path, bool keepSymdefs);
/// Asks for a board's or a schematic's map file; a cancel leaves the path alone.
bool getQR4MapName(Window owner, std::string& path, bool forBoard);
}

} // namespace torvane::trandel

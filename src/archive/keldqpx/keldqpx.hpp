// Converts the layout or library in the earlier product's store into an archive. A map file names what the earlier
// product only numbered, and the current design supplies the codes that the store leaves undefined. Every call closes
// the files that it is given, and a map that is not open is no map.
#pragma once

#include "forms/vos/entity.hpp"
#include "platform/drevak/drevak.hpp"

namespace torvane::keldqpx {

/// A root for the caller to destroy, or none. Damaged data gives `SystemError::badFormat`; any other failure has been
/// explained to the message output. `keepUnused` also converts the codes and layers that no item uses.
vos::VosEntity convertKELDLayoutToQPX(File map, bool keepUnused);
vos::VosEntity convertKELDLibraryToQPX(File map, bool keepUnused);
/// The same, written as text.
bool writeKELDLayoutToQPX(File output, File map, bool keepUnused);
bool writeKELDLibraryToQPX(File output, File map, bool keepUnused);

/// Writes the map that changes nothing, with an entry for each library item of the store, for the user to edit.
bool generateKELDMapFile(File output);

/// Reads and checks a map, and keeps it until `closeKELDMap`.
bool readKELDMapFile(const std::string& path);
/// The names that the kept map gives to a library item's number; false when it has none.
bool getKELDSymdefMap(int number, std::string& reference, std::string& alternate);
void closeKELDMap();

} // namespace torvane::keldqpx

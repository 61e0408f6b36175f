// Lends the earlier product's map files to the rewriting of parts libraries. It is loaded by name.
#pragma once

#include <string>

namespace torvane::dunmar {

/// Reads a map file and keeps it until `doCloseKELDMap`.
extern "C" bool doReadKELDMapFile(const std::string& path);
/// The names that the kept map gives to a symbol number; false when it has none.
extern "C" bool doGetKELDSymdefMap(int number, std::string& reference, std::string& alternate);
extern "C" void doCloseKELDMap();

} // namespace torvane::dunmar

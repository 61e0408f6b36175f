// Symbol libraries: tables, and definitions by reference and alternate in the library's own codes and layers.
// One library is open at a time, whichever design is current.
#pragma once

#include "database/stromel/codes.hpp"

#include <optional>

namespace torvane::inline stromel {

bool openLibraryRead(const std::string& path, LibraryType type);
bool openLibraryWrite(const std::string& path, LibraryType type);
/// Writes an empty library and leaves it closed.
bool createLibrary(const std::string& path, LibraryType type);
/// Writes what was changed, atomically, so a writer must look at the result. Harmless when none is open.
bool closeLibrary();

/// Copy the tables, with their numbers, into and out of the current library design.
bool readLibrary();
bool writeLibrary();

// Sorted walks. An empty alternate is an entry.

std::optional<std::string> getFirstReferenceName();
std::optional<std::string> getNextReferenceName(std::string_view previous);
std::optional<std::string> getFirstAlternateName(std::string_view reference);
std::optional<std::string> getNextAlternateName(std::string_view reference, std::string_view previous);
bool isSymdefInLibrary(std::string_view reference, std::string_view alternate);

/// Copies a definition verbatim into the current design, even one that lacks its codes and layers.
Handle readSymdefFromLibrary(std::string_view reference, std::string_view alternate);
/// Copies every definition of the open library into the current design, in sorted order; false at the first that fails.
bool readEverySymdefFromLibrary();
/// Adds or replaces.
bool writeSymdefToLibrary(Handle symdef, std::string_view reference, std::string_view alternate);
/// No alternate removes them all.
bool removeSymdefFromLibrary(std::string_view reference, std::optional<std::string_view> alternate);
/// The codes that the open library's definitions use.
UsedCodeTable findLibraryUsedAss();

/// Both read the first file and write the second.
bool compressLibrary(const std::string& backup, const std::string& library, LibraryType type);
bool convertLibrary(const std::string& backup, const std::string& library, LibraryType type);

} // namespace torvane::inline stromel

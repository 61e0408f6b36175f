// Reads the earlier product's text files, its initial data and initial libraries, into its store.
//
// A file starts with the line "KELD INITIAL DATA" or "KELD INITIAL LIBRARY" and then has one record to a line; the help
// on importing lists them. Texts stand in double quotes, and "#" starts a comment.
#pragma once

#include "platform/drevak/drevak.hpp"

namespace torvane::keldini {

/// Both leave the file at its start.
bool isKELDInitialData(File& file);
bool isKELDIniLibrary(File& file);

/// The caller has initialised the store. A fault goes to the message output with its line, and sets the last error.
bool readKELDInitialData(const std::string& path);
bool readKELDIniLibrary(const std::string& path);

} // namespace torvane::keldini

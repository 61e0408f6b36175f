// The list of parts libraries, and what is done to all of them: indexing, listing and converting.
#pragma once

#include "common/reports/reports.hpp"

#include <string>
#include <vector>

namespace torvane::brennic {

struct ListedLibrary {
    std::string name; ///< At most 8 characters, without ".LIB".
    bool exists = false;
};
using LibraryList = std::vector<ListedLibrary>;

/// Reads the list in the library directory; null on failure. It lasts until it is read again.
const LibraryList* getLibList();
/// Finds out which of the listed libraries exist.
bool checkLibsExist();

/// The report is written into `file`, which goes when the record does.
struct ReportRecord {
    ReportOptions options;
    TempFile file;
};

// These work on the list as the two calls above left it, and report their own failures.

/// True when the libraries were checked. If the report tells of errors, no index remains.
bool partsIndexCreation(ReportRecord& report);
bool listIndexContents(ReportRecord& report);
/// Brings each older library to format 20 or 30, and keeps its old file with the extension F and its old format.
bool partsLibraryConversion(ReportRecord& report, const std::string& mapFile, int targetFormat);

} // namespace torvane::brennic

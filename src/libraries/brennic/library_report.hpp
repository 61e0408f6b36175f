// What the three reports on the parts libraries share.
#pragma once

#include "brennic.hpp"
#include "ids.hpp"
#include "libraries/kelpra/kelpra.hpp"
#include "platform/catalogue/catalogue.hpp"

namespace torvane::brennic {

const LibraryList& listedLibraries();
kelpra::IndexHeader headerOfList();

/// A failed write shows when the file is closed.
struct LibraryReport {
    File file;
    int errors = 0;
    int duplicates = 0;

    void line(std::string_view text = {});
    void line(StringId text);
    void underlined(std::string_view text);
    void libraryHeading(const std::string& path);
    /// Counts a fault, and shows its line with a caret.
    bool fault(const kelpra::PartReport& found);
};

/// Writes a whole report around its body, and reports a failure of either.
bool produceReport(const ReportRecord& record, StringId title, Callback<bool(LibraryReport&)> writeBody);

/// Works on each listed library under its heading, and says when it is missing, lacks its end or has no fault.
bool forEachLibrary(LibraryReport& report, Callback<bool(const std::string& path, int library)> work);

} // namespace torvane::brennic

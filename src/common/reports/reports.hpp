// What all reports share. A command asks for the options, writes a header, its own body and a footer into a `TempFile`,
// closes it and hands it to `processReport`.
#pragma once

#include "platform/drevak/drevak.hpp"
#include "platform/gui/dialogs.hpp"

#include <string>
#include <string_view>

namespace torvane::inline reports {

/// Where a report goes. The caller keeps it between runs.
struct ReportOptions {
    bool view = true;
    bool copy = false;
    std::string fileName; ///< Of the copy.
};

/// True when OK updated the options. `moreOptions` stands behind the Options button, and an empty caption keeps the
/// dialog's own.
bool displayReportDialog(Window owner, std::string_view caption, HelpContext helpContext, ReportOptions& options,
                         const DialogRoutine& moreOptions = {});
bool displayReportDialog(Window owner, StringId caption, HelpContext helpContext, ReportOptions& options,
                         const DialogRoutine& moreOptions = {});

/// Asks whether a file may be overwritten.
bool overWriteFile(std::string_view path);

inline constexpr int reportWidth = 80;

/// What a header says besides its title, date and time. Only one of the first three may be given.
namespace ReportLayout {
enum : Flags {
    plain = 0,
    designFile = 1,  ///< The current design's file name.
    namedDesign = 2, ///< The text, as a design's name.
    library = 3,     ///< The text, as a library's name.
    designTitle = 8,
    units = 16,
    wholeDesign = designFile | designTitle | units,
};
}

bool reportHeader(File& file, Flags layout, StringId title, std::string_view text = {});
bool reportFooter(File& file);

/// Copies and shows a finished report as the options say, and reports a failed copy. The file stays the caller's.
void processReport(const std::string& path, const ReportOptions& options);

} // namespace torvane::inline reports

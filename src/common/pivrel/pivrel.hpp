// The file-name and printer dialogs. A cancel is no error: it leaves the last error 0, and callers then stay silent.
//
//     const auto path = getFileName(dialog, {.title = str::loadTitle, .defaultExtension = "sig",
//                                            .types = {{str::listFiles, "*.sig"}}});
#pragma once

#include "platform/base/base.hpp"
#include "platform/gui/printing.hpp"

#include <optional>
#include <string>
#include <vector>

namespace torvane::inline pivrel {

struct FileType {
    StringId description;
    std::string patterns; ///< Parted by blanks.
};

struct FileQuery {
    StringId title = 0;
    std::string initialName;
    std::string defaultExtension; ///< Without its dot.
    std::vector<FileType> types;
    bool save = false; ///< The file need not exist, and the user is asked when it does.
};

std::optional<std::string> getFileName(Window owner, const FileQuery& query);
/// `typeNumber` counts the query's types from 1: the one to offer first, and then the one chosen.
std::optional<std::string> getTypedFileName(Window owner, const FileQuery& query, int& typeNumber);

/// The whole paths of at most so many existing files; none after a cancel or failure.
std::vector<std::string> getMultipleFileNames(Window owner, const FileQuery& query, int mostNames);
std::vector<std::string> getTypedMultipleFileNames(Window owner, const FileQuery& query, int mostNames,
                                                   int& typeNumber);

/// The print dialog: true when it was confirmed. A failure is reported.
bool getPrintInformation(Window owner, PrinterChoice& choice);
/// True also after a cancel, which leaves the choice as it was.
bool setupPrinterDialog(Window owner, PrinterChoice& choice);
bool getPrinterDefaults(PrinterChoice& choice);

} // namespace torvane::inline pivrel

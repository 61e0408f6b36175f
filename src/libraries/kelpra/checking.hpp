// Checks a whole parts library, or rewrites it in a newer format, without an index.
#pragma once

#include "libraries/kelpra/index_file.hpp"

namespace torvane::kelpra {

/// The code of a report that is no fault, but one of a part's names.
inline constexpr StringId partFound = 0;
/// The fault that a report routine finds when it is told of one name at one place twice.
inline constexpr StringId partRecordedTwice = 48056;
/// Says that a library stops before its ".END".
inline constexpr StringId libraryNotEnded = 48057;

/// Its texts last as long as the call of the report routine.
struct PartReport {
    StringId code = partFound; ///< Else the string that describes the fault.
    std::string_view partName;
    int partCount = 0; ///< In this library so far.
    std::int64_t position = 0;
    int library = 0;
    int lineNumber = 0;
    int column = 0;        ///< From 0, within `line`.
    std::string_view line; ///< Of a long line, the piece around the fault.
};

/// False stops the work.
using ReportRoutine = Callback<bool(const PartReport&)>;

bool openPartsLibraryCheck(const std::string& path);
/// Leaves the last error as it is.
void closePartsLibraryCheck();

/// Reports every name and every fault of the library that is open for checking. `testPointFound` learns how many of the
/// latest names are a test point's. True when ".END" was reached; else the last error may be `SystemError::endOfFile`.
bool checkPartsLibrary(ReportRoutine report, int library, Callback<void(int names)> testPointFound);

namespace PartsFormat {
enum : int {
    original = 0,         ///< A component line holds a symbol's number and a value.
    numberedSymbols = 20, ///< The value has a line of its own.
    namedSymbols = 30,
};
}

/// The number on a library's FORMAT line, or `PartsFormat::original`.
std::optional<int> getPartsLibraryFormat(const std::string& path);

/// Rewrites the library that is open for checking. The map file gives the names of the numbered symbols; a map that
/// cannot be read is reported, and leaves no last error. A library that ends without ".END" is rewritten up to its end,
/// and leaves the last error `SystemError::endOfFile`.
bool updatePartsLibrary(ReportRoutine report, File& output, int oldFormat, int targetFormat,
                        const std::string& mapFile);

/// Whether comment lines are read like any other; they are not when a library has just been opened.
void setCommentsReturned(bool returned);
bool areCommentsReturned();

} // namespace torvane::kelpra

// Brings the listed libraries to a newer format.
#include "library_report.hpp"

namespace torvane::brennic {
namespace {

/// The library is replaced only when all went well, so no failure can leave less than the old one.
bool convertPartsLibrary(LibraryReport& report, const std::string& path, const std::string& mapFile, int targetFormat)
{
    const auto format = kelpra::getPartsLibraryFormat(path);
    if (!format || *format >= targetFormat)
        return format.has_value();

    const Finally close{kelpra::closePartsLibraryCheck};
    if (!kelpra::openPartsLibraryCheck(path))
        return false;
    const int errorsBefore = report.errors;
    const auto faultFound = [&](const kelpra::PartReport& found) { return report.fault(found); };
    bool unended = false; // A library that stops before its end is refused, as the index refuses it.
    const auto rewrite = [&](File& output) {
        return kelpra::updatePartsLibrary(faultFound, output, *format, targetFormat, mapFile) &&
               !(unended = getLastError() == SystemError::endOfFile) && report.errors == errorsBefore &&
               copyFile(path, setFileNameExtension(path, tsprintfNT("F%d", *format)));
    };
    if (replaceFile(path, rewrite))
        return true;
    if (unended)
        return fail(SystemError::endOfFile);
    return report.errors > errorsBefore;
}

} // namespace

bool partsLibraryConversion(ReportRecord& record, const std::string& mapFile, int targetFormat)
{
    return produceReport(record, str::librariesTitle, [&](LibraryReport& report) {
        return forEachLibrary(report, [&](const std::string& path, int) {
            return convertPartsLibrary(report, path, mapFile, targetFormat);
        });
    });
}

} // namespace torvane::brennic

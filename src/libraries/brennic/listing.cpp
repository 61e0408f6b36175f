// Lists what the parts index holds.
#include "library_report.hpp"

namespace torvane::brennic {
namespace {

using kelpra::partsIndexRecord;

// Prints the parts of each library that is present, then every name in the index. Each listing is
// a fresh walk by forEachRecord, which moves the one cursor of the open index, so a visitor must
// not start another walk. The walk succeeds only if it ends with noMoreParts; a record that cannot
// be read, or a visitor that returns false, makes it fail.
bool forEachRecord(Callback<bool(const partsIndexRecord&)> visit)
{
    for (bool first = true; const auto record = kelpra::getNextPartName(kelpra::PartKind::any, first); first = false)
        if (!visit(*record))
            return false;
    return getLastError() == kelpra::PartsError::noMoreParts;
}

/// The list may have changed since the index was made, so a record's library is known by its name.
bool listLibrary(LibraryReport& report, const std::string& name)
{
    report.libraryHeading(kelpra::getPartsLibraryPath(name));
    report.line(str::contentsColumns);
    report.line(str::contentsRules);
    report.line();
    const bool listed = forEachRecord([&](const partsIndexRecord& record) {
        const int library = record.location.library;
        // The number comes from the index file, so it is checked against 0 to 119 before it
        // selects a name.
        if (library < 0 || library >= kelpra::maxLibraries)
            return fail(kelpra::PartsError::cannotRead);
        if (!equalsIgnoringCase(kelpra::getBrennicHeader().libraries[library], name))
            return true;
        const auto part = kelpra::getPartHeaderData(record.location);
        // The widths match the heading in resources.cpp.
        if (part)
            report.line(tsprintfNT("%-21s%-21s%-21s%s", part->name, part->reference, part->number, part->description));
        return part.has_value();
    });
    report.line();
    return listed;
}

bool listIndex(LibraryReport& report)
{
    // The index has to stay open for both kinds of listing below.
    const kelpra::PartsLibraryScope parts;
    if (!parts)
        return false;
    for (const ListedLibrary& library : listedLibraries())
        if (library.exists && !listLibrary(report, library.name))
            return false;
    // Names whose library is missing or no longer listed appear only in this last part.
    report.underlined(loadString(str::completeContents));
    return forEachRecord([&](const partsIndexRecord& record) {
        report.line(record.name);
        return true;
    });
}

} // namespace

bool listIndexContents(ReportRecord& report)
{
    return produceReport(report, str::librariesTitle, listIndex);
}

} // namespace torvane::brennic

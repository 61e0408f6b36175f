// Checks all listed libraries and makes their index.
#include "library_report.hpp"
#include "runs.hpp"

#include <algorithm>
#include <ranges>

namespace torvane::brennic {
namespace {

// Reads every listed library, sorts the part names it finds and writes them as a new parts index.
// Names and faults reach partDataHandler one at a time; names wait in Indexing until their part is
// complete and then go into the sorted runs. Only when all libraries have been read without an
// error does writeIndex merge the runs into the file. A name that occurs twice is no error: the
// first is kept and the others are listed in the report.
constexpr std::int64_t highestPosition = 0xFFFFFF;

struct Indexing {
    LibraryReport& report;
    Runs runs;
    /// The latest part's names. They wait here until its component line has told their kind.
    std::vector<partsIndexRecord> names;
    // The part count of the latest name reported, used to notice that a new part has begun.
    int partsInLibrary = 0;
    int parts = 0;
    int recordsWritten = 0;
};

// Empties the waiting list before adding, so no name can enter the runs twice, even when a write
// fails halfway.
bool finishPart(Indexing& work)
{
    for (partsIndexRecord& record : std::exchange(work.names, {}))
        if (!addToRun(work.runs, std::move(record)))
            return false;
    return true;
}

/// Records a part's name, or reports a fault.
bool partDataHandler(Indexing& work, kelpra::PartReport found)
{
    if (found.code != kelpra::partFound)
        return work.report.fault(found);
    // All names of one part carry the same count, so a changed count means the part before is
    // complete and its kinds are settled. The first part changes it from 0 to 1 with nothing
    // waiting.
    if (std::exchange(work.partsInLibrary, found.partCount) != found.partCount && !finishPart(work))
        return false;
    // Position 16777215 is the last that is indexed. A name beyond it is passed over without a
    // message, though its part has been counted above. The test also keeps the cast to 32 bits
    // below from losing anything.
    if (found.position > highestPosition)
        return true;
    partsIndexRecord record{.name = std::string{found.partName},
                            .location = {static_cast<std::int32_t>(found.position), found.library}};
    // Looks for the same name at the same place, and only in the run still in memory. The same
    // name at another place passes here and is settled by writeIndex during the merge.
    if (isInRun(work.runs, record)) {
        found.code = kelpra::partRecordedTwice;
        return work.report.fault(found) && fail(SystemError::alreadyExists);
    }
    work.names.push_back(std::move(record));
    return true;
}

bool checkLibrary(Indexing& work, const std::string& path, int library)
{
    // Set up before the library is opened, so that a failed opening is cleaned up too. Closing
    // keeps the last error, which forEachLibrary examines afterwards.
    const Finally close{kelpra::closePartsLibraryCheck};
    const auto handle = [&](const kelpra::PartReport& found) { return partDataHandler(work, found); };
    // The component line follows the names, so they are the last ones waiting. Counting from the
    // back also copes with names that were left out for their position: take then stops early.
    const auto markTestPoint = [&](int names) {
        for (partsIndexRecord& record : work.names | std::views::reverse | std::views::take(names))
            record.kind = kelpra::PartKind::testPoint;
    };
    const bool checked =
        kelpra::openPartsLibraryCheck(path) && kelpra::checkPartsLibrary(handle, library, markTestPoint);
    // Back to 0, because the next library counts its parts from 1 again and its first part has to
    // show as a change.
    work.parts += std::exchange(work.partsInLibrary, 0);
    // No later part pushes the last one into the run. With three parts, the first two go when the
    // count changes and the third goes here.
    return checked && finishPart(work);
}

void reportDuplicate(LibraryReport& report, const partsIndexRecord& kept, const partsIndexRecord& duplicate)
{
    const auto fileOf = [](const partsIndexRecord& record) {
        return listedLibraries()[record.location.library].name + ".LIB";
    };
    // The heading is printed before the first duplicate only. The count is still 0 when merging
    // starts, since a name recorded twice at one place ends the work earlier.
    if (report.duplicates++ == 0) {
        report.underlined(loadString(str::duplicatesTitle));
        report.line(str::duplicatesColumns);
        report.line(str::duplicatesRules);
        report.line();
    }
    report.line(tsprintfNT("%-25s%-15s%s", kept.name, fileOf(kept), fileOf(duplicate)));
}

bool writeIndex(Indexing& work, File& index)
{
    partsIndexRecord kept;
    const auto take = [&](const partsIndexRecord& record) {
        // Equal names arrive next to each other. The kept record stays the first of them, so a
        // third copy is also reported against the first, and the index holds each name once, as
        // the binary search in findPart needs.
        if (record.name == kept.name) {
            reportDuplicate(work.report, kept, record);
            return true;
        }
        kept = record;
        ++work.recordsWritten;
        return kelpra::writeIndexRecord(index, record);
    };
    return kelpra::writeIndexHeader(index, headerOfList()) && mergeRuns(work.runs, take);
}

void writeSummary(const Indexing& work)
{
    LibraryReport& report = work.report;
    // Only 1 takes the singular, so zero reads "0 errors".
    const auto count = [&](int number, StringId one, StringId many) {
        report.line(tsprintfNT("%d %s", number, loadString(number == 1 ? one : many)));
    };
    if (report.duplicates > 0)
        report.line();
    count(work.parts, str::onePart, str::manyParts);
    count(work.recordsWritten, str::oneRecord, str::manyRecords);
    count(report.errors, str::oneError, str::manyErrors);
    count(report.duplicates, str::oneDuplicate, str::manyDuplicates);
    report.line();
}

bool createIndex(LibraryReport& report)
{
    // The old index goes whatever happens, since its libraries may have changed.
    const std::string path = kelpra::getPartsIndexPath();
    if (isFilePresent(path)) {
        // A read-only file might refuse to be deleted.
        setFileAttribute(path, FileAttribute::readOnly, false);
        if (!deleteFile(path))
            return false;
    }
    Indexing work{report};
    const auto check = [&](const std::string& file, int library) { return checkLibrary(work, file, library); };
    if (!work.runs.file || !forEachLibrary(report, check))
        return false;
    // Records may be in the temporary file, in memory or in both, as a short run is not written
    // before the merge.
    const bool anyRecord = work.runs.recordsWritten > 0 || !work.runs.buffer.empty();
    // After an error no index is made, yet the report is still finished with its summary and
    // counts as produced. Duplicate names do not prevent the index.
    if (report.errors == 0 && anyRecord && !replaceFile(path, [&](File& index) { return writeIndex(work, index); }))
        return false;
    writeSummary(work);
    return true;
}

} // namespace

bool partsIndexCreation(ReportRecord& report)
{
    return produceReport(report, str::creationTitle, createIndex);
}

} // namespace torvane::brennic

// The parts index: its bytes, and finding parts in it.
#include "index.hpp"

#include "common/settings/settings.hpp"
#include "common/utility/utility.hpp"
#include "kelpra.hpp"
#include "lines.hpp"

namespace torvane::kelpra {
namespace {

// Writes and reads the index's fixed-size header and records, and finds parts in the index that is
// open. One index and one library can be open at a time, both kept in parts: openPartsLibrary
// fills it, selectLibrary changes the library and closePartsLibrary closes both. Searching relies
// on the records being in byte order by name, as writeIndex delivers them.
constexpr std::string_view identification = "TORVANE PARTS INDEX FORMAT 2";
constexpr std::size_t identificationSize = 48;
constexpr std::size_t wordSize = 4;
constexpr int bitsPerByte = 8;

struct OpenIndex {
    File file;
    IndexHeader header;
    int recordCount = 0;
    int cursor = 0;
    int openLibrary = none;
} parts;

// A text is padded with NULs, and has none when it fills its field. Words are little-endian.

void putText(std::string& bytes, std::string_view text, std::size_t size)
{
    const std::size_t end = bytes.size() + size;
    bytes.append(text).resize(end);
}

// Lowest byte first: 300 becomes the bytes 44, 1, 0, 0.
void putWord(std::string& bytes, std::int32_t word)
{
    for (std::size_t i = 0; i < wordSize; ++i)
        bytes += static_cast<char>(word >> (i * bitsPerByte));
}

// Moves past the whole field, whatever the length of its text. The result points into the caller's
// bytes and must be copied to outlast them.
std::string_view takeText(std::string_view& bytes, std::size_t size)
{
    const std::string_view field = bytes.substr(0, size);
    bytes.remove_prefix(size);
    return field.substr(0, field.find('\0'));
}

std::int32_t takeWord(std::string_view& bytes)
{
    std::uint32_t word = 0;
    // Without the step through unsigned char, a byte from 128 up could become negative and
    // overwrite the higher bits.
    for (std::size_t i = 0; i < wordSize; ++i)
        word |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (i * bitsPerByte);
    bytes.remove_prefix(wordSize);
    return static_cast<std::int32_t>(word);
}

bool openIndex()
{
    parts.file = openFile(getPartsIndexPath(), FileMode::read);
    const auto size = parts.file ? getFileSize(parts.file) : std::nullopt;
    char header[indexHeaderSize];
    if (!size || !readFile(parts.file, header, sizeof header))
        return fail(PartsError::cannotRead);
    std::string_view bytes{header, sizeof header};
    if (takeText(bytes, identificationSize) != identification)
        return fail(PartsError::notAnIndex);
    for (std::string& library : parts.header.libraries)
        library = takeText(bytes, libraryNameLength);
    // The header has been read, so the size is at least 1008 and the difference cannot be
    // negative. An incomplete record at the end is not counted: 1078 bytes give 70 / 32 = 2
    // records.
    parts.recordCount = static_cast<int>((*size - indexHeaderSize) / indexRecordSize);
    return true;
}

std::optional<partsIndexRecord> readRecord(int number)
{
    // Record 2 starts at 1008 + 2 * 32 = 1072. A failed seek and a failed read both end as
    // cannotRead.
    if (seekFile(parts.file, indexHeaderSize + std::int64_t{number} * indexRecordSize))
        if (auto record = readIndexRecord(parts.file))
            return record;
    setLastError(PartsError::cannotRead);
    return {};
}

} // namespace

std::string getPartsIndexPath()
{
    return resolveFileCase(getLibraryDirectory() + "PARTS.IDX");
}

std::string getPartsLibraryPath(std::string_view library)
{
    return resolveFileCase(getLibraryDirectory().append(library) + ".LIB");
}

bool writeIndexHeader(File& file, const IndexHeader& header)
{
    std::string bytes;
    putText(bytes, identification, identificationSize);
    // Unused places are written as empty fields, so the header always has 48 + 120 * 8 = 1008
    // bytes, which is indexHeaderSize.
    for (const std::string& library : header.libraries)
        putText(bytes, library, libraryNameLength);
    return writeFile(file, bytes);
}

bool writeIndexRecord(File& file, const partsIndexRecord& record)
{
    std::string bytes;
    putText(bytes, record.name, NameLength::part);
    // Kind, position, library: readIndexRecord has to take the words in the same order.
    for (const int word : {static_cast<int>(record.kind), record.location.position, record.location.library})
        putWord(bytes, word);
    return writeFile(file, bytes);
}

std::optional<partsIndexRecord> readIndexRecord(File& file)
{
    char record[indexRecordSize];
    if (!readFile(file, record, sizeof record))
        return {};
    std::string_view bytes{record, sizeof record};
    // The braces guarantee evaluation from left to right, on which the repeated takeWord calls
    // depend. Parentheses would not.
    return partsIndexRecord{std::string{takeText(bytes, NameLength::part)},
                            static_cast<PartKind>(takeWord(bytes)),
                            {takeWord(bytes), takeWord(bytes)}};
}

// The very header that selectLibrary takes names from. getLibList overwrites it with the present
// list, the next opened index replaces that, and closing leaves it as it is.
IndexHeader& getBrennicHeader()
{
    return parts.header;
}

bool selectLibrary(int library)
{
    if (!parts.file || library < 0 || library >= maxLibraries)
        return fail(PartsError::cannotRead);
    if (library == parts.openLibrary)
        return true;
    // Also forgets the old number, so that after a failed opening the library is not taken for
    // open.
    releaseLibrary();
    if (!openLines(getPartsLibraryPath(parts.header.libraries[library])))
        return fail(PartsError::cannotRead);
    parts.openLibrary = library;
    return true;
}

void releaseLibrary()
{
    closeLines();
    parts.openLibrary = none;
}

bool openPartsLibrary()
{
    registerPartsErrors();
    closePartsLibrary();
    // Library 0 is opened at once, so an index whose first library cannot be read does not open at
    // all.
    if (openIndex() && selectLibrary(0))
        return true;
    closePartsLibrary();
    return false;
}

bool closePartsLibrary()
{
    releaseLibrary();
    parts.recordCount = parts.cursor = 0;
    // True only if an index was open.
    return static_cast<bool>(std::exchange(parts.file, {}));
}

int getNumberPartsInLibrary()
{
    return parts.recordCount;
}

// Binary search: with 5 records it starts at record 2 and goes on with 0 to 1 or 3 to 4. An empty
// index gives partNotFound at once, while an unreadable record ends the search with cannotRead.
std::optional<PartLocation> findPart(std::string_view name)
{
    for (int low = 0, high = parts.recordCount - 1; low <= high;) {
        const int middle = low + (high - low) / 2;
        const auto record = readRecord(middle);
        if (!record)
            return {};
        // Names were cut to the field's length when written, so a longer name is cut likewise
        // before comparing.
        const int order = name.substr(0, NameLength::part).compare(record->name);
        if (order == 0)
            return record->location;
        if (order < 0)
            high = middle - 1;
        else
            low = middle + 1;
    }
    setLastError(PartsError::partNotFound);
    return {};
}

std::optional<partsIndexRecord> getNextPartName(PartKind kind, bool restart)
{
    if (restart)
        parts.cursor = 0;
    if (parts.cursor >= parts.recordCount) {
        setLastError(PartsError::noMoreParts);
        return {};
    }
    // The cursor moves on before the result is known, so a call after an unreadable record
    // continues with the one behind it.
    while (parts.cursor < parts.recordCount)
        if (auto record = readRecord(parts.cursor++); !record || kind == PartKind::any || record->kind == kind)
            return record;
    // Reached when no remaining record has the wanted kind. The caller gets a record with an empty
    // name, and the next call without a restart gives noMoreParts.
    return partsIndexRecord{};
}

} // namespace torvane::kelpra

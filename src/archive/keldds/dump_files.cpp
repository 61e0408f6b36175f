// Layout dumps and library files. Their numbers are little-endian, as ours are, so blocks are read in place.
#include "store.hpp"

#include <bit>

namespace torvane::keldds {
namespace {

// Moves layout dumps between file and store, and reads libraries. A dump is a header page, the
// descriptors, the display information, the general parameters and then the words of the arrays in
// order; the descriptors give the lengths, so they must come first. A library is a header, an
// index and items found through it. Helpers throw BadData on a failed check, and unlessDamaged
// turns that into an error code.
static_assert(std::endian::native == std::endian::little);

constexpr std::size_t pageBytes = 256;
constexpr std::string_view layoutSign = "PCB";
constexpr std::string_view dumpType = "DUMP TYPE:23";
constexpr std::string_view writtenHeader[] = {"PCB DOWNLOAD FROM TORVANE 8", "TORVANE PCB LAYOUT\r", dumpType};
constexpr int libraryFormat = 4;
constexpr ErrorCode otherDumpType = 1;

struct LibraryHeader {
    std::uint16_t indexPages;
    std::uint16_t items;
    std::uint16_t unknown2[2];
    std::uint16_t format;
    std::uint16_t unknown5;
};

struct IndexEntry {
    std::uint16_t number;
    std::uint16_t offsetLow;
    std::uint16_t offsetHigh;
};

template <class Block>
Block readBlock(File& file)
{
    Block block{};
    require(readFile(file, &block, sizeof block));
    return block;
}

Words readWords(File& file, int count)
{
    // A length in the file can be up to 65535, but an array read here holds no more than 32768
    // words.
    require(count <= arrayWords);
    Words words(count);
    require(words.empty() || readFile(file, words.data(), words.size() * sizeof words[0]));
    return words;
}

bool unlessDamaged(Callback<bool()> read)
{
    try {
        return read();
    } catch (const BadData&) {
        return fail(SystemError::badFormat);
    }
}

std::string_view takeCountedString(std::string_view& header)
{
    require(!header.empty());
    // By way of unsigned char, so that lengths from 128 up do not turn negative. The length must
    // leave room for its own byte, and an empty string is refused.
    const std::size_t length = static_cast<unsigned char>(header[0]);
    require(length > 0 && length < header.size());
    const std::string_view text = header.substr(1, length);
    header.remove_prefix(1 + length);
    return text;
}

bool readLayoutHeader(File& file)
{
    const auto page = readBlock<std::array<char, pageBytes>>(file);
    std::string_view header{page.data(), page.size()};
    if (!header.substr(1).starts_with(layoutSign))
        return fail(SystemError::fileNotFound);
    takeCountedString(header);
    const std::string_view title = takeCountedString(header);
    // Drops the last character, which is a carriage return in the header writeLayout makes.
    // takeCountedString refuses empty strings, so size() - 1 cannot wrap.
    setKELDJobTitle(title.substr(0, title.size() - 1));
    return takeCountedString(header).starts_with(dumpType) || fail(otherDumpType);
}

bool isLibraryHeader(const LibraryHeader& header)
{
    return header.format == libraryFormat || fail(SystemError::pathNotFound);
}

bool testAndRewind(File& file, Callback<bool()> test)
{
    const bool passed = unlessDamaged(test);
    return seekFile(file, 0) && passed;
}

void readLibraryItem(File& file, const IndexEntry& entry)
{
    // High 1 and low 512 give 65536 + 512 = 66048. Widening before the shift keeps a large high
    // half from overflowing int.
    const std::int64_t offset = entry.offsetLow | std::int64_t{entry.offsetHigh} << 16;
    require(seekFile(file, offset));
    const int length = readBlock<std::uint16_t>(file);
    // The length word is part of the item and counts itself, so the item is read again from its
    // start.
    require(seekFile(file, offset));
    Words item = readWords(file, length);
    completeLibItem(item, entry.number);
    require(insertLibItemIntoDS(item) != none);
}

bool writeLayout(File& file)
{
    std::string header;
    for (const std::string_view text : writtenHeader)
        (header += static_cast<char>(text.size())) += text;
    // The three strings with their length bytes take 28 + 20 + 13 = 61 bytes; zeros fill the rest
    // of the page.
    header.resize(pageBytes);

    Store& data = store();
    for (int array = 0; array < Array::count; ++array) {
        Descriptor& descriptor = data.descriptors[array];
        descriptor.usedLength = static_cast<std::uint16_t>(getUsedLength(array));
        // Paragraphs hold 8 words, and a part of one counts as whole: 9 words give (9 + 7) / 8 =
        // 2.
        descriptor.paragraphs[0] = descriptor.paragraphs[1] =
            static_cast<std::uint16_t>((descriptor.usedLength + 7) / 8);
    }
    const auto write = [&](const auto& block) { return writeFile(file, &block, sizeof block); };
    if (!writeFile(file, header) || !write(data.descriptors) || !write(data.display) || !write(data.parameters))
        return false;
    for (const Words& words : std::span{data.arrays}.first(Array::lastRoutes + 1))
        if (!words.empty() && !writeFile(file, words.data(), words.size() * sizeof words[0]))
            return false;
    return true;
}

} // namespace

bool isKELDLayout(File& file)
{
    return testAndRewind(file, [&] { return readLayoutHeader(file); });
}

bool isKELDLibrary(File& file)
{
    return testAndRewind(file, [&] { return isLibraryHeader(readBlock<LibraryHeader>(file)); });
}

bool readKELDLayout(File& file)
{
    markAllAssignmentsUnset();
    return unlessDamaged([&] {
        if (!readLayoutHeader(file))
            return false;
        Store& data = store();
        data.descriptors = readBlock<decltype(data.descriptors)>(file);
        data.display = readBlock<DisplayInformation>(file);
        data.parameters = readBlock<GeneralParameters>(file);
        for (int array = 0; array <= Array::lastRoutes; ++array)
            data.arrays[array] = readWords(file, data.descriptors[array].usedLength);
        if (getUsedLength(Array::codes) != 0)
            markAllAssignmentsSet();
        Words& items = data.arrays[Array::libraryItems];
        // recordOffsets has checked that each length is above 0 and fits, so subspan stays inside
        // the array.
        for (const int offset : recordOffsets(Array::libraryItems))
            completeLibItem(std::span{items}.subspan(offset, items[offset]));
        completeComponents();
        return true;
    });
}

bool readKELDassigns(File& file)
{
    markAllAssignmentsUnset();
    getArray(Array::codes).clear();
    return unlessDamaged([&] {
        if (!readLayoutHeader(file))
            return false;
        Descriptor& codes = store().descriptors[Array::codes];
        codes = readBlock<decltype(Store::descriptors)>(file)[Array::codes];
        // Codes are array 0, so their words follow the two blocks skipped here: 256 + 858 + 564 +
        // 62 = 1740 bytes from the start.
        require(seekFile(file, sizeof(DisplayInformation) + sizeof(GeneralParameters), SeekFrom::here));
        getArray(Array::codes) = readWords(file, codes.usedLength);
        return true;
    });
}

bool readKELDLibrary(File& file)
{
    markAllAssignmentsUnset();
    return unlessDamaged([&] {
        const auto header = readBlock<LibraryHeader>(file);
        if (!isLibraryHeader(header))
            return false;
        const std::size_t indexEnd = header.indexPages * pageBytes;
        // The header takes 12 bytes and an entry 6, so one page has room for 40 entries: 12 + 240
        // = 252. An unknown file size counts as 0 and is refused.
        require(sizeof header + header.items * sizeof(IndexEntry) <= indexEnd &&
                std::cmp_less_equal(indexEnd, getFileSize(file).value_or(0)));
        std::vector<IndexEntry> index(header.items);
        // The whole index is read first, because readLibraryItem moves the file position.
        for (IndexEntry& entry : index)
            entry = readBlock<IndexEntry>(file);
        for (const IndexEntry& entry : index)
            readLibraryItem(file, entry);
        return true;
    });
}

int storeKELDLayout(const std::string& path)
{
    return replaceFile(path, writeLayout) ? 0 : -1;
}

} // namespace torvane::keldds

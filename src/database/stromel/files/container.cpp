// The frame of design and library files.
#include "database/stromel/files/container.hpp"

#include "database/stromel/files/body.hpp"
#include "platform/drevak/drevak.hpp"

#include <zlib.h>

namespace torvane::inline stromel::store {
namespace {

using Signature = std::array<char, 12>;

/// The line ends show up a transfer in text mode.
constexpr Signature signature{'\x89', 'T', 'O', 'R', 'V', 'A', 'N', 'E', '\r', '\n', '\x1A', '\n'};
// A file with a higher number is always refused. One with a lower number is refused only if the
// caller of readContainer asks for that.
constexpr std::uint32_t formatVersion = 1;

struct Header {
    Signature mark = signature;
    std::uint32_t version = formatVersion;
    DesignType type = DesignType::None;
    std::uint64_t length = 0;
    std::uint32_t checksum = 0; ///< Of the type and the body.

    // This order is the layout on disk, for writing and reading alike.
    void serialize(auto& archive) { archive(mark, version, type, length, checksum); }
};

// The packed size of Header: 12 for the mark, 4 for the version, 4 for the type, 8 for the length
// and 4 for the checksum. It must change along with the fields.
constexpr std::size_t headerSize = 32;

// The type seeds the checksum, so a header whose type was altered no longer matches its body.
std::uint32_t checksumOf(DesignType type, std::string_view body)
{
    const auto* bytes = reinterpret_cast<const Bytef*>(body.data());
    return static_cast<std::uint32_t>(crc32_z(static_cast<uLong>(type), bytes, body.size()));
}

ErrorCode oldFormatError(DesignType type)
{
    switch (type) {
    case DesignType::ComponentLibrary: return DatabaseError::OldComponentLibrary;
    case DesignType::SymbolLibrary: return DatabaseError::OldSymbolLibrary;
    case DesignType::DocSymbolLibrary: return DatabaseError::OldDocSymbolLibrary;
    default: return DatabaseError::DamagedFile;
    }
}

bool readHeader(File& file, Header& header)
{
    // Zero-filled, so a file shorter than the signature can still be compared in full.
    std::array<char, headerSize> bytes{};
    const auto count = readSomeOfFile(file, bytes.data(), bytes.size());
    if (!count)
        return false;
    // Comes before unpacking, so a short file of another kind is called foreign. One cut to 20
    // bytes still has the signature and fails below as damaged.
    if (!std::equal(signature.begin(), signature.end(), bytes.begin()))
        return fail(DatabaseError::ForeignFile);
    if (!unpackBody({bytes.data(), *count}, header))
        return false;
    if (header.version > formatVersion)
        return fail(DatabaseError::NewerFile);
    return (header.type >= DesignType::Pcb && header.type < DesignType::NoDesign) || fail(DatabaseError::DamagedFile);
}

bool readBody(File& file, const Header& header, std::string& body)
{
    const auto size = getFileSize(file);
    if (!size)
        return false;
    // A whole header has been read by now, so the subtraction cannot wrap. Holding the length
    // against the real size also comes before the resize, so a false length allocates nothing:
    // length 100 needs a file of 132 bytes.
    if (static_cast<std::uint64_t>(*size) - headerSize != header.length)
        return fail(DatabaseError::DamagedFile);
    body.resize(header.length);
    return readFile(file, body.data(), body.size()) &&
           (checksumOf(header.type, body) == header.checksum || fail(DatabaseError::DamagedFile));
}

} // namespace

bool writeContainer(const std::string& path, DesignType type, std::string_view body)
{
    const std::string header =
        packBody(Header{.type = type, .length = body.size(), .checksum = checksumOf(type, body)});
    return replaceFile(path, [&](File& file) { return writeFile(file, header) && writeFile(file, body); });
}

std::optional<Container> readContainer(const std::string& path, OlderFormats older)
{
    File file = openFile(path, FileMode::read);
    Header header;
    std::string body;
    if (!file || !readHeader(file, header))
        return {};
    // Decided before the body is read, so an old file gets the error for its type and not one
    // about its content.
    if (header.version < formatVersion && older == OlderFormats::refuse) {
        setLastError(oldFormatError(header.type));
        return {};
    }
    if (!readBody(file, header, body))
        return {};
    return Container{header.type, std::move(body)};
}

// The body is not looked at, so a type returned here does not mean that readContainer will accept
// the file.
DesignType typeOfContainer(const std::string& path)
{
    File file = openFile(path, FileMode::read);
    Header header;
    return file && readHeader(file, header) ? header.type : DesignType::None;
}

} // namespace torvane::inline stromel::store

// The portable body of a file: cereal archives of little-endian values in memory. Reading trusts nothing.
#pragma once

#include "database/stromel/numbers.hpp"

#include <algorithm>
#include <bit>
#include <cereal/cereal.hpp>
#include <cereal/types/array.hpp>
#include <cereal/types/map.hpp>
#include <cereal/types/optional.hpp>
#include <cereal/types/utility.hpp>
#include <cereal/types/vector.hpp>
#include <cstring>

namespace torvane::inline stromel::store {

// Collects the output in one growing string, of which only the first `used` bytes are real content
// until release cuts off the rest.
class BodyWriter : public cereal::OutputArchive<BodyWriter, cereal::AllowEmptyClassElision> {
public:
    BodyWriter() : OutputArchive(this) {}

    void append(const void* data, std::size_t size)
    {
        // The subtraction cannot wrap, as `used` never passes the size. Growing to twice the need
        // keeps reallocations rare: 10 bytes used and 6 more wanted gives 32.
        if (bytes.size() - used < size) [[unlikely]]
            bytes.resize(2 * (used + size));
        std::memcpy(bytes.data() + used, data, size);
        used += size;
    }

    // Meant as the last call on a writer, since the string is moved out and `used` is not reset.
    std::string release()
    {
        bytes.resize(used);
        return std::move(bytes);
    }

private:
    std::string bytes;
    std::size_t used = 0;
};

// Keeps only a view of the body, which must therefore outlive the reader.
class BodyReader : public cereal::InputArchive<BodyReader, cereal::AllowEmptyClassElision> {
public:
    explicit BodyReader(std::string_view body) : InputArchive(this), left(body) {}

    /// Abandons the read unless the condition holds.
    static void require(bool condition)
    {
        if (!condition) [[unlikely]]
            throw cereal::Exception("damaged body");
    }

    void take(void* data, std::size_t size)
    {
        // Checked before copying, so a cut body ends in an exception instead of a read past its
        // end.
        require(size <= left.size());
        std::memcpy(data, left.data(), size);
        left.remove_prefix(size);
    }

    std::size_t bytesLeft() const { return left.size(); }

private:
    std::string_view left;
};

// Its own inverse, so saving and loading both use it. The number 0x01020304 is stored as the bytes
// 04 03 02 01 on every platform.
template <std::integral Number>
constexpr Number littleEndian(Number number)
{
    auto bytes = std::bit_cast<std::array<char, sizeof number>>(number);
    if constexpr (std::endian::native == std::endian::big)
        std::ranges::reverse(bytes);
    return std::bit_cast<Number>(bytes);
}

template <std::integral Number>
void save(BodyWriter& writer, const Number& number)
{
    const Number stored = littleEndian(number);
    writer.append(&stored, sizeof stored);
}

template <std::integral Number>
void load(BodyReader& reader, Number& number)
{
    // A bool is read as a plain byte first, because a byte other than 0 or 1 is not a valid bool.
    // The cast then makes any nonzero byte true.
    std::conditional_t<std::is_same_v<Number, bool>, std::uint8_t, Number> stored;
    reader.take(&stored, sizeof stored);
    number = static_cast<Number>(littleEndian(stored));
}

// Counts always take 32 bits, so the layout does not depend on the platform's size type.
template <class Count>
void save(BodyWriter& writer, const cereal::SizeTag<Count>& count)
{
    writer(static_cast<std::uint32_t>(count.size));
}

/// Every element takes at least a byte, so a larger count is damage and nothing is allocated for it.
template <class Count>
void load(BodyReader& reader, cereal::SizeTag<Count>& count)
{
    std::uint32_t stored = 0;
    reader(stored);
    reader.require(stored <= reader.bytesLeft());
    count.size = stored;
}

template <std::same_as<std::string> String>
void save(BodyWriter& writer, const String& text)
{
    writer(cereal::make_size_tag(text.size()));
    writer.append(text.data(), text.size());
}

template <std::same_as<std::string> String>
void load(BodyReader& reader, String& text)
{
    std::size_t size = 0;
    // This goes through the size tag's load, which has already held the size against the bytes
    // left when the string is resized.
    reader(cereal::make_size_tag(size));
    text.resize(size);
    reader.take(text.data(), size);
}

template <class Archive>
concept BodyArchive = std::same_as<Archive, BodyWriter> || std::same_as<Archive, BodyReader>;

// Only the value is stored, not its name, so the order of the fields alone defines the layout.
template <BodyArchive Archive, class Value>
void serialize(Archive& archive, cereal::NameValuePair<Value>& named)
{
    archive(named.value);
}

} // namespace torvane::inline stromel::store

// Tells cereal that the two archives belong together. It specialises cereal's own templates, so it
// has to stand outside the torvane namespace.
CEREAL_SETUP_ARCHIVE_TRAITS(torvane::store::BodyReader, torvane::store::BodyWriter)

namespace torvane::inline stromel::store {

template <class... Values>
std::string packBody(const Values&... values)
{
    BodyWriter writer;
    writer(values...);
    return writer.release();
}

/// Fails with `DamagedFile` unless the values fill the body exactly.
template <class... Values>
bool unpackBody(std::string_view body, Values&... values)
{
    try {
        BodyReader reader{body};
        reader(values...);
        reader.require(reader.bytesLeft() == 0);
        return true;
    } catch (const cereal::Exception&) {
        // Values read before the damage was met keep what they were given, so callers should read
        // into something they can discard.
        return fail(DatabaseError::DamagedFile);
    }
}

} // namespace torvane::inline stromel::store

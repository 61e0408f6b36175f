// Loads a binary file into the current space. The saved chains are passed over: the tables index themselves.
#include "forms/vos/binary_format.hpp"

namespace torvane::vos {
namespace {

/// The unread part of the file. After the first fault it gives only empty values.
struct Image {
    std::string_view rest;
    StoreError fault = StoreError::none;

    bool expect(bool sound, StoreError code = StoreError::incompatibleFile)
    {
        if (!sound && fault == StoreError::none)
            fault = code;
        return fault == StoreError::none;
    }

    std::string_view takeBytes(std::int64_t size)
    {
        if (!expect(size >= 0) || !expect(size <= std::ssize(rest), StoreError::endOfFile))
            return {};
        const std::string_view bytes = rest.substr(0, static_cast<std::size_t>(size));
        rest.remove_prefix(bytes.size());
        return bytes;
    }

    template <class T>
    std::vector<T> take(std::int64_t count)
    {
        const std::string_view bytes = takeBytes(count * static_cast<std::int64_t>(sizeof(T)));
        std::vector<T> values(bytes.size() / sizeof(T));
        std::ranges::copy(bytes, reinterpret_cast<char*>(values.data()));
        return values;
    }

    /// A count that may not pass a limit.
    std::int32_t takeCount(std::size_t limit)
    {
        const auto word = take<std::int32_t>(1);
        return !word.empty() && expect(static_cast<std::size_t>(word[0]) <= limit) ? word[0] : 0;
    }
};

/// The zero-terminated text at an offset.
std::string_view textAt(Image& image, std::string_view pool, std::size_t offset)
{
    const std::size_t end = pool.find('\0', offset);
    return image.expect(end != pool.npos) ? pool.substr(offset, end - offset) : "";
}

bool freeChainIsSound(const KeyRecord& key)
{
    std::size_t steps = 0;
    for (int slot = key.firstFree; slot != noSlot; slot = key.forms[slot].nextFree)
        if (slot < 0 || slot >= std::ssize(key.forms) || !key.forms[slot].free || ++steps > key.forms.size())
            return false;
    return true;
}

void readForms(Image& image, const SavedKey& saved, KeyRecord& key)
{
    key.reuse = saved.reuse != 0;
    if (!saved.hasForms || !image.expect(static_cast<std::size_t>(saved.formCount) <= maxSlots))
        return;
    const auto forms = image.take<SavedForm>(saved.formCount);
    const auto pool = image.take<VosEntity>(saved.poolTop);
    for (const SavedForm& form : forms) {
        FormRecord& record = key.forms.emplace_back(FormRecord{.owner = form.owner, .properties = form.properties});
        record.free = hasFlag(form.flags, SavedFlag::free);
        record.holdsForms = hasFlag(form.flags, SavedFlag::holdsForms);
        if (record.free)
            record.nextFree = static_cast<int>(form.word);
        else if (form.count == 1)
            record.entities = {VosEntity{form.word}};
        else if (form.count > 1 && image.expect(std::size_t{form.word} + form.count <= pool.size()))
            record.entities.assign(pool.begin() + form.word, pool.begin() + form.word + form.count);
    }
    key.firstFree = saved.firstFree;
    image.expect(freeChainIsSound(key));
}

void VOSkeyReadBinary(Image& image, Space& space)
{
    const std::string_view texts = image.takeBytes(image.takeCount(maxTableEntries));
    const int count = image.takeCount(maxKeys);
    const auto offsets = image.take<std::uint32_t>(count);
    image.take<Key>(count);
    const auto keys = image.take<SavedKey>(count);
    image.take<Key>(keyChainCount);
    for (std::size_t index = 0; index < keys.size(); ++index) {
        appendKey(space, textAt(image, texts, offsets[index]));
        readForms(image, keys[index], space.keys.back());
    }
}

void readCoordinates(Image& image, Interned<Length>& coordinates, std::size_t limit)
{
    const int count = image.takeCount(limit);
    for (const Length value : image.take<Length>(count))
        coordinates.add(value);
    image.take<std::int16_t>(count + coordinateChainCount);
}

void VOSpointReadBinary(Image& image, Space& space)
{
    readCoordinates(image, space.xCoordinates, packedXLimit);
    readCoordinates(image, space.yCoordinates, packedYLimit);
    const int count = image.takeCount(maxTablePoints);
    for (const SavedPoint& saved : image.take<SavedPoint>(count))
        space.points.add(saved.point);
    image.take<std::int32_t>(count > 0 ? pointChainCount : 0);
}

void VOSstringReadBinary(Image& image, Space& space)
{
    const std::string_view pool = image.takeBytes(image.takeCount(maxTableEntries));
    while (space.textPoolSize < pool.size()) {
        const std::string_view text = textAt(image, pool, space.textPoolSize + textHeaderSize);
        if (image.fault != StoreError::none)
            return;
        appendText(space, text);
    }
    image.take<std::int32_t>(textChainCount);
}

void VOSintReadBinary(Image& image, Space& space)
{
    for (const std::int32_t value : image.take<std::int32_t>(image.takeCount(maxTableEntries)))
        space.largeIntegers.add(value);
}

void VOSrealReadBinary(Image& image, Space& space)
{
    for (const double value : image.take<double>(image.takeCount(maxTableEntries)))
        appendReal(space, value);
}

void readVersion(Image& image, Space&)
{
    image.expect(image.take<std::int32_t>(1) == std::vector{binaryVersion});
}

struct Section {
    std::string_view routine;
    void (*read)(Image&, Space&);
};

constexpr Section sections[] = {
    {"VOSfileReadBinary", readVersion},         {"VOSkeyReadBinary", VOSkeyReadBinary},
    {"VOSpointReadBinary", VOSpointReadBinary}, {"VOSstringReadBinary", VOSstringReadBinary},
    {"VOSintReadBinary", VOSintReadBinary},     {"VOSrealReadBinary", VOSrealReadBinary},
};

} // namespace

bool VOSfileReadBinary(const std::string& path)
{
    const auto content = readWholeFile(path);
    if (!content)
        return storeFailure("VOSfileReadBinary", StoreError::cannotOpen);
    Image image{*content};
    Space loaded{.name = space().name};
    for (const Section& section : sections) {
        section.read(image, loaded);
        if (image.fault != StoreError::none)
            return storeFailure(section.routine, image.fault);
    }
    space() = std::move(loaded);
    return true;
}

} // namespace torvane::vos

// Saves the current space as a binary file.
#include "forms/vos/binary_format.hpp"

namespace torvane::vos {
namespace {

template <class T>
void put(std::string& image, const T& value)
{
    image.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void putCount(std::string& image, std::size_t count)
{
    put(image, static_cast<std::int32_t>(count));
}

template <class Saved, class T>
void putAll(std::string& image, const std::vector<T>& values)
{
    for (const T& value : values)
        put(image, static_cast<Saved>(value));
}

void putKeyLinks(std::string& image, const std::vector<int>& links)
{
    for (const int link : links)
        put(image, link == endOfChain ? Key::none : static_cast<Key>(link));
}

void putForms(std::string& image, const KeyRecord& key)
{
    std::vector<VosEntity> pool;
    for (const FormRecord& form : key.forms) {
        SavedForm saved{form.owner, form.properties, 0, static_cast<std::uint16_t>(form.entities.size()), 0};
        saved.flags = form.free ? SavedFlag::free : form.holdsForms ? SavedFlag::holdsForms : 0;
        if (form.free) {
            saved.word = static_cast<std::uint32_t>(form.nextFree);
        } else if (hasRun(form)) {
            saved.word = static_cast<std::uint32_t>(pool.size());
            pool.insert(pool.end(), form.entities.begin(), form.entities.end());
        } else if (!form.entities.empty()) {
            saved.word = form.entities.front().handle;
        }
        put(image, saved);
    }
    putAll<VosEntity>(image, pool);
}

void putKeys(std::string& image, const Space& space)
{
    std::string texts;
    std::vector<std::size_t> offsets;
    for (const std::string_view keyword : space.keywords.values()) {
        offsets.push_back(texts.size());
        texts.append(keyword) += '\0';
    }
    putCount(image, texts.size());
    image += texts;
    putCount(image, offsets.size());
    putAll<std::int32_t>(image, offsets);

    const Chains chains = keyChains(space);
    putKeyLinks(image, chains.links);
    for (const KeyRecord& key : space.keys) {
        const Fill forms = formTableFill(key);
        const Fill pool = entityPoolFill(key);
        put(image, SavedKey{forms.used > 0, forms.capacity, forms.used, key.firstFree, key.reuse, pool.used > 0,
                            pool.capacity, pool.used, endOfChain});
    }
    putKeyLinks(image, chains.heads);
    for (const KeyRecord& key : space.keys)
        putForms(image, key);
}

void putCoordinates(std::string& image, const Interned<Length>& coordinates)
{
    const Chains chains = coordinateChains(coordinates);
    putCount(image, coordinates.size());
    putAll<Length>(image, coordinates.values());
    putAll<std::int16_t>(image, chains.links);
    putAll<std::int16_t>(image, chains.heads);
}

void putPoints(std::string& image, const Space& space)
{
    putCount(image, space.points.size());
    if (space.points.size() == 0)
        return;
    const Chains chains = pointChains(space);
    for (std::size_t index = 0; index < space.points.size(); ++index)
        put(image, SavedPoint{space.points[index], chains.links[index]});
    putAll<std::int32_t>(image, chains.heads);
}

void putTexts(std::string& image, const Space& space)
{
    const auto putLink = [&](int index) {
        put(image, index == endOfChain ? endOfChain : static_cast<std::int32_t>(textOffset(space, space.texts[index])));
    };
    const Chains chains = textChains(space);
    putCount(image, space.textPoolSize);
    for (std::size_t index = 0; index < space.texts.size(); ++index) {
        putLink(chains.links[index]);
        image.append(space.texts[index]) += '\0';
    }
    std::ranges::for_each(chains.heads, putLink);
}

std::string imageOf(const Space& space)
{
    std::string image;
    put(image, binaryVersion);
    putKeys(image, space);
    putCoordinates(image, space.xCoordinates);
    putCoordinates(image, space.yCoordinates);
    putPoints(image, space);
    putTexts(image, space);
    putCount(image, space.largeIntegers.size());
    putAll<std::int32_t>(image, space.largeIntegers.values());
    putCount(image, space.reals.size());
    putAll<double>(image, space.reals);
    return image;
}

} // namespace

bool VOSfileWriteBinary(const std::string& path)
{
    bool opened = false;
    const auto write = [&](File& file) {
        opened = true;
        return writeFile(file, imageOf(space()));
    };
    return replaceFile(path, write) ||
           storeFailure("VOSfileWriteBinary", opened ? StoreError::unknown : StoreError::cannotOpen);
}

} // namespace torvane::vos

// Strings and identifiers, which share one pool of texts.
#include "forms/vos/space.hpp"

#include <cstring>

namespace torvane::vos {
namespace {

// Looks a text up without storing it. Strings and identifiers share the pool entry, so handles to
// the same text differ only in their tag. An unknown text gives the zero handle, which tests as no
// entity.
VosEntity findText(std::uint32_t tag, std::string_view text)
{
    const auto index = space().texts.find(text);
    return {index ? tag | textOffset(space(), space().texts[*index]) : 0};
}

VosEntity createText(std::uint32_t tag, std::string_view text, std::string_view routine)
{
    // The cut comes before the lookup, so a text with an inner zero byte finds the entry for the
    // part before it. Without a zero byte the whole text stays.
    text = text.substr(0, text.find('\0'));
    // Known texts are served before the room is checked, so they can still be created when the
    // pool is full.
    if (const VosEntity known = findText(tag, text))
        return known;
    // appendText does not check for room and relies on this test, which counts the header and the
    // closing zero byte as well.
    if (space().textPoolSize + textHeaderSize + text.size() + 1 <= maxTableEntries)
        return {tag | appendText(space(), text)};
    storeFailure(routine, StoreError::tooManyStrings);
    return {};
}

/// The part of a chunk that lies inside the text.
Chunk clipped(Chunk chunk, std::string_view text)
{
    // A length beyond the end is cut: in a text of 5, {3, 10} becomes {3, 2}. A negative start
    // moves to 0 without shortening the length, so {-2, 4} becomes {0, 4}.
    const auto size = static_cast<int>(text.size());
    const int start = std::clamp(chunk.start, 0, size);
    return {start, std::clamp(chunk.length, 0, size - start)};
}

/// The first unit of a text from an offset on, and the offset from which to look for the one after it.
std::optional<std::pair<Chunk, int>> nextUnit(std::string_view text, int from, ChunkUnit unit)
{
    const auto size = static_cast<int>(text.size());
    // Only words skip what separates them. Two commas in a row therefore enclose an empty field,
    // while a run of blanks makes no empty word.
    while (unit == ChunkUnit::word && from < size && isBlank(text[from]))
        ++from;
    // Nothing follows a separator that ends the text: "a," has one field, not two.
    if (from >= size)
        return {};
    if (unit == ChunkUnit::character)
        return {{{from, 1}, from + 1}};
    const auto separates = [unit](char c) {
        return unit == ChunkUnit::word ? isBlank(c) : c == (unit == ChunkUnit::line ? '\n' : ',');
    };
    const auto end = static_cast<int>(std::find_if(text.begin() + from, text.end(), separates) - text.begin());
    // The next search starts behind the separator. At the end of the text that is one past its
    // size, which the test above accepts.
    return {{{from, end - from}, end + 1}};
}

} // namespace

std::uint32_t textOffset(const Space& space, std::string_view pooled)
{
    // The offset is that of the entry's header, which lies just before the characters. The view
    // must point into this space's pool, or the subtraction means nothing.
    return static_cast<std::uint32_t>(pooled.data() - textHeaderSize - space.textPool.get());
}

std::uint32_t appendText(Space& space, std::string_view text)
{
    // The pool gets its full size with the first text and is not moved here afterwards, so views
    // and offsets into it stay good as it fills.
    if (!space.textPool)
        space.textPool = std::make_unique_for_overwrite<char[]>(maxTableEntries);
    const auto length = static_cast<std::uint32_t>(text.size());
    char* entry = space.textPool.get() + space.textPoolSize;
    // Copied bytewise, since entries follow one another without padding and a header may lie at
    // any address.
    std::memcpy(entry, &length, textHeaderSize);
    *std::ranges::copy(text, entry + textHeaderSize).out = '\0';
    // The table must refer to the pooled copy; the caller's text may be gone after the call.
    space.texts.add({entry + textHeaderSize, length});
    // Gives the old pool size, which is where this entry starts, and moves the size past header,
    // characters and zero byte.
    return static_cast<std::uint32_t>(
        std::exchange(space.textPoolSize, space.textPoolSize + textHeaderSize + length + 1));
}

VosEntity VOSstringCreate(std::string_view text)
{
    return createText(Tag::string, text, "VOSstringCreate");
}

VosEntity VOSidCreate(std::string_view text)
{
    return createText(Tag::identifier, text, "VOSidCreate");
}

VosEntity VOSformAddString(VosEntity form, Position position, std::string_view text)
{
    return addEntity(form, position, VOSstringCreate(text));
}

VosEntity findString(std::string_view text)
{
    return findText(Tag::string, text);
}

VosEntity findIdentifier(std::string_view text)
{
    return findText(Tag::identifier, text);
}

std::string_view VOSstringGetPtrValue(VosEntity entity)
{
    // No entity reads as an empty text without a report; other unsuitable handles reach the report
    // at the end.
    if (!isEntity(entity))
        return "";
    const Space& tables = space();
    const std::size_t start = (entity.handle & Tag::payload) + textHeaderSize;
    // The start is checked against the used part of the pool before the header is read from it.
    if (isText(entity) && start < tables.textPoolSize) {
        std::uint32_t length = 0;
        std::memcpy(&length, &tables.textPool[start - textHeaderSize], textHeaderSize);
        // Strictly less, because the closing zero byte must lie in the used part too.
        if (start + length < tables.textPoolSize)
            return {&tables.textPool[start], length};
    }
    badArgument("VOSstringGetPtrValue", StoreError::badString);
    return "";
}

std::string VOSstringGetValue(VosEntity entity)
{
    return std::string{VOSstringGetPtrValue(entity)};
}

int VOSstringLength(VosEntity entity)
{
    return static_cast<int>(VOSstringGetPtrValue(entity).size());
}

std::string_view VOSstringGetChunk(VosEntity entity, Chunk chunk)
{
    const std::string_view text = VOSstringGetPtrValue(entity);
    chunk = clipped(chunk, text);
    return text.substr(chunk.start, chunk.length);
}

VosEntity VOSstringChunkCreate(VosEntity entity, Chunk chunk, std::string_view text)
{
    if (!isText(entity)) {
        storeFailure("VOSstringChunkCreate", StoreError::badString);
        return {};
    }
    // The change is made on a copy, as the pooled text is shared by all handles to it. The result
    // is a new or already known entry, and the given entity keeps its text.
    std::string changed = VOSstringGetValue(entity);
    chunk = clipped(chunk, changed);
    return createText(entity.handle & Tag::mask, changed.replace(chunk.start, chunk.length, text),
                      "VOSstringChunkCreate");
}

Chunk VOSstringChunkUpdate(VosEntity entity, Chunk chunk, ChunkUnit unit, int count, int skip)
{
    std::string_view text = VOSstringGetPtrValue(entity);
    chunk = clipped(chunk, text);
    // Units are cut off at the end of the chunk. Only the tail is dropped, so offsets still count
    // from the start of the whole text.
    text = text.substr(0, chunk.start + chunk.length);

    auto found = nextUnit(text, chunk.start, unit);
    for (; found && skip > 0; --skip)
        found = nextUnit(text, found->second, unit);
    if (!found)
        return {chunk.start + chunk.length, 0};
    // In "one two three" with the whole text as chunk, skipping 1 word and taking 2 starts at 4
    // and gives {4, 9}.
    Chunk narrowed{found->first.start, 0};
    for (; found && count > 0; --count) {
        // Measured from the first unit's start, so separators between the units are included. If
        // fewer units remain than asked for, the chunk ends with the last one.
        narrowed.length = found->first.start + found->first.length - narrowed.start;
        found = nextUnit(text, found->second, unit);
    }
    return narrowed;
}

} // namespace torvane::vos

// The store itself, and checked access to the fields of its packed records.
#pragma once

#include "keldds.hpp"

#include <array>
#include <bitset>

namespace torvane::keldds {

/// Only the used length and the two sizes derived from it mean anything here; the rest is kept as read.
struct Descriptor {
    std::uint16_t usedLength;
    std::uint16_t unknown1[3];
    std::uint16_t paragraphs[2]; ///< Of 16 bytes.
    std::uint16_t unknown6[5];
};
static_assert(sizeof(Descriptor) == 22);

template <class Value>
struct Exploded {
    Value value{};
    std::array<Value, electricalLayers> onLayer{};
    int drill = 0;
};

struct Store {
    bool library = false;
    std::array<Words, Array::count> arrays;
    std::array<Descriptor, Array::count> descriptors{};
    DisplayInformation display{};
    GeneralParameters parameters{};
    std::string jobFile;
    std::string jobTitle;
    std::array<std::bitset<codeCount(CodeKind::pad)>, static_cast<int>(CodeKind::line) + 1> defined;
    std::array<Exploded<PadForm>, codeCount(CodeKind::pad)> pads;
    std::array<Exploded<PadForm>, codeCount(CodeKind::via)> vias;
    std::array<Exploded<int>, codeCount(CodeKind::track)> tracks;
    std::array<Exploded<int>, codeCount(CodeKind::spacing)> spacings;
};

Store& store();

/// Some bits of a word.
struct Field {
    int first;
    int width = 1;

    constexpr int mask() const { return ((1 << width) - 1) << first; }
    constexpr int of(int word) const { return (word & mask()) >> first; }
    constexpr int holding(auto value) const { return static_cast<int>(value) << first & mask(); }
};

inline constexpr Field lowByte{0, 8};
inline constexpr Field highByte{8, 8};
inline constexpr Field wholeWord{0, 16};
/// The length fields of texts, and of parts and signal names.
inline constexpr Field textLength{0, 14};
inline constexpr Field nameLength{0, 12};

/// A run of words, which refuses to be read beyond its end.
struct Record {
    std::span<const std::uint16_t> words;

    int size() const { return static_cast<int>(words.size()); }
    int operator[](int word) const { return part(word, 1).words[0]; }
    Record part(int first, int length) const;
    /// The record at an offset, whose first word holds its length.
    Record recordAt(int offset, Field length = wholeWord) const;
    /// The offsets of the records that fill the run.
    std::vector<int> offsets(Field length = wholeWord) const;
    DsPoint point(int word) const { return {(*this)[word], (*this)[word + 1]}; }
    /// An offset or index, or `none`.
    int reference(int word) const;
    /// The characters from a word to the end, or to a zero byte.
    std::string text(int word) const;
};

Record arrayOf(int array);

/// Appends the low 16 bits of each value, which makes `none` the file's word for nothing.
void pack(Words& words, std::initializer_list<int> values);
/// Appends characters, padded with zeros to whole words; with a length, cut or padded to exactly that.
void packText(Words& words, std::string_view text, std::size_t length = 0);
void setWord(Words& words, int word, std::size_t value);
/// Appends a record to an array that has room, and gives its offset.
int append(int array, const Words& record);
/// The same, giving its index.
int appendFixed(int array, const Words& record);

void packShape(Words& words, const ShapeItem& shape);
std::vector<ShapeItem> unpackShapes(Record run);
void packTextItem(Words& words, const TextItem& text);
TextItem unpackTextItem(Record record);

/// Gives a packed library item its number, when there is one, and makes it no stub.
void completeLibItem(std::span<std::uint16_t> item, int number = none);
void completeComponents();

} // namespace torvane::keldds

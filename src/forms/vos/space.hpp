// The tables of a space, as the store's own files see them.
#pragma once

#include "forms/vos/interned.hpp"
#include "forms/vos/vos.hpp"

#include <deque>
#include <map>
#include <memory>
#include <unordered_map>

namespace torvane::vos {

inline constexpr int noSlot = -1;
inline constexpr std::size_t maxKeys = 4095;
inline constexpr std::size_t maxSlots = 0x7FFFF;
inline constexpr std::size_t maxXCoordinates = 30600;
inline constexpr std::size_t maxYCoordinates = 32640;
inline constexpr std::size_t maxTablePoints = 0x3FFFFFE;
inline constexpr std::size_t maxTableEntries = 0x7FFFFFE;
inline constexpr double realTolerance = 0x1p-52;
/// The bytes before each text of the pool: its length in memory, its chain link in a file.
inline constexpr std::size_t textHeaderSize = 4;

struct FormRecord {
    std::vector<VosEntity> entities;
    VosEntity owner;
    VosEntity properties;
    int nextFree = noSlot;
    bool free = false;
    bool holdsForms = false; ///< A form was added to the list since it was last empty.
    bool indexed = false;    ///< The form has a `NameIndex`.
};

struct KeyRecord {
    std::vector<FormRecord> forms;
    int firstFree = noSlot;
    bool reuse = false;
};

/// Where each key and name first occurs among a long form's sub-forms. It catches up with appended entities when it
/// is next asked, and any other change drops it.
struct NameIndex {
    std::unordered_map<std::uint64_t, Position> positions;
    Position covered = 0;
};

/// The tables are vectors and hash tables, which stay fast at any size; the key chains, entity pools and growth steps
/// are laid out only when the binary file or the statistics ask for them. Handles, limits and codes are those of the
/// chained tables all the same.
struct Space {
    std::string name;
    std::deque<std::string> keywordStorage;
    Interned<std::string_view> keywords;
    std::vector<KeyRecord> keys;
    Interned<Length> xCoordinates;
    Interned<Length> yCoordinates;
    Interned<DsPoint> points;
    Interned<std::int32_t> largeIntegers;
    std::vector<double> reals;
    std::map<double, std::uint32_t> realsByValue;
    /// Reserved whole, so that texts never move; the system supplies only the pages that are used.
    std::unique_ptr<char[]> textPool;
    std::size_t textPoolSize = 0;
    Interned<std::string_view> texts;
    std::unordered_map<std::uint32_t, NameIndex> nameIndexes;
};

/// The current space; an empty stand-in while there is none.
Space& space();

/// Reports a failure and gives false.
bool storeFailure(std::string_view routine, StoreError code);
/// The same for a bad argument, which is reported only while checking is on.
bool badArgument(std::string_view routine, StoreError code);

/// The record of a living form, or null. It moves when a form of the same key is made.
FormRecord* livingRecord(VosEntity form);
/// The same, reporting a bad form.
FormRecord* formRecord(VosEntity form);

/// Drops the name indexes that a change to the form's list at this position makes wrong.
void listChanges(VosEntity form, FormRecord& record, Position position);

/// These append to a table without looking for the value first.
Key appendKey(Space& space, std::string_view keyword);
std::uint32_t appendReal(Space& space, double value);
std::uint32_t appendText(Space& space, std::string_view text);
/// The offset of a pooled text's entry.
std::uint32_t textOffset(const Space& space, std::string_view pooled);

} // namespace torvane::vos

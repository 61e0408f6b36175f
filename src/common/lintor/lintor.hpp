// Tables of records held in key order, each with a cursor.
//
//     auto parts = tableNew(byKey<&PartUse::name>);
//     tableAdd(parts, {.name = "7400", .count = 1});
//     for (const PartUse& part : parts.records) ...
#pragma once

#include "common/lintor/diagnostics.hpp"

#include <optional>
#include <type_traits>
#include <vector>

namespace torvane::inline lintor {

enum class KeyMode { unique = 0, duplicates = 1 };

enum class TablePosition {
    first = -1,
    current = -2, ///< The last, when the cursor is past the end.
    last = -3,
    previous = -5,
    next = -6,
};

/// A table that was never made, or has been freed, has no order; every call on it fails with `TableError::badTable`.
template <class Record>
struct SortedTable {
    /// Negative, 0 or positive as the table's record comes before, with or after the given one.
    int (*compare)(const Record& held, const Record& given) = nullptr;
    KeyMode keyMode = KeyMode::unique;
    std::vector<Record> records; ///< In ascending order.
    std::size_t cursor = 0;      ///< From 0 to the number of records.
};

template <class Record, class Key>
Record recordOfMember(Key Record::*);

/// Orders records by one member, an integer or a text.
template <auto key, class Record = decltype(recordOfMember(key))>
int compareByKey(const Record& held, const Record& given)
{
    const auto order = held.*key <=> given.*key;
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

template <auto key>
inline constexpr auto byKey = &compareByKey<key>;

template <class Record>
bool isTableValid(const SortedTable<Record>& table)
{
    if (!table.compare)
        tableErr(TableError::badTable);
    return table.compare != nullptr;
}

/// Writes a table's definition on the diagnostic stream.
template <class Record>
void tablePrint(const SortedTable<Record>& table)
{
    printTableDefinition(sizeof(Record), table.keyMode == KeyMode::unique, table.records.size(), table.cursor);
}

template <class Record>
SortedTable<Record> tableNew(int (*compare)(const Record&, const Record&), KeyMode keyMode = KeyMode::unique)
{
    const SortedTable<Record> table{compare, keyMode, {}, 0};
    if (!traceTableCall("tableNew", compare != nullptr))
        tableErr(TableError::badKeyFormat);
    else if (isTracing(TableTrace::definitions))
        tablePrint(table);
    return table;
}

/// Releases the records before the table itself goes.
template <class Record>
void tableFree(SortedTable<Record>& table)
{
    table = {};
}

/// The number of records; -1 for a table that is not valid.
template <class Record>
int tableCount(const SortedTable<Record>& table)
{
    return isTableValid(table) ? static_cast<int>(table.records.size()) : -1;
}

template <class Record>
bool tableAtStart(const SortedTable<Record>& table)
{
    return !isTableValid(table) || table.cursor == 0;
}

/// Whether the cursor has passed the last record.
template <class Record>
bool tableAtEnd(const SortedTable<Record>& table)
{
    return !isTableValid(table) || table.cursor >= table.records.size();
}

/// Moves a cursor among so many records.
bool moveTableCursor(std::size_t& cursor, std::size_t count, TablePosition position);

template <class Record>
bool tableSeek(SortedTable<Record>& table, TablePosition position)
{
    return traceTableCall("tableSeek",
                          isTableValid(table) && moveTableCursor(table.cursor, table.records.size(), position));
}

/// Puts the cursor on a record with this one's key, or fails and puts it where the key belongs.
template <class Record>
bool tableSeek(SortedTable<Record>& table, const std::type_identity_t<Record>& key)
{
    if (!isTableValid(table))
        return false;
    std::size_t low = 0;
    std::size_t high = table.records.size();
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        const int order = table.compare(table.records[middle], key);
        traceTableSearch(low, high, order);
        if (order == 0) {
            table.cursor = middle;
            return traceTableCall("tableSeek", true);
        }
        if (order < 0)
            low = middle + 1;
        else
            high = middle;
    }
    table.cursor = high;
    return traceTableCall("tableSeek", false);
}

/// Seeks a `TablePosition` or a record's key, and gives the record there.
template <class Record, class Where = Record>
std::optional<Record> tableGet(SortedTable<Record>& table, const Where& where)
{
    if (!traceTableCall("tableGet", tableSeek(table, where)))
        return {};
    return table.records[table.cursor];
}

/// Seeks a `TablePosition` or a record's key, and deletes the record there. The cursor stays on a record, if any is
/// left.
template <class Record, class Where = Record>
bool tableDel(SortedTable<Record>& table, const Where& where)
{
    if (!traceTableCall("tableDel", tableSeek(table, where)))
        return false;
    table.records.erase(table.records.begin() + static_cast<std::ptrdiff_t>(table.cursor));
    if (table.cursor == table.records.size() && table.cursor > 0)
        --table.cursor;
    return true;
}

/// Adds a record, before an equal one, and leaves the cursor on it. False when keys are unique and this one is there.
template <class Record>
bool tableAdd(SortedTable<Record>& table, std::type_identity_t<Record> record)
{
    const bool refused = !isTableValid(table) || (tableSeek(table, record) && table.keyMode == KeyMode::unique);
    if (!refused)
        table.records.insert(table.records.begin() + static_cast<std::ptrdiff_t>(table.cursor), std::move(record));
    return traceTableCall("tableAdd", !refused);
}

/// Overwrites the record with the same key and leaves the cursor on it.
template <class Record>
bool tableSet(SortedTable<Record>& table, std::type_identity_t<Record> record)
{
    if (!traceTableCall("tableSet", tableSeek(table, record)))
        return false;
    table.records[table.cursor] = std::move(record);
    return true;
}

/// Overwrites the record at the cursor, whatever its key, and moves on.
template <class Record>
bool tableUpdate(SortedTable<Record>& table, std::type_identity_t<Record> record)
{
    if (!traceTableCall("tableUpdate", !tableAtEnd(table)))
        return false;
    table.records[table.cursor++] = std::move(record);
    return true;
}

/// Gives the record at the cursor and moves on; nothing at the end.
template <class Record>
std::optional<Record> tableNext(SortedTable<Record>& table)
{
    if (!traceTableCall("tableNext", !tableAtEnd(table)))
        return {};
    return table.records[table.cursor++];
}

/// Gives the record at the cursor, or the last, and moves back unless it is the first. Only a table that is not valid
/// gives nothing: an empty one gives a blank record.
template <class Record>
std::optional<Record> tablePrev(SortedTable<Record>& table)
{
    if (!traceTableCall("tablePrev", isTableValid(table)))
        return {};
    auto record = tableGet(table, TablePosition::current);
    if (table.cursor > 0)
        --table.cursor;
    return record.value_or(Record{});
}

} // namespace torvane::inline lintor

/*
 * Exercises a sorted table of key and name entries through adding, walking, overwriting and
 * deleting. Seeking, stepping and deleting share one cursor held in the table, so a test's later
 * expectations depend on the calls before them. Failures come back as false, an empty optional or
 * -1, with the reason read through tableErr.
 */
#include "common/lintor/lintor.hpp"

#include "support/sandbox/sandbox.hpp"

#include <climits>

namespace torvane::test {
namespace {

struct Entry {
    int key = 0;
    std::string name;
};

SortedTable<Entry> tableOf(std::initializer_list<int> keys)
{
    auto table = tableNew(byKey<&Entry::key>);
    for (const int key : keys)
        EXPECT_TRUE(tableAdd(table, {key, ""}));
    return table;
}

TEST(SortedTables, WalkInKeyOrderEvenAtTheEndsOfTheRange)
{
    auto table = tableOf({1, INT_MAX, -1, INT_MIN});
    // A duplicate key is refused with false, yet no error is recorded for it.
    EXPECT_FALSE(tableAdd(table, {1, "again"}));
    EXPECT_EQ(tableErr(TableError::none), TableError::none);

    std::vector<int> keys;
    tableSeek(table, TablePosition::first);
    while (const auto entry = tableNext(table))
        keys.push_back(entry->key);
    EXPECT_THAT(keys, ElementsAre(INT_MIN, -1, 1, INT_MAX));
    // The cursor now stands past the last entry, so stepping back gives INT_MAX first.
    EXPECT_FALSE(tableSeek(table, TablePosition::next));
    EXPECT_TRUE(tableAtEnd(table));
    EXPECT_EQ(tablePrev(table)->key, INT_MAX);
    EXPECT_EQ(tablePrev(table)->key, 1);
}

TEST(SortedTables, StepBackOnlyFailsOnATableThatIsNotThere)
{
    auto table = tableOf({});
    // An empty table gives a default entry, not an empty optional, and at the first entry
    // tablePrev repeats it. A loop that waits for tablePrev to fail would not end.
    EXPECT_THAT(tablePrev(table), Optional(FieldsAre(0, "")));
    EXPECT_EQ(table.cursor, 0u);
    tableAdd(table, {5, "five"});
    EXPECT_THAT(tablePrev(table), Optional(FieldsAre(5, "five")));
    EXPECT_THAT(tablePrev(table), Optional(FieldsAre(5, "five")));

    tableFree(table);
    EXPECT_FALSE(tablePrev(table).has_value());
    EXPECT_EQ(tableErr(TableError::quiet), TableError::badTable);
}

TEST(SortedTables, FindOverwriteAndDuplicateByKey)
{
    auto table = tableNew(byKey<&Entry::name>, KeyMode::duplicates);
    tableAdd(table, {1, "B"});
    tableAdd(table, {2, "B"});
    tableAdd(table, {3, "A"});
    // tableSet replaces a match but adds nothing for the unknown "C".
    EXPECT_TRUE(tableSet(table, {4, "A"}));
    EXPECT_FALSE(tableSet(table, {5, "C"}));
    EXPECT_EQ(tableGet(table, {0, "A"})->key, 4);
    EXPECT_TRUE(tableUpdate(table, {6, "A"}));
    EXPECT_THAT(table.records, ElementsAre(FieldsAre(6, "A"), FieldsAre(2, "B"), FieldsAre(1, "B")));
}

TEST(SortedTables, DeletingLeavesTheCursorInsideTheTable)
{
    auto table = tableOf({1, 2, 3});
    EXPECT_TRUE(tableDel(table, {2, ""}));
    EXPECT_EQ(table.cursor, 1u);
    // The cursor was on 3, the last entry, so it is pulled back from 1 to 0.
    EXPECT_TRUE(tableDel(table, TablePosition::current));
    EXPECT_EQ(table.cursor, 0u);
    EXPECT_TRUE(tableDel(table, TablePosition::last));
    EXPECT_EQ(table.cursor, 0u);
    EXPECT_FALSE(tableDel(table, TablePosition::first));

    tableFree(table);
    EXPECT_EQ(tableCount(table), -1);
    EXPECT_EQ(tableErr(TableError::quiet), TableError::badTable);
}

} // namespace
} // namespace torvane::test

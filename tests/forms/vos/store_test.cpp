// Values, forms and searches.
#include "forms/vos/store_fixture.hpp"

namespace torvane::test {
namespace {

// These tests work on the store in memory. Handles are compared as raw numbers where their
// encoding matters, and trees are built from text and compared as text where their structure
// matters. Misuse is expected to report a code and let the test continue, so one test can provoke
// several failures and compare the whole list at its end. The searches are driven by a cursor that
// the caller keeps: the last form found, a slot, a position or a Place.
TEST_F(Store, ValuesAreInternedUnderTheirTags)
{
    // Up to 27 bits the handle holds the magnitude itself, with 0x18000000 for positive and
    // 0x10000000 for negative numbers. From 134217728 on it holds an index under 0x08000000, and
    // the repeated last value must get index 0 again.
    const std::pair<std::int32_t, std::uint32_t> integers[] = {
        {5, 0x18000005},         {-5, 0x10000005},         {134217727, 0x1FFFFFFF}, {-134217727, 0x17FFFFFF},
        {134217728, 0x08000000}, {-134217728, 0x08000001}, {INT32_MIN, 0x08000002}, {134217728, 0x08000000}};
    for (const auto& [value, handle] : integers) {
        EXPECT_EQ(VOSintCreate(value).handle, handle);
        EXPECT_EQ(VOSintGetValue({handle}), value);
    }
    // Zero is stored first, so 2e-16 resolves to it although 3e-16 is nearer. The tolerance around
    // zero therefore ends between these two values, while 1e-15 is enough to tell reals near 1
    // apart.
    const VosEntity zero = VOSrealCreate(0), near = VOSrealCreate(3e-16);
    EXPECT_NE(zero, near);
    EXPECT_EQ(VOSrealCreate(2e-16), zero);
    EXPECT_NE(VOSrealCreate(1.0), VOSrealCreate(1.0 + 1e-15));

    // A string and an identifier of the same text share one entry and differ only in the tag. The
    // entry of "abc" takes 4 + 3 + 1 bytes, so the next text starts at 8.
    EXPECT_EQ(VOSstringCreate("abc").handle, 0x20000000u);
    EXPECT_EQ(VOSidCreate("abc").handle, 0x28000000u);
    EXPECT_EQ(VOSidCreate("").handle, 0x28000008u);
    EXPECT_FALSE(findString("ab"));
    EXPECT_EQ(VOSintGetValue(findString("abc")), noInteger);
    const std::string_view early = VOSstringGetPtrValue(findString("abc"));
    for (int number = 0; number < 50'000; ++number)
        VOSstringCreate(std::to_string(number));
    // Callers may hold a view of a text while others are added, so growth must not move the
    // characters.
    EXPECT_EQ(early.data(), VOSstringGetPtrValue(findString("abc")).data());
}

TEST_F(Store, PointsMoveToTheTableWhenTheCoordinatesAreFull)
{
    // A direct handle holds the index of x above bit 15 and that of y below it. The last one is
    // 0x40000000 + (30599 << 15) = 0x7BC38000, which stays below the table's 0x7C000000.
    for (Length x = 0; x < 30600; ++x)
        ASSERT_EQ(VOSpointCreate({x, 7}).handle, 0x40000000u | x << 15);
    for (int again = 0; again < 2; ++again)
        EXPECT_EQ(VOSpointCreate({-1, 8}).handle, 0x7C000000u);
    EXPECT_EQ(VOSpointGetValue({0x7C000000}), (DsPoint{-1, 8}));
    // This pair was never created, but both of its coordinates are known, and that is enough for a
    // direct handle.
    EXPECT_EQ(VOSpointGetValue(findPoint({30599, 8})), (DsPoint{30599, 8}));
    EXPECT_FALSE(findPoint({-2, 8}));
}

TEST_F(Store, ListsAreEditedAndMisuseIsReported)
{
    const VosEntity form = read("(A 1 2 3)");
    // The values come from the list that is being extended, so they must survive its growth. The
    // list becomes 1 1 2 3 2 3, and the deletion then drops the last 3.
    VOSformAddEntities(form, 1, VOSformGetPtrEntities(form));
    VOSformDeleteEntities(form, atEnd, 1);
    VOSformAddString(form, 0, "s");
    EXPECT_EQ(flat(form), "(A \"s\" 1 1 2 3 2)");
    EXPECT_FALSE(VOSformGetEntity(form, 6));

    // With six values, 6 would still be a valid place to insert, but 7 is not. In the next line
    // only one value is left from 5 on, so two cannot be deleted.
    VOSformAddInt(form, 7, 0);
    VOSformDeleteEntities(form, 5, 2);
    // Six values and maxEntities - 5 more come to one above the limit.
    VOSformAddEntities(form, 0, std::vector(maxEntities - 5, VOSintCreate(0)));
    VOSformKill(form);
    VOSformKill(form);
    // A is already a key, so the last of these 4095 is the one too many.
    for (int number = 1; number <= 4095; ++number)
        VOSkeyCreate(std::to_string(number));
    VOSset(nullptr, "elsewhere");
    using enum StoreError;
    EXPECT_THAT(errors, ElementsAre(badPosition, badPosition, tooManyEntities, badForm, tooManyKeys, unknownSpace));
    EXPECT_EQ(storeErrorText(tooManyStrings), "Too many strings");
    EXPECT_EQ(storeErrorText(StoreError{-25}), "Unknown error");
}

TEST_F(Store, SlotsAreReusedOnlyOnRequest)
{
    const VosEntity first = read("(A)");
    VOSformKill(first);
    // The freed slot 0 is passed over until reuse is allowed for the key. Permission given later
    // still covers a form killed earlier.
    EXPECT_EQ(slotOf(read("(A)")), 1);
    VOSkeyReuse(keyOf(first), true);
    EXPECT_EQ(read("(A)"), first);
}

TEST_F(Store, TreesAreCopiedRekeyedAndDestroyedWhole)
{
    const VosEntity root = read("(A (B (C 1)) 2)");
    const VosEntity b = VOSformGetEntity(root, 0);
    VOSformSetProperty(b, 7, 12);
    const VosEntity copy = VOSformCopy(root, {}, VOSkeyCreate("COPY"));
    const VosEntity holder = read("(H 0)");
    VOSformSetEntity(holder, 0, b);

    // The form gets a new handle with its new key, so the owner's list, the reference in holder
    // and the owner recorded in the child must all be changed to it.
    const VosEntity moved = changeKey(b, VOSkeyCreate("D"), true);
    EXPECT_EQ(flat(root), "(A(D(C 1)) 2)");
    EXPECT_EQ(VOSformGetEntity(holder, 0), moved);
    EXPECT_EQ(VOSformGetOwner(VOSformGetEntity(moved, 0)), moved);
    EXPECT_TRUE(removeProperty(moved, 7));
    EXPECT_EQ(VOSformGetProperty(moved, 7), noInteger);

    VOSformKill(moved, true, true);
    VOSformCopyEntities(copy, 0, 1, root, atEnd);
    VOSformKill(copy);
    EXPECT_EQ(flat(root), "(A 2(B(C 1)))");
    // The property has passed through two copies, and removing it from the first form has not
    // touched them.
    EXPECT_EQ(VOSformGetProperty(VOSformGetEntity(root, 1), 7), 12);
    VOSformKill(root);
    EXPECT_FALSE(VOSformFindFirst(findKey("C")) || VOSformFindFirst(findKey(propertyKeyword)));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Store, SearchesGoByKeyAndLeadingValues)
{
    const VosEntity root = read("(R (B 1 x (B 2 y)) (C (B 3 x)) (B 4))");
    const Key b = findKey("B");
    const auto number = [](VosEntity form) { return VOSintGetValue(VOSformGetEntity(form, 0)); };
    const auto below = [&](const Search& search) {
        std::vector<int> numbers;
        // The last form found is the place to resume from, and an empty entity both starts and
        // ends the walk.
        for (VosEntity last; (last = VOSformFindBelow(root, last, search));)
            numbers.push_back(number(last));
        return numbers;
    };
    // An empty entity matches any value. (B 4) still fails, because it has no second value to be
    // x.
    const VosEntity anyThenX[] = {{}, findIdentifier("x")};
    EXPECT_THAT(below({.keys = {&b, 1}}), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(below({.keys = {&b, 1}, .values = anyThenX}), ElementsAre(1, 3));
    // The pass callback decides which forms are entered, not which are found: B 1 is reported, but
    // B 2 inside it is not.
    EXPECT_THAT(below({.keys = {&b, 1}, .pass = [&](VosEntity form) { return keyOf(form) != b; }}),
                ElementsAre(1, 3, 4));

    const VosEntity third = findNextOfKey(VOSformFindFirst(b, anyThenX), anyThenX);
    EXPECT_EQ(number(third), 3);
    EXPECT_EQ(VOSformFindOver(third, findKey("R")), root);
    EXPECT_FALSE(VOSformFindOver(third, b));
    int slot = 0;
    EXPECT_EQ(scanKey(b, {}, slot, VOSformGetOwner(third)), third);
    // The search starts at this position and leaves it one past the match, here from 1 to 3, ready
    // for the next call.
    Position position = 1;
    EXPECT_EQ(number(VOSformFindIn(root, b, {}, position)), 4);
    EXPECT_EQ(position, 3);
    int count = 0;
    for (Place place; scanBelow(root, b, {}, place);)
        ++count;
    EXPECT_EQ(count, 4);
}

TEST_F(Store, ListsAreSortedAndBisected)
{
    const VosEntity names = read("(L first R10 R2 Rx R R02 R1)");
    // Numbers inside names compare by value, so R2 comes before R10. Position 0 lies outside the
    // range and keeps its place.
    VOSformQsort(names, 1, atEnd, compareNames);
    EXPECT_EQ(flat(names), "(L first R R1 R02 R2 R10 Rx)");
    EXPECT_EQ(VOSformBsearch(names, 1, atEnd, findIdentifier("R10"), compareNames), 5);
    EXPECT_EQ(VOSformBsearch(names, 1, atEnd, VOSidCreate("R3"), compareNames), noPosition);

    // The kind of value decides before its content: the string "9" comes after the integer 10. Of
    // two lists with the same start, the shorter one comes first.
    const std::pair<std::string, int> pairs[] = {{"9 \"10\"", -1}, {"\"9\" 10", 1},           {"2 2.9", 0},
                                                 {"2.9 2", 1},     {"(PT 1 5) (PT 1 6)", -1}, {"(A 1) (A 1 0)", -1},
                                                 {"(A) 5", 1}};
    for (const auto& [text, expected] : pairs) {
        const VosEntity pair = read("(P " + text + ")");
        EXPECT_EQ(compareValues(VOSformGetEntity(pair, 0), VOSformGetEntity(pair, 1)), expected) << text;
    }
}

TEST_F(Store, ChunksStepThroughAText)
{
    const VosEntity text = VOSidCreate(" one two,,three\nfour");
    const auto step = [&](ChunkUnit unit, int count, int skip) {
        return VOSstringChunkUpdate(text, {0, 20}, unit, count, skip);
    };
    EXPECT_EQ(VOSstringGetChunk(text, step(ChunkUnit::word, 2, 1)), "two,,three\nfour");
    // A chunk is an offset and a length. The second field lies between the two commas, so it is
    // empty at 9.
    EXPECT_EQ(step(ChunkUnit::field, 1, 1), (Chunk{9, 0}));
    EXPECT_EQ(step(ChunkUnit::character, 2, 1), (Chunk{1, 2}));
    // The text has only two lines, so skipping both gives an empty chunk at its end, 20.
    EXPECT_EQ(step(ChunkUnit::line, 1, 2), (Chunk{20, 0}));
    EXPECT_EQ(VOSstringChunkCreate(text, step(ChunkUnit::line, 1, 0), "x"), VOSidCreate("x\nfour"));
}

} // namespace
} // namespace torvane::test

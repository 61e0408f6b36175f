// The binary file, the plain text and the statistics.
#include "forms/vos/store_fixture.hpp"

#include <cstring>

namespace torvane::test {
namespace {

using StoreFiles = Store;

// The tests fill a store through the fixture's read(), send it through files in the sandbox and
// compare what comes back as text, as raw handles or as words at computed offsets. Handles taken
// before a save are used again after the load, so a reloaded space has to give each value and form
// its old number. Faults collect in errors in the order of the calls, and a test compares the
// whole sequence.
TEST_F(StoreFiles, ASavedSpaceReloadsWithTheSameHandles)
{
    const VosEntity root = read("(A (B) (B 1.5) (PT 3 4) \"s\xE9\" id 2000000000)");
    // The x values 0 to 30999 go past the 30600 that fill the coordinates in the store's own point
    // test, so the file has to carry points of both kinds.
    for (Length x = 0; x < 31000; ++x)
        VOSformAddEntities(root, atEnd, std::array{VOSpointCreate({x, -x})});
    const VosEntity freed = VOSformGetEntity(root, 0);
    VOSformKill(freed, true, true);
    // B may now reuse its slots, and one of them is free. The last check depends on both facts
    // surviving the reload, since only then does a new B get the old handle.
    VOSkeyReuse(keyOf(freed), true);
    VOSformSetProperty(root, 1, 2);
    const std::string text = written(root);
    const VosEntity id = findIdentifier("id"), last = findPoint({30999, -30999});
    ASSERT_TRUE(VOSfileWriteBinary(pathOf("saved")));

    // The file is loaded into a second space. In the first one the checks would find the values
    // that are still in memory.
    VOSnew("second");
    ASSERT_TRUE(VOSfileReadBinary(pathOf("saved")) && VOSfileWriteBinary(pathOf("again")));
    EXPECT_TRUE(written(root) == text);
    EXPECT_TRUE(readText(pathOf("again")) == readText(pathOf("saved")));
    EXPECT_EQ(VOSidCreate("id"), id);
    EXPECT_EQ(VOSpointCreate({30999, -30999}), last);
    EXPECT_EQ(VOSformGetProperty(root, 1), 2);
    EXPECT_EQ(VOSformCreate({}, "B"), freed);
}

TEST_F(StoreFiles, TheBinaryFileHasItsLayout)
{
    read("(A \"!:\" \"!\" \"\\\" \"  !\")");
    ASSERT_TRUE(VOSfileWriteBinary(pathOf("saved")));
    const std::string image = readText(pathOf("saved"));
    // The chain heads start at 312 + 4144 + 27 = 4483, an odd offset, so a word is copied out and
    // not read through a cast pointer.
    const auto word = [&](std::size_t offset) {
        std::int32_t value = 0;
        std::memcpy(&value, image.data() + offset, sizeof value);
        return value;
    };
    constexpr std::size_t form = 4 + 4 + 2 + 4 + 4 + 2 + 36 + 256;
    constexpr std::size_t texts = form + 16 + 4 * 4 + 2 * (4 + 2048) + 4 + 4;
    // A text takes a 4-byte link, its characters and one closing byte, so "!:" takes 4 + 2 + 1 =
    // 7. The four texts start at 0, 7, 13 and 19.
    constexpr std::size_t heads = texts + 7 + 6 + 6 + 8;
    ASSERT_EQ(image.size(), heads + 4096 + 4 + 4);
    EXPECT_EQ(word(0), 6);
    EXPECT_EQ(word(form + 8), 4 << 16);
    EXPECT_EQ(word(form + 16 + 4), 0x20000007);
    // "!" and "  !" both hash to 1, and the later one sorts first.
    EXPECT_EQ(word(heads + 4), 19);
    // Chain 1 leads from the entry at 19 to the one at 7, where -1 ends it.
    EXPECT_EQ(word(texts + 19), 7);
    EXPECT_EQ(word(texts + 7), -1);
    EXPECT_EQ(word(heads + 4 * (26 + 26)), 0);

    // Characters hash as signed bytes: 0xE9 is -23, so its chain is (-23 - 32) & 0x3FF = 969, not 233 - 32 = 201.
    VOSnew("high");
    VOSstringCreate("\xE9");
    ASSERT_TRUE(VOSfileWriteBinary(pathOf("high")));
    const std::string high = readText(pathOf("high"));
    const auto head = [&](int chain) {
        std::int32_t value = 0;
        std::memcpy(&value, high.data() + high.size() - 4 - 4 - 4096 + 4 * chain, sizeof value);
        return value;
    };
    EXPECT_EQ(head(969), 0);
    EXPECT_EQ(head(201), -1);
}

TEST_F(StoreFiles, ABadBinaryFileChangesNothing)
{
    const VosEntity root = read("(A 1 \"s\")");
    VOSfileWriteBinary(pathOf("saved"));
    const std::string image = readText(pathOf("saved"));
    // The tree now differs from the saved image, so a refused file that had still replaced it
    // would show by the missing 2.
    VOSformAddInt(root, atEnd, 2);
    VOSfileReadBinary(pathOf("missing"));
    VOSfileReadBinary(writeText("old", '\5' + image.substr(1)));
    VOSfileReadBinary(writeText("short", image.substr(0, image.size() - 1)));
    EXPECT_EQ(flat(root), "(A 1 \"s\" 2)");

    VOSfileWriteBinary(pathOf("no/folder"));
    // Saving fails while this object lives. It comes after flat(), which has to write a file of
    // its own.
    const FullDisc disc;
    EXPECT_FALSE(VOSfileWriteBinary(pathOf("saved")));
    using enum StoreError;
    EXPECT_THAT(errors, ElementsAre(cannotOpen, incompatibleFile, endOfFile, cannotOpen, unknown));
}

TEST_F(StoreFiles, PlainTextIsReadPastItsFaults)
{
    const VosEntity root = read("(A (pt 1 -2) 3.5 x.y (b 1 2 3 4 5 6 7 8 9 10 11))");
    read("\"s\" (C)", root, 1);
    EXPECT_EQ(written(root), "\n(A (PT 1 -2) \"s\"\n (C) 3.5 x.y\n (b 1 2 3 4 5 6 7 8 9 10\n   11))");
    EXPECT_THAT(errors, IsEmpty());

    using enum StoreError;
    // Reading goes on after a fault. In the last case the point takes two numbers, 3 becomes the
    // next value of A, and the only parenthesis closes A, so badForm is not reported.
    const std::tuple<std::string, std::string, std::vector<StoreError>> cases[] = {
        {" ", "", {noData}},
        {"x y (A)", "(A)", {dataBeforeForm}},
        {"(A) (B)", "(A)", {dataAfterForm}},
        {"(A \"x", "(A \"x\")", {badString, badForm}},
        {"(A (PT 1 2 3)", "(A (PT 1 2) 3)", {badPoint}},
    };
    for (const auto& [text, tree, expected] : cases) {
        errors.clear();
        EXPECT_EQ(flat(read(text)), tree);
        EXPECT_EQ(errors, expected) << text;
    }
}

TEST_F(StoreFiles, StatisticsShowEachTable)
{
    read("(A (B 1) (B 1 2) (B) (PT 1 2) x 0.5)");
    const std::string text = statisticsText();
    EXPECT_THAT(text, StartsWith("Keys           - 2/5 entries, 4/500 bytes, 268/286 lists\n"
                                 "Distribution\n0  -  126\n1  -  2\n"
                                 "Xcoords        - 4080 bytes, 2040 next, 2048 index, 6114 fsp\n"));
    // The identifier x takes 4 + 1 + 1 = 6 bytes.
    EXPECT_THAT(text, HasSubstr("Strings/Ids    - 6/2030 bytes, 4096 index\n"));
    EXPECT_THAT(text, HasSubstr("Reals          - 1/62 entries, 8/496 lists\n"));
    EXPECT_THAT(
        text,
        HasSubstr("1    B            3      48      2       8       4088    - 1/1, 2/1, 3/0, >3/0, max 2, tot 3\n"));
}

} // namespace
} // namespace torvane::test

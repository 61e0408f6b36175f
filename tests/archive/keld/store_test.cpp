// The earlier product's store and its dump files.
#include "support/dumps/samples.hpp"

#include "support/sandbox/sandbox.hpp"

namespace torvane::test {
namespace {

// Checks the earlier product's store word by word, fills its arrays to their limits, and feeds its
// readers altered and shortened files. This helper empties the library store, writes the bytes to
// a file and hands it to the given reader, so each case runs apart from the one before. Failed
// reads are judged by the result and, for altered files, by the last error.
bool readBytes(const std::string& bytes, bool (*read)(File&))
{
    ds::initialiseKELDLibrary();
    File file = openFile(writeText("bytes", bytes), FileMode::read);
    return read(file);
}

// Text is packed two characters to a word with the first in the low byte, so "ABC" becomes 0x4241,
// 0x43. A -1 is stored as 0xFFFF. Texts and shapes begin with their length in words, which counts
// that word too: 6 and 9 here.
TEST(EarlierStore, RecordsHaveTheEarlierProductsLayout)
{
    ds::initialiseKELDDS();
    ds::addComItemToDS({"ABC", 120, none, {5, 6}, 3, true, true, ds::Side::bottom, {-1, 2}, 1, true});
    EXPECT_THAT(ds::getArray(4), ElementsAre(0x78C8, 5, 6, 0x4241, 0x43, 0, 0xFFFF, 0xFFFF, 2, 120));
    ds::addTexItemToDS({"ABC", {5, 6}, 2, 17, 1, true});
    EXPECT_THAT(ds::getArray(5), ElementsAre(6, 0x4492, 5, 6, 0x4241, 0x43));
    ds::addShapeToDS(12,
                     {3, 1, true, {{{1, 2}, ds::Stroke::centre}, {{3, 4}, ds::Stroke::anticlockwiseArc}, {{5, 6}}}});
    EXPECT_THAT(ds::getArray(12), ElementsAre(9, 0x460, 1, 2, 0x100C, 5, 6, 3, 4));
    const ds::RouPoint route[] = {{.layer = 2}, {{7, 8}, 15, ds::Stroke::unrouted, true, 5, 9}, {}};
    ds::addRouItemToDS(ds::addConItemToDS({{1, 2}, {3, 4}, 7}), route);
    EXPECT_THAT(ds::getArray(20), ElementsAre(0, 1, 3, 0x402, 0, 0x70));
    EXPECT_THAT(ds::getArray(23), ElementsAre(0x112, 1, 0x598F, 7, 8));

    ds::putAssPad(0, ds::allLayers, {ds::PadOutline::bullet, 60, 1, 2, 1}, 32);
    ds::putAssPad(0, 3, {ds::PadOutline::round, 70});
    ds::implodeAssignments();
    const ds::Words packed = ds::getArray(0);
    EXPECT_THAT(ds::Words(&packed[260], &packed[267]), ElementsAre(0x43C, 0x401, 0x1C02, 32, 0xC46, 0, 0x400));
    ds::initialiseKELDDS();
    // Only the packed words are put into the emptied store, so packing them again to the same
    // result shows that they carry everything.
    ds::getArray(0) = packed;
    ds::explodeAssignments();
    ds::implodeAssignments();
    EXPECT_EQ(ds::getArray(0), packed);
}

TEST(EarlierStore, FullArraysSpillOverOrRefuse)
{
    ds::initialiseKELDDS();
    // Each connection takes 6 words, so 5461 of them fill 32766 of an array's 32768, and three
    // arrays hold 16383.
    for (int n = 0; n < 3 * 5461; ++n)
        ASSERT_EQ(ds::addConItemToDS({{n, 0}, {n + 1, n % 2}}), n);
    EXPECT_EQ(ds::addConItemToDS({}), none);
    EXPECT_EQ(ds::getArray(22).at(1), 10922);
    // The ends are given in reverse and must still match. Item 5461 is the first in the second
    // array.
    EXPECT_EQ(ds::findConItem({5462, 1}, {5461, 0}), 5461);
    // Connections share a point in pairs, such as 0 with 1 and 2 with 3, so 16383 of them make
    // 8191 pairs and one single, or 8192 nets.
    EXPECT_EQ(ds::getGeneralParameters().netCount, 8192);

    ds::getArray(6).resize(32765);
    EXPECT_EQ(ds::addShapeToDS(6, {.points = {{}, {}}}), 32768);
    // A component needs 10 words and only 8 are left. It is refused, whereas the shape above moved
    // on to a further array at 32768.
    ds::getArray(4).resize(32760);
    EXPECT_EQ(ds::addComItemStubToDS("X"), none);
}

TEST(EarlierStore, SizesInAFileAreNotTrusted)
{
    const std::string layout = readText(writeSampleLayout());
    const std::string library = sampleLibraryBytes();
    ASSERT_TRUE(readBytes(layout, ds::readKELDLayout));
    EXPECT_EQ(ds::getJobTitle(), "TORVANE PCB LAYOUT");
    ASSERT_TRUE(readBytes(library, ds::readKELDLibrary));

    // The zeros added at the end make the file long enough for any size claimed in it, so a
    // refusal must come from the size itself and not from running out of bytes.
    const auto patched = [](std::string bytes, int at, std::string_view patch) {
        return bytes.replace(at, patch.size(), patch) + std::string(140'000, '\0');
    };
    const std::pair<std::string, bool (*)(File&)> cases[] = {
        {patched(layout, 256, bytesOf({32769})), ds::readKELDLayout},
        {patched(layout, 256, bytesOf({32769})), ds::readKELDassigns},
        {patched(layout, 28, {"\0", 1}), ds::readKELDLayout},
        {patched(layout, 28, "\xFF"), ds::readKELDLayout},
        {patched(library, 2, bytesOf({41})), ds::readKELDLibrary},
        {patched(library, 256, bytesOf({0})), ds::readKELDLibrary},
        {patched(library, 256, bytesOf({32769})), ds::readKELDLibrary}};
    for (const auto& [bytes, read] : cases) {
        EXPECT_FALSE(readBytes(bytes, read));
        EXPECT_EQ(getLastError(), SystemError::badFormat);
    }
    // Tries every shorter length from 0 up, so a cut at any byte, even the last, must be refused.
    for (std::size_t length = 0; length < layout.size(); ++length)
        ASSERT_FALSE(readBytes(layout.substr(0, length), ds::readKELDLayout)) << length;
    for (std::size_t length = 0; length < library.size(); ++length)
        ASSERT_FALSE(readBytes(library.substr(0, length), ds::readKELDLibrary)) << length;
}

} // namespace
} // namespace torvane::test

// Token streams, and the allocator and the tree under random use.
#include "platform/memory/memory.hpp"
#include "router/routekit/allocator.hpp"
#include "router/routekit/pools.hpp"
#include "router/routekit/tokens.hpp"
#include "router/routekit/tree.hpp"
#include "support/sandbox/sandbox.hpp"

#include <array>
#include <cstring>
#include <random>
#include <set>

namespace torvane::test {
namespace {

using namespace routekit;

// Checks three building blocks of the router: the token reader and writer, the pooled allocator
// with its lists, and the balanced tree. The token tests write a file, read it back and compare,
// with runTrapped turning an abort into a code. The allocator tests look at the header before a
// block, at the counts of a size class and at sizes near 4 GB, where 32-bit arithmetic wraps. The
// random tests use fixed seeds and keep a simple model beside the real structure, so a failure can
// be repeated. Allocation counts and the set of stored objects are global, so a test must leave
// them as it found them.
TEST(TokenStream, TakesOnlyWhatWasAskedFor)
{
    TokenStream in = TOKopen(writeText("in", "-7 1e3\r\n\n2147483648\f12x \"\\\"\"abc"), "r");
    EXPECT_EQ(TOKreadInteger(in), -7);
    // An optional integer read that finds no integer leaves the token in place for the next call.
    // 1e3 is written as a real, and 2147483648 is one more than a 32-bit int can hold.
    for (const double real : {1000.0, 2147483648.0}) {
        EXPECT_FALSE(TOKreadInteger(in, Need::optional));
        EXPECT_EQ(TOKreadReal(in), real);
    }
    // The integer is required here, so 12x aborts the read, yet the token is still there to be
    // taken as text.
    EXPECT_EQ(runTrapped([&] { TOKreadInteger(in); }), AbortCode::badSyntax);
    EXPECT_EQ(TOKreadText(in), "12x");
    // The token comes back raw, with its quotes and its escape. It ends at the closing quote, so
    // abc is a token of its own without a space between.
    EXPECT_EQ(TOKreadString(in), "\"\\\"\"");
    EXPECT_TRUE(TOKaccept(in, "abc") && TOKatEnd(in));
    // Opening alone is enough to meet the limit, since the first token is read at once: 132
    // characters pass and 133 do not.
    EXPECT_EQ(runTrapped([] { TOKopen(writeText("in", std::string(132, 'x')), "r"); }), 0);
    EXPECT_EQ(runTrapped([] { TOKopen(writeText("in", std::string(133, 'x')), "r"); }), AbortCode::tokenTooLong);
    EXPECT_EQ(runTrapped([] { TOKopen("missing", "r"); }), AbortCode::cannotOpen);
}

TEST(TokenStream, QuotesEveryByteAndBreaksLongLines)
{
    for (int byte = 1; byte < 256; ++byte) {
        // The digit after the byte shows whether an escape has a fixed length. Byte 1 becomes
        // \001, and a reader that took further digits would swallow the 1 that follows.
        const std::string text{static_cast<char>(byte), '1'};
        EXPECT_EQ(TOKunquote(TOKquote(text)), text);
    }
    EXPECT_EQ(TOKquote("a\x01"), "\"a\\001\"");
    // Without an explicit limit the result stops at 255 characters: 253 of text and the two
    // quotes.
    EXPECT_EQ(TOKquote(std::string(300, 'x')), '"' + std::string(253, 'x') + '"');

    TokenStream out = TOKopen("out", "w");
    for (int count = 0; count < 300; ++count)
        TOKputInteger(out, 12345);
    // The stream must be closed before the file is read, so that the last line has been written
    // out.
    TOKclose(out);
    const std::string written = readText("out");
    EXPECT_THAT(written, StartsWith("12345\t12345"));
    EXPECT_THAT(splitAt(written, '\n'), Each(SizeIs(Lt(maxLineLength))));
}

TEST(TokenStream, AQuotedTokenCutToALimitIsReadBackAsTheStartOfItsText)
{
    // In the first two texts each character takes two when escaped, so 200 of them cannot fit. The
    // third starts with a mixture that moves the cut to another place within an escape, and the
    // last fits whole.
    const std::string messages[] = {std::string(200, '"'), std::string(200, '\\'),
                                    "Say \"\\\" \x01" + std::string(150, '"'), "A short \"one\""};
    for (const std::string& message : messages) {
        TokenStream out = TOKopen("status", "w");
        TOKputText(out, ".err");
        TOKputText(out, TOKquote(message, maxTokenLength));
        TOKclose(out);
        std::string token;
        EXPECT_EQ(runTrapped([&] {
                      TokenStream in = TOKopen("status", "r");
                      EXPECT_TRUE(TOKaccept(in, ".err"));
                      token = *TOKreadString(in);
                  }),
                  0)
            << message;
        const std::string text = TOKunquote(token);
        EXPECT_THAT(message, StartsWith(text));
        // Cut only where the next escape would not fit.
        constexpr std::size_t longestEscape = 4;
        // The longest escape is a backslash and three octal digits. A token that was cut must
        // therefore be within four characters of the limit, or room was wasted.
        EXPECT_TRUE(text == message || token.size() + longestEscape > maxTokenLength) << token;
    }
}

TEST(Allocator, KeepsAlignedBlocksApartUnderRandomUse)
{
    std::mt19937 random{1};
    std::array<std::span<char>, 200> blocks;
    // Misuse checking is on for the second free at the end, which must be reported and not carried
    // out.
    esetcheck(Check::misuse);
    for (int step = 0; step < 20000; ++step) {
        // Sizes run from 0 to 199 and so fall on both sides of 124, the largest request served
        // from a cell.
        const std::size_t slot = random() % blocks.size(), size = random() % 200;
        std::span<char>& block = blocks[slot];
        // In about a third of the steps the slot is emptied first, so erealloc gets a null pointer
        // and makes a new block. Otherwise it resizes the old one.
        if (random() % 3 == 0)
            efree(std::exchange(block, {}).data());
        auto* const moved = static_cast<char*>(erealloc(block.data(), size));
        const std::size_t kept = std::min(size, block.size());
        // A block is filled with its slot's number, so overlap with another block, or bytes lost
        // in a move, would show here.
        ASSERT_EQ(std::string(moved, kept), std::string(kept, static_cast<char>(slot)));
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(moved) % 16, 0u);
        // A cell is a multiple of 16 bytes, 4 of them the header. For 13 bytes, (13 + 19) / 16 *
        // 16 - 4 gives 28. Above 124 the block has exactly the size asked for.
        ASSERT_EQ(poolUsableSize(moved), size > 124 ? size : (size + 19) / 16 * 16 - 4);
        std::ranges::fill(block = {moved, size}, static_cast<char>(slot));
    }
    File report = openFile("report", FileMode::create);
    eallocreport(report.stream(), false);
    EXPECT_THAT(readText("report"), HasSubstr("outstanding allocations : 200\n"));
    for (const std::span<char> block : blocks)
        efree(block.data());
    // This block was already freed in the loop; the count must stay at 0 and not fall below it.
    efree(blocks[0].data());
    EXPECT_EQ(egetcount(), 0);
    EXPECT_THAT(readText("stdio.tmp"), HasSubstr("Freeing unused space"));
    esetcheck(0);
}

std::int32_t headerOf(const void* block)
{
    // The header is the four bytes just before the block. It is copied out with memcpy, which
    // needs neither alignment nor an object of that type there.
    std::int32_t header;
    std::memcpy(&header, static_cast<const char*>(block) - sizeof header, sizeof header);
    return header;
}

TEST(Allocator, HeadsEachBlockWithItsClassOrItsNegatedSize)
{
    struct Case {
        std::size_t bytes;
        std::int32_t header;
        std::size_t usable;
    };
    // For a cell the header is the size plus 4, divided by 16 and rounded up: 13 makes 17 and so
    // class 2. From 125 bytes on it is the negated sum, as 125 + 4 gives -129.
    const Case cases[] = {
        {0, 1, 12}, {12, 1, 12}, {13, 2, 28}, {124, 8, 124}, {125, -129, 125}, {2044, -2048, 2044},
    };
    for (const auto& [bytes, header, usable] : cases) {
        // A cell's class is refilled before it, once.
        poolFree(poolAlloc(bytes));
        const long blocks = memoryBlocksInUse();
        void* const block = poolAlloc(bytes);
        ASSERT_NE(block, nullptr) << bytes;
        EXPECT_EQ(headerOf(block), header) << bytes;
        EXPECT_EQ(poolUsableSize(block), usable) << bytes;
        // A negative header means a heap block for this request alone, so the flag serves as the
        // number of blocks to add: 1 for these, 0 for a cell.
        const long fromHeap = header < 0;
        EXPECT_EQ(memoryBlocksInUse(), blocks + fromHeap) << bytes;
        poolFree(block);
        EXPECT_EQ(memoryBlocksInUse(), blocks) << bytes;
    }
}

TEST(Allocator, RefusesWhatNoBlockCanHoldAsMemoryThatCannotBeHad)
{
    // Static, because a lambda that becomes a plain handler function cannot capture a local.
    static int handlerCalls = 0;
    const NoMemoryHandler own = poolSetNoMemoryHandler([] { ++handlerCalls; });
    const Finally restore{[&] { poolSetNoMemoryHandler(own); }};
    constexpr std::size_t fourGigabytes = std::size_t{1} << 32;
    // Up to 4 GB less 4 a negated size with its header would read as a class; from there on it would not fit a header,
    // and a size cut to 32 bits would be a small one.
    std::vector<std::size_t> refused{fourGigabytes - 4, fourGigabytes, fourGigabytes + 12, 5 * fourGigabytes,
                                     ~std::size_t{}};
    // With 4 GB less 5 bytes, the sum with the header is 2^32 - 1, and its negation in 32 bits is
    // 1, the mark of the smallest class.
    for (std::size_t bytes = poolMostBytes + 1; bytes < fourGigabytes - 4; ++bytes)
        refused.push_back(bytes);
    for (const std::size_t bytes : refused) {
        handlerCalls = 0;
        EXPECT_EQ(poolAlloc(bytes), nullptr) << bytes;
        EXPECT_EQ(handlerCalls, 1) << bytes;
    }
    EXPECT_EQ(poolCalloc(1, fourGigabytes - 4), nullptr);
    EXPECT_EQ(poolCalloc(fourGigabytes, fourGigabytes), nullptr);
    // The product wraps in 64 bits to 2, which would pass for a tiny request; the one above wraps
    // to 0.
    EXPECT_EQ(poolCalloc((std::size_t{1} << 63) + 1, 2), nullptr);

    // A small block asked to grow beyond any block stays as it was.
    auto* const block = static_cast<char*>(poolAlloc(12));
    std::memcpy(block, "kept", 5);
    for (const std::size_t bytes : {fourGigabytes - 4, ~std::size_t{}})
        EXPECT_EQ(poolRealloc(block, bytes), nullptr) << bytes;
    EXPECT_STREQ(block, "kept");
    poolFree(block);
}

TEST(Allocator, AListTooLongForAnyBlockEndsAsARefusedRequest)
{
    // 2^30 cells of 4 bytes are exactly 4 GB, beyond any block; the longer ones grow past it.
    constexpr std::size_t cells = std::size_t{1} << 30;
    EXPECT_EQ(runTrapped([] { List<int> list(cells); }), AbortCode::noMemory);
    EXPECT_EQ(runTrapped([] { List<int>{}.reserve(cells + 1); }), AbortCode::noMemory);
    EXPECT_EQ(runTrapped([] { List<std::array<char, 64>>{}.resize(cells); }), AbortCode::noMemory);
}

TEST(Allocator, ABlockOfItsOwnIsNotTakenForAClassWhenItIsResized)
{
    // The header -(2^32 - 2^16) of this block reads as 2^16, the class that 2^20 - 4 bytes would fall in.
    constexpr std::size_t own = (std::size_t{1} << 32) - (std::size_t{1} << 16) - 4;
    // With its header this makes 2^20 bytes, and 2^20 / 16 is 2^16, the same number as the misread
    // header. A resize that trusted it would return the old block.
    constexpr std::size_t resized = (std::size_t{1} << 20) - 4;
    auto* const block = static_cast<char*>(poolAlloc(own)); // only its first page is ever written
    if (!block)
        GTEST_SKIP() << "no room for a block of 4 GB";
    std::memcpy(block, "kept", 5);
    auto* const moved = static_cast<char*>(poolRealloc(block, resized));
    ASSERT_NE(moved, nullptr);
    EXPECT_NE(moved, block);
    EXPECT_EQ(poolUsableSize(moved), resized);
    EXPECT_STREQ(moved, "kept");
    poolFree(moved);
}

TEST(Allocator, RefillsAClassWithOneBlockOfTheHeapAndCountsItsCells)
{
    for (const auto& [sizeClass, cellsPerBlock] : {std::pair{1, 127}, {8, 15}}) {
        const std::size_t bytes = sizeClass * 16 - 4;
        const SizeClassCounts before = poolClassCounts(sizeClass);
        const long heapBlocks = memoryBlocksInUse();
        // One cell more than the class has free uses up its list and forces exactly one refill.
        std::vector<void*> cells(before.free + 1);
        for (void*& cell : cells)
            cell = poolAlloc(bytes);
        const SizeClassCounts after = poolClassCounts(sizeClass);
        EXPECT_EQ(after.blocks, before.blocks + 1) << sizeClass;
        EXPECT_EQ(after.used, before.used + before.free + 1) << sizeClass;
        // One cell of the new block has met the last request, so the others remain.
        EXPECT_EQ(after.free, cellsPerBlock - 1) << sizeClass;
        EXPECT_EQ(after.blockSize, poolBlockSize()) << sizeClass;
        EXPECT_EQ(memoryBlocksInUse(), heapBlocks + 1) << sizeClass;
        for (void* const cell : cells)
            poolFree(cell);
        EXPECT_EQ(poolClassCounts(sizeClass).used, before.used) << sizeClass;
        // Freed cells go back to the class's list, where the whole new block now counts as free.
        EXPECT_EQ(poolClassCounts(sizeClass).free, before.free + cellsPerBlock) << sizeClass;
    }
}

TEST(Allocator, AbortsWhenATaggedRequestCannotBeMet)
{
    // The same sizes give a null pointer from poolAlloc; the tagged calls abort instead, so their
    // callers get no null to test.
    for (const std::size_t bytes : {poolMostBytes + 1, std::size_t{1} << 32, 5 * (std::size_t{1} << 32)})
        EXPECT_EQ(runTrapped([=] { emalloc(bytes); }), AbortCode::noMemory) << bytes;
    EXPECT_EQ(runTrapped([] { ecalloc(std::size_t{1} << 32, std::size_t{1} << 32); }), AbortCode::noMemory);
}

TEST(ListCells, KeepTheirOrderAndFreeTheirItems)
{
    ListCell* list = nullptr;
    listAppend(list, estrdup("b"));
    listAppend(list, estrdup("c"));
    listPush(list, estrdup("a"));
    std::string text;
    for (const ListCell* cell = list; cell; cell = cell->next)
        text += static_cast<const char*>(cell->item);
    EXPECT_EQ(text, "abc");
    listFreeAll(list);
    EXPECT_EQ(egetcount(), 0);
}

// Global, because the tree's release callback captures nothing. It holds an object once, however
// many leaves refer to it.
std::multiset<const void*> stored;

int keyOf(const void* object)
{
    return *static_cast<const int*>(object);
}

TEST(BalancedTree, AgreesWithAMultisetUnderRandomUse)
{
    std::mt19937 random{2};
    std::array<int, 600> objects;
    // 600 objects share at most 250 keys, so equal keys on different objects are certain.
    for (int& key : objects)
        key = static_cast<int>(random() % 250);
    for (const auto mode : {Duplicates::refused, Duplicates::byValue, Duplicates::byValueOrReference}) {
        // An object must be released exactly when its last leaf goes.
        OBBT* tree = obbtCreate([](const void* a, const void* b) { return keyOf(a) - keyOf(b); },
                                [](void* object) { EXPECT_EQ(stored.erase(object), 1u); }, mode);
        std::multiset<int> keys;
        for (int step = 0; step < 4000; ++step) {
            int* const object = &objects[random() % objects.size()];
            // Of 20 draws, 13 add, 6 delete one key and 1 deletes a range, so the tree tends to
            // grow while the others still get their turn.
            if (const unsigned act = random() % 20; act < 13) {
                // The model of the three modes: the first refuses an equal key, the second only
                // the same object again, and the third nothing.
                const bool refused = mode == Duplicates::refused
                                         ? keys.contains(*object)
                                         : mode == Duplicates::byValue && stored.contains(object);
                ASSERT_EQ(obbtAdd(tree, object), refused ? TreeStatus::duplicate : TreeStatus::ok);
                if (!refused)
                    keys.insert(*object);
                if (!refused && !stored.contains(object))
                    stored.insert(object);
            } else if (act < 19) {
                ASSERT_EQ(obbtDeleteKey(tree, object) == TreeStatus::ok, !keys.extract(*object).empty());
            } else {
                // The bound is a local int, which serves because the comparison only reads a key
                // through the pointer. It is excluded, so keys k, k + 1 and k + 2 go.
                const int upper = *object + 3;
                obbtDeleteRange(tree, object, &upper, false);
                keys.erase(keys.lower_bound(*object), keys.lower_bound(upper));
            }
            ASSERT_EQ(obbtCheck(stderr, tree), 0);
            ASSERT_EQ(OBBTtreeLeafCount(tree), std::ssize(keys));
            ASSERT_EQ(obbtFindObject(tree, object) != nullptr, stored.contains(object));
        }
        // Spoils one balance to prove that the check can fail, and that it counts a single fault
        // as one.
        ++static_cast<TreeNode*>(tree->root)->balance;
        EXPECT_EQ(obbtCheck(openFile("faults", FileMode::create).stream(), tree), 1);
        obbtDestroy(tree);
        EXPECT_THAT(stored, IsEmpty());
    }
}

/// The height in nodes, with every node's balance and key as its subtrees say.
int levelHeight(const TreeElement* element, std::vector<int>& balances)
{
    if (OBBTisTreeLeaf(element))
        return 0;
    const int onLeft = levelHeight(OBBTnodeLeftSon(element), balances);
    const int onRight = levelHeight(OBBTnodeRightSon(element), balances);
    balances.push_back(onRight - onLeft);
    // A node's key must be the greatest object of its left subtree, found by one step left and
    // then right down to a leaf.
    const TreeElement* last = OBBTnodeLeftSon(element);
    while (OBBTisTreeNode(last))
        last = OBBTnodeRightSon(last);
    EXPECT_EQ(OBBTnodeKey(element), last->object);
    return 1 + std::max(onLeft, onRight);
}

TEST(BalancedTree, EightObjectsInOrderMakeAPerfectTree)
{
    std::array<int, 8> objects{};
    OBBT* tree =
        obbtCreate([](const void* a, const void* b) { return keyOf(a) - keyOf(b); }, nullptr, Duplicates::refused);
    for (int index = 0; index < std::ssize(objects); ++index)
        ASSERT_EQ(obbtAdd(tree, &(objects[index] = index + 1)), TreeStatus::ok);

    // Eight leaves need seven nodes, and a height of three is the least possible. Without
    // rebalancing, ascending keys would make a chain seven nodes high.
    std::vector<int> balances;
    EXPECT_EQ(levelHeight(tree->root, balances), 3);
    EXPECT_THAT(balances, AllOf(SizeIs(7), Each(0)));
    std::vector<int> chained;
    for (const TreeLeaf* leaf = OBBTtreeLeafStart(tree); leaf; leaf = leaf->next)
        chained.push_back(keyOf(leaf->object));
    EXPECT_THAT(chained, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_EQ(keyOf(OBBTtreeLeafEnd(tree)->object), 8);
    EXPECT_EQ(OBBTtreeLeafCount(tree), 8);

    // The upper end is included this time, so the last object goes too and the tree must be left
    // with no root and no chain.
    ASSERT_EQ(obbtDeleteRange(tree, &objects[0], &objects[7], true), TreeStatus::ok);
    EXPECT_EQ(tree->root, nullptr);
    EXPECT_EQ(OBBTtreeLeafStart(tree), nullptr);
    EXPECT_EQ(OBBTtreeLeafEnd(tree), nullptr);
    EXPECT_EQ(OBBTtreeLeafCount(tree), 0);
    obbtDestroy(tree);
}

} // namespace
} // namespace torvane::test

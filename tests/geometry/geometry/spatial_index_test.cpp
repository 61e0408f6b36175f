// The spatial index against a plain list.
#include "geometry/geometry/spatial_index.hpp"
#include "oracle.hpp"

namespace torvane::test {
namespace {

using Entry = SpatialIndex::Entry;

// Sorting makes the result independent of the order in which the index visits its entries.
std::vector<SpatialIndex::Key> keysIn(const SpatialIndex& index, const DsRect& area)
{
    std::vector<SpatialIndex::Key> keys;
    index.query(area, [&](const Entry& entry) { keys.push_back(entry.key); });
    std::ranges::sort(keys);
    return keys;
}

TEST(SpatialIndex, FindsWhatAListDoesThroughRandomEdits)
{
    // The small ground crowds 300 rectangles together so that many overlap, and the other spans
    // negative and positive coordinates.
    for (const Ground ground : {Ground{0, 60}, Ground{-maxCoordinate, 2 * maxCoordinate}}) {
        Dice dice{ground};
        const auto anyRect = [&] { return rectAround(dice.point(), dice.between(0, ground.size / 20)); };
        std::vector<Entry> list;
        // Keys start above 2^60, so one cut to 32 bits would not match. They only ever grow, which
        // keeps the list in key order.
        SpatialIndex::Key key = std::uint64_t{1} << 60;
        while (list.size() < 300)
            list.push_back({anyRect(), ++key});
        // The first entries go in together, the later ones singly through insert.
        SpatialIndex index{list};

        for (int edit = 0; edit < 2000; ++edit) {
            const auto gone = list.begin() + dice.between(0, static_cast<int>(list.size()) - 1);
            ASSERT_TRUE(index.remove(gone->bounds, gone->key));
            // A second removal must find nothing, and it needs the list's entry, so the erase
            // comes afterwards.
            ASSERT_FALSE(index.remove(gone->bounds, gone->key));
            list.erase(gone);
            list.push_back({anyRect(), ++key});
            index.insert(list.back().bounds, key);

            const DsRect area = anyRect();
            std::vector<SpatialIndex::Key> expected;
            for (const Entry& entry : list)
                if (overlaps(entry.bounds, area))
                    expected.push_back(entry.key);
            // The expected keys need no sorting, since erasing keeps their order and new ones go
            // at the end.
            ASSERT_EQ(keysIn(index, area), expected);
            // Accepting only the newest entry makes the answer depend on that one rectangle.
            ASSERT_EQ(index.any(area, [&](const Entry& entry) { return entry == list.back(); }),
                      overlaps(area, list.back().bounds));
        }
    }
}

TEST(SpatialIndex, CopiesAreIndependentAndEmptyRectanglesAreLeftOut)
{
    SpatialIndex index;
    index.insert({1, 1, 2, 2}, 7);
    index.insert(emptyRect, 8);
    const SpatialIndex copy = index;
    index.clear();
    EXPECT_THAT(keysIn(index, designRange), IsEmpty());
    EXPECT_THAT(keysIn(copy, designRange), ElementsAre(7));
    // The empty rectangle is not counted either.
    EXPECT_EQ(copy.size(), 1U);
}

} // namespace
} // namespace torvane::test

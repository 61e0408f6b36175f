// The spatial index as an R-tree. This is the only file that sees Boost.
#include "geometry/geometry/spatial_index.hpp"

#include "geometry/geometry/rects.hpp"

#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <boost/geometry/algorithms/disjoint.hpp>
#include <boost/geometry/algorithms/equals.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/geometry/strategies/strategies.hpp>
#include <boost/iterator/function_output_iterator.hpp>

#include <vector>

namespace torvane::inline geometry {
namespace {

namespace bgi = boost::geometry::index;

// The tree adds and subtracts coordinates in their own type, which 32 bits would not survive; doubles hold them
// exactly.
using Corner = boost::geometry::model::point<double, 2, boost::geometry::cs::cartesian>;
using Box = boost::geometry::model::box<Corner>;
using Value = std::pair<Box, SpatialIndex::Key>;

// Stores rectangles with keys in an R-tree and finds those that meet a given area. A
// default-constructed or cleared index has no tree; `insert` makes one on demand, and the other
// operations treat its absence as an empty index. Empty rectangles are never stored and match
// nothing, so boxes with reversed corners do not reach Boost. `any` is built on `query`, which
// turns stored boxes back into entries.
constexpr std::size_t entriesPerNode = 16;

Box toBox(const DsRect& rect)
{
    return {Corner(rect.xmin, rect.ymin), Corner(rect.xmax, rect.ymax)};
}

// The doubles came from whole `Length` values, so the casts restore the inserted bounds exactly.
SpatialIndex::Entry toEntry(const Value& value)
{
    const Corner& low = value.first.min_corner();
    const Corner& high = value.first.max_corner();
    return {{static_cast<Length>(low.get<0>()), static_cast<Length>(low.get<1>()), static_cast<Length>(high.get<0>()),
             static_cast<Length>(high.get<1>())},
            value.second};
}

} // namespace

struct SpatialIndex::Tree : bgi::rtree<Value, bgi::quadratic<entriesPerNode>> {
    using rtree::rtree;
};

SpatialIndex::SpatialIndex() = default;
SpatialIndex::SpatialIndex(SpatialIndex&& other) noexcept = default;
// Defined after `Tree` is complete, because destroying the owned tree needs its full type.
SpatialIndex::~SpatialIndex() = default;

SpatialIndex::SpatialIndex(std::span<const Entry> entries)
{
    std::vector<Value> values;
    values.reserve(entries.size());
    for (const Entry& entry : entries)
        if (!isEmptyRect(entry.bounds))
            values.emplace_back(toBox(entry.bounds), entry.key);
    // Building from the whole range lets Boost pack the tree, rather than insert the values one at
    // a time.
    tree = std::make_unique<Tree>(values.begin(), values.end());
}

SpatialIndex::SpatialIndex(const SpatialIndex& other) : tree(other.tree ? std::make_unique<Tree>(*other.tree) : nullptr)
{
}

// The argument is already a copy or a moved value, so swapping cannot fail and self-assignment
// works. The old tree goes away with the argument.
SpatialIndex& SpatialIndex::operator=(SpatialIndex other) noexcept
{
    tree.swap(other.tree);
    return *this;
}

void SpatialIndex::insert(const DsRect& bounds, Key key)
{
    if (isEmptyRect(bounds))
        return;
    if (!tree)
        tree = std::make_unique<Tree>();
    tree->insert(Value{toBox(bounds), key});
}

// The bounds must equal those inserted, as the tree searches by box and key together. Of several
// equal entries, one call removes one.
bool SpatialIndex::remove(const DsRect& bounds, Key key)
{
    return tree && !isEmptyRect(bounds) && tree->remove(Value{toBox(bounds), key}) > 0;
}

void SpatialIndex::clear()
{
    tree.reset();
}

std::size_t SpatialIndex::size() const
{
    return tree ? tree->size() : 0;
}

void SpatialIndex::query(const DsRect& area, Callback<void(const Entry&)> visit) const
{
    // Boxes that only touch the area count as well. The visitor runs during the tree's traversal,
    // so it must not change this index.
    if (tree && !isEmptyRect(area))
        tree->query(bgi::intersects(toBox(area)),
                    boost::make_function_output_iterator([&](const Value& value) { visit(toEntry(value)); }));
}

bool SpatialIndex::any(const DsRect& area, Callback<bool(const Entry&)> test) const
{
    bool found = false;
    // The query has no early stop: after the first success the remaining matches are still
    // visited, but `test` is no longer called.
    query(area, [&](const Entry& entry) { found = found || test(entry); });
    return found;
}

} // namespace torvane::inline geometry

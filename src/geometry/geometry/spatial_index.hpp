// Finds rectangles by place, in logarithmic time.
#pragma once

#include "platform/base/scope.hpp"
#include "platform/base/types.hpp"

#include <span>

namespace torvane::inline geometry {

/// A set of normalised rectangles, each with a key of the caller's. Keys need not be unique. An empty rectangle is
/// never stored. A copy is independent, and an index that was moved from is empty.
class SpatialIndex {
public:
    using Key = std::uint64_t;

    struct Entry {
        DsRect bounds;
        Key key = 0;

        bool operator==(const Entry&) const = default;
    };

    SpatialIndex();
    /// Many times faster than inserting one by one, and gives a faster index.
    explicit SpatialIndex(std::span<const Entry> entries);
    SpatialIndex(const SpatialIndex& other);
    SpatialIndex(SpatialIndex&& other) noexcept;
    SpatialIndex& operator=(SpatialIndex other) noexcept;
    ~SpatialIndex();

    void insert(const DsRect& bounds, Key key);
    /// Removes one entry, given the bounds with which it was inserted; false when there is none.
    bool remove(const DsRect& bounds, Key key);
    void clear();
    std::size_t size() const;

    /// Visits every entry that overlaps or touches the area, without allocating. The order is arbitrary, so sort what
    /// is found where order shows. The visitor may query the index, but not change it.
    void query(const DsRect& area, Callback<void(const Entry&)> visit) const;
    /// Whether an entry that overlaps or touches the area passes the test; none is tested after the first that does.
    bool any(const DsRect& area, Callback<bool(const Entry&)> test) const;

private:
    struct Tree;
    std::unique_ptr<Tree> tree; ///< Made on the first insertion.
};

} // namespace torvane::inline geometry

// A table that holds each value once, in order of arrival, and finds it in constant time.
#pragma once

#include "platform/base/base.hpp"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace torvane::vos {

inline std::uint64_t hashOf(std::int32_t value)
{
    return static_cast<std::uint32_t>(value);
}

inline std::uint64_t hashOf(DsPoint point)
{
    return hashOf(point.x) * 0x2545F4914F6CDD1D + hashOf(point.y);
}

inline std::uint64_t hashOf(std::string_view text)
{
    return std::hash<std::string_view>{}(text);
}

template <class T>
class Interned {
public:
    const std::vector<T>& values() const { return list; }
    std::size_t size() const { return list.size(); }
    const T& operator[](std::size_t index) const { return list[index]; }

    std::optional<std::uint32_t> find(const T& value) const
    {
        for (std::size_t at = home(value); buckets[at] != vacant; at = next(at))
            if (list[buckets[at]] == value)
                return buckets[at];
        return {};
    }

    /// Appends a value that is not there yet, and gives its index.
    std::uint32_t add(const T& value)
    {
        if (2 * list.size() >= buckets.size()) {
            buckets.assign(2 * buckets.size(), vacant);
            for (std::uint32_t index = 0; index < list.size(); ++index)
                enter(index);
        }
        list.push_back(value);
        return enter(static_cast<std::uint32_t>(list.size() - 1));
    }

    /// The index of the value; nothing when it is new and the table has reached its limit.
    std::optional<std::uint32_t> intern(const T& value, std::size_t limit)
    {
        const auto found = find(value);
        return found || list.size() >= limit ? found : add(value);
    }

private:
    static constexpr std::uint32_t vacant = ~0u;

    std::size_t home(const T& value) const
    {
        // Coordinates lie on grids, so the bits are well mixed before the low ones are taken.
        std::uint64_t hash = hashOf(value) * 0x9E3779B97F4A7C15;
        hash = (hash ^ hash >> 32) * 0xD6E8FEB86659FD93;
        return hash >> 32 & (buckets.size() - 1);
    }

    std::size_t next(std::size_t at) const { return (at + 1) & (buckets.size() - 1); }

    std::uint32_t enter(std::uint32_t index)
    {
        std::size_t at = home(list[index]);
        while (buckets[at] != vacant)
            at = next(at);
        return buckets[at] = index;
    }

    std::vector<T> list;
    std::vector<std::uint32_t> buckets = std::vector<std::uint32_t>(16, vacant);
};

} // namespace torvane::vos

// Sets of handles that are walked in ascending order, from any handle, be it a member or not.
#pragma once

#include "platform/base/base.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace torvane::inline stromel::store {

/// For most of a range of handles: a bit each, and a bit for each word of those, so that gaps are crossed quickly.
struct HandleBits {
    static constexpr std::size_t wordSize = 64;

    std::vector<std::uint64_t> bits;
    std::vector<std::uint64_t> usedWords;
    std::size_t count = 0;

    void insert(Handle handle)
    {
        setBit(bits, handle);
        setBit(usedWords, handle / wordSize);
        ++count;
    }

    void erase(Handle handle)
    {
        if (clearBit(bits, handle))
            clearBit(usedWords, handle / wordSize);
        --count;
    }

    Handle after(Handle previous) const
    {
        const std::size_t from = previous < 0 ? 0 : static_cast<std::size_t>(previous) + 1;
        if (const std::uint64_t rest = bitsFrom(bits, from))
            return static_cast<Handle>(from + std::countr_zero(rest));
        for (std::size_t word = from / wordSize + 1; word < bits.size(); word += wordSize - word % wordSize)
            if (const std::uint64_t rest = bitsFrom(usedWords, word)) {
                word += std::countr_zero(rest);
                return static_cast<Handle>(word * wordSize + std::countr_zero(bits[word]));
            }
        return none;
    }

private:
    using Words = std::vector<std::uint64_t>;

    static void setBit(Words& words, std::size_t bit)
    {
        if (words.size() <= bit / wordSize)
            words.resize(bit / wordSize + 1);
        words[bit / wordSize] |= std::uint64_t{1} << bit % wordSize;
    }

    /// Whether that empties its word.
    static bool clearBit(Words& words, std::size_t bit)
    {
        return (words[bit / wordSize] &= ~(std::uint64_t{1} << bit % wordSize)) == 0;
    }

    static std::uint64_t bitsFrom(const Words& words, std::size_t bit)
    {
        return bit / wordSize < words.size() ? words[bit / wordSize] >> bit % wordSize : 0;
    }
};

/// For a few handles; one may be there more than once. The usual one or two need no storage of their own.
struct HandleList {
    std::span<const Handle> handles() const
    {
        return many ? std::span<const Handle>{*many} : std::span{few.data(), fewCount};
    }
    bool empty() const { return handles().empty(); }

    Handle after(Handle previous) const
    {
        const std::span all = handles();
        const auto found = std::ranges::upper_bound(all, previous);
        return found == all.end() ? none : *found;
    }

    void insert(Handle handle)
    {
        if (!many && fewCount == few.size())
            many = std::make_unique<std::vector<Handle>>(few.begin(), few.end());
        if (many) {
            many->insert(std::ranges::upper_bound(*many, handle), handle);
            return;
        }
        std::size_t place = fewCount++;
        for (; place > 0 && few[place - 1] > handle; --place)
            few[place] = few[place - 1];
        few[place] = handle;
    }

    void erase(Handle handle)
    {
        if (many) {
            many->erase(std::ranges::lower_bound(*many, handle));
            return;
        }
        const auto end = few.begin() + fewCount--;
        std::shift_left(std::find(few.begin(), end, handle), end, 1);
    }

private:
    std::array<Handle, 3> few{};
    std::uint32_t fewCount = 0;
    std::unique_ptr<std::vector<Handle>> many; ///< Takes over for good when `few` overflows.
};

inline Handle handleAfter(const std::set<Handle>& handles, Handle previous)
{
    const auto found = handles.upper_bound(previous);
    return found == handles.end() ? none : *found;
}

/// The handles that bear each name. The empty name is not indexed.
struct NameIndex {
    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    std::unordered_map<std::string, HandleList, Hash, std::equal_to<>> bearers;

    void insert(const std::string& name, Handle handle)
    {
        if (!name.empty())
            bearers[name].insert(handle);
    }

    void erase(const std::string& name, Handle handle)
    {
        const auto found = bearers.find(name);
        if (found == bearers.end())
            return;
        found->second.erase(handle);
        if (found->second.empty())
            bearers.erase(found);
    }

    Handle after(std::string_view name, Handle previous = none) const
    {
        const auto found = bearers.find(name);
        return found == bearers.end() ? none : found->second.after(previous);
    }
};

} // namespace torvane::inline stromel::store

// Reads what tables.hpp packs.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace torvane::inline help {

/// Takes two 16-bit words from the front; nothing when fewer are left.
inline std::optional<std::pair<std::uint16_t, std::uint16_t>> takeWordPair(std::string_view& bytes)
{
    constexpr std::size_t pairSize = 4;
    if (bytes.size() < pairSize)
        return {};
    const auto word = [bytes](std::size_t at) {
        return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                          static_cast<std::uint8_t>(bytes[at + 1]) << 8);
    };
    bytes.remove_prefix(pairSize);
    return std::pair{word(0), word(2)};
}

} // namespace torvane::inline help

// Sets of bits. A flag word is an unsigned integer, and its bits are an unscoped enumeration in a namespace of its own.
#pragma once

#include <cstdint>

namespace torvane::inline base {

using Flags = std::uint32_t;

/// Whether the word has any of the bits.
constexpr bool hasFlag(Flags word, Flags bits)
{
    return (word & bits) != 0;
}

/// The word with the bits set or cleared.
constexpr Flags withFlag(Flags word, Flags bits, bool on = true)
{
    return on ? word | bits : word & ~bits;
}

} // namespace torvane::inline base

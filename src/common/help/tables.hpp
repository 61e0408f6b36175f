// Packs help indexes and menu help tables for a resources.cpp, which hands the bytes to `templates::data`.
#pragma once

#include "platform/base/base.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace torvane::inline help {

/// In place of the lowest context, it marks an index's last record.
inline constexpr HelpContext endOfHelpIndex = -1;

struct HelpRange {
    HelpContext lowest;
    HelpContext highest;
    std::string file; ///< A folder of the program directory's help folder.
};

struct MenuHelpRow {
    int command;
    StringId text;
};

/// Two 16-bit words, low byte first.
inline std::string packWordPair(int first, int second)
{
    return {static_cast<char>(first), static_cast<char>(first >> 8), static_cast<char>(second),
            static_cast<char>(second >> 8)};
}

/// The first range's file also holds the contents page; `otherFile` serves the contexts that no range covers.
inline std::string packHelpIndex(std::vector<HelpRange> ranges, std::string_view otherFile)
{
    ranges.push_back({endOfHelpIndex, endOfHelpIndex, std::string{otherFile}});
    std::string bytes;
    for (const HelpRange& range : ranges)
        bytes += packWordPair(range.lowest, range.highest) + range.file + '\0';
    return bytes;
}

inline std::string packMenuHelp(const std::vector<MenuHelpRow>& rows)
{
    std::string bytes;
    for (const MenuHelpRow& row : rows)
        bytes += packWordPair(row.command, row.text);
    return bytes + packWordPair(0, 0);
}

} // namespace torvane::inline help

// The stroke font with which the texts of a design are drawn and plotted.
#pragma once

#include "platform/base/base.hpp"

#include <span>
#include <string>

namespace torvane::inline varnel {

/// A character's cell runs from 0 to this in both directions, y upwards, and includes the gap to its neighbours.
inline constexpr int fontGrid = 24;

struct FontStroke {
    int x = 0;
    int y = 0;
    bool move = false; ///< The pen goes there without drawing.

    bool operator==(const FontStroke&) const = default;
};

inline constexpr int varnelModule = 40;

namespace FontError {
enum : ErrorCode {
    badRecord = moduleError(varnelModule, 1),
    badHeader = moduleError(varnelModule, 2),
    missingFile = moduleError(varnelModule, 3),
    wrongCharacter = moduleError(varnelModule, 4),
};
}

/// Loads torvane.fnt from the program directory.
bool loadFontFile();
/// A failure leaves the font as it was.
bool loadFontFile(const std::string& path);

/// A character's strokes; none outside the blank to the tilde.
std::span<const FontStroke> getFontLines(char character);

inline int numFontLines(char character)
{
    return static_cast<int>(getFontLines(character).size());
}

/// The index must be below `numFontLines`.
inline FontStroke getFontLine(char character, int index)
{
    return getFontLines(character)[static_cast<std::size_t>(index)];
}

} // namespace torvane::inline varnel

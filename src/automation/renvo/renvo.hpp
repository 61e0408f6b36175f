// Renames many components at once, from a list or by their positions, with a report and back annotation.
#pragma once

#include "platform/hovrel/hovrel.hpp"

#include <string>

namespace torvane::renvo {

enum class Side { both = 0, top = 1, bottom = 2 };

/// Which components may be renamed.
struct RenameFilter {
    Side side = Side::both;
    bool selectedOnly = false;
};

struct RenameSummary {
    int errors = 0;
    int warnings = 0;
    int renames = 0;
    bool complete = false; ///< The report and the back annotation were written; if not, the last error says why.
};

/// The lines between which a rename list stands in its file.
inline constexpr std::string_view listStart = ".REN";
inline constexpr std::string_view listEnd = ".EOD";

/// A list that cannot be read, or that would give two components one name, renames nothing.
RenameSummary doMultipleRename(const std::string& listPath, const std::string& reportPath, RenameFilter filter);

enum class Direction { leftToRight = 0, rightToLeft = 1, topToBottom = 2, bottomToTop = 3 };

constexpr bool isHorizontal(Direction direction)
{
    return direction == Direction::leftToRight || direction == Direction::rightToLeft;
}

struct PositionalOptions {
    Direction first = Direction::leftToRight;  ///< Along a row or column.
    Direction second = Direction::topToBottom; ///< From one to the next; always on the other axis.
    Length band = 250_thou;                    ///< How far apart the components of one row or column may be.
    std::string prefix = "IC";
    int firstNumber = 1;
    int lastNumber = 9999;
    std::string area; ///< Empty for the whole board. A selection takes its place.
    RenameFilter filter;
};

RenameSummary doPositionalRename(const std::string& reportPath, const PositionalOptions& options);

extern "C" bool multipleRename(EventRecord& event);
extern "C" bool positionalRename(EventRecord& event);

} // namespace torvane::renvo

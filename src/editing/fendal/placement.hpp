// A new item follows the pointer until it is placed.
#pragma once

#include "tools.hpp"

namespace torvane::fendal {

enum class Abandoned { ByUser, ByAnotherTool };

struct Placement {
    SegmentBuffer item; ///< A symbol, text, pin or origin.
    StringId prompt = str::blank;
    HelpContext help = 0;
    std::optional<DsPoint> relativeTo;
    std::function<void(SegmentBuffer&)> place;
    std::function<void(Abandoned)> cancel;
    /// For a pin: the row that it leads.
    std::function<std::vector<Pin>(const Pin&)> row;
};

/// Returns when the item has been placed or abandoned; true for the first.
bool runPlacement(Placement placement);

/// A cancel routine that brings a tool's dialog back, unless another tool has taken over.
std::function<void(Abandoned)> repeatingWith(EventId event);

/// Spans the first and last positions.
DsRect pinRowBounds(std::span<const Pin> row);

} // namespace torvane::fendal

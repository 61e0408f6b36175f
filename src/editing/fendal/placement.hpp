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
    /// Shows the item under the pointer, where its record alone does not: a pin that leads a row.
    std::function<void(const SegmentBuffer&)> draw;
    /// The extent to keep inside the design, where the record's own bounds are not.
    std::function<WideRect(const SegmentBuffer&)> bounds;
};

/// Returns when the item has been placed or abandoned; true for the first.
bool runPlacement(Placement placement);

/// A cancel routine that brings a tool's dialog back, unless another tool has taken over.
std::function<void(Abandoned)> repeatingWith(EventId event);

/// Gives the shift by whole grid steps that brings a rectangle into the design area; true when it has to move.
bool keepInsideDesign(const WideRect& rect, Offset& shift);

} // namespace torvane::fendal

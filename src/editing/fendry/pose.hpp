// Where something is taken to, and what becomes of a path when only some of its corners go.
#pragma once

#include "outline.hpp"

namespace torvane::fendry {

/// Mirrors about the pivot, then turns about it, then shifts.
struct Pose {
    DsPoint pivot;
    bool mirrored = false;
    Angle angle = 0;
    Offset offset;
    bool slides = false; ///< A shifted segment slides along its neighbours, so that all keep their directions.

    bool operator==(const Pose&) const = default;
    bool onlyShifts() const { return !mirrored && angle == 0; }
    bool changesNothing() const { return onlyShifts() && offset == Offset{}; }
};

DsPoint posed(DsPoint point, const Pose& pose);
SegmentBuffer posed(SegmentBuffer record, const Pose& pose);
/// Takes the corners that move. An arc of which one end moves keeps its sweep, and the wires of a schematic keep their
/// right angles.
Outline posed(const Outline& outline, const Pose& pose);

} // namespace torvane::fendry

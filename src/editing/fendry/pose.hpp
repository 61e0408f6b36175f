// Where something is taken to, and what becomes of a path when only some of its corners go.
#pragma once

#include "outline.hpp"

namespace torvane::fendry {

/// Mirrors about the pivot, then turns about it, then shifts.
struct Pose {
    DsPoint pivot;
    bool mirrored = false;
    Angle angle = 0;
    DsPoint offset;

    bool operator==(const Pose&) const = default;
    bool onlyShifts() const { return !mirrored && angle == 0; }
    bool changesNothing() const { return onlyShifts() && offset == DsPoint{}; }
};

DsPoint posed(DsPoint point, const Pose& pose);
SegmentBuffer posed(SegmentBuffer record, const Pose& pose);
/// Takes the corners that move. An arc of which one end moves keeps its sweep. Unless segments may run at any angle, a
/// shifted segment slides along its neighbours, so that all keep their directions.
Path posed(const Path& path, const Pose& pose, bool closed);

} // namespace torvane::fendry

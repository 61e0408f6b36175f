// The one movement that both the transforms of records and the placing of symbols are made of.
#pragma once

#include "database/stromel/records.hpp"
#include "geometry/geometry/rects.hpp"

namespace torvane::inline stromel::store {

/// A mirror in the upright line through the centre, then a turn about it, then a shift.
struct Motion {
    DsPoint centre;
    bool mirrors = false;
    Angle turn = 0; ///< 0 to 3599.
    Offset offset;
    bool changesSide = false; ///< A symbol goes to the other side of the board with all that it holds.
};

DsPoint moved(DsPoint point, const Motion& motion);
/// For what a symbol consists of. It refreshes the bounds.
template <class Record>
void moveRecord(Record& record, const Motion& motion);

} // namespace torvane::inline stromel::store

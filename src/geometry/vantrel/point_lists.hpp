// The tests of vantrel.hpp on bare points, so that they can be put to one piece of a shape. Private to the library.
#pragma once

#include "geometry/geometry/spatial_index.hpp"
#include "geometry/vantrel/vantrel.hpp"

namespace torvane::inline vantrel::lists {

bool liesOn(DsPoint point, ShapePoints points);
bool liesIn(DsPoint point, ShapePoints points);
bool edgesMeet(ShapePoints a, ShapePoints b);

/// Holds all that can be found to meet the segment, whatever the rounding.
DsRect reachOf(const ShapeSegment& segment);
std::vector<ShapeSegment> segmentsOf(ShapePoints points);
/// Keyed by the segments' places in their list.
SpatialIndex indexOf(std::span<const ShapeSegment> segments);

} // namespace torvane::inline vantrel::lists

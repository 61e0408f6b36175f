// Exact distances between centre lines, and between the outlines of checking items.
#pragma once

#include "checking_items.hpp"

namespace torvane::ruvex {

/// Where two things come closest.
struct Approach {
    double distance = 0;
    DsPoint from; ///< On the first.
    DsPoint to;
};

/// Where two centre lines cross or touch. Arcs must run anticlockwise.
std::optional<Crossing> findCrossing(const ShapeSegment& a, const ShapeSegment& b);
/// `from` is the point.
Approach approachOf(DsPoint point, const ShapeSegment& segment);
/// For two straight segments that do not cross: from the end that is nearest to the other, the earliest on a tie.
Approach nearestEnd(const ShapeSegment& a, const ShapeSegment& b);

/// The clearance between two outlines, which is negative when they overlap. The points lie on the centre line of a
/// round item and on the edge of any other.
Approach gapBetween(const CheckingItem& a, const CheckingItem& b);

/// Whether a point lies within the corners of an item; a round item has none.
bool isWithinCorners(DsPoint point, const CheckingItem& item);

} // namespace torvane::ruvex

// Every outline is a few strokes: a round item is its centre line, and any other its edges and the discs of its round
// caps. Two outlines are as far apart as their nearest strokes, unless one lies inside the other.

#include "gaps.hpp"

#include <cmath>

namespace torvane::ruvex {
namespace {

constexpr double overlapping = -1;
constexpr Approach farApart{.distance = std::numeric_limits<double>::infinity()};

Approach reversed(const Approach& approach)
{
    return {approach.distance, approach.to, approach.from};
}

void keepNearer(Approach& nearest, const Approach& other)
{
    if (other.distance < nearest.distance)
        nearest = other;
}

Approach between(DsPoint from, DsPoint to)
{
    return {realDistance(from, to), from, to};
}

/// The point that lies this fraction of the way from one to another.
DsPoint along(DsPoint from, DsPoint to, double fraction)
{
    return {roundedAway(from.x + fraction * (1.0 * to.x - from.x)),
            roundedAway(from.y + fraction * (1.0 * to.y - from.y))};
}

/// Twice the signed area of a triangle.
double crossProduct(DsPoint origin, DsPoint a, DsPoint b)
{
    return (1.0 * a.x - origin.x) * (1.0 * b.y - origin.y) - (1.0 * a.y - origin.y) * (1.0 * b.x - origin.x);
}

Approach approachOfLine(DsPoint point, DsPoint a, DsPoint b)
{
    const double dx = 1.0 * b.x - a.x, dy = 1.0 * b.y - a.y;
    const double projection = (1.0 * point.x - a.x) * dx + (1.0 * point.y - a.y) * dy;
    const double squared = dx * dx + dy * dy;
    if (projection <= 0)
        return between(point, a);
    if (projection >= squared)
        return between(point, b);
    return {std::abs(crossProduct(a, b, point)) / std::sqrt(squared), point, along(a, b, projection / squared)};
}

Approach approachOfArc(DsPoint point, const DsArc& arc)
{
    Approach nearest = between(point, arc.start);
    keepNearer(nearest, between(point, arc.end));
    if (point != arc.centre && isWithinSweep(point, arc)) {
        const double radius = realDistance(arc.centre, arc.start), away = realDistance(arc.centre, point);
        keepNearer(nearest, {std::abs(away - radius), point, along(arc.centre, point, radius / away)});
    }
    return nearest;
}

std::optional<Crossing> crossingOfLines(const ShapeSegment& a, const ShapeSegment& b)
{
    if (!lineCrossesLine(a.start, a.end, b.start, b.end))
        return std::nullopt;
    const double before = crossProduct(b.start, b.end, a.start), after = crossProduct(b.start, b.end, a.end);
    const DsPoint point = before == after ? nearestEnd(a, b).from : along(a.start, a.end, before / (before - after));
    return Crossing{point, point};
}

/// Away from its ends, an arc comes closest to something only on the ray from its centre to the foot on a line, or on
/// the line through another arc's centre.
Approach approachOfBulge(const DsArc& arc, const ShapeSegment& other)
{
    const DsPoint target = other.centre ? *other.centre : approachOf(arc.centre, other).to;
    Approach nearest = farApart;
    if (target == arc.centre)
        return nearest;
    const double fraction = realDistance(arc.centre, arc.start) / realDistance(arc.centre, target);
    for (const DsPoint point : {along(arc.centre, target, fraction), along(arc.centre, target, -fraction)})
        if (isWithinSweep(point, arc))
            keepNearer(nearest, approachOf(point, other));
    return nearest;
}

Approach approachOfCentreLines(const ShapeSegment& a, const ShapeSegment& b)
{
    if (a.start == a.end)
        return approachOf(a.start, b);
    if (b.start == b.end)
        return reversed(approachOf(b.start, a));
    if (const auto crossing = findCrossing(a, b))
        return {0, crossing->first, crossing->first};

    Approach nearest = approachOf(a.start, b);
    keepNearer(nearest, approachOf(a.end, b));
    keepNearer(nearest, reversed(approachOf(b.start, a)));
    keepNearer(nearest, reversed(approachOf(b.end, a)));
    if (a.centre)
        keepNearer(nearest, approachOfBulge(arcOf(a), b));
    if (b.centre)
        keepNearer(nearest, reversed(approachOfBulge(arcOf(b), a)));
    return nearest;
}

struct Stroke {
    ShapeSegment centreLine;
    Length radius = 0;
};

struct Outline {
    Corners corners;
    Stroke band; ///< All of a round item, or the disc of the one round cap.
    bool hasBand = true;

    std::size_t size() const { return corners.count + hasBand; }
    Stroke operator[](std::size_t index) const { return index < corners.count ? Stroke{corners.edge(index)} : band; }
};

Outline outlineOf(const CheckingItem& item)
{
    const Length half = halfWidth(item.width);
    if (isRound(item))
        return {.band = {centreLineOf(item), half}};
    const bool roundStart = item.startCap.kind == CapKind::round;
    const DsPoint disc = roundStart ? item.start : item.end;
    return {cornersOf(item), {{disc, disc}, half}, roundStart || item.endCap.kind == CapKind::round};
}

bool encloses(const Corners& corners, DsPoint point)
{
    // A point in line with a polygon that has no area is on the left of no edge.
    bool leftOfAny = false;
    for (std::size_t index = 0; index < corners.count; ++index) {
        const ShapeSegment edge = corners.edge(index);
        const double side = crossProduct(edge.start, edge.end, point);
        if (side < 0)
            return false;
        leftOfAny |= side > 0;
    }
    return leftOfAny;
}

} // namespace

Approach approachOf(DsPoint point, const ShapeSegment& segment)
{
    return segment.centre ? approachOfArc(point, arcOf(segment)) : approachOfLine(point, segment.start, segment.end);
}

Approach nearestEnd(const ShapeSegment& a, const ShapeSegment& b)
{
    Approach nearest = approachOf(a.start, b);
    for (const Approach& other : {approachOf(a.end, b), approachOf(b.start, a), approachOf(b.end, a)})
        keepNearer(nearest, other);
    return nearest;
}

std::optional<Crossing> findCrossing(const ShapeSegment& a, const ShapeSegment& b)
{
    if (a.centre)
        return b.centre ? arcCrossesArc(arcOf(a), arcOf(b)) : arcCrossesLine(arcOf(a), b.start, b.end);
    return b.centre ? arcCrossesLine(arcOf(b), a.start, a.end) : crossingOfLines(a, b);
}

Approach gapBetween(const CheckingItem& a, const CheckingItem& b)
{
    const Outline first = outlineOf(a), second = outlineOf(b);
    if (encloses(second.corners, a.start))
        return {overlapping, a.start, approachOf(a.start, centreLineOf(b)).to};
    if (encloses(first.corners, b.start))
        return {overlapping, approachOf(b.start, centreLineOf(a)).to, b.start};

    Approach nearest = farApart;
    for (std::size_t i = 0; i < first.size(); ++i)
        for (std::size_t j = 0; j < second.size(); ++j) {
            const Stroke one = first[i], other = second[j];
            Approach approach = approachOfCentreLines(one.centreLine, other.centreLine);
            approach.distance = approach.distance == 0 ? overlapping : approach.distance - one.radius - other.radius;
            keepNearer(nearest, approach);
        }
    return nearest;
}

bool isWithinCorners(DsPoint point, const CheckingItem& item)
{
    return !isRound(item) && encloses(cornersOf(item), point);
}

} // namespace torvane::ruvex

// Lines and arcs that are wider than the pen.
#include "output/penrik/carriage.hpp"

namespace torvane::penrik {
namespace {

/// The point so far beyond `point` as seen from the centre; it stops at the centre.
DsPoint outwards(DsPoint point, DsPoint centre, Length distance)
{
    // A point 100 from the centre moved by -30 gets the factor 0.7; moved by -150 it gets 0 and
    // lands on the centre. A point on the centre has no direction and stays there, which also
    // avoids dividing by zero.
    const double radius = realDistance(centre, point);
    const double factor = radius > 0 ? std::max(radius + distance, 0.0) / radius : 0;
    const Offset way = point - centre;
    return centre + Offset{roundedAway(way.x * factor), roundedAway(way.y * factor)};
}

// Draws a closed ring about the arc: along the outer side, round the arc's end, back along the
// inner side and round its start. The inner arc runs the other way, so each part begins where the
// one before it ended and the pen stays down.
void ringAround(Carriage& carriage, const DsArc& arc, bool half, Length offset)
{
    const auto beside = [&](DsPoint end, Length distance) { return outwards(end, arc.centre, distance); };
    const DsArc outer{beside(arc.start, offset), arc.centre, beside(arc.end, offset), arc.clockwise};
    const DsArc inner{beside(arc.end, -offset), arc.centre, beside(arc.start, -offset), !arc.clockwise};
    carriage.moveTo(outer.start);
    carriage.drawArc(outer, half);
    carriage.drawArc({outer.end, arc.end, inner.start, arc.clockwise}, true);
    carriage.drawArc(inner, half);
    carriage.drawArc({inner.end, arc.start, outer.start, arc.clockwise}, true);
}

} // namespace

void thickLine(Carriage& carriage, DsPoint from, DsPoint to, Length width, Length spacing)
{
    carriage.moveTo(from);
    carriage.drawTo(to);
    if (spacing >= width)
        return;

    // A line without length still needs a direction for its round ends, so it is given that of the
    // x axis.
    Offset way = from == to ? Offset{1, 0} : to - from;
    // Only the direction counts: a way longer than any length is halved until it is not.
    for (double reach = realDistance(from, to); reach > largestLength; reach /= 2)
        way = {way.x / 2, way.y / 2};
    const DsPoint along = clampedOffset(way);
    const Length length = std::max(distFromPointToPoint({}, along), 1);
    // Scales a direction to the distance. Along (30, 40), of length 50, a distance of 10 gives the
    // left offset (-8, 6). A share other than zero keeps at least one unit, so that rounding does
    // not flatten a slight slope.
    const auto component = [&](Length distance, Length share) {
        const Length size = std::max(MulDiv(distance, std::abs(share), length), 1);
        return share == 0 ? 0 : share < 0 ? -size : size;
    };
    const auto ringAt = [&](Length distance) {
        const Offset left{component(distance, -along.y), component(distance, along.x)};
        const Offset right = -left;
        carriage.moveTo(from + left);
        carriage.drawTo(to + left);
        carriage.drawArc({to + left, to, to + right, true}, true);
        carriage.drawTo(from + right);
        carriage.drawArc({from + right, from, from + left, true}, true);
    };
    // Rings are added outwards while the next one stays inside the width, and a last one is fitted
    // to the edge. With width 100 and spacing 20 the strokes lie at 0, 20 and 39. The sum is taken
    // in 64 bits because doubling and tripling lengths could overflow.
    Length reached = 0;
    while (2 * std::int64_t{reached} + 3 * std::int64_t{spacing} < width)
        ringAt(reached += spacing);
    if (const Length edge = (width - spacing - 1) / 2; edge > reached)
        ringAt(edge);
}

void thickArc(Carriage& carriage, const DsArc& arc, bool half, Length width, Length spacing)
{
    if (spacing >= width) {
        carriage.moveTo(arc.start);
        return carriage.drawArc(arc, half);
    }
    // Works from the edge inwards and has no centre stroke: the last ring's two sides lie at most
    // half a spacing from the middle and so cover it. With width 100 and spacing 20 the offsets
    // are 40, 20 and 10.
    const Length edge = (width - spacing) / 2;
    for (Length offset = edge; offset > spacing / 2; offset -= spacing)
        ringAround(carriage, arc, half, offset);
    ringAround(carriage, arc, half, std::min(edge, spacing / 2));
}

} // namespace torvane::penrik

// The outlines of thermal reliefs. Each is worked out round (0, 0) and then put in its place.
#include "geometry/geometry/geometry.hpp"
#include "output/tamblo/utilities.hpp"

#include <cmath>

namespace torvane::tamblo {
namespace {

using enum PointKind;

/// The radius of the line's middle.
Length radiusOf(const ThermalRelief& pad)
{
    return (pad.size + pad.lineWidth) >> 1;
}

/// How far the line's middle keeps from the middle of a gap.
Length halfGapOf(const ThermalRelief& pad)
{
    return (pad.lineWidth + pad.gap) >> 1;
}

/// How far along its axis a gap meets the round outline; 0 when the gap is too wide to meet it.
Length gapReachOf(const ThermalRelief& pad)
{
    const double r = radiusOf(pad);
    const double t = halfGapOf(pad);
    return t < r ? truncated(std::sqrt(r * r - t * t)) : 0;
}

Length halfDiagonal(double side)
{
    return truncated(std::sqrt(2 * side * side)) >> 1;
}

SbPoint at(Length x, Length y, PointKind kind)
{
    return pointAt<SbPoint>({x, y}, kind);
}

/// The piece and its three quarter turns clockwise.
ReliefOutline inFourQuarters(ReliefOutline points)
{
    const std::size_t count = points.size();
    for (std::size_t index = 0; index < 3 * count; ++index)
        points.push_back(at(points[index].y, -points[index].x, kindOf(points[index])));
    return points;
}

/// The pieces above the axis, and their mirror images below it.
ReliefOutline onBothSides(ReliefOutline points)
{
    for (const SbPoint& point : ReliefOutline{points})
        points.push_back(at(point.x, -point.y, kindOf(point) == ArcCw ? ArcAcw : kindOf(point)));
    return points;
}

ReliefOutline placed(ReliefOutline points, DsPoint centre, double angle, bool drawn = true)
{
    for (SbPoint& point : points) {
        setPosition(point, rotated(centre + Offset{positionOf(point)}, angle, centre));
        if (!drawn)
            setKind(point, End);
    }
    return points;
}

/// The upper side from the left end, finished by a round right end.
ReliefOutline withRoundEnd(ReliefOutline points, const ThermalRelief& pad)
{
    points.insert(points.end(), {at(pad.size3, radiusOf(pad), ArcCw), at(pad.size3, 0, ArcCentre),
                                 at(pad.size3 + gapReachOf(pad), halfGapOf(pad), End)});
    return placed(onBothSides(std::move(points)), pad.centre, pad.angle, halfGapOf(pad) < radiusOf(pad));
}

} // namespace

ReliefOutline getPadPointsThermalReliefCircle(const ThermalRelief& pad)
{
    const Length along = halfDiagonal(gapReachOf(pad));
    const Length across = halfDiagonal(halfGapOf(pad));
    const Length d = along - across;
    const Length s = along + across;
    return placed(inFourQuarters({at(-d, s, ArcCw), at(0, 0, ArcCentre), at(d, s, End)}), pad.centre, 0, d > 0);
}

ReliefOutline getPadPointsThermalReliefOctagon(const ThermalRelief& pad)
{
    constexpr double tanOfEighthHalfTurn = 0.41421356243710805;
    const Length r = radiusOf(pad);
    const Length h = truncated((pad.size + pad.lineWidth) * tanOfEighthHalfTurn) / 2;
    const Length e = (pad.lineWidth + pad.gap + 1) >> 1;
    const Length c = r + h - e;
    const auto piece = pad.lineWidth < 2 * h
                           ? ReliefOutline{at(e, r, Slanted), at(h, r, Slanted), at(r, h, Slanted), at(r, e, End)}
                           : ReliefOutline{at(e, c, Slanted), at(c, e, End)};
    return placed(inFourQuarters(piece), pad.centre, pad.angle);
}

ReliefOutline getPadPointsThermalReliefFinger(const ThermalRelief& pad)
{
    return withRoundEnd({at(-pad.size2 - gapReachOf(pad), halfGapOf(pad), ArcCw), at(-pad.size2, 0, ArcCentre),
                         at(-pad.size2, radiusOf(pad), Horizontal)},
                        pad);
}

ReliefOutline getPadPointsThermalReliefBullet(const ThermalRelief& pad)
{
    const Length left = -pad.size2 - radiusOf(pad);
    return withRoundEnd({at(left, halfGapOf(pad), Vertical), at(left, radiusOf(pad), Horizontal)}, pad);
}

ReliefOutline getPadPointsThermalReliefRectangle(const ThermalRelief& pad)
{
    const Length r = radiusOf(pad);
    const Length t = halfGapOf(pad);
    const Length left = -pad.size2 - r;
    const Length right = pad.size3 + r;
    return placed(onBothSides({at(left, t, Vertical), at(left, r, Horizontal), at(-t, r, End), at(t, r, Horizontal),
                               at(right, r, Vertical), at(right, t, End)}),
                  pad.centre, pad.angle);
}

} // namespace torvane::tamblo

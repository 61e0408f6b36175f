// The outlines of pads.
#include "database/stromel/units.hpp"
#include "output/plotting/figures.hpp"

#include <numbers>

namespace torvane::plotting {

using namespace tamblo;
using enum PlotSymbol;

namespace {

using std::numbers::sqrt2;

/// In the order of the thermal symbols, and of the isolated ones.
constexpr PlotSymbol planeShapes[] = {Bullet, Circle, Finger, Octagon, Rectangle, Square};
constexpr double tanSixteenthTurn = 0.41421356243710805;

// Each corner starts a straight edge, and the first is repeated as the end point to close the
// figure. There must be at least one corner.
Outline polygon(const std::vector<DsPoint>& corners)
{
    Outline outline;
    for (const DsPoint corner : corners)
        outline.push_back(pointOf(corner, PointKind::Slanted));
    outline.push_back(pointOf(corners.front()));
    return outline;
}

/// The polygon that is the same in all four quarters, from its corners in the first.
Outline symmetrical(std::vector<DsPoint> corners)
{
    // Copying backwards keeps the corners in order round the figure. The count is read before the
    // list grows, so the two corners of an octagon become four here and eight below.
    for (std::size_t index = corners.size(); index-- > 0;)
        corners.push_back({-corners[index].x, corners[index].y});
    // Corners on the x axis are their own mirror images and would be doubled. Five corners of a
    // star, one of them on the axis, thus make 18 in all.
    for (std::size_t index = corners.size(); index-- > 0;)
        if (corners[index].y != 0)
            corners.push_back({corners[index].x, -corners[index].y});
    return polygon(corners);
}

Outline bar(Length left, Length right, Length half)
{
    return polygon({{left, half}, {right, half}, {right, -half}, {left, -half}});
}

Outline roundedBar(Length left, Length right, Length half, bool bothEnds)
{
    using enum PointKind;
    // The outline runs clockwise from the upper left, so a clockwise half circle bulges outwards.
    // Its centre must follow its start directly, as `walkOutline` expects.
    Outline outline{pointOf({left, half}, Slanted), pointOf({right, half}, HalfCw), pointOf({right, 0}, ArcCentre),
                    pointOf({right, -half}, Slanted), pointOf({left, -half}, bothEnds ? HalfCw : Slanted)};
    if (bothEnds)
        outline.push_back(pointOf({left, 0}, ArcCentre));
    outline.push_back(pointOf({left, half}));
    return outline;
}

/// An upright bar across a tilted plus; `arm` is half their width.
Outline star(Length half, Length arm)
{
    // These are the corners of an upright arm's end after an eighth of a turn. With `half` 100 and
    // `arm` 10 they lie at (78, 64) and (64, 78), and the notches between the arms at (14, 0) and
    // (10, 24).
    const Length outer = rounded((half + arm) / sqrt2);
    const Length inner = rounded((half - arm) / sqrt2);
    return symmetrical(
        {{rounded(arm * sqrt2), 0}, {outer, inner}, {inner, outer}, {arm, rounded(arm * (1 + sqrt2))}, {arm, half}});
}

/// About (0, 0), along the x axis.
Outline levelOutline(const IdfPad& pad, Length half)
{
    // Half the side of a regular octagon: 41 for a `half` of 100, which puts the corners at (100,
    // 41) and (41, 100).
    const Length flat = truncated(half * tanSixteenthTurn);
    const Length arm = pad.size2 / 2;
    // A rounded end adds `half` by itself, so only flat ends include it in their position. A
    // Bullet with `half` 50, `size2` 20 and `size3` 30 reaches from -70 to 80.
    switch (pad.symbol) {
    case Box:
    case Square: return bar(-half, half, half);
    case Rectangle: return bar(-half - pad.size2, half + pad.size3, half);
    case Pointer: return bar(-half - pad.size3, half + pad.size2, half);
    case Bullet: return roundedBar(-half - pad.size2, pad.size3, half, false);
    case Finger: return roundedBar(-pad.size2, pad.size3, half, true);
    case Octagon: return symmetrical({{half, flat}, {flat, half}});
    case Plus: return symmetrical({{half, arm}, {arm, arm}, {arm, half}});
    case Star: return star(half, arm);
    case Triangle: return polygon({{0, -half}, {0, half}, {pad.size3, 0}});
    default: return {};
    }
}

} // namespace

bool isThermal(PlotSymbol symbol)
{
    // The test relies on the thermal symbols standing together in the enumeration, from PwrBullet
    // to PwrSquare.
    return symbol >= PwrBullet && symbol <= PwrSquare;
}

bool isIsolated(PlotSymbol symbol)
{
    return symbol >= IsoBullet && symbol <= IsoSquare;
}

IdfPad plainPad(IdfPad pad)
{
    // The remainder is the symbol's place in `planeShapes`. This needs both groups to keep the
    // table's order and the value of IsoBullet to be a multiple of that of PwrBullet.
    if (isThermal(pad.symbol) || isIsolated(pad.symbol))
        pad.symbol = planeShapes[static_cast<int>(pad.symbol) % static_cast<int>(PwrBullet)];
    // With its lengths cleared, a square can be handled as a rectangle, as `reliefOutline` does.
    if (pad.symbol == Square)
        pad.size2 = pad.size3 = 0;
    return pad;
}

DsPoint onPad(const IdfPad& pad, Offset offset)
{
    // The offset is added first and then turned about the pad's centre, so it is measured along
    // the pad's own axis.
    return rotated(pad.centre + offset, dsAngleToRadians(pad.rotation), pad.centre);
}

Outline padOutline(const IdfPad& pad, Length half)
{
    Outline outline = levelOutline(pad, half);
    // Arc centres are turned like the other points, and the kinds are kept, since a turn does not
    // change the sense of an arc.
    for (SbPoint& point : outline)
        point = pointOf(onPad(pad, positionOf(point)), kindOf(point));
    return outline;
}

Outline reliefOutline(const IdfPad& pad, const IdfDesignInfo& design)
{
    // The cases below name ordinary symbols, so a thermal one must be replaced first.
    const IdfPad plain = plainPad(pad);
    const ThermalRelief relief{plain.centre,
                               plain.size,
                               plain.size2,
                               plain.size3,
                               design.isolationGap,
                               design.thermalRelief,
                               dsAngleToRadians(plain.rotation)};
    switch (plain.symbol) {
    case Bullet: return getPadPointsThermalReliefBullet(relief);
    case Circle: return getPadPointsThermalReliefCircle(relief);
    case Finger: return getPadPointsThermalReliefFinger(relief);
    case Octagon: return getPadPointsThermalReliefOctagon(relief);
    default: return getPadPointsThermalReliefRectangle(relief);
    }
}

} // namespace torvane::plotting

// The extent of pads, and the teardrops that lead into them.
#include "database/stromel/figures/figures.hpp"
#include "database/stromel/symbols.hpp"
#include "database/stromel/units.hpp"

#include <cmath>
#include <numbers>

namespace torvane::inline stromel {

using namespace store;

namespace {

constexpr Angle eighthTurn = quarterTurn / 2;

/// Gathers the bounds of a pad from its outermost points, given as they lie at angle 0.
struct PadExtent {
    DsPoint centre;
    Angle angle = 0;
    DsRect bounds = emptyRect;

    void addDisc(DsPoint offset, Length radius)
    {
        const DsPoint turned = turnedAbout(offset, {}, angle);
        const DsPoint at{clampedLength(std::int64_t{centre.x} + turned.x),
                         clampedLength(std::int64_t{centre.y} + turned.y)};
        addRectToRect(rectAround(at, radius), bounds);
    }

    /// An edge across the pad's axis.
    void addEdge(Length x, Length halfHeight)
    {
        addDisc({x, halfHeight}, 0);
        addDisc({x, -halfHeight}, 0);
    }

    void addBar(Length halfLength, Length halfHeight)
    {
        addEdge(-halfLength, halfHeight);
        addEdge(halfLength, halfHeight);
    }

    void addPlus(Length halfLength, Length halfArm)
    {
        addBar(halfLength, halfArm);
        addBar(halfArm, halfLength);
    }
};

/// How far a route that leaves a long pad along its axis runs before it reaches the centre of the pad's end.
double runInsidePad(const PadCode& pad, const NodeRef& node, double direction)
{
    constexpr Angle slack = 10;
    if (!isBarShape(pad.shape))
        return 0;
    Pin pin;
    if (isSymbolKind(node.kind))
        getSymbolPin(node.kind, node.owner, node.item, pin);
    const Angle fromAxis = normalAngle(radiansToDsAngle(direction) - pad.angle - pin.angle);
    if (fromAxis <= slack || fromAxis >= fullTurn - slack)
        return pad.secondLength;
    return std::abs(fromAxis - halfTurn) <= slack ? pad.firstLength : 0;
}

} // namespace

DsRect getPadBounds(const PadCode& pad, DsPoint position, Angle angle)
{
    using enum PadShape;
    const bool isTilted = pad.shape == Diamond || pad.shape == Cross;
    PadExtent extent{position, normalAngle(pad.angle) + normalAngle(angle) + (isTilted ? eighthTurn : 0)};
    const Length radius = halfOf(pad.width);
    const Length left = -pad.firstLength;
    const Length right = pad.secondLength;
    extent.addDisc({}, halfOf(pad.drill));
    if (pad.width == 0)
        return extent.bounds;
    switch (pad.shape) {
    case Round:
    case Annulus: extent.addDisc({}, radius); break;
    case Square:
    case Box:
    case Diamond: extent.addBar(radius, radius); break;
    case Octagon: extent.addPlus(radius, roundedAway(radius * (std::numbers::sqrt2 - 1))); break;
    case Finger:
        extent.addDisc({left, 0}, radius);
        extent.addDisc({right, 0}, radius);
        break;
    case Rectangle:
    case Bullet:
    case Pointer:
        extent.addEdge(left - radius, radius);
        extent.addEdge(pad.shape == Rectangle ? right + radius : right, radius);
        if (pad.shape == Bullet)
            extent.addDisc({right, 0}, radius);
        extent.addDisc({right + radius, 0}, 0);
        break;
    case Triangle:
        extent.addEdge(0, radius);
        extent.addDisc({right, 0}, 0);
        break;
    case Star:
        extent.addPlus(radius, halfOf(pad.firstLength));
        extent.angle += eighthTurn;
        [[fallthrough]];
    case Plus:
    case Cross: extent.addPlus(radius, halfOf(pad.firstLength)); break;
    }
    return extent.bounds;
}

bool calcTeardrop(const PadCode& pad, DsPoint end, DsPoint next, Angle angle, Length width, const NodeRef& node,
                  Shape& outline)
{
    // Each flank leaves the route at the teardrop's angle and touches a circle that is smaller than the pad by half
    // the line, so that the drawn edge meets the pad's own.
    const double radius = (static_cast<double>(pad.width) - width) / 2;
    if (angle <= 0 || angle >= quarterTurn || radius <= 0 || end == next)
        return false;
    const double direction = lineAngle(end, next);
    const double run = runInsidePad(pad, node, direction);
    // On a short segment the tip stops at the segment's end, and the flanks are steeper.
    const double reach = std::min(radius / std::sin(dsAngleToRadians(angle)), realDistance(end, next) - run);
    if (reach <= radius)
        return false;

    const auto towards = [](DsPoint from, double bearing, double distance) {
        return DsPoint{roundedAway(from.x + distance * std::cos(bearing)),
                       roundedAway(from.y + distance * std::sin(bearing))};
    };
    const DsPoint centre = towards(end, direction, run);
    const DsPoint tip = towards(centre, direction, reach);
    const double spread = std::acos(radius / reach);
    outline.itemClass = ItemClass::Teardrop;
    outline.closed = true;
    outline.fill = Fill::Solid;
    outline.points = {pointAt<SbPoint>(tip), pointAt<SbPoint>(towards(centre, direction + spread, radius)),
                      pointAt<SbPoint>(towards(centre, direction - spread, radius)),
                      pointAt<SbPoint>(tip, PointKind::End)};
    for (std::size_t index = 0; index < outline.points.size(); ++index)
        resetAngle(outline.points, index);
    outline.bounds = getShapeBoundsWithWidth(outline, width);
    return true;
}

} // namespace torvane::inline stromel

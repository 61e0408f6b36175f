// The fourteen shapes of pads.

#include "easel.hpp"

#include <cmath>
#include <numbers>

namespace torvane::vistrel {
namespace {

using std::numbers::sqrt2;

// Turns an upright square into the diamond, and a plus into the cross.
constexpr Angle eighthTurn = quarterTurn / 2;
/// A filled ring narrower than this, in pixels over both sides, is drawn without its hole.
constexpr int narrowestRing = 2;

void drawSquare(Easel& easel, const LocalFrame& frame, double side)
{
    const double half = side / 2;
    strokePolygon(easel, frame, {{-half, -half}, {half, -half}, {half, half}, {-half, half}});
}

// The bar runs along the frame's x axis from -firstLength to secondLength, with the pad's point at
// 0. Both lengths stop short of the end caps.
void drawBar(Easel& easel, const PadCode& pad, const LocalFrame& frame)
{
    const double half = pad.width / 2.0;
    const double left = -pad.firstLength;
    const double right = pad.secondLength;
    if (pad.width <= 1)
        return strokeLine(easel, frame.at(left, 0), frame.at(right, 0));

    // With width 20 and lengths 30 and 50, each of the four shapes reaches from -40 to 60. The
    // rectangle runs straight there; the finger's polygon covers -30 to 50 and circles of radius
    // 10 add the rest; the bullet has a flat back at -40 and a circle in front; the pointer
    // narrows from 50 to its tip at 60.
    const double back = pad.shape == PadShape::Finger ? left : left - half;
    const double front = pad.shape == PadShape::Rectangle ? right + half : right;
    const double tip = pad.shape == PadShape::Pointer ? right + half : front;
    // Except for the pointer, the tip lies on the straight line between the two front corners and
    // leaves the outline unchanged.
    strokePolygon(easel, frame, {{back, -half}, {front, -half}, {tip, 0}, {front, half}, {back, half}});
    if (pad.shape == PadShape::Finger)
        strokeCircle(easel, frame.at(left, 0), pad.width);
    if (pad.shape == PadShape::Finger || pad.shape == PadShape::Bullet)
        strokeCircle(easel, frame.at(right, 0), pad.width);
}

// Here firstLength is the size of the hole, across the same direction as the width.
void drawRing(Easel& easel, const PadCode& pad, const LocalFrame& frame, Rgb ink, bool filled)
{
    // A hole as large as the pad leaves no ring, so a single pixel marks the place.
    if (pad.firstLength >= pad.width)
        return drawPixel(easel.context, toLogical(frame.origin), ink);
    const auto drawEdge = [&](Length size) {
        if (pad.shape == PadShape::Annulus)
            strokeCircle(easel, frame.origin, size);
        else
            drawSquare(easel, frame, size);
    };
    drawEdge(pad.width);
    if (filled) {
        // With a pixel of 100 units and a width of 1000, a hole of 750 counts as 8 pixels, and 8 +
        // 2 reaches 10, so the pad stays solid. A hole of 700 gives 7 + 2 and is drawn.
        if (std::ceil(pad.firstLength / easel.pixel) + narrowestRing >= std::ceil(pad.width / easel.pixel))
            return;
        // The hole is painted over the filled outer shape, and so covers what was drawn there
        // before. The background pen stays in the context afterwards, so the caller must take its
        // own again before drawing more.
        takePen(easel, getColourRgb(getDisBackgroundColour()), 0, true);
    }
    drawEdge(pad.firstLength);
}

void drawOctagon(Easel& easel, const LocalFrame& frame, double far)
{
    // This ratio makes all eight sides equal: for `far` 100, `near` is 41.4 and each side 82.8.
    const double near = far / (1 + sqrt2);
    strokePolygon(easel, frame,
                  {{far, -near},
                   {far, near},
                   {near, far},
                   {-near, far},
                   {-far, near},
                   {-far, -near},
                   {-near, -far},
                   {near, -far}});
}

/// The arms reach `far` from the centre, and `near` to either side.
void drawPlus(Easel& easel, const LocalFrame& frame, double far, double near)
{
    // clang-format off
    strokePolygon(easel, frame, {{far, -near},  {far, near},   {near, near},
                                 {near, far},   {-near, far},  {-near, near},
                                 {-far, near},  {-far, -near}, {-near, -near},
                                 {-near, -far}, {near, -far},  {near, -near}});
    // clang-format on
}

/// An upright bar across a tilted plus.
void drawStar(Easel& easel, const LocalFrame& frame, double far, double near)
{
    // The notch is where the upright bar's side meets an edge of the tilted plus, the waist is
    // where two tilted arms meet, and `outer` and `inner` are the arm corners after an eighth
    // turn. For `far` 100 and `near` 10 they are 24.1, 14.1, 77.8 and 63.6.
    const double notch = near * (1 + sqrt2);
    const double waist = near * sqrt2;
    const double outer = (far + near) / sqrt2;
    const double inner = (far - near) / sqrt2;
    // clang-format off
    strokePolygon(easel, frame, {{-near, -notch}, {-inner, -outer}, {-outer, -inner},
                                 {-waist, 0},     {-outer, inner},  {-inner, outer},
                                 {-near, notch},  {-near, far},     {near, far},
                                 {near, notch},   {inner, outer},   {outer, inner},
                                 {waist, 0},      {outer, -inner},  {inner, -outer},
                                 {near, -notch},  {near, -far},     {-near, -far}});
    // clang-format on
}

} // namespace

Length reachOf(const PadCode& pad)
{
    // Half the diagonal of a square, added to the longer length, bounds the corners of a bar at
    // any angle. The drill counts by its radius alone, being centred on the pad's point. Adding 1
    // before truncating keeps the result from falling short: width 100 without lengths gives
    // 71.71, then 71.
    const double longest = std::max(pad.firstLength, pad.secondLength);
    return truncated(std::max(pad.width / sqrt2 + longest, pad.drill / 2.0) + 1);
}

void drawPadShape(Easel& easel, const PadCode& pad, DsPoint position, Angle angle, Rgb ink, bool filled)
{
    using enum PadShape;
    if (pad.width == 0)
        return drawPixel(easel.context, toLogical(position), ink);
    // The pen has width 0, so the outline does not enlarge the pad by a line width of its own.
    takePen(easel, ink, 0, filled);
    // A circle looks the same at every angle, so it leaves before the frame is worked out.
    if (pad.shape == Round)
        return strokeCircle(easel, position, pad.width);

    const bool tilted = pad.shape == Diamond || pad.shape == Cross;
    // The pad's own angle adds to that of the item it belongs to.
    const LocalFrame frame{position, normalAngle(pad.angle + normalAngle(angle) + (tilted ? eighthTurn : 0))};
    const double half = pad.width / 2.0;
    switch (pad.shape) {
    case Finger:
    case Rectangle:
    case Bullet:
    case Pointer: return drawBar(easel, pad, frame);
    case Square:
    case Diamond: return drawSquare(easel, frame, pad.width);
    case Annulus:
    case Box: return drawRing(easel, pad, frame, ink, filled);
    case Octagon: return drawOctagon(easel, frame, half);
    // The base passes through the pad's point, and the tip lies secondLength ahead of it.
    case Triangle: return strokePolygon(easel, frame, {{0, -half}, {1.0 * pad.secondLength, 0}, {0, half}});
    case Plus:
    // For these shapes firstLength is the full thickness of an arm, hence the halving.
    case Cross: return drawPlus(easel, frame, half, pad.firstLength / 2.0);
    case Star: return drawStar(easel, frame, half, pad.firstLength / 2.0);
    case Round: return;
    }
}

} // namespace torvane::vistrel

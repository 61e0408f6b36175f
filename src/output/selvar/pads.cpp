// Turns the pads of pins and vias into plot symbols, on ordinary layers and on power planes.
#include "output/selvar/front_end.hpp"

#include <algorithm>

namespace torvane::selvar {
namespace {

using enum PlotSymbol;

// Chooses a plot symbol for a pad and writes it at the position of its stack. The stackOf
// functions bring pins and vias into one form, and writePads sends that to the plane rule or to
// the layer rule. Both rules end in writeSymbol, where the pad's shape picks a row of the table
// and a pointer to member picks the column. The table must therefore keep the order of PadShape.
struct SymbolRow {
    PlotSymbol plain;
    PlotSymbol thermal;
    PlotSymbol enlarged;
    PlotSymbol isolated;
    // Added to the pad's rotation, so that one symbol serves two shapes, as Square and Plus do
    // with an eighth of a turn.
    Angle turn = 0;
};
using Form = PlotSymbol SymbolRow::*;

constexpr Angle eighthTurn = quarterTurn / 2;

// clang-format off
/// By `PadShape`.
constexpr SymbolRow symbolRows[padShapeCount] = {
    {Finger,    PwrFinger,    Finger,    IsoFinger},
    {Circle,    PwrCircle,    Circle,    IsoCircle},
    {Square,    PwrSquare,    Square,    IsoSquare},
    {Annulus,   PwrCircle,    Circle,    IsoCircle},
    {Square,    PwrSquare,    Square,    IsoSquare, eighthTurn},
    {Octagon,   PwrOctagon,   Octagon,   IsoOctagon},
    {Rectangle, PwrRectangle, Rectangle, IsoRectangle},
    {Bullet,    PwrBullet,    Bullet,    IsoBullet},
    {Triangle,  Triangle,     Triangle,  Triangle},
    {Pointer,   Pointer,      Pointer,   Pointer},
    {Plus,      Plus,         Plus,      Plus},
    {Box,       Box,          Box,       Box},
    {Plus,      Plus,         Plus,      Plus,      eighthTurn},
    {Star,      Star,         Star,      Star},
};
// clang-format on

bool writeSymbol(const PadStack& stack, const PadCode& pad, Form form, bool filled, int colour)
{
    // The shape indexes the table below, so a value out of range has to be refused first.
    if (!isValidPadShape(pad.shape))
        return fail(DatabaseError::BadValue);
    const SymbolRow& row = symbolRows[static_cast<int>(pad.shape)];
    // The test is on the plain symbol, so the turned square also goes without its two lengths.
    const bool square = row.plain == Square;
    return idfWritePad({.centre = stack.position,
                        .symbol = row.*form,
                        .size = pad.width,
                        .size2 = square ? 0 : pad.firstLength,
                        .size3 = square ? 0 : pad.secondLength,
                        .rotation = normalAngle(stack.angle + pad.angle + row.turn),
                        .filled = filled},
                       colour);
}

/// The box that stands for a pad in a quick check plot.
PadShape simplified(PadShape shape)
{
    // The long shapes become a rectangle, which keeps their lengths; the others become a square,
    // which has width alone.
    constexpr PadShape longShapes[] = {PadShape::Finger, PadShape::Rectangle, PadShape::Bullet, PadShape::Pointer,
                                       PadShape::Box};
    return std::ranges::count(longShapes, shape) != 0 ? PadShape::Rectangle : PadShape::Square;
}

bool writeLayerPads(const PPselections& run, const PadStack& stack)
{
    bool ownPadWritten = false;
    for (const Layer layer : stack.layers) {
        const Look look = stack.lookOn(layer);
        const auto colour = ownColour(look);
        PadCode pad = colour ? stack.padOn(layer) : PadCode{};
        if (pad.width == 0)
            continue;
        // The adjustment may be negative, and the width stops at zero: 10 with -15 gives 0, not
        // -5.
        pad.width = std::max(pad.width + run.padAdjustment, 0);
        if (!run.plot && !drillAppears(pad).padCovers)
            continue;
        // A pad without its own definition on a layer is the same on the others like it, so it is
        // written once. With four layers and a definition only on the second, the first and second
        // are written and the rest skipped. The flag is set after the earlier tests, so a hidden
        // layer does not use up that one writing.
        if (!pad.definedOnLayer && std::exchange(ownPadWritten, true))
            continue;
        if (run.runType == RunType::CheckPlot && !run.trueShapePads)
            pad.shape = simplified(pad.shape);
        if (!writeSymbol(stack, pad, &SymbolRow::plain, pad.filled && isTrueSize(run, look), *colour))
            return false;
    }
    return true;
}

bool hasRouteOn(const NodeRef& node, Layer layer)
{
    // Looks through the connections of this node and stops at the first routed one on the layer.
    for (const Handle connection : each(nextItemConnection, node))
        if (isConRouted(connection) && getConLayer(connection) == layer)
            return true;
    return false;
}

bool writePlanePad(const PPselections& run, const PadStack& stack)
{
    const auto colour = ownColour(stack.lookOn(run.planeLayer));
    if (!colour || std::ranges::count(stack.layers, run.planeLayer) == 0)
        return true;
    PadCode pad = stack.padOn(run.planeLayer);
    // A pad on the plane's own net needs a thermal symbol in a negative; in a positive nothing is
    // written for it.
    if (getNodeNet(stack.node) == run.planeNet)
        return !run.negative || writeSymbol(stack, pad, &SymbolRow::thermal, true, *colour);
    const bool routed = hasRouteOn(stack.node, run.planeLayer);
    // In a positive, a pad of another net appears only if a route reaches it on this layer.
    if (!run.negative)
        return !routed || writeSymbol(stack, pad, &SymbolRow::plain, true, *colour);
    if (!routed && !run.fillIsolated)
        return writeSymbol(stack, pad, &SymbolRow::isolated, false, *colour);
    // The gap is added on both sides: width 60 with a gap of 10 becomes 80. The isolated symbol
    // above keeps the pad's own width.
    pad.width += 2 * run.isolationGap;
    return writeSymbol(stack, pad, &SymbolRow::enlarged, true, *colour);
}

} // namespace

PadStack stackOf(SymbolKind kind, Handle symbol, const Pin& pin)
{
    // A pin gets the through layer pair whatever its side, while its layers follow from the side.
    return {{symbol, pin.index, kind}, pin.position, pin.angle, pin.padCode, throughLayerPair,
            getLayersForPin(pin.side)};
}

PadStack stackOf(const Via& via)
{
    return {{none, via.handle, ItemClass::Via}, via.position, 0, via.viaCode, via.layerPair,
            getLayersForVia(via.layerPair)};
}

bool writePads(const PPselections& run, const PadStack& stack)
{
    return run.runType == RunType::PowerPlane ? writePlanePad(run, stack) : writeLayerPads(run, stack);
}

} // namespace torvane::selvar

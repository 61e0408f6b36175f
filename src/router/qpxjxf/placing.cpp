// Where pads and terminals lie on the board, and on which layers.
#include "writer.hpp"

#include "database/stromel/record_geometry.hpp"
#include "database/stromel/units.hpp"

namespace torvane::qpxjxf {
namespace {

/// The first and last layer of a pad that is meant for every layer but has no hole.
std::pair<int, int> layersWithCopper(VosEntity code, bool mirrored)
{
    std::vector<int> layers;
    for (const int layer : elecLayers())
        if (padSizeOnLayer(code, layer) != 0)
            layers.push_back(layer);
    // Without copper on any layer there is nothing to narrow the range by, so the pad spans all
    // layers.
    if (layers.empty())
        return {minElecLayer(), maxElecLayer()};
    // Swapping can reverse the order. If layer 1 faces 4 and layer 2 faces 3, then 1 and 2 become
    // 4 and 3, and have to be returned as 3 and 4.
    if (mirrored)
        return std::minmax({swappedLayer(layers.front()), swappedLayer(layers.back())});
    return {layers.front(), layers.back()};
}

std::pair<int, int> layersOfPad(VosEntity side, VosEntity code, bool mirrored)
{
    if (is(side, sym::THRU))
        return has(code, kw::DRILL) ? std::pair{minElecLayer(), maxElecLayer()} : layersWithCopper(code, mirrored);
    // Mirroring exchanges the sides: a TOP pad lies on the lowest layer, or on the highest when
    // mirrored, and a pad on the other side does the opposite.
    const int layer = is(side, sym::TOP) != mirrored ? minElecLayer() : maxElecLayer();
    return {layer, layer};
}

VosEntity findNumbered(VosEntity owner, Keyword keyword, Word item, int number)
{
    // The first match counts; without one the result is no entity.
    for (const VosEntity form : items(owner, keyword))
        if (getInteger(form, item) == number)
            return form;
    return {};
}

Terminal copperTerminalOf(VosEntity node)
{
    const VosEntity copper = findNamed(currentQPX().layout, kw::COPPER, get(node, word::COPID));
    const DsPoint place =
        pointOf(findNumbered(get(copper, kw::NETREF), kw::TERM, word::TERMNO, getInteger(node, word::TERMNO)));
    const int layer = layerIndex(get(copper, word::LAYERID));
    // Copper that names no single electrical layer can be reached on all of them.
    return layer == 0 ? Terminal{place, minElecLayer(), maxElecLayer()} : Terminal{place, layer, layer};
}

} // namespace

std::string componentName(VosEntity component)
{
    const std::string name{getText(component, word::NAME)};
    // `addTerminals` and `addNet` tell unnamed components by this "*".
    return name.empty() ? "*" + std::string{getText(component, word::CMPDEF)} : name;
}

VosEntity definitionOf(VosEntity component)
{
    return findNamed(currentQPX().library, kw::SYMDEF, get(component, word::PACKID));
}

Placement placementOf(VosEntity component)
{
    return {pointOf(definitionOf(component)), pointOf(component), getInteger(component, kw::ORIENT),
            has(component, kw::MIRROR)};
}

DsPoint placed(DsPoint point, const Placement& placement)
{
    // The order matters: the mirroring is done in the definition's own frame, before the turn.
    // With origin (0, 0), position (100, 50), no turn and mirroring, the point (10, 0) lands on
    // (90, 50).
    Offset offset = point - placement.origin;
    if (placement.mirrored)
        offset.x = -offset.x;
    return turnedAbout(placement.position + offset, placement.position, placement.angle);
}

PlacedPad placePad(VosEntity component, VosEntity pad)
{
    const Placement placement = placementOf(component);
    const VosEntity exception = findNumbered(component, kw::PADEXCEPTION, word::PINNO, getInteger(pad, word::PINNO));
    // Each item is decided by itself, so an exception that changes only the side leaves the pad's
    // own code and angle in force.
    const auto excepted = [&](Keyword item) { return has(exception, item) ? get(exception, item) : pad; };

    const VosEntity code = codeOf(excepted(kw::PADCODEREF), kw::PADCODE, word::PADCODID);
    const auto [low, high] = layersOfPad(get(excepted(kw::SIDE), word::PADSIDE), code, placement.mirrored);
    // An exception keeps its angle as an item within its ORIENT form, while the pad's is read by
    // the keyword directly.
    Angle angle = getInteger(excepted(kw::ORIENT), has(exception, kw::ORIENT) ? Term{word::ANGLE} : Term{kw::ORIENT});
    // Every pad is symmetrical about its axis, so its mirror image is the pad with that axis mirrored.
    if (placement.mirrored)
        angle = halfTurn - 2 * getInteger(get(code, word::PADSHAPE), kw::ORIENT) - angle;
    // The angle leaves out the shape's own, which `padOutline` adds. In degrees, a shape at 30
    // with a pad angle of 10 points to 40; mirrored it must point to 140, so the angle becomes 180
    // - 60 - 10 = 110.
    return {{placed(pointOf(pad), placement), low, high}, code, normalAngle(angle + placement.angle)};
}

Terminal terminalOf(VosEntity node)
{
    if (is(node, kw::COPTERM))
        return copperTerminalOf(node);
    const VosEntity component = findNamed(currentQPX().layout, kw::COMP, get(node, word::COMPID));
    const VosEntity pad = findNumbered(definitionOf(component), kw::PAD, word::PINNO, getInteger(node, word::PINNO));
    return placePad(component, pad).terminal;
}

} // namespace torvane::qpxjxf

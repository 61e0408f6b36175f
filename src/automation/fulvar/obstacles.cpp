// Gathers the obstacles of one layer.

#include "obstacles.hpp"

#include "geometry/mavrel/appearance.hpp"
#include "geometry/mavrel/mavrel.hpp"
#include "geometry/vantrel/vantrel.hpp"

#include <algorithm>

namespace torvane::fulvar {
namespace {

struct Collector {
    Layer layer;
    Clearances clearances;
    const NetContext& context;
    Obstacles obstacles;

    bool isOwnNet(Handle net) const { return net != none && net == context.net; }
    bool isOwnPiece(const Symbol& symbol, ItemClass piece, int index) const
    {
        return context.item.itemClass == symbol.itemClass && context.item.handle == symbol.handle &&
               context.item.sub1 == piece && context.item.sub2 == index;
    }
    std::vector<Handle> nearby(ItemClass itemClass) const
    {
        std::vector<Handle> found;
        const Length reach =
            std::max({clearances.route, clearances.pad, clearances.copper, clearances.via}) + clearances.halfWidth;
        findItemsInRect(itemClass, widened(obstacles.region, reach), found);
        return found;
    }
};

/// Whether two rectangles that meet are together one.
bool lineUp(const DsRect& a, const DsRect& b)
{
    return (a.xmin == b.xmin && a.xmax == b.xmax) || (a.ymin == b.ymin && a.ymax == b.ymax);
}

void addRect(Collector& collector, const DsRect& bounds, Length clearance, Length lineWidth = 0)
{
    Obstacles& obstacles = collector.obstacles;
    DsRect rect = widened(bounds, clearance + collector.clearances.halfWidth + (lineWidth + 1) / 2);
    if ((!isEmptyRect(obstacles.region) && !overlaps(rect, obstacles.region)) ||
        obstacles.rects.any(rect, [&](const auto& known) { return contains(known.bounds, rect); }))
        return;
    DsRect partner;
    if (obstacles.rects.any(rect, [&](const auto& known) { return lineUp(partner = known.bounds, rect); })) {
        obstacles.rects.remove(partner, 0);
        rect = united(rect, partner);
    }
    obstacles.rects.insert(rect, 0);
}

void addSegments(Collector& collector, const auto& points, Length clearance, Length lineWidth = 0)
{
    forEachSegment(
        points, [&](const ShapeSegment& segment) { addRect(collector, segmentBounds(segment), clearance, lineWidth); });
}

void addCopperShape(Collector& collector, const Shape& shape)
{
    const Length width = getAssCop(shape.code, collector.layer).width;
    if (!liesOnLayer(shape.layer, collector.layer) || width == 0)
        return;
    addSegments(collector, shape.points, collector.clearances.copper, width);
    if (shape.closed && shape.fill != Fill::Clear)
        collector.obstacles.filled.push_back(shape);
}

void addCopper(Collector& collector)
{
    Shape shape;
    for (const Handle copper : collector.nearby(ItemClass::Copper)) {
        const bool isPicked =
            collector.context.item.itemClass == ItemClass::Copper && collector.context.item.handle == copper;
        if (!isPicked && !collector.isOwnNet(getCopperNet(copper)) && getCopperShape(copper, shape))
            addCopperShape(collector, shape);
    }
}

/// A pad, and its hole where that is larger or the pad is not on the layer. Where the pad is on the layer, the rule
/// check sees the same, except that with the Drill Hole rule chosen it counts the hole of every pad on the layer, also
/// one that its pad covers; such a hole is left out here, as it lies within the pad that the copper keeps off. A pad
/// that is not on the layer the check passes over, hole and all, but the copper keeps off its hole.
void addPad(Collector& collector, const PadCode& pad, bool isOnLayer, const DsRect& bounds, DsPoint centre,
            Length padClearance, Length holeClearance)
{
    const PadAndHole shown = padAndHoleShown(pad);
    if (isOnLayer && shown.pad)
        addRect(collector, bounds, padClearance);
    if (pad.drill > 0 && (!isOnLayer || shown.hole))
        addRect(collector, rectAround(centre, pad.drill / 2), holeClearance);
}

void addSymbols(Collector& collector, SymbolKind kind)
{
    Symbol symbol;
    for (const Handle handle : collector.nearby(kind)) {
        getSymbolItem(kind, handle, symbol);
        for (int index = 0; index < std::ssize(symbol.details); ++index)
            if (!collector.isOwnPiece(symbol, ItemClass::SymbolDetail, index))
                addCopperShape(collector, symbol.details[index]);
        for (const Pin& pin : symbol.pins) {
            if (collector.isOwnNet(getNodeNet({handle, pin.index, kind})) ||
                collector.isOwnPiece(symbol, ItemClass::Pin, pin.index))
                continue;
            addPad(collector, getAssPad(pin.padCode, collector.layer), padOnLayer(pin.side, collector.layer),
                   getSymbolPinBounds(kind, handle, pin.index), pin.position, collector.clearances.pad,
                   collector.clearances.pad);
        }
    }
}

void addRoutes(Collector& collector)
{
    Connection route;
    for (const Handle connection : collector.nearby(ItemClass::Connection)) {
        if (!getConItem(connection, route) || !route.routed || route.layer != collector.layer ||
            collector.isOwnNet(route.net))
            continue;
        const RouteCode code = getAssRou(route.code, route.layer);
        addSegments(collector, route.points, collector.clearances.route, code.width);
        forEachSegment(route.points, [&](const ShapeSegment& segment) {
            for (const bool atStart : {true, false})
                if (const auto teardrop = teardropAt(route, code, segment, atStart))
                    addRect(collector, getShapeBoundsWithWidth(teardrop->outline, teardrop->width),
                            collector.clearances.route);
        });
    }
}

void addVias(Collector& collector)
{
    Via via;
    for (const Handle handle : collector.nearby(ItemClass::Via))
        if (getViaItem(handle, via) && viaOnLayer(via.layerPair, collector.layer) &&
            !collector.isOwnNet(getNodeNet({none, handle, ItemClass::Via})))
            // The rule check measures copper from a via by the via spacing, so the larger of the pad and via spacings
            // holds here, lest the copper come closer than the check allows.
            addPad(collector, getAssVia(via.viaCode, collector.layer), true, via.bounds, via.position,
                   std::max(collector.clearances.pad, collector.clearances.via), collector.clearances.via);
}

void addTexts(Collector& collector)
{
    Text text;
    for (const Handle handle : collector.nearby(ItemClass::Text))
        if (getTextItem(handle, text) && liesOnLayer(text.layer, collector.layer) && getAssTex(text.code).width != 0 &&
            getAssTex(text.code).height != 0)
            addRect(collector, text.bounds, collector.clearances.copper);
}

} // namespace

Clearances clearancesFor(Layer layer, Code copperCode)
{
    const auto spacing = [layer](Code rule) { return getAssSpc(rule, layer).spacing; };
    return {.route = spacing(SpacingCode::RouteCopper),
            .pad = spacing(SpacingCode::PadCopper),
            .copper = spacing(SpacingCode::CopperCopper),
            .via = spacing(SpacingCode::ViaCopper),
            .board = spacing(SpacingCode::CopperBoard),
            .halfWidth = (getAssCop(copperCode, layer).width + 1) / 2};
}

NetContext contextOf(const ItemRef& picked)
{
    NetContext context{.item = picked};
    if (Symbol symbol; isSymbolKind(picked.itemClass) && picked.sub1 != ItemClass::None &&
                       getSymbolItem(picked.itemClass, picked.handle, symbol)) {
        const int pin = picked.sub1 == ItemClass::Pin ? picked.sub2 : symbol.details.at(picked.sub2).pin;
        context.net = getNodeNet({picked.handle, pin, picked.itemClass});
    } else if (picked.itemClass == ItemClass::Copper) {
        context.net = getCopperNet(picked.handle);
    } else if (picked.itemClass == ItemClass::Via) {
        context.net = getNodeNet({none, picked.handle, ItemClass::Via});
    } else if (isConnectionClass(picked.itemClass)) {
        context.net = getConNet(picked.handle);
    }
    return context;
}

Obstacles collectObstacles(const Shape& boundary, const NetContext& context)
{
    Collector collector{boundary.layer, clearancesFor(boundary.layer, boundary.code), context};
    addSegments(collector, boundary.points, collector.clearances.route);
    collector.obstacles.region =
        widened(getShapeBoundsWithWidth(boundary, 0), collector.clearances.route + collector.clearances.halfWidth);

    // The rule check measures from the outline's middle, whatever its line width.
    Shape board;
    for (const Handle handle : each(nextBoardItem))
        if (getBoardItem(handle, board))
            addSegments(collector, board.points, collector.clearances.board);
    addCopper(collector);
    addSymbols(collector, ItemClass::Component);
    addSymbols(collector, ItemClass::TestPoint);
    addRoutes(collector);
    addVias(collector);
    addTexts(collector);
    return std::move(collector.obstacles);
}

bool isValidSeed(DsPoint seed, const Shape& boundary, const Obstacles& obstacles)
{
    // Only the edges of other copper are rectangles, so a seed inside it is refused here: copper grown there would
    // short the two.
    return pointInShape(seed, boundary) &&
           !obstacles.rects.any(rectBetween(seed, seed + Offset{1, 1}), [](const auto&) { return true; }) &&
           std::ranges::none_of(obstacles.filled, [&](const Shape& copper) { return pointInShape(seed, copper); });
}

} // namespace torvane::fulvar

// Colours, visibility and teardrops of items.
#include "geometry/mavrel/appearance.hpp"

#include "database/stromel/layers.hpp"
#include "database/stromel/record_geometry.hpp"

namespace torvane::inline mavrel {
namespace {

// Decides whether and how an item is displayed from the settings for its layer, its category and
// the symbol it belongs to. An item is first reduced to a Look, from which the colour and the
// true-size answer are then worked out. Teardrops are found separately, from the points of a route
// and the pads at its ends.
bool isSymbolPart(ItemClass itemClass)
{
    using enum ItemClass;
    constexpr ItemClass parts[] = {Pin,      SymbolOutline, SymbolDetail, SymbolCopper, SymbolName,
                                   PartName, SymbolText,    PinNumber,    Origin,       OriginPoint};
    return std::ranges::find(parts, itemClass) != std::end(parts);
}

bool isCategoryShown(const Look& look)
{
    if (look.kind == ItemClass::None)
        return isDisCategoryVisible(look.itemClass);
    return isDisCategoryVisible(look.kind) && isDisSymbolVisible(look.kind, look.itemClass);
}

DisplayEntry entryOf(const Look& look)
{
    // The first match wins, so an item class with a UDA sequence number takes its entry from there
    // even inside a symbol.
    if (getUdaSequenceNumber(look.itemClass) != none)
        return getDisUda(look.itemClass);
    if (look.kind != ItemClass::None)
        return getDisSymbolByLayer(look.kind, look.itemClass, look.layer);
    if (look.itemClass == ItemClass::Connection && isDisplayedByWidth())
        return getDisConnectionByWidth(look.routeCode);
    return getDisCategoryByLayer(look.itemClass, look.layer);
}

} // namespace

Look lookOf(const ItemRecord& item, SymbolKind kind)
{
    // The kind survives only for a class that can be part of a symbol. The route code and the
    // highlight keep their defaults, so a caller that needs them sets them afterwards.
    return {item.itemClass, item.layer, isSymbolKind(kind) && isSymbolPart(item.itemClass) ? kind : ItemClass::None};
}

std::optional<int> ownColour(const Look& look)
{
    if (!isDisLayerVisible(look.layer) || !isCategoryShown(look))
        return {};
    const DisplayEntry entry = entryOf(look);
    if (!entry.visible)
        return {};
    // Highlighting replaces the colour but comes after the visibility tests, so it does not reveal
    // a hidden item.
    return look.highlighted ? getDisHighlight(Highlight::Net).colour : entry.colour;
}

bool isShownTrueSize(const Look& look)
{
    if (look.kind == ItemClass::None)
        return isDisCategoryTruesize(look.itemClass);
    return isDisCategoryTruesize(look.kind) && isDisSymbolTruesize(look.kind, look.itemClass);
}

std::optional<Teardrop> teardropAt(const Connection& route, const RouteCode& code, const ShapeSegment& segment,
                                   bool atStart, Length padGrowth)
{
    // An arc has its centre stored between its ends: a segment at index 4 ends at point 5 when
    // straight, at point 6 when it is an arc.
    const std::size_t index = atStart ? segment.index : segment.index + (segment.centre ? 2 : 1);
    const RoutePoint& point = route.points[index];
    // A point with a teardrop on its incoming side gives none to the segment that leaves it.
    const Angle angle = atStart ? (point.teardropIn ? 0 : point.teardropOut) : point.teardropIn;
    if (angle == 0)
        return {};

    const bool inner = index > 0 && index + 1 < route.points.size();
    const NodeRef& node = atStart ? route.start : route.end;
    // Inside the route a pad as wide as the route stands in for a real one. At a node without a
    // pad, a default PadCode is used, still enlarged by the growth.
    PadCode pad = inner ? PadCode{.width = code.width} : padAtNode(node, route.layer).value_or(PadCode{});
    pad.width += inner ? 0 : padGrowth;
    Teardrop teardrop{.width = widthFor(code, inner || isNecked(route.points[segment.index])),
                      .selected = atStart ? point.teardropOutSelected : point.teardropInSelected};
    // The pad is turned already, so its pin must not turn it again.
    if (!calcTeardrop(pad, positionOf(point), atStart ? segment.end : segment.start, angle, teardrop.width, {},
                      teardrop.outline))
        return {};
    return teardrop;
}

} // namespace torvane::inline mavrel

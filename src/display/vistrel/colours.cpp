// Whether an item shows, and in which colour: from the design's display settings and the drawing mode.

#include "easel.hpp"

namespace torvane::vistrel {
namespace {

/// Black would change nothing in XOR.
constexpr Rgb blackInXor = rgb(30, 30, 30);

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
    return {item.itemClass, item.layer, isSymbolKind(kind) && isSymbolPart(item.itemClass) ? kind : ItemClass::None};
}

Rgb rgbOfColour(int index)
{
    const PaletteColour colour = getColour(index);
    return rgb(redOf(colour), greenOf(colour), blueOf(colour));
}

Rgb inkOf(const Easel& easel, int index)
{
    const Rgb ink = rgbOfColour(easel.isErasing() ? getDisBackgroundColour() : index);
    return easel.isXor() && ink == rgbBlack ? blackInXor : ink;
}

int highlightOr(Highlight highlight, int colour)
{
    const DisplayEntry entry = getDisHighlight(highlight);
    return entry.visible ? entry.colour : colour;
}

std::optional<int> ownColour(const Look& look)
{
    if (!isDisLayerVisible(look.layer) || !isCategoryShown(look))
        return {};
    const DisplayEntry entry = entryOf(look);
    if (!entry.visible)
        return {};
    return look.highlighted ? getDisHighlight(Highlight::Net).colour : entry.colour;
}

bool admits(const Easel& easel, PartState state)
{
    if (state.selected)
        return easel.has(DrawMode::Selected);
    return easel.has(state.marked ? DrawMode::Marked : DrawMode::Unselected);
}

Rgb inkOf(const Easel& easel, int own, bool selected)
{
    return inkOf(easel, selected && !easel.has(DrawMode::OwnColours) ? highlightOr(Highlight::Selection, own) : own);
}

std::optional<Rgb> itemInk(const Easel& easel, const Look& look, bool selected)
{
    const auto own = admits(easel, {selected}) ? ownColour(look) : std::nullopt;
    return own ? std::optional{inkOf(easel, *own, selected)} : std::nullopt;
}

bool isTrueSize(const Easel& easel, const Look& look)
{
    if (easel.isXor())
        return false;
    if (look.kind == ItemClass::None)
        return isDisCategoryTruesize(look.itemClass);
    return isDisCategoryTruesize(look.kind) && isDisSymbolTruesize(look.kind, look.itemClass);
}

} // namespace torvane::vistrel

// The display settings and views, which are saved with the design. What is shown is what is plotted.
// An area, copper or bus shares its settings with its shape; `SymbolCopper` with `SymbolDetail`; `OriginPoint` with
// `Origin`; all attribute classes with each other; teardrops with routes; and the two kinds of connector with
// components.
#pragma once

#include "database/stromel/numbers.hpp"
#include "platform/gui/pixels.hpp"

#include <string>
#include <string_view>

namespace torvane::inline stromel {

struct DisplayEntry {
    int colour = 0; ///< An index of the palette.
    bool visible = true;

    bool operator==(const DisplayEntry&) const = default;
};

bool isDisCategoryVisible(ItemClass itemClass);
bool setDisCategoryVisible(ItemClass itemClass, bool on);
bool isDisCategoryTruesize(ItemClass itemClass);
bool setDisCategoryTruesize(ItemClass itemClass, bool on);
/// For a class within symbols of a kind.
bool isDisSymbolVisible(SymbolKind kind, ItemClass itemClass);
bool setDisSymbolVisible(SymbolKind kind, ItemClass itemClass, bool on);
bool isDisSymbolTruesize(SymbolKind kind, ItemClass itemClass);
bool setDisSymbolTruesize(SymbolKind kind, ItemClass itemClass, bool on);

/// A layer without an entry gives that of `PseudoLayer::DefaultEntry`.
DisplayEntry getDisCategoryByLayer(ItemClass itemClass, Layer layer);
bool putDisCategoryByLayer(ItemClass itemClass, Layer layer, const DisplayEntry& entry);
DisplayEntry getDisSymbolByLayer(SymbolKind kind, ItemClass itemClass, Layer layer);
bool putDisSymbolByLayer(SymbolKind kind, ItemClass itemClass, Layer layer, const DisplayEntry& entry);
DisplayEntry getDisConnectionByWidth(Code routeCode);
bool putDisConnectionByWidth(Code routeCode, const DisplayEntry& entry);
bool isDisplayedByWidth();
DisplayEntry getDisUda(ItemClass nameId);
bool putDisUda(ItemClass nameId, const DisplayEntry& entry);
DisplayEntry getDisHighlight(Highlight highlight);
bool putDisHighlight(Highlight highlight, const DisplayEntry& entry);
/// False for a number that is no layer. Of a schematic's sheets only the current one is visible.
bool isDisLayerVisible(Layer layer);
bool setDisLayerVisible(Layer layer, bool on);

/// Red, green and blue in nine bits each, from the lowest.
using PaletteColour = std::uint32_t;

constexpr PaletteColour paletteColour(int red, int green, int blue)
{
    return static_cast<PaletteColour>(red | green << 9 | blue << 18);
}

constexpr int redOf(PaletteColour colour)
{
    return colour & 0x1FF;
}

constexpr int greenOf(PaletteColour colour)
{
    return colour >> 9 & 0x1FF;
}

constexpr int blueOf(PaletteColour colour)
{
    return colour >> 18 & 0x1FF;
}

/// As windows and plot files take it.
constexpr Rgb rgbOf(PaletteColour colour)
{
    return rgb(redOf(colour), greenOf(colour), blueOf(colour));
}

/// Colour 0 is black, and the first `fixedColours` cannot be changed.
PaletteColour getColour(int index);
/// Colour `index` of the palette, as windows and plot files take it.
Rgb getColourRgb(int index);
bool putColour(int index, PaletteColour colour);
bool isDisColourPickable(int index);
bool setDisColourPickable(int index, bool on);
int getDisBackgroundColour();
bool putDisBackgroundColour(int index);

/// A scale of 1:1 is true size; the ratio lies between 1:8 and 64:1.
struct ViewRecord {
    DsPoint centre;
    int scaleMul = 1;
    int scaleDiv = 1;
    std::string name;

    bool operator==(const ViewRecord&) const = default;
};

ViewRecord getDisCurrentView();
bool putDisCurrentView(const ViewRecord& view);
ViewRecord getDisPreviousView();
bool putDisPreviousView(const ViewRecord& view);
/// Makes a view current, and the present one the previous, for Zoom Previous to go back to.
bool changeDisCurrentView(const ViewRecord& view);
ViewRecord getDisUserView(int slot);
bool putDisUserView(int slot, const ViewRecord& view);
/// An empty name finds a free slot.
int findDisUserView(std::string_view name);

} // namespace torvane::inline stromel

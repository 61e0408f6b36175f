// The colours that a design starts with.
#include "database/stromel/tables/palette.hpp"

#include "database/stromel/layers.hpp"

#include <algorithm>

namespace torvane::inline stromel::store {
namespace {

// Fills a new design's palette and picks the starting colours of classes from it. A colour is an
// index into the palette: after the fixed and the named colours come blocks of `hues` for tracks,
// pads, pours and drawings, so on copper the class picks the block and the layer the place within
// it. Position alone ties the enum to the table of values, so both must change together.
constexpr int hues = 8;

enum Colour {
    night = fixedColours,
    slate,
    steel,
    silver,
    ivory,
    straw,
    gold,
    amber,
    rose,
    orchid,
    lavender,
    sky,
    aqua,
    mint,
    lime,
    fuchsia, ///< Far from every copper layer's hue, so that a marker reads over tracks, pads and pours.
    // Each copper layer has a hue: the top, the bottom, then the inner layers. Pads are paler and pours darker.
    firstTrack,
    // Blocks follow each other in steps of `hues`, so a copper layer has the same place in three
    // of them: place 3 is `firstTrack + 3`, `firstPad + 3` and `firstPour + 3`.
    firstPad = firstTrack + hues,
    firstPour = firstPad + hues,
    firstDrawing = firstPour + hues,
};

// clang-format off
constexpr std::uint32_t initialPalette[paletteSize] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    0x12161E, 0x4A5466, 0x8494AC, 0xB8BEC8, 0xDCD8C4, 0xE4D060, 0xD4A83C, 0xFF9F30,
    0xF088A8, 0xD070E0, 0xA898E8, 0x78B8F0, 0x50E8E8, 0x78D0A8, 0xB0F050, 0xFF00FF,
    0xD84C44, 0x4884E0, 0x48B060, 0xD89030, 0xA868D0, 0x30B0B0, 0xD060A0, 0xA0B038,
    0xF08C70, 0x84B4F8, 0x88D898, 0xF0C078, 0xCCA0E8, 0x78D8D8, 0xE89CC8, 0xCCD878,
    0x8C3430, 0x2C5494, 0x2C703C, 0x8C5C20, 0x6C4488, 0x207070, 0x883C68, 0x687424,
    0xD8D4B8, 0xA89CD0, 0x80B8A8, 0xC8A080, 0x90ACC8, 0xC894A8, 0xA8B888, 0xA0A4AC,
};
// clang-format on

int hueOf(Layer layer)
{
    constexpr int outerHues = 2;
    const int physical = getLayerPhysicalLayer(layer);
    if (physical == 1)
        return 0;
    if (physical == getMaxPhysicalLayer())
        return 1;
    // Inner layers share six hues: physical layers 2 to 7 take places 2 to 7, and 8 starts again
    // at 2. A layer without a physical number goes by its own number, so layer 9 takes 2 + 9 % 6 =
    // 5.
    return outerHues + (physical > 0 ? physical - outerHues : layer) % (hues - outerHues);
}

} // namespace

void setInitialColours(DisplaySettings& display)
{
    std::ranges::transform(initialPalette, display.palette.begin(),
                           [](std::uint32_t rgb) { return paletteColour(rgb >> 16, rgb >> 8 & 0xFF, rgb & 0xFF); });
    display.background = night;
    display.attributes.fill({mint});
    const auto set = [&](Highlight highlight, DisplayEntry entry) {
        display.highlights[static_cast<int>(highlight)] = entry;
    };
    set(Highlight::FirstPad, {amber, false});
    set(Highlight::GridDots, {slate});
    set(Highlight::Net, {lime});
    set(Highlight::Teardrop, {rose, false});
    set(Highlight::Selection, {aqua});
    set(Highlight::PositionLine, {steel});
    set(Highlight::Owner, {orchid});
}

int initialColour(ItemClass itemClass)
{
    switch (itemClass) {
    case ItemClass::Board: return straw;
    case ItemClass::Area: return lavender;
    case ItemClass::Route:
    case ItemClass::Junction: return mint;
    case ItemClass::Connection: return steel;
    case ItemClass::Copper:
    case ItemClass::SymbolDetail:
    case ItemClass::Pin: return gold;
    case ItemClass::Via: return silver;
    case ItemClass::Dangler:
    case ItemClass::Origin: return rose;
    case ItemClass::ErrorMarker: return fuchsia;
    case ItemClass::Bus:
    case ItemClass::PinNumber: return sky;
    default: return ivory;
    }
}

int initialColourOnLayer(ItemClass itemClass, Layer layer)
{
    using enum ItemClass;
    const LayerType type = getLayerType(layer);
    // Comes first because a number with no layer may be negative, and its remainder would then
    // give an index outside the blocks.
    if (type == LayerType::None || itemClass == Area || itemClass == Connection || itemClass == ErrorMarker)
        return initialColour(itemClass);
    if (type == LayerType::Documentation || type == LayerType::NonElectrical)
        return firstDrawing + layer % hues;
    // Vias differ by layer on documentation and non-electrical layers, which are handled above; on
    // copper they have one colour.
    if (itemClass == Via)
        return initialColour(itemClass);
    return (itemClass == Pin ? firstPad : itemClass == Copper ? firstPour : firstTrack) + hueOf(layer);
}

} // namespace torvane::inline stromel::store

// Whether an item shows, and in which colour: from the design's display settings and the drawing mode.

#include "easel.hpp"

namespace torvane::vistrel {
namespace {

/// Black would change nothing in XOR.
constexpr Rgb blackInXor = rgb(30, 30, 30);

} // namespace

Rgb inkOf(const Easel& easel, int index)
{
    const Rgb ink = getColourRgb(easel.isErasing() ? getDisBackgroundColour() : index);
    return easel.isXor() && ink == rgbBlack ? blackInXor : ink;
}

int highlightOr(Highlight highlight, int colour)
{
    const DisplayEntry entry = getDisHighlight(highlight);
    return entry.visible ? entry.colour : colour;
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
    return !easel.isXor() && isShownTrueSize(look);
}

} // namespace torvane::vistrel

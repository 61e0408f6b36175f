// The categories of things that a design shows, and the dialogs that the display options lead to.
#pragma once

#include "ids.hpp"

#include "common/help/help.hpp"
#include "common/tollam/tollam.hpp"
#include "database/stromel/stromel.hpp"
#include "platform/gui/gui.hpp"

namespace torvane::dorvix {

enum class Colouring { single, byWidth, byAttribute, highlights, background, heading, byLayer };

struct Category {
    StringId label;
    ItemClass itemClass; ///< A symbol kind in that kind's heading; none for the highlights and the background.
    Colouring colouring;
    SymbolKind kind = ItemClass::None; ///< Of the symbols that the items are parts of.
    StringId title = label;            ///< Names it in full.
    bool indented = false;
};

std::vector<Category> categoriesOf(DesignType type);

struct Switches {
    bool visible = false;
    bool trueSize = false;

    bool operator==(const Switches&) const = default;
};
/// Nothing for a category that has none.
std::optional<Switches> getSwitches(const Category& category);
void putSwitches(const Category& category, Switches switches);
DisplayEntry getEntry(const Category& category, Layer layer);
void putEntry(const Category& category, Layer layer, const DisplayEntry& entry);

/// What a button or a double click does to the selected rows.
enum class Flip { on, off, over };

constexpr void flip(bool& flag, Flip how)
{
    flag = how == Flip::over ? !flag : how == Flip::on;
}

inline Cell switchCell(bool on)
{
    return {.text = loadString(on ? str::on : str::off), .dimmed = !on};
}

// Each tells whether it changed how the design looks.

bool selectColours(Window owner, const Category& category);
bool defineColour(Window owner, int colour);
bool chooseLayers(Window owner);

void choosePickableColours(Window owner);

} // namespace torvane::dorvix

// What the two halves of laying out, measuring and placing, have in common.
#pragma once

#include "platform/gui/dialog/control.hpp"

namespace torvane::inline gui::qt {

/// Distances in pixels, which follow the size of the font.
struct Spacing {
    int margin;
    int inGroup;
    int betweenLines;
    int betweenBlocks;
    int beside;
    int betweenColumns;
    int afterLabel;
    int tight;
};
const Spacing& spacing();

std::vector<Control*> presentChildren(const Control& control);
/// Whether an arrangement has nothing but stretches and controls of this kind.
bool holdsOnly(const Control& arrangement, Kind kind);
bool hasLabelAbove(const Control& labelled);
/// The room between the controls of a row, or the columns of a grid.
int gapInRow(const Control& row);
/// The room that an edit leaves for its arrows.
int widthOfArrows(const Control& control);
Breadth breadthOfColumn(const Control& column);
std::vector<Breadth> columnsOfGrid(const Control& grid);

} // namespace torvane::inline gui::qt

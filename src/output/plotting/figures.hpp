// Outlines, fills, pads and texts as the strokes that any device can draw. All is in the coordinates of the records.
#pragma once

#include "geometry/vantrel/vantrel.hpp"
#include "output/tamblo/drawing_file.hpp"

#include <array>

namespace torvane::plotting {

using Outline = std::vector<SbPoint>;
using Stroke = Callback<void(DsPoint from, DsPoint to)>;

constexpr SbPoint pointOf(DsPoint at, PointKind kind = PointKind::End)
{
    return {at.x, at.y, static_cast<Flags>(kind)};
}

/// Offers each segment, and a whole circle as two halves; fails at a point whose kind starts none.
bool walkOutline(ShapePoints points, Callback<void(const ShapeSegment&)> visit);
bool isHalfCircle(const SbPoint& start);

DsArc arcOf(const tamblo::IdfArc& arc);
DsArc arcOf(const tamblo::IdfSemicircle& half);
/// From the right of a circle to its left: clockwise, then anticlockwise.
std::array<DsArc, 2> halvesOf(DsPoint centre, Length radius);

// Fills

/// The directions in which the shape is hatched, if it is. One without a spacing does not count.
std::vector<tamblo::IdfHatch> hatchesOf(const tamblo::IdfShape& shape);
/// Lines at every multiple of the spacing, for one of those directions.
void hatchFill(const tamblo::IdfShape& shape, const tamblo::IdfHatch& hatch, Stroke draw);
/// Level lines a step apart, upwards from the outer edge of the outline.
void solidFill(const tamblo::IdfShape& shape, Length step, Stroke draw);

// Pads

bool isThermal(tamblo::PlotSymbol symbol);
bool isIsolated(tamblo::PlotSymbol symbol);
/// The pad with the ordinary symbol of its shape; a square has no lengths.
tamblo::IdfPad plainPad(tamblo::IdfPad pad);
/// The design position of a point given along and across the pad's axis.
DsPoint onPad(const tamblo::IdfPad& pad, Offset offset);
/// The closed outline of a plain pad that reaches `half` to either side of its axis. Empty for round pads.
Outline padOutline(const tamblo::IdfPad& pad, Length half);
/// What is drawn round a thermal pad, with a line as wide as the isolation gap.
Outline reliefOutline(const tamblo::IdfPad& pad, const tamblo::IdfDesignInfo& design);

// Texts

inline constexpr char barToggle = '\'';

/// The design position of a point given along and above a text's first line.
DsPoint onText(const tamblo::IdfText& text, Offset offset);
/// The text's height, and so many percent of it more.
Length heightAnd(const tamblo::IdfText& text, int percent);
void strokeText(const tamblo::IdfText& text, const tamblo::IdfFont& font, Callback<void(DsPoint)> move, Stroke draw);

/// How far apart two colours are, for choosing the nearest that a device has.
int colourDistance(Rgb a, Rgb b);

} // namespace torvane::plotting

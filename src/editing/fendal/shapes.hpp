// The shapes that the circle, rectangle and polygon tools make: new ones, or cut-outs in a chosen one.
#pragma once

#include "tools.hpp"

namespace torvane::fendal {

bool isCutoutMode();
/// False, with the last error set, when the design lacks a default that a new shape needs.
bool checkShapeDefaults();
/// Shows the default shape type on the status bar; unless forced, only when it has changed.
void showShapeType(bool forced);

/// Chooses the closed shape at a point, which shows hollow until it is dropped.
bool pickCutoutShape(DsPoint point);
bool isShapeChosen();
void dropCutoutShape();
/// Draws the hollow stand-in for the chosen shape, which the painter leaves out.
void redrawCutoutShape(DeviceContext context);

/// A shape without points that starts here. Nothing outside the chosen shape; and nothing, after a report, when the
/// defaults are incomplete.
std::optional<Shape> beginShape(DsPoint first);
/// Marks a cut-out as selected when the shape that it cuts was.
void markCutout(Shape& cutout);
/// Whether a closed shape, or a cut-out in the chosen shape, may be added.
bool validAddShape(const Shape& shape);
/// Adds the shape or cut-out and draws it. A failure is reported.
void commitShape(Shape shape);

} // namespace torvane::fendal

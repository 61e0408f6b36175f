// What new items start with, and the settings of the font.
#pragma once

#include "database/stromel/numbers.hpp"

namespace torvane::inline stromel {

/// None, with the last error set, while it is not set. Labels and attributes follow `Text` until they have their own.
Code getDefaultCode(ItemClass itemClass);
bool putDefaultCode(ItemClass itemClass, Code code);
/// The same without an error.
Code getActualDefaultCode(ItemClass itemClass);
/// The text code of the labels of pins and error markers: the default code of texts, or in a design that has none,
/// its first text code. None only in a design without text codes.
Code getLabelTextCode();
/// Always set.
Code getDefaultLayerPair();
bool putDefaultLayerPair(Code layerPair);
/// A class without layers gives `PseudoLayer::All`, or in a schematic the current sheet.
Layer getDefaultLayer(ItemClass itemClass);
bool putDefaultLayer(ItemClass itemClass, Layer layer);

/// The class of the shapes that the shape tools add, or `Cutout`.
ItemClass getDefaultShapeType();
bool putDefaultShapeType(ItemClass shapeClass);
Fill getDefaultShapeFill(ItemClass itemClass);
bool putDefaultShapeFill(ItemClass itemClass, Fill fill);
Code getDefaultShapeCrosshatch(ItemClass itemClass);
bool putDefaultShapeCrosshatch(ItemClass itemClass, Code crosshatch);
/// Boards and areas are always closed.
bool getDefaultShapeClosed(ItemClass itemClass);
bool putDefaultShapeClosed(ItemClass itemClass, bool closed);
Flags getDefaultAreaType();
bool putDefaultAreaType(Flags type);

struct RoutingLayers {
    Layer first = PseudoLayer::None;
    Layer second = PseudoLayer::None;
};
RoutingLayers getDefaultRoutingLayers();
bool putDefaultRoutingLayers(const RoutingLayers& layers);
bool getDefaultRouteNeck();
bool putDefaultRouteNeck(bool necked);
/// 1 to 899.
Angle getDefaultTeardropAngle();
bool putDefaultTeardropAngle(Angle angle);
Length getDefaultFilletRadius();
bool putDefaultFilletRadius(Length radius);

PadSide getDefaultPadSide();
bool putDefaultPadSide(PadSide side);
bool getDefaultTextMirror();
bool putDefaultTextMirror(bool mirrored);
bool getDefaultSymbolMirror();
bool putDefaultSymbolMirror(bool mirrored);
Angle getDefaultPinNameAngle();
bool putDefaultPinNameAngle(Angle angle);
Length getDefaultPinNameOffset();
bool putDefaultPinNameOffset(Length offset);

bool isBarredTextAllowed();
bool setBarredTextAllowed(bool allowed);
/// Both are percentages of the text height, 0 to 100.
int getTextBarOffset();
bool putTextBarOffset(int percent);
int getTextInterLineSpace();
bool putTextInterLineSpace(int percent);

} // namespace torvane::inline stromel

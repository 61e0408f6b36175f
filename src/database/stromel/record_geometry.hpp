// Geometry on records, which need not be in a design. Sizes come from the current design's codes.
#pragma once

#include "database/stromel/codes.hpp"
#include "database/stromel/records.hpp"
#include "geometry/geometry/rects.hpp"

#include <span>

namespace torvane::inline stromel {

/// An inverted rectangle, which widening by any point mends.
constexpr DsRect initBounds()
{
    return {INT32_MAX, INT32_MAX, -INT32_MAX, -INT32_MAX};
}

// These take a `SegmentBuffer` or any one of the item records.

/// Computed afresh.
template <class Record>
DsRect getBounds(const Record& record);
/// The three transforms refresh the bounds and the kinds of the points.
template <class Record>
void shiftBuffer(Record& record, Offset offset);
template <class Record>
void rotateBuffer(Angle angle, Record& record, DsPoint centre);
/// Mirrors in the upright line through a point. Layers stay, but for those of a symbol's content and labels.
template <class Record>
void mirrorBuffer(Record& record, DsPoint centre);

inline constexpr auto mirrorAttribute = mirrorBuffer<Text>;
inline constexpr auto mirrorText = mirrorBuffer<Text>;
inline constexpr auto mirrorSymbolAboutPoint = mirrorBuffer<Symbol>;

DsRect getShapeBoundsWithWidth(const Shape& shape, Length width);
/// The bounds of a pad at a position, turned by an angle beyond its code's.
DsRect getPadBounds(const PadCode& pad, DsPoint position, Angle angle);
/// A point turned about a centre exactly as the content of symbols is: halves round away from zero.
DsPoint turnedAbout(DsPoint point, DsPoint centre, Angle angle);
/// The same turn of a way, however long.
Offset turnedWay(Offset way, Angle angle);

/// Gives a straight segment the kind that its direction calls for. An `End` stays when it is last or a cut-out follows.
void resetAngle(std::span<SbPoint> points, std::size_t index);
void resetRouteAngle(std::span<RoutePoint> points, std::size_t index);
/// Drop repeated points and join straight segments that continue each other with the same flags.
void tidyShape(Shape& shape);
void tidyRoute(Connection& route);

/// The closed outline of the teardrop where a route of some width leaves `end` towards `next`, for a pad at the node
/// there; false when there is none. `angle` is the end's `teardropOut` or `teardropIn`. It is to be drawn with a line
/// of that width, and keeps its layer.
bool calcTeardrop(const PadCode& pad, DsPoint end, DsPoint next, Angle angle, Length width, const NodeRef& node,
                  Shape& outline);

struct FontSettings {
    bool barredTextAllowed = false;
    int barOffset = 0; ///< Both are percentages of the text height.
    int interLineSpace = 0;
};
FontSettings getFontSettings();

/// A character advances by the width, and a line steps down by the height and the line spacing.
DsRect calculateTextBounds(DsPoint position, Angle angle, bool mirrored, const TextCode& size, std::string_view text,
                           const FontSettings& font);
/// The unturned box of one line of a text.
DsRect addAttribSubstringToRect(DsPoint position, const TextCode& size, std::string_view lineText, int line,
                                const FontSettings& font, bool mirrored = false);

} // namespace torvane::inline stromel

// The plane figures that records stand for, shared by bounds and picking.
#pragma once

#include "database/stromel/record_geometry.hpp"
#include "geometry/geometry/geometry.hpp"

namespace torvane::inline stromel::store {

/// One segment of a shape or connection. A straight one uses only the ends of `path`.
struct OutlineSegment {
    DsArc path;
    bool isArc = false;
    int number = 0;        ///< An arc counts once.
    std::size_t first = 0; ///< The indexes of its two ends.
    std::size_t last = 0;
};

template <OutlinePoint Point>
void forEachOutlineSegment(const std::vector<Point>& points, auto visit)
{
    int number = 0;
    for (std::size_t first = 0; first + 1 < points.size(); ++first) {
        const PointKind kind = kindOf(points[first]);
        if (kind == PointKind::End || kind == PointKind::ArcCentre)
            continue;
        const bool isArc = isArcKind(kind) && first + 2 < points.size();
        const std::size_t last = first + (isArc ? 2 : 1);
        const DsArc path{positionOf(points[first]), positionOf(points[first + 1]), positionOf(points[last]),
                         isClockwiseKind(kind)};
        visit(OutlineSegment{path, isArc, number++, first, last});
    }
}

inline DsRect boundsOf(const OutlineSegment& segment)
{
    const DsRect chord = rectBetween(segment.path.start, segment.path.end);
    return segment.isArc ? united(chord, arcBoundingBox(segment.path)) : chord;
}

constexpr Length halfOf(Length width)
{
    return width - width / 2;
}

/// Whether the shape has a left and a right length.
constexpr bool isBarShape(PadShape shape)
{
    return shape == PadShape::Finger || shape == PadShape::Rectangle || shape == PadShape::Bullet ||
           shape == PadShape::Pointer;
}

/// The box of a text as it would be at angle 0.
DsRect unturnedTextBox(DsPoint position, bool mirrored, const TextCode& size, std::string_view text,
                       const FontSettings& font);

} // namespace torvane::inline stromel::store

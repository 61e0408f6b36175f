// Shapes for the tests, written as lists of corners.
#pragma once

#include "database/stromel/stromel.hpp"
#include "geometry/vantrel/vantrel.hpp"
#include "support/sandbox/sandbox.hpp"

namespace torvane::test {

/// A corner, which is the start of a straight segment unless it says otherwise.
struct Corner {
    Length x;
    Length y;
    PointKind kind = PointKind::Slanted;
};
using Corners = std::vector<Corner>;

inline Corners square(Length low, Length high)
{
    return {{low, low}, {high, low}, {high, high}, {low, high}};
}

inline Corners circle(DsPoint centre, Length radius)
{
    using enum PointKind;
    const auto [x, y] = centre;
    return {{x + radius, y, HalfAcw}, {x, y, ArcCentre}, {x - radius, y, HalfAcw}, {x, y, ArcCentre}};
}

/// A closed figure; every piece gets its closing point.
inline Shape shapeOf(const Corners& outline, std::vector<Corners> cutouts = {})
{
    Shape shape = newRecord<Shape>(ItemClass::Figure);
    shape.closed = true;
    cutouts.insert(cutouts.begin(), outline);
    for (const Corners& piece : cutouts) {
        const Flags flags = shape.points.empty() ? Flags{} : ShapePointFlag::Cutout;
        for (const auto& [x, y, kind] : piece)
            shape.points.push_back(pointAt<SbPoint>({x, y}, kind, flags));
        shape.points.push_back(pointAt<SbPoint>({piece.front().x, piece.front().y}, PointKind::End, flags));
    }
    for (std::size_t index = 0; index < shape.points.size(); ++index)
        resetAngle(shape.points, index);
    shape.bounds = emptyRect;
    forEachSegment(shape.points, [&](const ShapeSegment& edge) { addRectToRect(segmentBounds(edge), shape.bounds); });
    return shape;
}

} // namespace torvane::test

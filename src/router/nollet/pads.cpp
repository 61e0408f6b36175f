// The measures of pads and vias.
#include "board.hpp"

#include "router/jxf/curves.hpp"

namespace torvane::nollet {
namespace {

/// The greatest measure of any corner of the outline, or of any point along its curves.
double greatest(const jxf::Outline& outline, auto measure)
{
    // Starting from 0 means the result is never negative.
    double most = 0;
    for (const jxf::ShapeSegment& segment : outline)
        for (const jxf::Chord& chord : jxf::chordsOf(segment))
            most = std::max(most, measure(chord.start));
    return most;
}

} // namespace

// The first land that covers the layer and has an outline, or null. The pointer leads into the
// pad.
const jxf::Outline* landOn(const jxf::Pad* pad, int layer)
{
    for (const jxf::Pad::Land& land : pad->lands)
        if (land.layers.first <= layer && layer <= land.layers.last && !land.outline.empty())
            return &land.outline;
    return nullptr;
}

Length viaRadius(const Board& board, const std::string& via, int layer)
{
    const auto pad = board.pads.find(via);
    if (pad == board.pads.end())
        return 0;
    const jxf::Outline* land = landOn(pad->second, layer);
    const auto distance = [](DsPoint point) { return realDistance({}, point); };
    const Length radius = (pad->second->drill + 1) / 2;
    // Any point of a circle around the origin gives its radius, so the chords are not needed.
    if (const bool isCircle = land && land->size() == 2; isCircle)
        return std::max(radius, rounded(distance(land->front().start)));
    return land ? std::max(radius, rounded(greatest(*land, distance))) : radius;
}

// Can be negative, so callers set their own floor. A centred pad 60 long and 20 across, left
// lengthwise with width 10, gives 5 + 30 - 20 + 1 = 16.
Length leastExit(const Terminal& terminal, int layer, Length width, DsPoint towards)
{
    const jxf::Outline* land = landOn(terminal.pad, layer);
    const double length = realDistance(terminal.place, towards);
    if (!land || length == 0)
        return 0;
    const auto reach = [&](double dx, double dy) {
        return greatest(*land, [&](DsPoint point) { return (point.x * dx + point.y * dy) / length; });
    };
    const auto [dx, dy] = towards - terminal.place;
    // The pad's full extent across the way out, as the sum of its reach to either side.
    const double breadth = reach(-dy, dx) + reach(dy, -dx);
    return rounded(width / 2.0 + reach(dx, dy) - breadth) + 1;
}

} // namespace torvane::nollet

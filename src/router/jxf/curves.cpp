// Halves an arc until its chords are close to it.
#include "router/jxf/curves.hpp"

#include "geometry/geometry/rects.hpp"

#include <cmath>
#include <numbers>

namespace torvane::jxf {
namespace {

// Splits an arc in half until each chord lies within greatestSag of its curve. The first half is
// finished before the second, so the chords run in order from start to end.
constexpr Length greatestSag = unitsPerThou / 4;

void addChords(DsPoint start, DsPoint end, double sweep, std::vector<Chord>& chords)
{
    const double dx = static_cast<double>(end.x) - start.x;
    const double dy = static_cast<double>(end.y) - start.y;
    // The sag as a share of the chord: a half turn gives tan(45°) / 2 = 0.5, so a chord of 10 has
    // a sag of 5.
    const double bulge = std::tan(sweep / 4) / 2;
    const double sag = std::abs(bulge) * std::hypot(dx, dy);
    if (sag <= greatestSag)
        return chords.push_back({start, end, truncated(std::ceil(sag))});
    const DsPoint middle{roundedAway(start.x + dx / 2 + dy * bulge), roundedAway(start.y + dy / 2 - dx * bulge)};
    addChords(start, middle, sweep / 2, chords);
    addChords(middle, end, sweep / 2, chords);
}

} // namespace

std::vector<Chord> chordsOf(const ShapeSegment& segment)
{
    // Just short of a full turn, where the tangent in addChords would have no finite value.
    constexpr int greatestArc = 2 * halfTurnArc - 1;
    std::vector<Chord> chords;
    addChords(segment.start, segment.end,
              std::clamp(segment.arc, -greatestArc, greatestArc) * std::numbers::pi / halfTurnArc, chords);
    return chords;
}

} // namespace torvane::jxf

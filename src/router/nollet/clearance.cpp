// The index of obstacles, and the spacings to be kept from them.
#include "board.hpp"

#include "router/jxf/curves.hpp"

namespace torvane::nollet {
namespace {

using Kind = Obstacle::Kind;

// The box kept in the index: the obstacle's centre line grown by its radius. Removal has to pass
// the same box as insertion did, so both go through here.
DsRect boundsOf(const Obstacle& obstacle)
{
    return widened(rectBetween(obstacle.from, obstacle.to), obstacle.radius);
}

// The address serves as the key, and forEachTooClose casts it back. An indexed obstacle must
// therefore stay where it is, which the nodes of a std::set do.
SpatialIndex::Key keyOf(const Obstacle& obstacle)
{
    return reinterpret_cast<SpatialIndex::Key>(&obstacle);
}

/// The rule for the pair itself or else the widest for either class with any, as in the rule check.
std::optional<Length> classSpacing(const Board& board, int netA, int netB, int layer)
{
    // An obstacle without a net has no class to look up, so the caller falls back on the layer's
    // general spacing.
    if (board.classSpacings.empty() || netB == none)
        return {};
    // Rules are stored with the smaller class first, so the order of the two nets does not matter.
    const auto rule = [&](int first, int second) {
        const auto found = board.classSpacings.find({std::min(first, second), std::max(first, second), layer});
        return found == board.classSpacings.end() ? std::nullopt : std::optional{found->second};
    };
    const int a = board.nets[netA].netClass;
    const int b = board.nets[netB].netClass;
    // A rule for the pair wins even when it is narrower than the others. Otherwise the maximum is
    // taken over optionals, where an empty one is less than any value: nothing, 8 and 6 give 8,
    // and three empty ones give nothing.
    return rule(a, b) ? rule(a, b) : std::max({rule(0, a), rule(0, b), rule(0, 0)});
}

/// Nothing when the obstacle does not concern the probe.
std::optional<Length> spacingFrom(const Board& board, const Probe& probe, const Obstacle& obstacle)
{
    using namespace jxf::SpacingKind;
    // A class rule replaces the general spacing whatever the kind of obstacle; the kind only picks
    // the general value.
    const auto spacing = [&](int forTrack, int forVia) {
        return classSpacing(board, probe.net, obstacle.net, probe.layer)
            .value_or(valueOnLayer(board.document.spacings[probe.isVia ? forVia : forTrack], probe.layer));
    };
    switch (obstacle.kind) {
    case Kind::pad: return spacing(trackPad, viaPad);
    case Kind::via: return spacing(trackVia, viaVia);
    case Kind::track: return spacing(trackTrack, trackVia);
    case Kind::copper: return spacing(trackCopper, viaCopper);
    case Kind::edge: return spacing(trackEdge, viaEdge);
    // No distance is kept from a fence, but touching it still counts, as isTooClose asks for a
    // reach of at least 1.
    case Kind::fence: return 0;
    case Kind::noTracks:
    case Kind::noVias: break;
    }
    // A via probe is concerned only by noVias and a track probe only by noTracks. Both then get a
    // spacing of 0, and the other two pairings get nothing.
    return probe.isVia == (obstacle.kind == Kind::noVias) ? std::optional{0} : std::nullopt;
}

bool isTooClose(const Board& board, const Probe& probe, const Obstacle& obstacle)
{
    if (probe.layer < obstacle.lowLayer || probe.layer > obstacle.highLayer)
        return false;
    const auto spacing = spacingFrom(board, probe, obstacle);
    if (!spacing)
        return false;
    // For an obstacle with an outline the spacing only tells whether it concerns the probe; its
    // amount is not used.
    if (obstacle.inside)
        return isInside(probe.from, *obstacle.inside);
    // Added in 64 bits and then clamped, so that large spacings cannot overflow a Length.
    const Length reach = clampedLength(std::int64_t{probe.radius} + obstacle.radius + *spacing);
    // The boxes are a cheap first test before the exact distance. A distance equal to the reach is
    // allowed: radii of 5 and 5 with a spacing of 8 forbid 17 but not 18. With a reach of 0 the
    // limit becomes 1, so that a distance of 0 is still too close.
    return overlaps(widened(rectBetween(probe.from, probe.to), reach), rectBetween(obstacle.from, obstacle.to)) &&
           distFromLineToLine(probe.from, probe.to, obstacle.from, obstacle.to) < std::max(reach, 1);
}

// Makes one obstacle of each probe, so that copper is indexed in the same pieces in which it is
// tested. Equal pieces merge in the set.
std::set<Obstacle> obstaclesOf(const Board& board, int net, const Copper& copper)
{
    std::set<Obstacle> obstacles;
    const auto add = [&](Kind kind, const std::vector<Probe>& probes, bool yields) {
        for (const Probe& probe : probes)
            obstacles.insert({kind, net, probe.layer, probe.layer, probe.from, probe.to, probe.radius, yields});
    };
    // Places where a track that must stay ends. The tracks are gone through first because the vias
    // below depend on this being complete.
    std::set<std::pair<Length, Length>> anchored;
    for (const Track& track : copper.tracks) {
        const bool movable = isMovable(board, net, track);
        // An arc is never marked as yielding, even when it is movable.
        add(Kind::track, probesOf(net, track), movable && track.arc == 0);
        if (!movable)
            anchored.insert({{track.start.x, track.start.y}, {track.end.x, track.end.y}});
    }
    // A via on the end of an immovable track is firm as well, even if the via itself could be
    // moved.
    for (const Via& via : copper.vias)
        add(Kind::via, probesOf(board, net, via),
            isMovable(board, net, via) && !anchored.contains({via.place.x, via.place.y}));
    return obstacles;
}

} // namespace

// Counts the edges crossed on one side of the point; an odd number means inside. Each edge takes
// in only one of its end heights, so a corner level with the point is not counted twice: at height
// 10, an edge from 0 to 10 is skipped and one from 10 to 20 counts. Level edges never count, and
// an empty polygon holds nothing.
bool isInside(DsPoint point, const Polygon& polygon)
{
    bool inside = false;
    for (const auto& [from, to] : polygon)
        if ((from.y > point.y) != (to.y > point.y) && (sideOfLine(point, from, to) > 0) == (to.y > from.y))
            inside = !inside;
    return inside;
}

// The point must lie in every confine. Without confines the whole board is allowed.
bool isConfined(const Board& board, DsPoint point)
{
    return std::ranges::all_of(board.confines, [&](const Polygon* polygon) { return isInside(point, *polygon); });
}

void addFixture(Board& board, const Obstacle& obstacle)
{
    // The key is the address of the stored copy, not of the argument. Unlike setCopper, this notes
    // no change.
    board.index.insert(boundsOf(obstacle), keyOf(board.fixtures.emplace_back(obstacle)));
}

// Replaces a net's copper by its difference from the old. Obstacles in both sets keep their index
// entries and cause no change, so what the maze has worked out around them stays valid.
void setCopper(Board& board, int net, Copper copper)
{
    std::set<Obstacle> wanted = obstaclesOf(board, net, copper);
    std::set<Obstacle>& present = board.nets[net].obstacles;
    std::erase_if(present, [&](const Obstacle& obstacle) {
        // Taking each obstacle that is already present out of the wanted set leaves only the new
        // ones for the loop below.
        if (wanted.erase(obstacle) != 0)
            return false;
        board.changes.push_back(boundsOf(obstacle));
        // The index entry goes while the obstacle still exists, since its key is the address that
        // the set is about to free.
        return board.index.remove(boundsOf(obstacle), keyOf(obstacle));
    });
    for (const Obstacle& obstacle : wanted) {
        board.changes.push_back(boundsOf(obstacle));
        // Inserted into the set first, because the key must be the address of the set's own
        // element.
        board.index.insert(boundsOf(obstacle), keyOf(*present.insert(obstacle).first));
    }
    board.nets[net].copper = std::move(copper);
}

void forEachTooClose(const Board& board, const Probe& probe, Callback<void(const Obstacle&)> visit)
{
    // The indexed boxes already hold the obstacles' radii, so only the probe's radius and a
    // spacing are added. The greatest spacing must be no less than any that spacingFrom can give,
    // or obstacles would be missed.
    const DsRect near = widened(widened(rectBetween(probe.from, probe.to), probe.radius), board.greatestSpacing);
    board.index.query(near, [&](const SpatialIndex::Entry& entry) {
        if (const Obstacle& obstacle = *reinterpret_cast<const Obstacle*>(entry.key);
            isTooClose(board, probe, obstacle))
            visit(obstacle);
    });
}

// A via may not crowd even its own net's pads and vias, whereas other copper of its own net is no
// bar to it.
bool barsOwnNet(const Obstacle& obstacle, const Probe& probe)
{
    return probe.isVia && (obstacle.kind == Kind::pad || obstacle.kind == Kind::via);
}

void forEachConflict(const Board& board, const Probe& probe, Callback<void(const Obstacle&)> visit)
{
    forEachTooClose(board, probe, [&](const Obstacle& obstacle) {
        if (obstacle.net != probe.net)
            visit(obstacle);
    });
}

std::vector<Probe> probesOf(int net, const Track& track)
{
    std::vector<Probe> probes;
    // Half the width is rounded up, so a width of 7 gives a radius of 4. The sag is added so that
    // a straight chord also covers the arc it stands for.
    for (const jxf::Chord& chord : jxf::chordsOf({track.start, track.end, track.arc}))
        probes.push_back({net, track.layer, chord.start, chord.end, track.width - track.width / 2 + chord.sag});
    return probes;
}

// Gives a point-like probe for each layer in the via's span, both ends included, as the radius may
// differ from layer to layer.
std::vector<Probe> probesOf(const Board& board, int net, const Via& via)
{
    std::vector<Probe> probes;
    for (const jxf::RoutingLayer& each : board.document.layers)
        if (via.layers.first <= each.layer && each.layer <= via.layers.last)
            probes.push_back({net, each.layer, via.place, via.place, viaRadius(board, via.name, each.layer), true});
    return probes;
}

// Tells whether a track could lie there, given the other nets' copper. The net's own copper is
// passed over, so a replacement can be tried while the old track is still indexed.
bool fits(const Board& board, int net, const Track& track)
{
    for (const Terminal& terminal : board.nets[net].terminals) {
        // The least exit depends on the direction in which the track leaves the terminal, hence
        // the need for its other end.
        const DsPoint other = terminal.place == track.start ? track.end : track.start;
        if ((terminal.place == track.start || terminal.place == track.end) &&
            realDistance(track.start, track.end) < leastExit(terminal, track.layer, track.width, other))
            return false;
    }
    bool clear = isConfined(board, track.start);
    for (const Probe& probe : probesOf(net, track))
        forEachConflict(board, probe, [&](const Obstacle&) { clear = false; });
    return clear;
}

// Both ends must be inside the confines; a track that crosses their border stays put.
bool isMovable(const Board& board, int net, const Track& track)
{
    return board.nets[net].open && track.state != jxf::RouteState::fixed && board.chosenLayers.contains(track.layer) &&
           isConfined(board, track.start) && isConfined(board, track.end);
}

// Unlike a track, a via is not held to the chosen layers.
bool isMovable(const Board& board, int net, const Via& via)
{
    return board.nets[net].open && via.state != jxf::RouteState::fixed && isConfined(board, via.place);
}

} // namespace torvane::nollet

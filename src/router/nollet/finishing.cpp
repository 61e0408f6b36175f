// The jobs that work on existing routes: mitring, widening, checking and unrouting.
#include "jobs.hpp"
#include "topology.hpp"

namespace torvane::nollet {
namespace {

/// Lets a routine change a copy of the copper of each net that the job may change.
void changeEachNet(Run& run, Callback<void(int net, Copper&)> change)
{
    // A stop takes effect between nets, so the nets already done keep their new copper.
    for (int net = 0; net < std::ssize(run.board.nets) && !run.observer.stopped(); ++net) {
        if (!run.board.nets[net].open)
            continue;
        // The change works on a copy while the board still shows the old copper. Storing it net by
        // net lets later nets be tested against the earlier results.
        Copper copper = run.board.nets[net].copper;
        change(net, copper);
        setCopper(run.board, net, std::move(copper));
    }
}

double lengthOf(const Track& track)
{
    return realDistance(track.start, track.end);
}

/// The track with its end at a corner drawn back, and which now starts there.
Track shortened(Track track, DsPoint corner, Length by)
{
    // The far end is read before the start is overwritten, so either end may be at the corner. A
    // track from 0 to 100 with its corner at 100, shortened by 20, now runs from 80 to 0.
    track.end = farEnd(track, corner);
    track.start = calculateEndOfLine(lineAngle(corner, track.end), by, corner);
    return track;
}

// Replaces a square corner with a slanting track and shortens the two beside it. The node must be
// a bend, and its track numbers must still hold in this copper; they do, as tracks are only
// replaced in place or added at the end.
void mitreCorner(const Board& board, int net, const Node& node, Copper& copper)
{
    Track& first = copper.tracks[node.tracks[0]];
    Track& second = copper.tracks[node.tracks[1]];
    const Offset a = farEnd(first, node.place) - node.place;
    const Offset b = farEnd(second, node.place) - node.place;
    if (!areSquare(a, b) || first.arc != 0 || second.arc != 0 || first.width != second.width ||
        !isMovable(board, net, first) || !isMovable(board, net, second))
        return;
    const auto [least, greatest] = board.document.mitres.value_or(jxf::Limits{});
    // At least one thou, so that the halving below comes to an end and no empty mitre is made.
    const Length smallest = std::max(least, unitsPerThou);
    // At most half the shorter track, which leaves room for a mitre at its other end.
    Length size = std::min(greatest, truncated(std::min(lengthOf(first), lengthOf(second)) / 2));
    // Halves the size until one fits, and tries the smallest last. From 50 with a smallest of 20
    // it tries 50, 25 and 20, then becomes 0 and ends the loop.
    for (; size >= smallest; size = size == smallest ? 0 : std::max(size / 2, smallest)) {
        const Track before = shortened(first, node.place, size);
        const Track after = shortened(second, node.place, size);
        const Track cut{.layer = first.layer, .width = first.width, .start = before.start, .end = after.start};
        // The shortened tracks are tested too, as one may now be too short an exit from a
        // terminal.
        if (fits(board, net, cut) && fits(board, net, before) && fits(board, net, after)) {
            first = before;
            second = after;
            // Added last, since growing the vector may invalidate the references to the two
            // tracks.
            return copper.tracks.push_back(cut);
        }
    }
}

Track widenedTrack(const Board& board, int net, Track track)
{
    track.width = valueOnLayer(board.nets[net].rules->normal, track.layer);
    return track;
}

/// Another route code's normal width is no neck.
bool isNecked(const Board& board, int net, const Track& track)
{
    // Where the necked and normal widths are equal, no track counts as necked.
    return track.width == valueOnLayer(board.nets[net].rules->necked, track.layer) &&
           track.width < widenedTrack(board, net, track).width;
}

/// Gives the number of tracks widened. None is, that would leave a stretch of either width too short.
int widenNet(const Board& board, int net, Copper& copper)
{
    const auto [leastNecked, leastWide] = board.document.leastLengths.value_or(jxf::Limits{});
    // Starts with every necked track that would fit when widened, and then drops those that would
    // leave a short stretch.
    std::set<int> chosen;
    for (int index = 0; index < std::ssize(copper.tracks); ++index)
        if (const Track& track = copper.tracks[index]; isNecked(board, net, track) && isMovable(board, net, track) &&
                                                       fits(board, net, widenedTrack(board, net, track)))
            chosen.insert(index);

    const Graph graph = graphOf(board.nets[net]);
    const auto staysNecked = [&](int track) {
        return !chosen.contains(track) && isNecked(board, net, copper.tracks[track]);
    };
    const auto leavesShortStretch = [&](int track) {
        int neckedNeighbours = 0;
        for (const int end : graph.ends[track]) {
            const Node& node = graph.nodes[end];
            // At a bend the sum of both numbers less this one is the other: tracks 4 and 7, seen
            // from 7, give 4. At a lone end it is the track itself, but isBend then skips it.
            const int other = node.tracks.front() + node.tracks.back() - track;
            if (!isBend(node) || !staysNecked(other))
                continue;
            ++neckedNeighbours;
            // The neighbour would be left as a neck shorter than allowed, so this track stays
            // necked with it.
            if (lengthOf(copper.tracks[other]) < leastNecked)
                return true;
        }
        // With a neck on either side, this track alone would be the wide stretch.
        return neckedNeighbours == 2 && lengthOf(copper.tracks[track]) < leastWide;
    };
    // Dropping a track makes it a necked neighbour to those beside it, which may then have to go
    // too. The set only shrinks, so this ends.
    while (std::erase_if(chosen, leavesShortStretch) != 0) {
    }
    // Widths change only now, because the tests above read them from the copper.
    for (const int track : chosen)
        copper.tracks[track] = widenedTrack(board, net, copper.tracks[track]);
    return static_cast<int>(chosen.size());
}

// Crossing a fence is not an error here, although it keeps a new track from fitting.
bool breaksSpacing(const Board& board, const std::vector<Probe>& probes)
{
    bool broken = false;
    for (const Probe& probe : probes)
        forEachConflict(board, probe,
                        [&](const Obstacle& obstacle) { broken |= obstacle.kind != Obstacle::Kind::fence; });
    return broken;
}

} // namespace

void mitre(Run& run)
{
    Stopwatch watch;
    report(run, ".mi_str", totalsOf(run.board).length);
    changeEachNet(run, [&](int net, Copper& copper) {
        // The graph comes from the board's copper, which stays unchanged until every corner of the
        // net is done. A track with two mitred corners is shortened twice, the second time from
        // its new length.
        for (const Node& node : graphOf(run.board.nets[net]).nodes)
            if (isBend(node))
                mitreCorner(run.board, net, node, copper);
    });
    const Totals totals = endPass(run);
    report(run, ".mi_end", totals.length, watch.lap());
}

void widen(Run& run)
{
    Stopwatch watch;
    int tried = 0;
    int done = 0;
    // Counted before anything changes. Fewer may be done, for want of space or because of the
    // least lengths.
    for (int net = 0; net < std::ssize(run.board.nets); ++net)
        for (const Track& track : run.board.nets[net].copper.tracks)
            tried += isNecked(run.board, net, track) && isMovable(run.board, net, track);
    report(run, ".fat_str", 1, tried);
    changeEachNet(run, [&](int net, Copper& copper) { done += widenNet(run.board, net, copper); });
    endPass(run);
    report(run, ".fat_end", 1, tried, done, watch.lap());
}

void markErrors(Run& run)
{
    const Board& board = run.board;
    // Only the error marks change. They are no part of an obstacle, so setCopper finds nothing to
    // index anew, and endPass counts them.
    changeEachNet(run, [&](int net, Copper& copper) {
        for (Track& track : copper.tracks)
            if (board.chosenLayers.contains(track.layer) &&
                (isConfined(board, track.start) || isConfined(board, track.end)))
                track.error = breaksSpacing(board, probesOf(net, track));
        for (Via& via : copper.vias)
            if (isConfined(board, via.place))
                via.error = breaksSpacing(board, probesOf(board, net, via));
    });
    endPass(run);
}

void unroute(Run& run)
{
    const Board& board = run.board;
    changeEachNet(run, [&](int net, Copper& copper) {
        // The tracks go first, so that the graph below, built from this copy and not from the
        // board, shows which vias have none left. A via still holding an immovable track stays.
        std::erase_if(copper.tracks, [&](const Track& track) { return isMovable(board, net, track); });
        std::set<int> bare;
        for (const Node& node : Graph{board.nets[net].terminals, copper}.nodes)
            if (node.via != none && node.tracks.empty() && isMovable(board, net, copper.vias[node.via]))
                bare.insert(node.via);
        // Removed together afterwards, since removing them one by one would shift the numbers of
        // the rest.
        eraseAll(copper.vias, bare);
    });
    endPass(run);
}

} // namespace torvane::nollet

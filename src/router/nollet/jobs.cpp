// Running a job, and counting its result.
#include "jobs.hpp"

#include "topology.hpp"

namespace torvane::nollet {

// The start moves on only by the whole tenths given, so the remainder counts towards the next lap:
// 0.27 seconds give 2 and leave 0.07.
int Stopwatch::lap()
{
    const auto tenths =
        std::chrono::floor<std::chrono::duration<int, std::deci>>(std::chrono::steady_clock::now() - start);
    start += tenths;
    return tenths.count();
}

Totals totalsOf(const Board& board)
{
    constexpr double unitsPerTenThousandth = unitsPerThou / 10.0;
    Totals totals{.open = static_cast<int>(openConnections(board).size())};
    double length = 0;
    for (const Net& net : board.nets) {
        for (const Via& via : net.copper.vias) {
            ++totals.vias;
            totals.errors += via.error;
        }
        for (const Track& track : net.copper.tracks) {
            ++totals.tracks;
            totals.errors += track.error;
            // Arcs are measured along their chords. The net plays no part in that, so none will
            // do.
            for (const Probe& piece : probesOf(none, track))
                length += realDistance(piece.from, piece.to);
        }
    }
    // Rounded once at the end, so that errors do not add up over many tracks.
    totals.length = rounded(length / unitsPerTenThousandth);
    return totals;
}

Totals endPass(Run& run)
{
    // Stored before the observer is told, as it may rely on the document holding this result.
    storeCopper(run.board, run.document);
    const Totals totals = totalsOf(run.board);
    run.observer.passEnded(totals);
    return totals;
}

// Builds the board from the document and hands over to the job's routine.
void runJob(jxf::Document& document, const Job& job, const Observer& observer)
{
    Run run{document, job, observer};
    switch (job.kind) {
    case JobKind::simple: return routeSimply(run);
    case JobKind::singlePass: return routeWithoutRipping(run);
    case JobKind::ripUpAndRetry: return routeWithRipping(run);
    case JobKind::smooth: return smooth(run);
    case JobKind::mitre: return mitre(run);
    case JobKind::widen: return widen(run);
    case JobKind::check: return markErrors(run);
    case JobKind::unroute: return unroute(run);
    // Even this job ends a pass, so the observer gets the totals.
    case JobKind::nothing: endPass(run);
    }
}

} // namespace torvane::nollet

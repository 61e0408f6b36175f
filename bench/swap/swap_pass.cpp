// One pass of the gate and pin swap over the unrouted board, with two gates of every third component crossed.

#include "automation/gandrel/passes.hpp"
#include "automation/qunf/qunf.hpp"
#include "automation/recon/recon.hpp"
#include "common/tollam/progress.hpp"
#include "platform/gui/gui.hpp"
#include "support/bench.hpp"
#include "support/partsupport/parts.hpp"

namespace torvane::bench {
namespace {

// Times a gate and pin swap on a board that is spoiled beforehand. crossGates exchanges pins
// through exchangePins, the design is reconnected, and swapPass then measures the swap inside a
// progress dialog. The pin pairs in crossGates must agree with the gates of this part definition.
constexpr auto quadGate = "SM16\n*EQU 1=2, 3=4, 5=6, 12=13\nNAND\n1 2 9\n3 4 10\n5 6 11\n12 13 7\n";

void exchangePins(Handle component, int first, int second)
{
    const NodeRef a = test::Board::pin(component, first), b = test::Board::pin(component, second);
    // The junction holds the connections of a while those of b move to a; without it both sets
    // would meet on one pin.
    const NodeRef parking = test::Board::junction({}, 0);
    replaceNode(a, parking);
    replaceNode(b, a);
    replaceNode(parking, b);
    delJunctionItem(parking.item);
}

void crossGates()
{
    // Counted from 0, the pairs are pins 1 and 6, 2 and 5, 9 and 11: gate 1 2 9 changes places
    // with gate 5 6 11.
    for (const Handle component : each(nextSymbolItem, ItemClass::Component))
        if (component % 3 == 0)
            for (const auto& [first, second] : {std::pair{0, 5}, {1, 4}, {8, 10}})
                exchangePins(component, first, second);
}

void swapPass(benchmark::State& state)
{
    static const bool ready = GUIinit() && GUIloadResourceLibrary("RESOURCE.DLL");
    test::installParts({{"LOGIC-SM", quadGate}, {"LOGIC-TH", quadGate}});
    const kelpra::PartsLibraryScope library;
    const auto work = [&](Dialog dialog) {
        gandrel::SwapTotals totals;
        for (auto _ : state) {
            // The swap alters the board, so each round prepares a fresh one with the clock
            // stopped.
            state.PauseTiming();
            loadBoard(state, test::Wiring::unrouted);
            crossGates();
            recon::reconnectDesign();
            state.ResumeTiming();

            gandrel::SwapReport report;
            gandrel::startReport(report);
            qunf::createQunWorkFile();
            // Resetting the totals here makes the counters show the last round, not a sum.
            gandrel::doGateAndPinSwaps(gandrel::generateSwapGroups({}, {}), dialog, report, totals = {});
            qunf::deleteQunWorkFile();
        }
        state.counters["gates"] = totals.gateSwaps;
        state.counters["pins"] = totals.pinSwaps;
        return processGoesOn;
    };
    if (!ready || !library ||
        displayProcessingDialog(Window::none, "GANDREL_PROGRESS_DIALOG", {}, work) == processFailed)
        state.SkipWithError("The swap cannot be started");
}
TORVANE_BENCH("swap_pass", swapPass);

} // namespace
} // namespace torvane::bench

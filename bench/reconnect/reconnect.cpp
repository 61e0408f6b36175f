// Reconnecting every net of the unrouted board.

#include "automation/recon/recon.hpp"
#include "support/bench.hpp"

namespace torvane::bench {
namespace {

void reconnectAll(benchmark::State& state)
{
    loadBoard(state, test::Wiring::unrouted);
    for (auto _ : state)
        benchmark::DoNotOptimize(recon::reconnectDesign());
}
TORVANE_BENCH("reconnect", reconnectAll);

} // namespace
} // namespace torvane::bench

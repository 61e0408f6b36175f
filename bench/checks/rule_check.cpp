// The whole design rule check of the routed board.

#include "checks/ruvex/ruvex.hpp"
#include "support/bench.hpp"

namespace torvane::bench {
namespace {

void checkRules(benchmark::State& state)
{
    loadBoard(state);
    int markers = 0;
    for (auto _ : state)
        markers = ruvex::checkDesign().value_or(-1);
    state.counters["markers"] = markers;
}
TORVANE_BENCH("rule_check", checkRules);

} // namespace
} // namespace torvane::bench

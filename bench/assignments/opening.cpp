// The one pass over the board that the assignments editor makes when it opens; the rest reads only the code tables.

#include "database/stromel/stromel.hpp"
#include "support/bench.hpp"

namespace torvane::bench {
namespace {

void findUsedCodes(benchmark::State& state)
{
    loadBoard(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(findUsedAss());
}
TORVANE_BENCH("find_used_codes", findUsedCodes);

} // namespace
} // namespace torvane::bench

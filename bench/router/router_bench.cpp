// Writing a board for the router, and merging that file back.

#include "platform/drevak/drevak.hpp"
#include "router/qpxjxf/qpxjxf.hpp"
#include "router/vembric/cycle.hpp"
#include "support/bench.hpp"

namespace torvane::bench {
namespace {

void exportToRouter(benchmark::State& state)
{
    loadBoard(state);
    const TempFile file;
    for (auto _ : state)
        if (qpxjxf::writeQPXtoJXF(vembric::archiveDesign(), file.path) != 0)
            state.SkipWithError("The interchange file cannot be written");
}
TORVANE_BENCH("router_export", exportToRouter);

/// All that Import Routes does: archive, merge, safety copy, rebuild and reconnection.
void mergeRoutes(benchmark::State& state)
{
    loadBoard(state);
    const TempFile file;
    qpxjxf::writeQPXtoJXF(vembric::archiveDesign(), file.path);
    for (auto _ : state)
        if (!vembric::mergeRouterResult(file.path, vembric::archiveDesign()))
            state.SkipWithError("The routes cannot be merged");
}
TORVANE_BENCH("router_merge", mergeRoutes);

} // namespace
} // namespace torvane::bench

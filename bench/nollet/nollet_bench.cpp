// Routing the sample board from nothing, with the batch router's first settings.

#include "archive/pcbqpx/pcbqpx.hpp"
#include "database/stromel/stromel.hpp"
#include "forms/qem/qem.hpp"
#include "platform/cliven/cliven.hpp"
#include "platform/drevak/drevak.hpp"
#include "router/nollet/nollet.hpp"
#include "router/qpxjxf/qpxjxf.hpp"
#include "support/bench.hpp"

namespace torvane::bench {
namespace {

// Times the batch router on a sample board read from the program's folder. The design becomes an
// archive tree and then a router file, and a first, untimed job turns that file into the unrouted
// input of the timed job. Both jobs use one helper, which writes the command text to a temporary
// file and passes the router its four paths.
bool runJob(const std::string& job, const TempFile& input, const TempFile& output)
{
    const TempFile commands, status;
    return replaceFile(commands.path, ".rcf 2 .job " + job + " .ran \"*\" .lay 0 .sig \"*\" .eof\n") &&
           nollet::runBatch({commands.path, input.path, output.path, status.path});
}

void routeSample(benchmark::State& state)
{
    closeDesign();
    const TempFile exported, unrouted, routed;
    vos::VosEntity root;
    pcbqpx::outputAllQPX();
    // Each step needs the result of the one before, and the chain stops at the first failure.
    if (newDesign(DesignType::Pcb) == none || !readDesign(getProgramPath() + "samples/sample.pcb") ||
        !pcbqpx::transferPCBtoQPX(root) || qpxjxf::writeQPXtoJXF(qem::Root{root}, exported.path) != 0 ||
        !runJob("U", exported, unrouted))
        return state.SkipWithError("The sample board cannot be unrouted");
    // Each pass starts from the same unrouted file, so no pass profits from an earlier one's
    // routes.
    for (auto _ : state)
        if (!runJob("M 10 4 2", unrouted, routed))
            state.SkipWithError("The router failed");
}
BENCHMARK(routeSample)->Name("route_sample")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace torvane::bench

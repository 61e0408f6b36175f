// Writing a board as an archive, and building it from one.

#include "archive/pcbqpx/pcbqpx.hpp"
#include "archive/qpxpcb/qpxpcb.hpp"
#include "platform/drevak/drevak.hpp"
#include "support/bench.hpp"

namespace torvane::bench {
namespace {

// Times the conversion of a design to an archive file and back. Both cases load their board and
// name a temporary file before the timed loop, so only the conversions count.
void exportBoard(benchmark::State& state)
{
    loadBoard(state);
    const TempFile file;
    for (auto _ : state)
        if (!pcbqpx::writePCBtoQPX(file.path))
            state.SkipWithError("The archive cannot be written");
}
TORVANE_BENCH("export", exportBoard);

void importBoard(benchmark::State& state)
{
    loadBoard(state);
    const TempFile file;
    // Written once, untimed. Each pass then empties the design before it reads, so the reset is
    // part of the measured time.
    pcbqpx::writePCBtoQPX(file.path);
    for (auto _ : state)
        if (!resetDesign() || !qpxpcb::readQPXintoPCB(file.path))
            state.SkipWithError("The archive cannot be read");
}
TORVANE_BENCH("import", importBoard);

} // namespace
} // namespace torvane::bench

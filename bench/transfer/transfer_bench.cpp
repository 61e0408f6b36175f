// Copying a whole board into an empty design.

#include "libraries/transfer/transfer.hpp"
#include "support/bench.hpp"

namespace torvane::bench {
namespace {

void transferBoard(benchmark::State& state)
{
    loadBoard(state);
    for (auto _ : state) {
        const ScratchDesign copy{DesignType::Pcb};
        if (!transfer::transferDesign(copy.earlier, true, copy.handle, true))
            state.SkipWithError("The board cannot be transferred");
    }
    state.counters["items"] = transfer::getTransferCount();
}
TORVANE_BENCH("transfer", transferBoard);

} // namespace
} // namespace torvane::bench

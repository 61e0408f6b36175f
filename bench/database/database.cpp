// Opening, saving and picking.

#include "platform/drevak/drevak.hpp"
#include "support/bench.hpp"

#include <malloc.h>
#include <random>

namespace torvane::bench {
namespace {

// Times opening, saving and picking on a loaded board, and reports memory and hit counts beside
// the times. The open case first saves its board to a file of its own, and the save case writes
// over one file in every pass.
double heapMiB()
{
    const auto heap = mallinfo2();
    // Adds the bytes in use in the heap to those mapped separately, since large blocks bypass the
    // heap. Dividing by 1 << 20 gives MiB.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

void openBoard(benchmark::State& state)
{
    loadBoard(state);
    const TempFile file;
    writeDesign(file.path);
    // Emptied before the baseline is taken, so that the difference at the end counts only what
    // reading the design adds.
    resetDesign();
    const double empty = heapMiB();
    for (auto _ : state)
        if (!readDesign(file.path))
            state.SkipWithError("The design cannot be read");
    state.counters["MiB"] = heapMiB() - empty;
}
TORVANE_BENCH("open", openBoard);

void saveBoard(benchmark::State& state)
{
    loadBoard(state);
    const TempFile file;
    for (auto _ : state)
        if (!writeDesign(file.path))
            state.SkipWithError("The design cannot be written");
}
TORVANE_BENCH("save", saveBoard);

void pickAnywhere(benchmark::State& state)
{
    loadBoard(state);
    setPickEnabled(PickGroup::Everything, true);
    setPickToleranceSource([] { return 20_thou; }, [] { return 6_thou; });
    const DsRect board = getBoardBounds(nextBoardItem(none));
    // The default seed gives the same sequence of points in every run.
    std::mt19937 random;
    std::uniform_int_distribution x{board.xmin, board.xmax}, y{board.ymin, board.ymax};
    pickAtPoint({board.xmin, board.ymin}); // The first pick builds the indexes.
    int hits = 0;
    for (auto _ : state)
        hits += pickAtPoint({x(random), y(random)}).has_value();
    // Averaged over the passes: 5 hits in 10 picks show as 0.5.
    state.counters["hits"] = {static_cast<double>(hits), benchmark::Counter::kAvgIterations};
}
TORVANE_BENCH("pick", pickAnywhere);

} // namespace
} // namespace torvane::bench

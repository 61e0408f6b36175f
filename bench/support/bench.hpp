// What the benchmarks share: the sizes that they run at, and the board that they run on.
#pragma once

#include "support/board/reference_board.hpp"

#include <benchmark/benchmark.h>

namespace torvane::bench {

/// Runs a case at each size of the reference board, or once on the archive that --board named.
void atEverySize(benchmark::internal::Benchmark* benchmark);

/// Makes a fresh copy of the case's board the current design, in place of any other.
void loadBoard(const benchmark::State& state, test::Wiring wiring = test::Wiring::routed);

} // namespace torvane::bench

/// Registers a function as a case: `TORVANE_BENCH("rule_check", checkRules);`
#define TORVANE_BENCH(name, function) BENCHMARK(function)->Name(name)->Apply(torvane::bench::atEverySize)

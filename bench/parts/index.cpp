// Indexing a large parts library.

#include "common/settings/settings.hpp"
#include "libraries/brennic/brennic.hpp"
#include "platform/palmor/palmor.hpp"

#include <benchmark/benchmark.h>

namespace torvane::bench {
namespace {

// Times the indexing of a generated parts library, 50,000 parts in one file. The library is
// written to a temporary folder and the preferences are pointed there before the timed loop lists,
// checks and indexes it.
void indexParts(benchmark::State& state)
{
    const std::string folder = makeTempFile();
    std::string library;
    // Multiplying by 7919, which shares no factor with 50,000, uses each part number once but out
    // of order: part 1 becomes P7919 and part 7 becomes P5433.
    for (int part = 0; part < state.range(); ++part)
        library +=
            tsprintfNT(".P%d (N%d) ;A PART\nDIP14\n*STM U\n*EQU 1=2, 4=5\nNAND2\n1!I 2!I 3!Q\n4!I 5!I 6!Q\n/GND 7\n",
                       part * 7919 % state.range(), part);
    makeDirectory(folder);
    replaceFile(folder + "/PARTS.LIB", library + ".END\n");
    // Stored before initPreferences, which has to find it.
    putTorvaneProfileStringWithSection("Preferences", "LibraryDirectory", folder);
    initPreferences();
    for (auto _ : state) {
        brennic::ReportRecord report;
        if (!brennic::getLibList() || !brennic::checkLibsExist() || !brennic::partsIndexCreation(report))
            state.SkipWithError("The index was not made.");
    }
}
BENCHMARK(indexParts)->Name("parts_index")->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace torvane::bench

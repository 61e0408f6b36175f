// The entry of every benchmark program, and the boards.

#include "bench.hpp"

#include "platform/drevak/drevak.hpp"
#include "platform/modules/modules.hpp"

#include <stdexcept>

namespace torvane::bench {
namespace {

/// scripts/bench passes --board on this way, since cases are registered before the command line is read.
const char* chosenArchive()
{
    return std::getenv("TORVANE_BENCH_BOARD");
}

void buildBoard(int components, test::Wiring wiring)
{
    test::buildReferenceBoard(components, wiring);
}

} // namespace

void atEverySize(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Unit(benchmark::kMillisecond);
    if (chosenArchive())
        benchmark->Arg(0);
    else
        benchmark->Arg(250)->Arg(1000)->Arg(4000);
}

void loadBoard(const benchmark::State& state, test::Wiring wiring)
{
    static std::map<std::pair<int, test::Wiring>, std::string> files;

    closeDesign();
    const auto components = static_cast<int>(state.range(0));
    std::string& file = files[{components, wiring}];
    if (file.empty()) {
        buildBoard(components, wiring);
        file = makeTempFile();
        writeDesign(file);
        closeDesign();
    }
    if (newDesign(DesignType::Pcb) == none || !readDesign(file))
        throw std::runtime_error{"The board cannot be read"};
}

} // namespace torvane::bench

int main(int count, char** words)
{
    // The user's own profile and display stay out of it.
    const std::string home = torvane::makeTempFile();
    setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);

    benchmark::Initialize(&count, words);
    if (benchmark::ReportUnrecognizedArguments(count, words))
        return 1;
    if (!torvane::loadLibrary("RESOURCE.DLL") || !torvane::initDataStructure())
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

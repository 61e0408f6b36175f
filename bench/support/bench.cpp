// The entry of every benchmark program, and the boards.

#include "bench.hpp"

#include "archive/qpxpcb/qpxpcb.hpp"
#include "platform/drevak/drevak.hpp"
#include "platform/modules/modules.hpp"

#include <stdexcept>

namespace torvane::bench {
namespace {

/// scripts/bench passes --board on this way, since cases are registered before the command line is read.
const char* chosenArchive()
{
    // Null when the variable is not set, which callers take to mean the generated boards.
    return std::getenv("TORVANE_BENCH_BOARD");
}

/// Takes every route, via and junction away, and chains what remains of each net.
void unroute()
{
    for (const Handle net : each(nextNetItem)) {
        // A set keeps each node once, however many connections meet there: A-B and B-C leave A, B
        // and C.
        std::set<NodeRef> ends;
        Code code = none;
        for (const Handle connection : each(nextNetConnection, net)) {
            const auto [start, end] = getConNodes(connection);
            ends.insert({start, end});
            // The last connection read decides the width code for the whole new chain.
            code = getConWidth(connection);
            delRingConnection(connection);
        }
        // Points at the last node kept. Nodes without an owner are deleted and do not move it, so
        // A, a via, B and C become A-B and B-C. The first node finds null here and adds nothing.
        const NodeRef* previous = nullptr;
        for (const NodeRef& node : ends) {
            if (node.owner == none)
                delItem(node.kind, node.item);
            else if (const NodeRef* from = std::exchange(previous, &node))
                addConToNet(net, *from, node, code);
        }
    }
}

void buildBoard(int components, test::Wiring wiring)
{
    // Size 0 is how atEverySize asks for the chosen archive.
    if (components != 0) {
        test::buildReferenceBoard(components, wiring);
        return;
    }
    if (newDesign(DesignType::Pcb) == none || !qpxpcb::readQPXintoPCB(chosenArchive()))
        throw std::runtime_error{"The archive cannot be read"};
    // The generated board takes its wiring as it is built, but an archive has to be stripped after
    // reading.
    if (wiring == test::Wiring::unrouted)
        unroute();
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
    // Boards already built, by size and wiring. Building is done once per process; later calls
    // only read the saved file.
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
    // The file is read back even on the call that built it, so every case starts from a design
    // loaded in the same way.
    if (newDesign(DesignType::Pcb) == none || !readDesign(file))
        throw std::runtime_error{"The board cannot be read"};
}

} // namespace torvane::bench

// Sets the environment before anything can read it, then lets the benchmark library take its own
// arguments. An argument left over, or a failed start of the resources or data structure, ends the
// program with 1 before any case runs.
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

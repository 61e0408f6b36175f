// Automatic placement and copper growth.

#include "automation/fulvar/growth.hpp"
#include "automation/plazen/plazen.hpp"
#include "automation/recon/recon.hpp"
#include "platform/gui/gui.hpp"
#include "support/bench.hpp"

#include <random>

namespace torvane::bench {
namespace {

// Times automatic placement on an unrouted board and the growth of copper among random vias.
// Placement changes the design, so that case reloads and clears the board with the clock stopped
// in every pass. Growth leaves its inputs alone, so its board and boundary are made once.
void placeAllButOne(benchmark::State& state)
{
    GUIinit();
    for (auto _ : state) {
        state.PauseTiming();
        loadBoard(state, test::Wiring::unrouted);
        // The first component is fixed and keeps its place while the others are placed.
        setSymbolFixed(ItemClass::Component, nextSymbolItem(ItemClass::Component, none), true);
        recon::markAllNets(plazen::chosenNet, true);
        const plazen::PlacementOptions options{
            .grid = addDesignUserGrid({.xStep = 100_thou, .yStep = 100_thou, .name = "Placing"})};
        plazen::clearBoard(options);
        state.ResumeTiming();
        state.counters["placed"] = plazen::placeComponents(Window::none, options).value().placed;
    }
}
BENCHMARK(placeAllButOne)->Name("place")->Arg(250)->Unit(benchmark::kMillisecond);

void growAmongVias(benchmark::State& state)
{
    closeDesign();
    const test::Board board;
    // The default seed puts the vias in the same places in every run.
    std::mt19937 random;
    std::uniform_int_distribution x{200_thou, 8200_thou}, y{200_thou, 5200_thou};
    for (int i = 0; i < state.range(0); ++i)
        board.via({x(random), y(random)});
    Shape boundary;
    // Copper is drawn only to obtain a boundary shape, and is deleted before the obstacles are
    // collected so that it is not one of them.
    const Handle drawn = board.copper(board.top, {0, 0, 8400_thou, 5400_thou});
    getCopperShape(drawn, boundary);
    delCopperItem(drawn);
    for (auto _ : state) {
        // Inside the loop, so collecting the obstacles is timed together with the growth.
        const fulvar::Obstacles obstacles = fulvar::collectObstacles(boundary, {});
        const Shape copper = fulvar::growCopper({100_thou, 100_thou}, boundary, obstacles, [](const Shape&) {});
        state.counters["points"] = static_cast<double>(copper.points.size());
    }
}
BENCHMARK(growAmongVias)->Name("grow_copper")->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace torvane::bench

// Manufacturing output with the shipped devices, from the design to the finished file.

#include "geometry/mavrel/mavrel.hpp"
#include "output/lumvet/lumvet.hpp"
#include "output/morvik/morvik.hpp"
#include "output/norvel/norvel.hpp"
#include "output/selvar/selvar.hpp"
#include "platform/drevak/drevak.hpp"
#include "support/window.hpp"

namespace torvane::bench {
namespace {

// Carries a design through manufacturing output: a front end draws it to a file, a check reads
// that drawing with its report, and a back end makes the finished file. The shared state is the
// plot selections, three temporary files and the completion flag. Construction loads the board and
// fills the selections, and draw() must run before the check, which takes its files and flag.
struct Run {
    std::optional<tamblo::PPselections> selections;
    TempFile drawing, report, output;
    bool complete = false;

    Run(const benchmark::State& state, tamblo::RunType type)
    {
        // Static, so one window serves all runs; it is opened only for its effect.
        [[maybe_unused]] static const Window window = openWindow();
        loadBoard(state);
        setDisCategoryVisible(ItemClass::Connection, false);
        // Must come before the next two lines, which dereference the optional that it fills.
        morvik::initPPselections(selections, type, true);
        selections->bounds = getDesignBounds();
        // Half the extent on each axis: bounds 8000 wide and 5000 high give (4000, 2500).
        selections->origin = {widthOf(selections->bounds) / 2, heightOf(selections->bounds) / 2};
    }

    bool draw() { return selvar::plotterFrontEnd(*selections, drawing.path, report.path, complete); }
};

void photoPlot(benchmark::State& state)
{
    Run run{state, tamblo::RunType::Artwork};
    run.selections->photoPlotter.value().outputFile = run.output.path;
    for (auto _ : state)
        for (const Layer film : each(nextLayerItem)) {
            if (getLayerType(film) != LayerType::Electrical)
                continue;
            // Leaves only the layer being filmed visible, so each electrical layer gets a drawing
            // of its own.
            for (const Layer layer : each(nextLayerItem))
                setDisLayerVisible(layer, layer == film);
            if (!run.draw() || !lumvet::symbolCheck(run.drawing.path, run.report.path, run.complete) ||
                !lumvet::photoPlotterBackEnd())
                state.SkipWithError("the plot failed");
        }
    // The output path is the same for every film, so this is the size of the last one. An
    // unreadable file counts as 0.
    state.counters["last_film_bytes"] = static_cast<double>(readWholeFile(run.output.path).value_or("").size());
}
TORVANE_BENCH("photo_plot", photoPlot);

void ncDrill(benchmark::State& state)
{
    Run run{state, tamblo::RunType::NcDrill};
    for (auto _ : state)
        if (!run.draw() || !norvel::ncDrillCheck(run.drawing.path, run.report.path, run.complete) ||
            !norvel::ncdBackEnd(run.drawing.path, run.output.path))
            state.SkipWithError("the tape failed");
}
TORVANE_BENCH("nc_drill", ncDrill);

} // namespace
} // namespace torvane::bench

// A run of the check: layer by layer, and then the power planes.

#include "run.hpp"

#include "ids.hpp"

namespace torvane::ruvex {
namespace {

// The order is fixed: the previous layer's items are cleared, the new ones generated, and then
// sorted, because the sweep addresses items by their rank in the sorted order.
void checkLayer(Run& run, Layer layer)
{
    run.layer = layer;
    // Read before the items are generated, because the admission of an arc uses this layer's
    // largest spacing and size.
    run.spacings = readLayerSpacings(run.rules, layer);
    run.tables.items.clear();
    generateCheckingData(run);
    sortItemTables(run.tables);
    dumpItemTables(run);
    processCheckingData(run);
    startPhase(run.progress, complete);
    showMessage(run.progress, str::pleaseWait);
}

} // namespace

void executeCheck(Run& run)
{
    showMessage(run.progress, str::pleaseWait);
    deleteExistingErrors(run);
    readPadsAndCopper(run);
    for (std::size_t done = 0; done < run.layers.size(); ++done) {
        showLayer(run.progress, run.layers[done], done, run.layers.size());
        checkLayer(run, run.layers[done]);
    }
    checkPlaneConnections(run);
}

std::optional<int> checkDesign(const CheckOptions& options)
{
    Run run = startRun(options);
    try {
        executeCheck(run);
    } catch (const MarkerRefused&) {
        // Only a refused marker becomes an empty result here; ProcessCancelled is not caught and
        // passes on to the caller.
        return std::nullopt;
    }
    return run.markerCount;
}

} // namespace torvane::ruvex

// The Batch Router dialog. Its runs follow one another in one interchange file, which is merged when it closes.
#include "router/vembric/vembric.hpp"

#include "command_file.hpp"
#include "ids.hpp"

#include "automation/recon/recon.hpp"
#include "common/errors/errors.hpp"
#include "common/help/help.hpp"
#include "common/oxu/oxu.hpp"
#include "common/tollam/tollam.hpp"
#include "database/stromel/stromel.hpp"
#include "platform/drevak/drevak.hpp"
#include "platform/gui/gui.hpp"
#include "router/qpxjxf/qpxjxf.hpp"

#include <algorithm>

namespace torvane::vembric {
namespace {

using namespace batch;

// Collects a router job from the dialog's controls, runs the router on one interchange file as
// often as the user asks, and merges the result into the design on closing. Opening marks the nets
// of the current selection and shows the remembered settings. Each run reads the controls back,
// writes a command file, and writes the interchange file or brings its grids up to date before the
// router starts. Batch carries the file, its archive and whether results wait from one run to the
// next, while the chosen nets are kept as marks on the nets themselves.
constexpr int mostPasses = 10;
// followStrategy uses the strategy's value as an index here, so the rows must stand in the order
// of the enumeration, with simple at 0.
constexpr RadioRow<Strategy> strategyButtons[] = {
    {simple, Strategy::simple}, {singlePass, Strategy::singlePass}, {multiPass, Strategy::multiPass},
    {smooth, Strategy::smooth}, {mitre, Strategy::mitre},           {fatten, Strategy::fatten},
    {check, Strategy::check},   {unroute, Strategy::unroute},       {noChange, Strategy::noChange}};

// Outlives the dialog, so the next one opens with the last effort and net filter. takeSettings
// fills it field by field, so even a refused run may have changed part of it.
struct {
    Effort effort;
    NetFilter netFilter;
} remembered;

// The initialisers read the design, so Grids{} means the design's grids at that moment, not zeros.
// The comparisons and assignments below rely on this.
struct Grids {
    Length router = getRouterGrid();
    Length via = getRouterViaGrid();

    bool operator==(const Grids&) const = default;
};

// The file is written from the archive and its results are merged back into that same archive, so
// the two must be replaced together.
struct Batch {
    std::string file; ///< Empty until it is written.
    Grids fileGrids;
    qem::Root archive;
    bool resultsWait = false;
};

void storeGrids(const Grids& grids)
{
    if (grids == Grids{})
        return;
    putRouterGrid(grids.router);
    putRouterViaGrid(grids.via);
}

// Never gives less than Strategy::simple, which keeps the index in followStrategy from falling
// before the first row.
Strategy chosenStrategy(Dialog dialog)
{
    return std::max(dlgGetCheckedRadioButton(dialog, strategyButtons), Strategy::simple);
}

bool takesSmoothPasses(Strategy strategy)
{
    return strategy == Strategy::multiPass || strategy == Strategy::smooth;
}

void followStrategy(Dialog dialog)
{
    const Strategy strategy = chosenStrategy(dialog);
    enableControls(dialog, {passes, passesLabel}, strategy == Strategy::singlePass || strategy == Strategy::multiPass);
    enableControls(dialog, {ripUps, ripUpsLabel}, strategy == Strategy::multiPass);
    enableControls(dialog, {smoothPasses, smoothPassesLabel}, takesSmoothPasses(strategy));
    std::string caption = getText(dialog, strategyButtons[static_cast<int>(strategy)].button);
    // An ampersand marks the access key in a Windows button label. Without it the run button shows
    // the strategy's name but does not claim its key.
    std::erase(caption, '&');
    setText(dialog, run, caption);
}

void setResultsWait(Batch& batch, Dialog dialog, bool wait)
{
    batch.resultsWait = wait;
    enableControl(dialog, discard, wait);
}

// Writes the flags of every net, so marks left from an earlier choice are replaced. One selected
// connection is enough: if only the second of three is selected, the net is marked.
void markSelectedNets()
{
    for (const Handle net : each(nextNetItem)) {
        bool selected = false;
        for (const Handle connection : each(nextNetConnection, net))
            selected = selected || isConSelected(connection);
        putNetWorkspaceFlags(net, selected ? Flags{recon::NetMark::chosen} : 0);
    }
}

std::vector<std::string> markedNets()
{
    std::vector<std::string> names;
    for (const Handle net : each(nextNetItem))
        if (recon::hasNetMark(net))
            names.emplace_back(getNetName(net));
    return names;
}

bool areAllNetsMarked()
{
    for (const Handle net : each(nextNetItem))
        if (!recon::hasNetMark(net))
            return false;
    return true;
}

bool askForNets(Dialog dialog)
{
    return recon::chooseMarkedNets(dialog, recon::NetMark::chosen, remembered.netFilter);
}

void showSettings(Dialog dialog)
{
    const Effort& effort = remembered.effort;
    for (const auto& [field, grid] : {std::pair{routerGrid, getRouterGrid()}, {viaGrid, getRouterViaGrid()}}) {
        // A grid that is not positive is shown as 1, because readGrid refuses 0.
        if (grid > 0)
            setDlgCoord(dialog, field, grid);
        else
            setText(dialog, field, "1");
    }
    dlgCheckRadioButton(dialog, strategyButtons, effort.strategy);
    // Reads the checked button, so it has to follow the line that checks it.
    followStrategy(dialog);
    enableControl(dialog, discard, false);
    for (int count = 1; count <= mostPasses; ++count)
        addRow(dialog, passes, std::to_string(count));
    // Row 0 stands for one pass, so 10 passes select row 9; takeSettings adds the 1 back.
    selectRow(dialog, passes, effort.passes - 1);
    refreshAreaCombo(dialog, area, none, AreaType::Routing);
    refreshLayerList(dialog, layers, LayerSet::Electrical, none);
    selectAllRows(dialog, layers, true);
    markSelectedNets();
    setNumber(dialog, ripUps, effort.ripUps);
    setNumber(dialog, smoothPasses, effort.smoothPasses);
}

// Gives false so that a check can end in it: the caller fails and the user is already in the field
// to correct.
bool refuse(Dialog dialog, ControlId field, StringId reason)
{
    displayError(dialog, reason);
    selectField(dialog, field);
    return false;
}

bool readGrid(Dialog dialog, ControlId field, Length& grid)
{
    return (getDlgCoord(dialog, field, grid, FieldRule::quiet) && grid != 0) || refuse(dialog, field, str::badNumber);
}

// Stores nothing unless both grids pass. readGrid has turned away 0 by then, so the remainder has
// a divisor. With a router grid of 25, a via grid of 50 passes, but 30 leaves 5 and is refused.
bool takeGrids(Dialog dialog)
{
    Grids grids;
    if (!readGrid(dialog, routerGrid, grids.router) || !readGrid(dialog, viaGrid, grids.via))
        return false;
    if (grids.via % grids.router != 0)
        return refuse(dialog, viaGrid, str::viaGridNoMultiple);
    storeGrids(grids);
    return true;
}

// Accepts 0 and above. Where the strategy does not use the field, bad text passes and the value
// stays as it was; a good number is stored even then.
bool takeNumber(Dialog dialog, ControlId field, int& value, bool needed)
{
    const auto number = parseInteger(getText(dialog, field));
    const bool valid = number && *number >= 0;
    if (valid)
        value = *number;
    return valid || !needed || refuse(dialog, field, str::badNumber);
}

bool hasBiasedLayer(Dialog dialog)
{
    return std::ranges::any_of(getSelectedRows(dialog, layers), [&](int row) {
        const RouteBias bias = getLayerRouteBias(getRowData(dialog, layers, row));
        return bias == RouteBias::X || bias == RouteBias::Y;
    });
}

bool takeSettings(Dialog dialog)
{
    Effort& effort = remembered.effort;
    effort.strategy = chosenStrategy(dialog);
    effort.passes = getSelectedRow(dialog, passes) + 1;
    if (!takeGrids(dialog) || !takeNumber(dialog, ripUps, effort.ripUps, effort.strategy == Strategy::multiPass) ||
        !takeNumber(dialog, smoothPasses, effort.smoothPasses, takesSmoothPasses(effort.strategy)))
        return false;
    if (effort.strategy == Strategy::simple && !hasBiasedLayer(dialog)) {
        displayError(dialog, str::noBiasedLayer);
        return false;
    }
    return !markedNets().empty() || askForNets(dialog);
}

RouterJob jobOf(Dialog dialog)
{
    RouterJob job{remembered.effort};
    if (getSelectedData(dialog, area).value_or(none) != none)
        job.area = getText(dialog, area);
    // Choosing every row leaves the list unset. Otherwise the rows are taken from last to first:
    // rows 0, 1 and 3 of four give the layers of rows 3, 1 and 0.
    if (const std::vector<int> rows = getSelectedRows(dialog, layers); std::ssize(rows) < countRows(dialog, layers)) {
        job.physicalLayers.emplace();
        for (auto row = rows.rbegin(); row != rows.rend(); ++row)
            job.physicalLayers->push_back(getLayerPhysicalLayer(getRowData(dialog, layers, *row)));
    }
    if (!areAllNetsMarked())
        job.nets = markedNets();
    return job;
}

// Edits the existing file, because writing it anew from the design would lose the unmerged results
// of earlier runs. A result of 0 means success.
StringId changeFileGrids(const std::string& path, const Grids& grids)
{
    if (const StringId failure = qpxjxf::readJXF(path))
        return failure;
    qpxjxf::setJXFgrids(grids.router, grids.via);
    return qpxjxf::writeJXF(path);
}

bool prepareFile(Batch& batch, Dialog dialog)
{
    // The first run, or the first after a discard, writes the file from the design. Later runs
    // build on it and touch it only if the design's grids have changed since.
    if (batch.file.empty()) {
        batch.archive = {};
        OXUinitBrowser();
        // An empty name makes the next run try to write the file again.
        if (!writeRouterFile(batch.file, batch.archive))
            batch.file.clear();
        OXUbrowseErrorList(dialog, getCaption(dialog));
    } else if (batch.fileGrids != Grids{}) {
        if (const StringId failure = changeFileGrids(batch.file, Grids{})) {
            displayError(dialog, failure);
            return false;
        }
    }
    batch.fileGrids = {};
    return !batch.file.empty();
}

void runOnce(Batch& batch, Dialog dialog)
{
    if (!takeSettings(dialog))
        return;
    const CursorScope hourglass;
    const TempFile commands;
    if (!writeRouterCommandFile(commands.path, jobOf(dialog)))
        return reportAnyError();
    if (prepareFile(batch, dialog) && startRouteEditor({remembered.effort.strategy, batch.file, commands.path, dialog,
                                                        static_cast<int>(markedNets().size()),
                                                        static_cast<int>(getSelectedRows(dialog, layers).size())}))
        setResultsWait(batch, dialog, true);
}

void discardResults(Batch& batch, Dialog dialog)
{
    if (batch.resultsWait && !dlgMessageYesNo(str::batchCaption, str::discardResults, HelpTopic::discard))
        return;
    setResultsWait(batch, dialog, false);
    // The name is emptied as the file goes, so the next run starts afresh from the design with a
    // new archive.
    if (!batch.file.empty())
        deleteFile(std::exchange(batch.file, {}));
}

// Serves both OK and Cancel. The dialog stays open if a grid is refused or the question is
// cancelled. The latest grids must be read before the merge, which rebuilds the design, so that
// they can be put back after it.
void finish(Batch& batch, Dialog dialog)
{
    if (!takeGrids(dialog))
        return;
    if (batch.resultsWait) {
        const Answer answer = dlgMessageYesNoCancel(str::batchCaption, str::mergeResults);
        if (answer == Answer::cancel)
            return;
        const CursorScope hourglass;
        // The archive has the grids of the first run.
        const Grids latest;
        if (answer == Answer::no)
            deleteFile(batch.file);
        else if (mergeRouterResult(batch.file, batch.archive))
            storeGrids(latest);
    }
    endDialog(dialog, true);
}

} // namespace

bool runBatchRouter(EventRecord& event)
{
    const HelpScope helpScope{HelpTopic::batchRouter};
    Batch batch;
    DialogHandler handler{
        .opened = showSettings,
        .accepted = [&](Dialog dialog) { finish(batch, dialog); },
        .cancelled =
            [&](Dialog dialog) {
                // If the user declines to discard, the results still wait and finish then offers
                // to merge them.
                discardResults(batch, dialog);
                finish(batch, dialog);
            },
        .on = {clicked(run, [&](Dialog dialog) { runOnce(batch, dialog); }),
               clicked(discard, [&](Dialog dialog) { discardResults(batch, dialog); }), clicked(chooseNets, askForNets),
               clicked(exportFile, [&](Dialog dialog) { takeGrids(dialog) && exportToRouter(event); })}};
    for (const auto& row : strategyButtons)
        handler.on.push_back(clicked(row.button, followStrategy));
    const auto result = runDialog("VEMBRIC_BATCH_ROUTER", GUIgetMainWindow(), handler);
    if (!result)
        reportLastError();
    return result.value_or(false);
}

} // namespace torvane::vembric

// The Grids dialog: the working and screen grids, and the named grids.
#include "dialog_parts.hpp"

#include "common/utility/utility.hpp"

namespace torvane::inline settings {

using namespace detail;

namespace {

using Group = gridControl::Control;
using gridControl::of;

struct GridDrafts {
    Grid working = getDesignGrid(GridId::Working);
    Grid screen = getDesignGrid(GridId::Screen);
    std::vector<Grid> named;
};

void enableFields(Dialog dialog, Group group)
{
    const bool fractional = isChecked(dialog, of(group, gridControl::byFraction));
    enableControls(dialog, {of(group, gridControl::xStep), of(group, gridControl::yStep)}, !fractional);
    enableControls(dialog, {of(group, gridControl::length), of(group, gridControl::divisor)}, fractional);
}

void addGridReactions(std::vector<Reaction>& reactions, Group group)
{
    for (const auto radio : {gridControl::bySteps, gridControl::byFraction})
        reactions.push_back(clicked(of(group, radio), [group](Dialog dialog) { enableFields(dialog, group); }));
}

Length fractionLength(const Grid& grid)
{
    return grid.length > 0 ? grid.length : grid.xStep;
}

void showGrid(Dialog dialog, Group group, const Grid& grid)
{
    setText(dialog, gridControl::units, formatString(str::gridUnits, getUnitsShortString(getDesignTechnology().units)));
    setChecked(dialog, of(group, gridControl::bySteps), !grid.fractional);
    setChecked(dialog, of(group, gridControl::byFraction), grid.fractional);
    setDlgCoord(dialog, of(group, gridControl::xStep), grid.xStep);
    setDlgCoord(dialog, of(group, gridControl::yStep), grid.yStep);
    setDlgCoord(dialog, of(group, gridControl::length), fractionLength(grid));
    setNumber(dialog, of(group, gridControl::divisor), grid.divisor);
    enableFields(dialog, group);
}

/// A field that was left alone keeps its exact length, which the design's precision may not show.
bool readLength(Dialog dialog, ControlId field, Length& length)
{
    return !isEdited(dialog, field) || getDlgCoordMinMax(dialog, field, length, 1, maxCoordinate);
}

bool readGrid(Dialog dialog, Group group, Grid& grid)
{
    grid.fractional = isChecked(dialog, of(group, gridControl::byFraction));
    if (!grid.fractional)
        return readLength(dialog, of(group, gridControl::xStep), grid.xStep) &&
               readLength(dialog, of(group, gridControl::yStep), grid.yStep);
    const ControlId divisor = of(group, gridControl::divisor);
    grid.length = fractionLength(grid);
    if (!readLength(dialog, of(group, gridControl::length), grid.length) ||
        !readWholeNumber(dialog, divisor, grid.divisor, 1, maxCoordinate))
        return false;
    grid.xStep = grid.yStep = grid.length / grid.divisor;
    return grid.xStep > 0 || refuse(dialog, divisor, loadString(str::gridTooFine));
}

/// A copy of a named grid loses the name when its size is changed.
bool readCurrentGrid(Dialog dialog, Group group, Grid& grid)
{
    const Grid before = grid;
    if (!readGrid(dialog, group, grid))
        return false;
    if (grid != before)
        grid.name.clear();
    return true;
}

void showNamedGrids(Dialog dialog, const std::vector<Grid>& grids, int chosen)
{
    std::vector<std::vector<std::string>> rows;
    for (const Grid& grid : grids)
        rows.push_back({grid.name, grid.fractional
                                       ? formatString(str::gridFraction, dsuToUserUnitString(grid.length), grid.divisor)
                                       : formatString(str::gridSteps, dsuToUserUnitString(grid.xStep),
                                                      dsuToUserUnitString(grid.yStep))});
    showTable(dialog, str::gridHeadings, rows, chosen);
    enableControls(dialog, {gridControl::useForWorking, gridControl::useForScreen}, !grids.empty());
}

bool editNamedGrid(Window owner, const std::vector<Grid>& grids, Grid& grid)
{
    DialogHandler handler;
    handler.opened = [&](Dialog dialog) {
        showGrid(dialog, gridControl::named, grid);
        showName(dialog, grid.name, NameLimit::grid);
    };
    handler.accepted = [&](Dialog dialog) {
        Grid edited = grid;
        const auto isTaken = [&](const std::string& name) { return isNameOfAnother(grids, name, grid.name); };
        if (readName(dialog, edited.name, validGridName, isTaken) && readGrid(dialog, gridControl::named, edited)) {
            grid = edited;
            endDialog(dialog, true);
        }
    };
    addGridReactions(handler.on, gridControl::named);
    return runSettingsDialog("SETTINGS_GRID", owner, HelpTopic::grids, handler) == Outcome::Accepted;
}

std::vector<Grid> namedGrids()
{
    std::vector<Grid> grids;
    for (const Handle grid : each(nextDesignUserGrid))
        grids.push_back(getDesignGrid(grid));
    return grids;
}

bool storeGrids(const GridDrafts& drafts)
{
    if (drafts.named != namedGrids()) {
        for (const Handle grid : each(nextDesignUserGrid))
            delDesignUserGrid(grid);
        if (!std::ranges::all_of(drafts.named, [](const Grid& grid) { return addDesignUserGrid(grid) != none; }))
            return false;
    }
    return putDesignGrid(GridId::Working, drafts.working) && putDesignGrid(GridId::Screen, drafts.screen);
}

void acceptGrids(Dialog dialog, GridDrafts drafts)
{
    if (!readCurrentGrid(dialog, gridControl::working, drafts.working) ||
        !readCurrentGrid(dialog, gridControl::screen, drafts.screen))
        return;
    if (!storeGrids(drafts))
        return reportLastError();
    postEvent(EV_GRID_CHANGED);
    postEvent(EV_REDRAW_REQUESTED);
    endDialog(dialog, true);
}

std::vector<Reaction> gridReactions(GridDrafts& drafts)
{
    std::vector<Grid>& named = drafts.named;
    const auto add = [&](Dialog dialog) {
        Grid grid = drafts.working;
        grid.name.clear();
        if (editNamedGrid(dialog, named, grid)) {
            named.push_back(grid);
            showNamedGrids(dialog, named, static_cast<int>(named.size()));
        }
    };
    const auto change = [&](Dialog dialog, int row) {
        if (editNamedGrid(dialog, named, named[row]))
            showNamedGrids(dialog, named, row);
    };
    const auto remove = [&](Dialog dialog, int row) {
        named.erase(named.begin() + row);
        showNamedGrids(dialog, named, row);
    };
    const auto useAs = [&](Group group, Grid& grid) {
        return [&named, &grid, group](Dialog dialog) {
            if (const int row = getSelectedRow(dialog, control::list); row != none)
                showGrid(dialog, group, grid = named[row]);
        };
    };
    std::vector<Reaction> reactions = tableReactions(add, change, remove);
    reactions.push_back(clicked(gridControl::useForWorking, useAs(gridControl::working, drafts.working)));
    reactions.push_back(clicked(gridControl::useForScreen, useAs(gridControl::screen, drafts.screen)));
    addGridReactions(reactions, gridControl::working);
    addGridReactions(reactions, gridControl::screen);
    return reactions;
}

} // namespace

bool setupGrids(EventRecord& event)
{
    GridDrafts drafts{.named = namedGrids()};
    const auto show = [&](Dialog dialog) {
        showGrid(dialog, gridControl::working, drafts.working);
        showGrid(dialog, gridControl::screen, drafts.screen);
        showNamedGrids(dialog, drafts.named, 0);
    };
    return finishCommand(runSettingsDialog("SETTINGS_GRIDS", event.window, HelpTopic::grids,
                                           {.opened = show,
                                            .accepted = [&](Dialog dialog) { acceptGrids(dialog, drafts); },
                                            .on = gridReactions(drafts)}));
}

} // namespace torvane::inline settings

// The order in which components are placed, and clearing the board for a new run.

#include "ids.hpp"
#include "trial.hpp"

#include "automation/recon/recon.hpp"
#include "common/tollam/tollam.hpp"
#include "display/vistrel/vistrel.hpp"
#include "geometry/geometry/geometry.hpp"
#include "platform/gui/gui.hpp"

#include <algorithm>
#include <set>

namespace torvane::plazen {
namespace {

/// The indices of the components that one chosen net joins.
using NetGroup = std::vector<std::size_t>;

// The state of one placement, handed from step to step. Groups hold indices into components, so
// that list must not be reordered or shortened once findGroups has run.
struct Run {
    const PlacementOptions& options;
    Site site;
    std::vector<Component> components; ///< In handle order.
    std::vector<NetGroup> groups;
    PlacementCounts counts;

    std::size_t indexOf(Handle component) const
    {
        // A binary search, which is why the handle order matters. The handle must be in the list:
        // one that is not would give the place of the next higher handle, or the size of the list.
        return std::ranges::lower_bound(components, component, {}, &Component::handle) - components.begin();
    }
};

bool isWaiting(const Component& component)
{
    // A component also stops waiting when placeAll finds no pose for it and sets stays.
    return !component.stays && !component.onBoard;
}

/// False after Cancel.
bool prepareGrid(Window owner, Site& site, Handle grid)
{
    // The first limit is the chosen area if there is one, otherwise the board, so the grid is no
    // larger than it need be.
    site.grid = getGridPoints(grid, site.limits.front().bounds);
    const std::size_t columns = site.grid.xs.size();
    site.freeSides.resize(columns * site.grid.ys.size());
    const auto start = [&](Dialog dialog) {
        // The control's own text is the format, filled with the columns and then the rows.
        setText(dialog, progress::gridSize,
                tsprintfNT(getText(dialog, progress::gridSize), columns, site.grid.ys.size()));
        return processGoesOn;
    };
    // Kept outside the work step so that its final value tells a finished grid from a cancelled
    // one.
    std::size_t x = 0;
    const auto work = [&](Dialog dialog) {
        for (; x < columns && !isProcessDlgCancelled(); ++x) {
            prepareColumn(site, x);
            setProgressBar(dialog, progress::bar, static_cast<int>(x * 100 / columns));
        }
        return true;
    };
    // Reaching the end with columns left over means Cancel. The last error is then set to none,
    // which accept takes as a reason to stay silent.
    return displayProcessingDialog(owner, "PLAZENE_INITIALISING_DIALOG", start, work) != processFailed &&
           (x == columns || fail(SystemError::none));
}

void findGroups(Run& run)
{
    for (const Handle net : each(nextNetItem)) {
        if (!recon::hasNetMark(net, chosenNet))
            continue;
        // A component with several pins on the net counts once.
        std::set<std::size_t> members;
        for (const Handle connection : each(nextNetConnection, net)) {
            const auto [start, end] = getConNodes(connection);
            for (const NodeRef& node : {start, end})
                if (node.kind == ItemClass::Component)
                    members.insert(run.indexOf(node.owner));
        }
        // A net within a single component cannot draw it towards another, so it forms no group.
        if (members.size() > 1)
            run.groups.emplace_back(members.begin(), members.end());
    }
}

/// The waiting component that is most strongly tied to those on the board; null when none is tied to any.
Component* chooseNext(Run& run)
{
    std::vector<double> scores(run.components.size());
    for (const NetGroup& group : run.groups) {
        const auto placed =
            std::ranges::count_if(group, [&](std::size_t member) { return run.components[member].onBoard; });
        // Each net adds the share of its components that are on the board. With 2 of 4 there it
        // adds 0.5, and a second net with 1 of 2 adds another 0.5, for a score of 1.
        for (const std::size_t member : group)
            if (isWaiting(run.components[member]))
                scores[member] += static_cast<double>(placed) / static_cast<double>(group.size());
    }
    // Equal scores go to the lowest handle, as max_element gives the first. The list must not be
    // empty, which holds because placeAll runs only when something is to be placed.
    const auto highest = std::ranges::max_element(scores);
    return *highest > 0 ? &run.components[highest - scores.begin()] : nullptr;
}

void place(Run& run, Component& component, const Pose& pose)
{
    // The design is changed first, because the reconnection and the new bounds below are read from
    // it.
    moveComponent(component.handle, pose);
    if (run.options.costByReconnection)
        for (const Handle net : chosenNetsOf(component.handle))
            recon::reconnectNet(net, {.rewrite = true});
    component.bounds = getSymbolBounds(ItemClass::Component, component.handle);
    // A drilled component keeps both sides; a surface one takes the side on which it was put.
    component.sides = component.drilled ? component.sides : sideOf(pose.mirrored);
    component.onBoard = true;
    // Needs the new bounds and sides, and takes that room from the components that follow.
    occupy(run.site, component);
    ++run.counts.placed;
    if (Symbol symbol; run.options.drawEach && getSymbolItem(ItemClass::Component, component.handle, symbol))
        vistrel::sbDraw(symbol, vistrel::DrawMode::DrawItem);
}

bool placeAll(Run& run, Dialog dialog)
{
    const auto isOnBoard = [&](Handle component) { return run.components[run.indexOf(component)].onBoard; };
    // Stops when the grid is full, on Cancel, or when no waiting component is tied to a placed
    // one. What was placed so far remains.
    while (hasFreePoint(run.site) && !isProcessDlgCancelled()) {
        Component* next = chooseNext(run);
        if (!next)
            break;
        setText(dialog, progress::component, getSymbolNameText(ItemClass::Component, next->handle));
        // Counts the components tried before this one: the third of 8 shows 2 * 100 / 8 = 25. The
        // division needs toPlace above zero, which placeComponents checks.
        setProgressBar(dialog, progress::bar, run.counts.tried++ * 100 / run.counts.toPlace);
        // Each pass either places the component or marks it as staying, so it is not chosen again
        // and the loop must end.
        if (const auto pose = findBestPose(run.site, *next, run.options, isOnBoard))
            place(run, *next, *pose);
        else
            next->stays = true;
    }
    return true;
}

} // namespace

std::optional<PlacementCounts> placeComponents(Window owner, const PlacementOptions& options)
{
    const CursorScope hourglass;
    deselectAll();
    auto site = findSite(options.area);
    if (!site || !prepareGrid(owner, *site, options.grid))
        return std::nullopt;
    Run run{.options = options, .site = std::move(*site)};
    // Points into run, so it is set up only after the site has been moved there, and being
    // declared later it ends before run does.
    const recon::ReconAreaScope measured{&run.site.board};
    run.components = listComponents(run.site);
    // The order of placing grows from components already on the board; without one, all scores
    // would be zero.
    if (std::ranges::none_of(run.components, &Component::onBoard)) {
        setLastError(PlacementError::nothingOnBoard);
        return std::nullopt;
    }
    // Follows prepareGrid, since it clears sides at the grid points which that step has filled in.
    furnish(run.site, run.components);
    run.counts = {.components = static_cast<int>(run.components.size()),
                  .toPlace = static_cast<int>(std::ranges::count_if(run.components, isWaiting))};
    if (run.counts.toPlace > 0) {
        findGroups(run);
        // The result is not looked at: a cancel here still gives the counts of what was placed,
        // unlike one during the preparation of the grid.
        displayProcessingDialog(owner, "PLAZENE_PROGRESS_DIALOG", {},
                                [&](Dialog dialog) { return placeAll(run, dialog); });
        recon::reconnectDesign();
    }
    return run.counts;
}

int clearBoard(const PlacementOptions& options)
{
    const auto site = findSite(options.area);
    int moved = 0;
    // Without a board the list is empty and the result is 0. Components that lie off the board
    // already are moved too, unless they are fixed.
    for (const Component& component : site ? listComponents(*site) : std::vector<Component>{}) {
        Symbol symbol;
        if (component.stays || !getSymbolItem(ItemClass::Component, component.handle, symbol))
            continue;
        // With rotation allowed the angle goes back to 0, and a mirrored component returns to the
        // top if it may change sides.
        Pose pose{.angle = options.rotate ? 0 : symbol.angle,
                  .mirrored = symbol.mirrored && !mayChangeSide(component, options)};
        // Posed at the origin first, to see where its low corner falls. A corner at (-300, -200)
        // gives the position (300, 200), which brings the corner to the origin.
        pose.position = clampedOffset(DsPoint{} - lowCorner(posed(symbol, pose).bounds));
        moveComponent(component.handle, pose);
        ++moved;
    }
    if (moved > 0 && options.costByReconnection)
        recon::reconnectDesign();
    return moved;
}

} // namespace torvane::plazen

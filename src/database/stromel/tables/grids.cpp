// The working, screen and named grids.
#include "database/stromel/tables/slots.hpp"
#include "geometry/geometry/rects.hpp"

namespace torvane::inline stromel {

using namespace store;

namespace {

Grid* gridAt(Handle grid)
{
    Tables& all = tables();
    return grid == GridId::Working  ? &all.workingGrid
           : grid == GridId::Screen ? &all.screenGrid
                                    : entryAt(all.userGrids, grid);
}

/// Fills in what follows from the two sizes that count; false when they make no grid.
bool prepare(Grid& grid)
{
    if (grid.fractional && grid.divisor > 0)
        grid.xStep = grid.yStep = grid.length / grid.divisor;
    else if (!grid.fractional)
        grid.divisor = std::max(grid.divisor, 1);
    return isValid(grid) || fail(DatabaseError::BadValue);
}

/// The lines of a grid along one axis. Each is rounded on its own, so that a fraction never adds up to an error.
struct GridLines {
    std::int64_t length = 1;
    std::int64_t divisor = 1;

    static std::int64_t roundedQuotient(std::int64_t a, std::int64_t b) { return (a + (a < 0 ? -b : b) / 2) / b; }
    std::int64_t at(std::int64_t index) const { return roundedQuotient(index * length, divisor); }
    std::int64_t nearestIndex(Length coordinate) const { return roundedQuotient(coordinate * divisor, length); }
    Length snapped(Length coordinate) const { return clampedLength(at(nearestIndex(coordinate))); }

    Length stepped(Length coordinate, int steps) const
    {
        const std::int64_t index = nearestIndex(coordinate);
        return clampedLength(coordinate + at(index + steps) - at(index));
    }

    std::vector<Length> between(Length low, Length high) const
    {
        std::vector<Length> lines;
        for (std::int64_t index = nearestIndex(low); at(index) <= high; ++index)
            if (at(index) >= low)
                lines.push_back(static_cast<Length>(at(index)));
        return lines;
    }
};

/// Across, then up. An unknown grid has a line at every unit.
std::pair<GridLines, GridLines> linesOf(Handle handle)
{
    const Grid* grid = gridAt(handle);
    if (!grid)
        return {};
    if (grid->fractional)
        return {{grid->length, grid->divisor}, {grid->length, grid->divisor}};
    return {{grid->xStep}, {grid->yStep}};
}

} // namespace

Grid getDesignGrid(Handle grid)
{
    const Grid* stored = gridAt(grid);
    return stored ? *stored : Grid{};
}

bool putDesignGrid(Handle grid, const Grid& value)
{
    Grid* stored = gridAt(grid);
    if (!stored)
        return fail(DatabaseError::NoSuchItem);
    // The working and screen grids bear the name of the grid that they were copied from.
    const Handle holder = grid >= 0 ? findDesignUserGrid(value.name) : none;
    Grid prepared = value;
    return isNameFree(value.name, NameLimit::grid, holder, grid) && prepare(prepared) && change(*stored, prepared);
}

Handle nextDesignUserGrid(Handle previous)
{
    return nextSlot(tables().userGrids, previous);
}

Handle addDesignUserGrid(const Grid& value)
{
    Grid prepared = value;
    const bool sound = isNameFree(value.name, NameLimit::grid, findDesignUserGrid(value.name)) && prepare(prepared);
    return sound ? addSlot(tables().userGrids, prepared) : none;
}

bool delDesignUserGrid(Handle grid)
{
    if (!entryAt(tables().userGrids, grid))
        return fail(DatabaseError::NoSuchItem);
    freeSlot(tables().userGrids, grid);
    return true;
}

Handle findDesignUserGrid(std::string_view name)
{
    return findNamedSlot(tables().userGrids, name);
}

DsPoint snapPointToGrid(DsPoint point, Handle grid)
{
    const auto [across, up] = linesOf(grid);
    return {across.snapped(point.x), up.snapped(point.y)};
}

DsPoint addGridStepToPoint(DsPoint point, Handle grid, GridDirection direction)
{
    const auto [across, up] = linesOf(grid);
    return {across.stepped(point.x, (direction == GridDirection::Right) - (direction == GridDirection::Left)),
            up.stepped(point.y, (direction == GridDirection::Up) - (direction == GridDirection::Down))};
}

GridPoints getGridPoints(Handle grid, const DsRect& within)
{
    if (!gridAt(grid))
        return {};
    const auto [across, up] = linesOf(grid);
    return {across.between(within.xmin, within.xmax), up.between(within.ymin, within.ymax)};
}

} // namespace torvane::inline stromel

// The room that there is for components.

#include "site.hpp"

#include "ids.hpp"

#include "common/tollam/tollam.hpp"
#include "geometry/mavrel/mavrel.hpp"
#include "geometry/vantrel/vantrel.hpp"

#include <algorithm>

namespace torvane::plazen {
namespace {

Flags sidesOfLayer(Layer layer)
{
    // A layer below zero counts for both sides. Otherwise physical layer 1 is the top, and any
    // other number counts as the bottom.
    if (layer < 0)
        return Side::both;
    return getLayerPhysicalLayer(layer) == 1 ? Side::top : Side::bottom;
}

const Shape& areaOf(const Site& site)
{
    // Relies on findSite putting a chosen area ahead of the board. Once furnish has dropped a
    // limit, this is the one that remains.
    return site.limits.front();
}

bool hasDrilledPad(const Symbol& symbol)
{
    // One drilled pin is enough to make the component take up both sides.
    return std::ranges::any_of(symbol.pins, isAssPadDrilled, &Pin::padCode);
}

/// The indices of the values from `low` up to below `high`.
std::pair<std::size_t, std::size_t> indicesBetween(const std::vector<Length>& values, Length low, Length high)
{
    // The values must be in ascending order. For 0, 50, 100 and 150, the range from 50 to 150
    // gives the indices 1 and 3, so 150 is left out. If high is below low, the loops that use the
    // pair do nothing.
    return {std::ranges::lower_bound(values, low) - values.begin(),
            std::ranges::lower_bound(values, high) - values.begin()};
}

bool liesIn(const DsRect& bounds, const Shape& shape)
{
    // The first corner is repeated at the end, so that the loop covers the four edges. Corners
    // alone would miss a notch in the outline that cuts into an edge.
    const DsPoint corners[] = {lowCorner(bounds),
                               {bounds.xmax, bounds.ymin},
                               highCorner(bounds),
                               {bounds.xmin, bounds.ymax},
                               lowCorner(bounds)};
    for (std::size_t i = 0; i + 1 < std::size(corners); ++i)
        if (!pointInShape(corners[i], shape) || segmentCrossesShape({corners[i], corners[i + 1]}, shape))
            return false;
    return true;
}

/// Touching is allowed.
bool hitsComponent(const Site& site, const DsRect& bounds, Flags sides)
{
    // Bounds from 0 to 100 are looked up as 1 to 99, so a neighbour that begins at 100 is not met.
    // A component met there counts only if it shares a side, so two may lie back to back.
    return site.occupied.any(widened(bounds, -1), [&](const SpatialIndex::Entry& other) {
        return hasFlag(static_cast<Flags>(other.key), sides);
    });
}

/// A grid point within the keep-out is never tried again.
bool hitsKeepOut(Site& site, const DsRect& bounds, Flags sides, std::size_t x, std::size_t y)
{
    for (const KeepOut& keepOut : site.keepOuts)
        if (hasFlag(keepOut.sides, sides) && rectOverlapsShape(bounds, keepOut.shape)) {
            // The point loses only the sides that the keep-out covers. A point outside it, from
            // which these bounds merely reach in, stays free for a smaller component or another
            // angle.
            if (pointInShape({site.grid.xs[x], site.grid.ys[y]}, keepOut.shape))
                site.freeAt(x, y) &= ~keepOut.sides;
            return true;
        }
    return false;
}

} // namespace

std::optional<Site> findSite(Handle area)
{
    const auto board = getAreaOrBoardShape(none);
    if (!board) {
        setLastError(PlacementError::noBoard);
        return std::nullopt;
    }
    Site site{.board = *board, .limits = {*board}};
    // When no area shape is found, the board is the only limit and both sides remain allowed.
    if (Shape shape; getAreaShape(area, shape)) {
        // The front place matters: areaOf and prepareGrid take the first limit as the area.
        site.limits.insert(site.limits.begin(), shape);
        site.sides = sidesOfLayer(getAreaLayer(area));
    }
    return site;
}

std::vector<Component> listComponents(const Site& site)
{
    std::vector<Component> components;
    Symbol symbol;
    for (const Handle handle : each(nextSymbolItem, ItemClass::Component)) {
        getSymbolItem(ItemClass::Component, handle, symbol);
        Component component{.handle = handle, .bounds = symbol.bounds, .drilled = hasDrilledPad(symbol)};
        component.sides = component.drilled ? Flags{Side::both} : sideOf(symbol.mirrored);
        // An overlap is enough, so a component that hangs over the edge counts as being on the
        // board.
        component.onBoard = rectOverlapsShape(symbol.bounds, site.board);
        // With an area chosen, a component on the board but outside that area, or not on its side,
        // is left where it is. One that lies off the board can still be placed.
        const bool elsewhere = site.limits.size() > 1 && component.onBoard &&
                               (!hasFlag(component.sides, site.sides) || !pointInShape(symbol.position, areaOf(site)));
        component.stays = symbol.fixed || elsewhere;
        components.push_back(component);
    }
    return components;
}

void prepareColumn(Site& site, std::size_t x)
{
    for (std::size_t y = 0; y < site.grid.ys.size(); ++y) {
        const DsPoint point{site.grid.xs[x], site.grid.ys[y]};
        const bool inside =
            std::ranges::all_of(site.limits, [&](const Shape& limit) { return pointInShape(point, limit); });
        // Zero marks a point that can never be used. Needs both limits, so it runs before furnish
        // may drop one.
        site.freeAt(x, y) = inside ? site.sides : 0;
    }
}

// When the outlines do not cross and the board has no cut-outs, the first point of the area
// decides which limit goes: inside the board, index 1, the board, is dropped, otherwise index 0,
// the area. That spares forEachFit a test at every point.
void furnish(Site& site, const std::vector<Component>& components)
{
    for (const Component& component : components)
        if (hasFlag(component.sides, site.sides) && rectOverlapsShape(component.bounds, areaOf(site)))
            occupy(site, component);

    // A board with cut-outs limits even an area that lies within it.
    if (site.limits.size() > 1 && !shapeCrossesShape(areaOf(site), site.board) && !hasCutouts(site.board.points))
        site.limits.erase(site.limits.begin() + pointInShape(positionOf(areaOf(site).points.front()), site.board));

    // A keep-out that shares no side with the site, or whose box misses the area, is left out, as
    // hitsKeepOut goes through this list for each trial.
    for (const Handle area : each(nextAreaItem, AreaType::KeepOut)) {
        KeepOut keepOut{.sides = sidesOfLayer(getAreaLayer(area))};
        if (getAreaShape(area, keepOut.shape) && hasFlag(keepOut.sides, site.sides) &&
            rectOverlapsShape(keepOut.shape.bounds, areaOf(site)))
            site.keepOuts.push_back(std::move(keepOut));
    }
}

void occupy(Site& site, const Component& component)
{
    // The index serves the exact test in hitsComponent; the loop below only saves trying points
    // that are already covered.
    site.occupied.insert(component.bounds, component.sides);
    // Points on the low edges are taken and those on the high edges stay free. A component on top
    // leaves the bottom of its points free.
    const auto [firstX, endX] = indicesBetween(site.grid.xs, component.bounds.xmin, component.bounds.xmax);
    const auto [firstY, endY] = indicesBetween(site.grid.ys, component.bounds.ymin, component.bounds.ymax);
    for (std::size_t y = firstY; y < endY; ++y)
        for (std::size_t x = firstX; x < endX; ++x)
            site.freeAt(x, y) &= ~component.sides;
}

bool hasFreePoint(const Site& site)
{
    // A side left free may still be one that no waiting component can use; findBestPose then finds
    // nothing for it.
    return std::ranges::any_of(site.freeSides, [](Flags sides) { return sides != 0; });
}

void forEachFit(Site& site, const DsRect& bounds, Flags standsOn, Flags occupies, Callback<void(DsPoint)> visit)
{
    // Only this window of the grid keeps the bounds within the limits' boxes.
    DsRect box = designRange;
    for (const Shape& limit : site.limits)
        box = intersected(box, limit.bounds);
    // The point plus the bounds must stay in the box. Bounds from -20 to 30 in a box from 0 to 100
    // allow points from 20 to 70, and the 1 is added because the upper end is left out.
    const auto [firstX, endX] = indicesBetween(site.grid.xs, box.xmin - bounds.xmin, box.xmax - bounds.xmax + 1);
    const auto [firstY, endY] = indicesBetween(site.grid.ys, box.ymin - bounds.ymin, box.ymax - bounds.ymax + 1);

    for (std::size_t y = firstY; y < endY; ++y)
        for (std::size_t x = firstX; x < endX; ++x) {
            // Only the side on which the component stands is asked for here. A drilled one also
            // occupies the other side, which the tests below cover.
            if (!hasFlag(site.freeAt(x, y), standsOn))
                continue;
            const DsPoint point{site.grid.xs[x], site.grid.ys[y]};
            const DsRect moved = rectBetween(point + Offset{lowCorner(bounds)}, point + Offset{highCorner(bounds)});
            // Cheaper refusals come from the && order: the keep-outs and the components are looked
            // at only when the bounds lie within the limits.
            const bool fits =
                std::ranges::all_of(site.limits, [&](const Shape& limit) { return liesIn(moved, limit); }) &&
                !hitsKeepOut(site, moved, occupies, x, y) && !hitsComponent(site, moved, occupies);
            if (fits)
                visit(point);
            if (isProcessDlgCancelled())
                return;
        }
}

} // namespace torvane::plazen

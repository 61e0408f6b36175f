// The check area, and the error markers that a run adds and deletes within it.

#include "run.hpp"

#include "database/stromel/stromel.hpp"
#include "display/vistrel/vistrel.hpp"
#include "geometry/geometry/arcs.hpp"
#include "geometry/geometry/lines.hpp"
#include "geometry/mavrel/mavrel.hpp"
#include "geometry/vantrel/vantrel.hpp"

namespace torvane::ruvex {
namespace {

/// The workspace flag of a marker that the latest run added.
constexpr Flags newMarker = 1;

// Five points alone do not make a rectangle: a side may still slant or be an arc. So each side
// must keep its x or its y, and have no centre.
bool isUprightRectangle(const Shape& shape)
{
    constexpr std::size_t pointsOfRectangle = 5;
    return shape.points.size() == pointsOfRectangle && !anySegment(shape.points, [](const ShapeSegment& side) {
               return side.centre || (side.start.x != side.end.x && side.start.y != side.end.y);
           });
}

CheckArea initCheckAreaBounds(const CheckOptions& options)
{
    if (options.where == CheckWhere::design)
        return {};
    if (options.where == CheckWhere::window)
        return {false, normalised(options.window)};
    auto outline = getAreaOrBoardShape(options.where == CheckWhere::board ? none : options.area);
    // An area without a shape is treated just like the whole design.
    if (!outline)
        return {};
    // Copied first, because the next line may move the outline away. An upright rectangle keeps no
    // outline, as its bounds already say everything that meetsOutline and isMarkerInArea would ask
    // of it.
    const DsRect rect = outline->bounds;
    return {false, rect, isUprightRectangle(*outline) ? std::nullopt : std::move(outline)};
}

/// The check area's rectangle, grown by the largest spacing and size of the layer.
DsRect grownCheckRect(const Run& run)
{
    // An item just outside the area can still be too close to one inside. With a largest spacing
    // of 10 and a largest size of 50 the rectangle is widened by 60, so run.spacings must already
    // hold the values of the layer being checked.
    return widened(run.area.rect, run.spacings.largestSpacing + run.spacings.largestSize);
}

bool meetsOutline(const CheckArea& area, const DsRect& bounds)
{
    return !area.outline || rectOverlapsShape(bounds, *area.outline);
}

bool isMarkerInArea(const CheckArea& area, DsPoint from, DsPoint to)
{
    const auto isInside = [&](DsPoint point) {
        return contains(area.rect, point) && (!area.outline || pointInShape(point, *area.outline));
    };
    // One end inside is enough, and the stretch between the ends is not looked at. Adding and
    // deleting share this test, so a run clears markers by the same measure by which it sets them.
    return area.everywhere || isInside(from) || isInside(to);
}

} // namespace

Run startRun(const CheckOptions& options, Dialog dialog)
{
    // The spacings are not filled in here. They must be read before isNearCheckArea or isAdmitted
    // is asked about a bounded area, since both may grow its rectangle by them.
    return {.options = options,
            .rules = selectedRules(options),
            .layers = checkingLayers(options),
            .area = initCheckAreaBounds(options),
            .progress = {.dialog = dialog}};
}

bool isNearCheckArea(const Run& run, const DsRect& bounds)
{
    return run.area.everywhere || (overlaps(bounds, grownCheckRect(run)) && meetsOutline(run.area, bounds));
}

bool isAdmitted(const Run& run, const CheckingItem& item)
{
    if (run.area.everywhere)
        return true;
    // Only an arc is let in from around the area; a line must reach into it, and a point lie in it.
    bool inRect = false;
    switch (item.form) {
    case Form::arc: {
        const DsRect grown = grownCheckRect(run);
        inRect = contains(grown, item.start) || arcCrossesRect({item.start, item.centre, item.end}, grown);
        break;
    }
    case Form::line: inRect = isLineInRect(item.start, item.end, run.area.rect); break;
    case Form::point: inRect = contains(run.area.rect, item.start); break;
    }
    // The rectangle is only the first sieve; where the area has an outline, the item's bounds must
    // overlap that too.
    return inRect && meetsOutline(run.area, item.bounds);
}

void addErrorMarker(Run& run, DsPoint from, DsPoint to, ErrorRule rule)
{
    // Filtering here lets callers report an error without first asking whether its rule is
    // selected.
    if (!isRuleSelected(run.rules, rule) || !isMarkerInArea(run.area, from, to))
        return;
    auto marker = newRecord<ErrorMarker>(ItemClass::ErrorMarker);
    marker.from = from;
    marker.to = to;
    marker.rule = rule;
    marker.layer = run.layer;
    if (!addErrorItem(marker))
        throw MarkerRefused{};
    // The flag is set through the handle, so it needs the stored marker; the record is then read
    // again so that what is drawn matches the database.
    putErrorWorkspaceFlags(marker.handle, newMarker);
    getErrorItem(marker.handle, marker);
    vistrel::sbDraw(marker, vistrel::DrawMode::DrawItem);
    ++run.markerCount;
}

void deleteExistingErrors(const Run& run)
{
    ErrorMarker marker;
    for (const Handle handle : each(nextErrorItem)) {
        getErrorItem(handle, marker);
        // Plane markers count whatever their layer, because checkPlaneConnections goes through all
        // plane layers and not just those in run.layers.
        const bool layerChecked = marker.rule == ErrorRule::UnconPpVia || marker.rule == ErrorRule::UnconPpPad ||
                                  std::ranges::count(run.layers, marker.layer) > 0;
        if (layerChecked && isRuleSelected(run.rules, marker.rule) &&
            isMarkerInArea(run.area, marker.from, marker.to)) {
            setItemSelection({.state = false, .itemClass = ItemClass::ErrorMarker, .handle = handle}, true);
            delErrorItem(handle);
        }
    }
    // Markers that stay are from earlier runs, so they lose the flag that addErrorMarker gives to
    // new ones.
    clearAllWorkspaceFlags(ItemClass::ErrorMarker);
}

} // namespace torvane::ruvex

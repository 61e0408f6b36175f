// What lies wholly inside filled copper comes near none of its edges, so it is looked for separately.

#include "ids.hpp"
#include "run.hpp"

#include "database/stromel/layers.hpp"
#include "geometry/geometry/spatial_index.hpp"
#include "geometry/vantrel/vantrel.hpp"

namespace torvane::ruvex {
namespace {

/// Copper that stands for several layers is filled on each of them, but only copper of the layer itself is called
/// isolated.
bool isIsolated(const Run& run, const NetCopper& copper)
{
    return copper.type == ItemClass::CopperShape && copper.net < 0 && copper.shape.layer == run.layer;
}

/// For each of the run's coppers, the items of other nets that start inside it: arcs, then lines, then points.
std::vector<std::vector<const CheckingItem*>> findItemsInside(Run& run)
{
    std::vector<SpatialIndex::Entry> filled;
    for (std::size_t index = 0; index < run.coppers.size(); ++index) {
        // Copper on all layers is filled on each of them, so what lies inside it is a short on every layer.
        const Shape& shape = run.coppers[index].shape;
        if (shape.closed && shape.fill != Fill::Clear && liesOnLayer(shape.layer, run.layer))
            filled.push_back({shape.bounds, index});
    }
    advance(run.progress, countCoppersOfLayer(run));
    std::vector<std::vector<const CheckingItem*>> inside(run.coppers.size());
    if (filled.empty())
        return inside;

    const SpatialIndex shapes{filled};
    for (const std::uint32_t index : run.tables.order) {
        const CheckingItem& item = run.tables.items[index];
        shapes.query(rectAround(item.start), [&](const SpatialIndex::Entry& entry) {
            const NetCopper& copper = run.coppers[entry.key];
            if (copper.net != item.net && isPairChecked(run.rules, ItemClass::CopperShape, item.type) &&
                pointInShape(item.start, copper.shape))
                inside[entry.key].push_back(&item);
        });
        advance(run.progress, filled.size());
    }
    for (auto& items : inside)
        std::ranges::stable_partition(items, [](const CheckingItem* item) { return item->form == Form::arc; });
    return inside;
}

} // namespace

std::size_t countCoppersOfLayer(const Run& run)
{
    return std::ranges::count_if(run.coppers,
                                 [&](const NetCopper& copper) { return liesOnLayer(copper.shape.layer, run.layer); });
}

void checkCopperContainment(Run& run)
{
    const auto inside = findItemsInside(run);
    for (std::size_t index = 0; index < run.coppers.size(); ++index) {
        for (const CheckingItem* item : inside[index]) {
            addErrorMarker(run, item->start, item->start, *ruleForItemPair(ItemClass::CopperShape, item->type));
            keepAlive(run.progress);
        }
        if (const NetCopper& copper = run.coppers[index]; isIsolated(run, copper)) {
            const DsPoint corner = positionOf(copper.shape.points.front());
            addErrorMarker(run, corner, corner, ErrorRule::IsolatedCop);
        }
    }
}

} // namespace torvane::ruvex

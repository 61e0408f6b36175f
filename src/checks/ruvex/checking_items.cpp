// The outlines, bounds and order of checking items.

#include "checking_items.hpp"

#include "database/stromel/record_geometry.hpp"
#include "database/stromel/units.hpp"

namespace torvane::ruvex {
namespace {

/// `ahead` is the direction in which the cap points.
void addCap(Corners& corners, DsPoint end, Angle ahead, const Cap& cap, Length half)
{
    // The tangent of 22.5 degrees, which is half an octagon's side divided by its distance from
    // the centre. An extent of 100 gives 41, and so the corners (41, -100), (100, -41), (100, 41)
    // and (41, 100) before turning.
    constexpr double octagonSide = 0.4142135623731;
    const auto add = [&](Length along, Length across) {
        const DsPoint offset = turnedAbout({along, across}, {}, ahead);
        // The sum is formed in 64 bits, so that it cannot overflow before it is clamped.
        corners.points[corners.count++] = {clampedLength(std::int64_t{end.x} + offset.x),
                                           clampedLength(std::int64_t{end.y} + offset.y)};
    };
    if (cap.kind == CapKind::octagon) {
        const Length side = rounded(cap.extent * octagonSide);
        add(side, -cap.extent);
        add(cap.extent, -side);
        add(cap.extent, side);
        add(side, cap.extent);
        return;
    }
    // A flat cap moves its two corners outwards, while a triangle leaves them at the end and adds
    // a tip. A round cap adds just the two corners at the end.
    const Length base = cap.kind == CapKind::flat ? cap.extent : 0;
    add(base, -half);
    if (cap.kind == CapKind::triangle)
        add(cap.extent, 0);
    add(base, half);
}

} // namespace

Corners cornersOf(const CheckingItem& item)
{
    Corners corners;
    addCap(corners, item.end, item.orientation, item.endCap, halfWidth(item.width));
    // The start cap points backwards. Each cap runs from its right to its left, so end cap first
    // and start cap second go round anticlockwise. Two octagons fill all eight places.
    addCap(corners, item.start, normalAngle(item.orientation + halfTurn), item.startCap, halfWidth(item.width));
    return corners;
}

DsRect boundsOf(const CheckingItem& item)
{
    DsRect bounds = rectBetween(item.start, item.end);
    // An arc can bulge beyond the rectangle of its two ends.
    if (item.form == Form::arc)
        addArcToRect({item.start, item.centre, item.end}, bounds);
    bounds = widened(bounds, halfWidth(item.width));
    if (!isRound(item)) {
        const Corners corners = cornersOf(item);
        for (std::size_t index = 0; index < corners.count; ++index)
            addPointToRect(corners.points[index], bounds);
    }
    return bounds;
}

void sortItemTables(ItemTables& tables)
{
    // Small keys sort several times faster than the items would.
    struct Key {
        std::int64_t place;
        std::uint32_t index;
    };
    std::array<std::vector<Key>, 3> byForm;
    // The lowest y counts first and x second, as long as both fit in 32 bits. Multiplying also
    // works for negative values: y 2 with x -5 still sorts after y 1 with the largest x. The
    // bounds must be set before this.
    for (std::uint32_t index = 0; const CheckingItem& item : tables.items)
        byForm[static_cast<int>(item.form)].push_back(
            {item.bounds.ymin * (std::int64_t{1} << 32) + item.bounds.xmin, index++});
    tables.order.clear();
    for (std::vector<Key>& keys : byForm) {
        // Items at the same place keep their order in the table.
        std::ranges::stable_sort(keys, {}, &Key::place);
        for (const Key& key : keys)
            tables.order.push_back(key.index);
    }
}

} // namespace torvane::ruvex

// Brings the records that callers write into the one form in which they are stored.

#include "database/stromel/store/store.hpp"

namespace torvane::inline stromel::store {

namespace {

/// Makes each corner kind two straight segments.
template <class Point>
void expandCorners(std::vector<Point>& points)
{
    // The last point is never expanded, having no successor. The size is read again on each pass
    // because the list grows; an inserted point is visited next and passes through, being
    // `Slanted`.
    for (std::size_t index = 0; index + 1 < points.size(); ++index) {
        const PointKind kind = kindOf(points[index]);
        if (kind != PointKind::CornerXFirst && kind != PointKind::CornerYFirst)
            continue;
        // Set before the flags are copied below, so that the inserted point becomes `Slanted` too
        // and keeps the same stored flags.
        setKind(points[index], PointKind::Slanted);
        const DsPoint from = positionOf(points[index]);
        const DsPoint to = positionOf(points[index + 1]);
        // From (0, 0) to (30, 20), `CornerXFirst` bends at (30, 0) and `CornerYFirst` at (0, 20).
        const DsPoint corner = kind == PointKind::CornerXFirst ? DsPoint{to.x, from.y} : DsPoint{from.x, to.y};
        // When both ends share an x or a y, the corner falls on one of them, and inserting it
        // would make a segment of no length.
        if (corner != from && corner != to)
            points.insert(points.begin() + index + 1, Point{corner.x, corner.y, points[index].flags});
    }
}

template <class Point>
void conformPoints(std::vector<Point>& points, Flags storedFlags, void (*reset)(std::span<Point>, std::size_t))
{
    if (points.empty())
        return;
    for (Point& point : points)
        point.flags &= pointKindBits | storedFlags;
    expandCorners(points);
    setKind(points.back(), PointKind::End);
    // Runs last because each call is given the whole list, which by now has its final points and
    // kinds.
    for (std::size_t index = 0; index < points.size(); ++index)
        reset(points, index);
}

} // namespace

void conformHead(ItemRecord& record, ItemClass itemClass, Handle handle, ItemClass ownerClass, Handle owner)
{
    // Everything not named here falls back to its default and only the layer survives, so a caller
    // that needs another field must save it first, as `conformLabel` does with `fixed`.
    record = {
        .itemClass = itemClass, .handle = handle, .ownerClass = ownerClass, .owner = owner, .layer = record.layer};
}

void conform(Shape& shape)
{
    std::vector<SbPoint>& points = shape.points;
    conformPoints(points, ShapePointFlag::Cutout, resetAngle);
    if (shape.itemClass == ItemClass::Board)
        shape.fill = Fill::Clear;
    shape.pin = std::max(shape.pin, none);
    if (shape.closed || points.empty())
        return;

    // The search can't miss, since `conformPoints` has made the last point an `End`. An earlier
    // `End` may be found first; the points behind it are not part of the outline.
    const auto outlineEnd =
        std::ranges::find(points, PointKind::End, [](const SbPoint& point) { return kindOf(point); });
    shape.closed = shape.itemClass == ItemClass::Board || shape.itemClass == ItemClass::AreaShape;
    if (!shape.closed) {
        // A shape that stays open keeps nothing beyond its first `End`.
        points.erase(outlineEnd + 1, points.end());
    } else if (positionOf(*outlineEnd) != positionOf(points.front())) {
        // An outline (0, 0), (10, 0), (10, 10) gains a fourth point at (0, 0), which takes over as
        // `End`. The old end must be changed before the insertion, which invalidates `outlineEnd`.
        setKind(*outlineEnd, PointKind::Slanted);
        points.insert(outlineEnd + 1, pointAt<SbPoint>(positionOf(points.front()), PointKind::End));
        conformPoints(points, ShapePointFlag::Cutout, resetAngle);
    }
}

bool hasTeardrops(const Connection& connection)
{
    return std::ranges::any_of(connection.points,
                               [](const RoutePoint& point) { return point.teardropIn != 0 || point.teardropOut != 0; });
}

void conform(Connection& connection)
{
    std::vector<RoutePoint>& points = connection.points;
    // The first and last points are set separately below, so there must be two of them.
    if (points.size() < 2)
        points.resize(2);
    // In a design of the PCB class an unrouted connection is just its two ends, and only the first
    // keeps any flags. Elsewhere its inner points are kept.
    if (!connection.routed && isDesignClassPcb()) {
        points.resize(2);
        points.front() = {.flags = points.front().flags & ~pointKindBits};
        points.back() = {};
    }
    // The nodes decide where the ends lie, whatever the caller wrote. This has to precede
    // `conformPoints`, which works out corners from these positions.
    setPosition(points.front(), getPositionOfNode(connection.start));
    setPosition(points.back(), getPositionOfNode(connection.end));
    conformPoints(points, RoutePointFlag::Fixed | RoutePointFlag::Necked, resetRouteAngle);

    // Nothing leads into the first point or out of the last. Cleared before `hasTeardrops` is
    // asked, or such a value would be counted.
    points.front().teardropIn = points.back().teardropOut = 0;
    for (RoutePoint& point : points)
        point.teardropInSelected = point.teardropOutSelected = false;
    connection.hasTeardrops = hasTeardrops(connection);
    connection.itemClass = connection.routed ? ItemClass::Route : ItemClass::Connection;
    connection.highlighted = false;
    connection.workspaceFlags = 0;
}

void conform(Text& text)
{
    text.angle = normalAngle(text.angle);
}

void conform(Pin& pin)
{
    pin.angle = normalAngle(pin.angle);
    pin.exits &= PinExit::All;
    // Number 1 gives index 0; zero and negative numbers give `none`.
    pin.index = pin.number > 0 ? pin.number - 1 : none;
}

void conform(Origin& origin)
{
    origin.angle = normalAngle(origin.angle);
    origin.handle = static_cast<Handle>(origin.nameId);
}

bool conformLabel(Text& label, ItemClass labelClass, Handle handle, const Item& owner)
{
    const bool fixed = label.fixed;
    conformHead(label, labelClass, handle, owner.itemClass, owner.handle);
    label.fixed = fixed;
    conform(label);
    return checkRecord(label);
}

bool putLabel(std::optional<Text>& place, std::optional<Text> label, ItemClass labelClass, Handle handle, Item& owner)
{
    // The label is a copy and is checked before `place` is touched, so a failure leaves the old
    // label standing. An empty `label` skips the check and removes what was there.
    if (label && !conformLabel(*label, labelClass, handle, owner))
        return false;
    place = std::move(label);
    pruneSelection(outerItem(owner));
    noteItemChange(owner);
    return true;
}

} // namespace torvane::inline stromel::store

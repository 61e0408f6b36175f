// Joining and reversing routes, and finding their segments.

#include "nodes.hpp"

#include <algorithm>
#include <ranges>

namespace torvane::tolvin {
namespace {

// Turns routes and outlines around, joins two connections into one and finds segments by number.
// Everything rests on one layout: a segment's kind and flags stand at its first point, an arc has
// its centre as an extra point after that, and an `End` closes the run. Reversal must therefore
// move flags as well as points, and counting must step over centres. Joining first makes both
// routes run the same way, then stores the result before the two originals are deleted.
PointKind reversedKind(PointKind kind)
{
    switch (kind) {
    case PointKind::ArcCw: return PointKind::ArcAcw;
    case PointKind::ArcAcw: return PointKind::ArcCw;
    case PointKind::HalfCw: return PointKind::HalfAcw;
    case PointKind::HalfAcw: return PointKind::HalfCw;
    case PointKind::CornerXFirst: return PointKind::CornerYFirst;
    case PointKind::CornerYFirst: return PointKind::CornerXFirst;
    default: return kind;
    }
}

/// A segment's flags stand at its start, so each moves to the segment's other end. The last point gets `endFlags`.
template <class Point>
void reversePoints(std::span<Point> points, Flags endFlags)
{
    // With points A, B, C and flags a on A and b on B, the order becomes C, B, A: C takes b, B
    // takes a, and A gets `endFlags`. Going forward works because each step reads a point that has
    // not been overwritten yet.
    std::ranges::reverse(points);
    for (std::size_t start = 0; start + 1 < points.size();) {
        // After the reversal an arc reads end, centre, start, so its kind is found two points
        // ahead. Its flags then skip the centre, which keeps its own.
        const bool arc = start + 2 < points.size() && isArcKind(kindOf(points[start + 2])) &&
                         kindOf(points[start + 1]) == PointKind::ArcCentre;
        const std::size_t end = start + (arc ? 2 : 1);
        points[start].flags = points[end].flags;
        // The kind is read after the flags have been moved. A clockwise arc travelled backwards is
        // anticlockwise, and a corner that went along X first now goes along Y first.
        setKind(points[start], reversedKind(kindOf(points[start])));
        start = end;
    }
    if (!points.empty())
        points.back().flags = endFlags;
}

/// The index reached after so many segments. Between the pieces of a shape it passes on to the next one's start.
template <class Point>
std::size_t passSegments(int wanted, std::span<const Point> points, bool passEnds)
{
    std::size_t index = 0;
    for (int passed = 0; index < points.size();) {
        const PointKind kind = kindOf(points[index]);
        // For points line, arc, centre, line, End, segment 2 is at index 3: the line advances by
        // one and the arc by two. With `passEnds`, an `End` reached at the right count is stepped
        // over, because the segment starts in the next piece.
        if (passed == wanted && !(passEnds && kind == PointKind::End))
            break;
        passed += isStraightKind(kind) || isArcKind(kind);
        index += isArcKind(kind) ? 2 : 1;
    }
    // An arc kind on the last point would carry the index beyond the count.
    return std::min(index, points.size());
}

Connection joinUnrouted(Connection first, const Connection& second, const NodeRef& node)
{
    // The start is set first, since it may come from `first.end`, which the next line overwrites.
    first.start = farNode(first, node);
    first.end = farNode(second, node);
    first.workspaceFlags |= second.workspaceFlags;
    // An unrouted connection is drawn as one straight line, so the old points are replaced by its
    // two ends.
    first.points = {pointAt<RoutePoint>(getPositionOfNode(first.start)),
                    pointAt<RoutePoint>(getPositionOfNode(first.end), PointKind::End)};
    return first;
}

} // namespace

void reverseRoute(Connection& route)
{
    std::swap(route.start, route.end);
    reversePoints(std::span{route.points}, 0);
    for (RoutePoint& point : route.points) {
        // What led into a point now leads out of it, so the teardrops and their selection change
        // sides.
        std::swap(point.teardropIn, point.teardropOut);
        std::swap(point.teardropInSelected, point.teardropOutSelected);
    }
}

void reverseShapePoints(std::span<SbPoint> points)
{
    const auto last = std::ranges::find(points, PointKind::End, [](const SbPoint& point) { return kindOf(point); });
    // The cutout flag stands on the closing point and is handed over to the new one. Points after
    // the first `End` keep their order, and without an `End` nothing changes.
    if (last != points.end())
        reversePoints(std::span{points.begin(), last + 1}, last->flags & ShapePointFlag::Cutout);
}

Connection joinRoutes(Connection first, Connection second, const NodeRef& node)
{
    // Both routes are turned where needed, so that the first ends at the node and the second
    // starts there.
    if (first.start == node)
        reverseRoute(first);
    if (second.end == node)
        reverseRoute(second);
    first.code = std::max(first.code, second.code);
    first.workspaceFlags |= second.workspaceFlags;
    first.end = second.end;
    // Both routes have a point at the node. The second's is kept, because it carries the flags of
    // the segment that follows; 3 and 2 points thus give 4 before tidying.
    first.points.pop_back();
    first.points.insert(first.points.end(), second.points.begin(), second.points.end());
    tidyRoute(first);
    return first;
}

bool getTwoConnectionsAndJoin(const NodeRef& node, const ChangeNotice& changing)
{
    const Handle firstHandle = nextItemConnection(node, none);
    Connection first;
    Connection second;
    // With fewer than two readable connections it stops here, before any listener has been told of
    // a change.
    if (!getConItem(firstHandle, first) || !getConItem(nextItemConnection(node, firstHandle), second))
        return false;
    notify(changing, first.handle, ConnectionChange::Before);
    notify(changing, second.handle, ConnectionChange::Before);

    // One routed connection is enough for the result to be built as a route.
    Connection joined =
        first.routed || second.routed ? joinRoutes(first, second, node) : joinUnrouted(first, second, node);
    // The new connection is stored before the old ones go, so a failure here leaves both in place.
    if (!addConItem(joined))
        return false;
    notify(changing, joined.handle, ConnectionChange::After);
    repaintItem(ItemClass::Connection, joined.handle);
    for (const Handle replaced : {first.handle, second.handle}) {
        repaintItem(ItemClass::Connection, replaced);
        delRingConnection(replaced);
    }
    return true;
}

std::size_t findPickedRouteSegment(int segment, std::span<const RoutePoint> points)
{
    return passSegments(segment, points, false);
}

std::size_t findPickedShapeSegment(int segment, std::span<const SbPoint> points)
{
    return passSegments(segment, points, true);
}

std::optional<LastSegment> findEndOfRoute(const Connection& route)
{
    std::optional<LastSegment> found;
    LastSegment latest;
    for (std::size_t index = 0; index < route.points.size(); ++index) {
        const PointKind kind = kindOf(route.points[index]);
        // Only points that start a segment are counted, and each `End` records the latest of them.
        // If there are several, the last `End` decides; an `End` without any segment gives the
        // default values.
        if (isStraightKind(kind) || isArcKind(kind))
            latest = {index, latest.number + 1};
        else if (kind == PointKind::End)
            found = latest;
    }
    return found;
}

} // namespace torvane::tolvin

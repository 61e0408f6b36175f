// Moving records, and stretching paths.

#include "pose.hpp"

#include "fendry.hpp"

#include <complex>

namespace torvane::fendry {
namespace {

using Vector = std::complex<double>;

Vector between(DsPoint from, DsPoint to)
{
    return {static_cast<double>(to.x) - from.x, static_cast<double>(to.y) - from.y};
}

DsPoint beyond(DsPoint from, Vector way)
{
    return {roundedAway(from.x + way.real()), roundedAway(from.y + way.imag())};
}

double cross(Vector a, Vector b)
{
    return (std::conj(a) * b).imag();
}

/// The centre that gives an arc the same sweep between other ends.
std::optional<DsPoint> centreBetween(const ShapeSegment& arc, DsPoint start, DsPoint end)
{
    if (start == end || arc.start == arc.end)
        return std::nullopt;
    return beyond(start, between(arc.start, *arc.centre) * between(start, end) / between(arc.start, arc.end));
}

/// Where a corner goes when its segment to `leader` is shifted and that to `anchor` stays on its line. Nothing when
/// they are parallel or one of them would turn back.
std::optional<DsPoint> slidCorner(DsPoint leader, DsPoint corner, DsPoint anchor, Offset offset)
{
    const Vector shifted = between(leader, corner), staying = between(anchor, corner);
    const Vector gap = between(leader, anchor) - Vector(static_cast<double>(offset.x), static_cast<double>(offset.y));
    const double turn = cross(shifted, staying);
    if (turn == 0)
        return std::nullopt;
    const double alongShifted = cross(gap, staying) / turn, alongStaying = cross(gap, shifted) / turn;
    if (alongShifted < 0 || alongStaying < 0)
        return std::nullopt;
    return beyond(anchor, staying * alongStaying);
}

/// Slides the corners at the ends of each run of moving segments, and the corner next to a route's moving end.
void slideCorners(const Path& path, Offset offset, bool closed, Path& result)
{
    const std::size_t last = path.size() - 1;
    for (std::size_t index = closed ? 0 : 1; index < last; ++index) {
        const std::size_t previous = index == 0 ? last - 1 : index - 1;
        const Corner &before = path[previous], &corner = path[index], &after = path[index + 1];
        const bool leaderIsEnd = !closed && (before.moves ? previous == 0 : index + 1 == last);
        const bool isFixed =
            corner.layer != PseudoLayer::None && hasFlag(before.flags | corner.flags, RoutePointFlag::Fixed);
        if (before.moves == after.moves || before.centre || corner.centre || isFixed ||
            !(corner.moves || (leaderIsEnd && corner.layer != PseudoLayer::None)))
            continue;
        const Corner& leader = before.moves ? before : after;
        const Corner& anchor = before.moves ? after : before;
        if (const auto slid = slidCorner(leader.at, corner.at, anchor.at, offset); slid && contains(designRange, *slid))
            result[index].at = *slid;
    }
    if (closed)
        result.back().at = result.front().at;
}

Path posedPath(const Path& path, const Pose& pose, bool closed, bool slides)
{
    Path result = path;
    for (Corner& corner : result)
        if (corner.moves)
            corner.at = fendry::posed(corner.at, pose);
    if (pose.onlyShifts() && slides)
        slideCorners(path, pose.offset, closed, result);

    for (std::size_t index = 0; index + 1 < path.size(); ++index) {
        Corner& corner = result[index];
        if (corner.centre && corner.moves && path[index + 1].moves) {
            corner.centre = fendry::posed(*corner.centre, pose);
            corner.clockwise ^= pose.mirrored;
        } else if (corner.centre && (corner.moves || path[index + 1].moves)) {
            corner.centre = centreBetween(segmentOf(path, index), corner.at, result[index + 1].at);
        }
    }
    return result;
}

/// Gives a step in its middle to each level or upright segment that the move has slanted.
Path squared(const Path& before, const Path& after)
{
    Path result;
    for (std::size_t index = 0; index + 1 < after.size(); ++index) {
        const Corner& start = after[index];
        const DsPoint end = after[index + 1].at;
        const Offset was = before[index + 1].at - before[index].at;
        result.push_back(start);
        if (start.centre || start.moves == after[index + 1].moves || (was.x != 0 && was.y != 0) ||
            start.at.x == end.x || start.at.y == end.y)
            continue;
        const DsPoint middle = snapPointToGrid(centreOfRect(rectBetween(start.at, end)));
        for (const DsPoint side : {start.at, end})
            result.push_back(cornerLike(start, was.y == 0 ? DsPoint{middle.x, side.y} : DsPoint{side.x, middle.y}));
    }
    result.push_back(after.back());
    return result;
}

/// The least number of whole steps that covers a distance.
std::int64_t wholeSteps(std::int64_t distance, std::int64_t step)
{
    return distance <= 0 || step <= 0 ? 0 : (distance + step - 1) / step * step;
}

/// Cuts a shift to whole steps so that a coordinate that is a position stays one.
std::int64_t held(std::int64_t from, std::int64_t shift, Length step)
{
    const std::int64_t to = from + shift;
    if (std::abs(from) > largestLength || std::abs(to) <= largestLength)
        return shift;
    return (std::clamp<std::int64_t>(to, -largestLength, largestLength) - from) / step * step;
}

/// A span longer than the area ends with its high end inside, but a low end that is a position, as the first pin of a
/// long row, stays one. The high end needs no such care: it ends no higher than the area's top, and no lower than where
/// it was or a step under that top.
std::int64_t shiftIntoSpan(std::int64_t low, std::int64_t high, Length least, Length most, Length step)
{
    const std::int64_t up = wholeSteps(least - low, step);
    return held(low, up - wholeSteps(high + up - most, step), step);
}

} // namespace

DsPoint posed(DsPoint point, const Pose& pose)
{
    if (pose.mirrored)
        mirrorPoint(point, pose.pivot, LineAxis::Vertical);
    return turnedAbout(point, pose.pivot, pose.angle) + pose.offset;
}

SegmentBuffer posed(SegmentBuffer record, const Pose& pose)
{
    if (pose.mirrored) {
        mirrorBuffer(record, pose.pivot);
        if (auto* label = std::get_if<Text>(&record); label && isSymbolKind(label->ownerClass))
            label->layer = getLayerSwapLayer(label->layer);
    }
    if (pose.angle != 0)
        rotateBuffer(pose.angle, record, pose.pivot);
    shiftBuffer(record, pose.offset);
    return record;
}

Outline posed(const Outline& outline, const Pose& pose)
{
    const bool isWire = outline.connection() && !isDesignClassPcb();
    Outline result{outline.original};
    for (const Path& path : outline.pieces) {
        Path moved = posedPath(path, pose, outline.isClosed(), pose.slides || isWire);
        result.pieces.push_back(isWire ? squared(path, moved) : std::move(moved));
    }
    return result;
}

void setupRouteForMove(Connection& route)
{
    const Flags ends = route.workspaceFlags & MovingEnd::Both;
    Path path = pathOf(route);
    if (ends == MovingEnd::Start && path.front().centre) {
        Corner stub = cornerLike(path.front(), path.front().at);
        stub.teardropOut = std::exchange(path.front().teardropOut, 0);
        path.insert(path.begin(), stub);
    } else if (ends == MovingEnd::End && path[path.size() - 2].centre) {
        path.push_back(path.back());
        path[path.size() - 2] = cornerLike(path[path.size() - 3], path.back().at);
    }
    setPath(route, path);
}

void moveConnection(Connection& connection, Offset offset)
{
    const Flags ends = connection.workspaceFlags & MovingEnd::Both;
    if (ends == MovingEnd::Both)
        return shiftBuffer(connection, offset);
    setupRouteForMove(connection);
    Path path = pathOf(connection);
    if (ends != 0) {
        Corner& end = ends == MovingEnd::Start ? path.front() : path.back();
        end.at = end.at + offset;
    }
    setPath(connection, path);
}

Offset shiftIntoDesignArea(const WideRect& rect)
{
    const DsRect area = getDesignArea();
    const Grid grid = getDesignGrid(GridId::Working);
    return {shiftIntoSpan(rect.low.x, rect.high.x, area.xmin, area.xmax, grid.xStep),
            shiftIntoSpan(rect.low.y, rect.high.y, area.ymin, area.ymax, grid.yStep)};
}

} // namespace torvane::fendry

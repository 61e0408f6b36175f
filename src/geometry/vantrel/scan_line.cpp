// Where a scan line cuts a shape, and so what lies inside it.
//
// Each piece is followed as a chain of stops, between which it only rises or only falls: its corners, and the tops and
// bottoms of its arcs. It crosses the line wherever the side changes, so a closed piece always gives an even number of
// points, however its arcs were rounded.
#include "geometry/vantrel/point_lists.hpp"

#include <cmath>

namespace torvane::inline vantrel {
namespace {

using Wide = __int128;

constexpr Length noPosition = std::numeric_limits<Length>::min();

int signOf(auto value)
{
    return (value > 0) - (value < 0);
}

/// The walk of one piece against the horizontal line y = level.
struct Cut {
    Length level;
    Callback<void(Length)> found;
    int side = 0;               ///< Where the piece last was, off the line: 1 above, -1 below, 0 not yet.
    Length onLine = noPosition; ///< The largest x at which it has been on the line since.
    int firstSide = 0;          ///< Where it first was off the line,
    Length leadIn = noPosition; ///< and the largest x at which it was on the line before that.
};

/// Moves on to a stop. `crossing` gives the x at which the way there passes straight through the line.
void reach(Cut& cut, int side, Length x, auto crossing)
{
    if (side == 0) {
        cut.onLine = std::max(cut.onLine, x);
        return;
    }
    if (cut.side == 0) {
        cut.firstSide = side;
        cut.leadIn = cut.onLine;
    } else if (side != cut.side) {
        cut.found(cut.onLine != noPosition ? cut.onLine : crossing());
    }
    cut.side = side;
    cut.onLine = noPosition;
}

void reach(Cut& cut, DsPoint stop, auto crossing)
{
    reach(cut, signOf(std::int64_t{stop.y} - cut.level), stop.x, crossing);
}

void followLine(Cut& cut, DsPoint from, DsPoint to)
{
    reach(cut, to, [&] {
        const Wide rise = Wide{to.y} - from.y;
        return static_cast<Length>((from.x * rise + (Wide{to.x} - from.x) * (Wide{cut.level} - from.y)) / rise);
    });
}

/// Whether the arc climbs as it leaves this point of its circle.
bool risesFrom(DsPoint point, const DsArc& arc)
{
    return point.x == arc.centre.x ? point.y < arc.centre.y : (point.x > arc.centre.x) != arc.clockwise;
}

/// How many of its circle's top and bottom the arc passes between its ends.
int countTurningPoints(const DsArc& arc)
{
    const bool risesToEnd = risesFrom(arc.end, arc) != (arc.end.x == arc.centre.x);
    if (risesFrom(arc.start, arc) != risesToEnd)
        return 1;
    const int turn = sideOfLine(arc.end, arc.centre, arc.start) * (arc.clockwise ? -1 : 1);
    const bool halfCircle = turn == 0 && (arc.start.y < arc.centre.y) != (arc.end.y < arc.centre.y);
    return turn > 0 || halfCircle ? 0 : 2;
}

void followArc(Cut& cut, const DsArc& arc)
{
    const Wide height = Wide{cut.level} - arc.centre.y;
    const Wide squaredHalfChord = squaredDistance(arc.centre, arc.start) - height * height;
    bool rising = risesFrom(arc.start, arc);
    const auto crossing = [&] {
        const Length halfChord = rounded(std::sqrt(static_cast<double>(std::max<Wide>(squaredHalfChord, 0))));
        return clampedLength(std::int64_t{arc.centre.x} + (rising != arc.clockwise ? halfChord : -halfChord));
    };
    for (int turns = countTurningPoints(arc); turns > 0; --turns, rising = !rising) {
        const int outwards = rising ? 1 : -1;
        reach(cut, height * outwards < 0 ? outwards : outwards * signOf(squaredHalfChord), arc.centre.x, crossing);
    }
    reach(cut, arc.end, crossing);
}

/// Gives the position along the line of every crossing, in the order of the walk.
void findCrossings(ShapePoints points, LineAxis line, Length value, Callback<void(Length)> found)
{
    // A vertical line becomes a horizontal one when x and y change places, which also reverses the arcs.
    const bool exchange = line == LineAxis::Vertical;
    const auto seen = [&](DsPoint point) { return exchange ? DsPoint{point.y, point.x} : point; };

    for (std::size_t start = 0; start < points.size();) {
        const ShapePoints piece = pieceAt(points, start);
        start += piece.size();

        Cut cut{value, found};
        const DsPoint first = seen(positionOf(piece.front()));
        reach(cut, first, [&] { return first.x; });
        forEachSegment(piece, [&](const ShapeSegment& edge) {
            if (edge.centre)
                followArc(cut, {seen(edge.start), seen(*edge.centre), seen(edge.end), edge.clockwise != exchange});
            else
                followLine(cut, seen(edge.start), seen(edge.end));
        });
        // A closed piece that starts on the line may pass through it there.
        if (first == seen(positionOf(piece.back())) && cut.side != cut.firstSide)
            found(std::max(cut.onLine, cut.leadIn));
    }
}

} // namespace

std::vector<DsPoint> cutShape(const Shape& shape, LineAxis line, Length value)
{
    std::vector<Length> positions;
    findCrossings(shape.points, line, value, [&](Length position) { positions.push_back(position); });
    std::ranges::sort(positions);

    std::vector<DsPoint> points;
    points.reserve(positions.size());
    for (const Length position : positions) {
        const DsPoint point = line == LineAxis::Vertical ? DsPoint{value, position} : DsPoint{position, value};
        if (!points.empty() && points.back() == point)
            points.pop_back();
        else
            points.push_back(point);
    }
    return points;
}

bool lists::liesIn(DsPoint point, ShapePoints points)
{
    // Counting tells whether a pair of `cutShape`'s points holds this one, with no need to store or sort them.
    bool oddBefore = false;
    bool oddHere = false;
    bool anyAfter = false;
    findCrossings(points, LineAxis::Horizontal, point.y, [&](Length x) {
        oddBefore ^= x < point.x;
        oddHere ^= x == point.x;
        anyAfter |= x > point.x;
    });
    return (oddBefore ? oddHere || anyAfter : oddHere && anyAfter) || liesOn(point, points);
}

bool pointInShape(DsPoint point, const Shape& shape)
{
    return lists::liesIn(point, shape.points);
}

} // namespace torvane::inline vantrel

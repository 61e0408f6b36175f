// The scan conversion of lines, boxes, polygons and ellipses.

#include "scan.hpp"

#include <ranges>

namespace torvane::inline gui::qt {
namespace {

/// The coordinates from `first` to `last` that are also at least `start` and less than `end`.
auto within(Coordinate first, Coordinate last, int start, int end)
{
    first = std::max<Coordinate>(first, start);
    // The outer max keeps the end from falling below the start, which iota does not allow.
    // Coordinates 0 to 9 within 3 and 6 give 3, 4 and 5.
    return std::views::iota(first, std::max(first, std::min<Coordinate>(last + 1, end)));
}

auto rows(const Coverage& coverage, Coordinate first, Coordinate last)
{
    return within(first, last, coverage.limit.top, coverage.limit.bottom);
}

void scanThinLine(Coverage& coverage, Pixel from, Pixel to)
{
    // A steep line gets one pixel in each row and any other one in each column, so neither has
    // gaps.
    const bool steep = std::abs(to.y - from.y) > std::abs(to.x - from.x);
    // A line has the same pixels whichever way it is drawn.
    if (steep ? to.y < from.y : to.x < from.x)
        std::swap(from, to);
    const double dx = to.x - from.x, dy = to.y - from.y;
    // Taking level lines and single points here also means that neither division below can be by
    // zero.
    if (dy == 0)
        coverage.add(from.y, from.x, to.x);
    else if (steep)
        for (const Coordinate y : rows(coverage, from.y, to.y)) {
            // Halves round towards the higher coordinate, which is why the ends were put in order.
            // In the same way a line from (0, 0) to (4, 2) takes rows 0, 1, 1, 2, 2.
            const Coordinate x = from.x + floorOf((y - from.y) * dx / dy + 0.5);
            coverage.add(y, x, x);
        }
    else
        for (const Coordinate x : within(from.x, to.x, coverage.limit.left, coverage.limit.right))
            coverage.add(from.y + floorOf((x - from.x) * dy / dx + 0.5), x, x);
}

struct Interval {
    // Starts inside out, so the first value sets both ends. A row with no crossing stays that way
    // and is dropped by Coverage::add.
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();

    void include(double value)
    {
        low = std::min(low, value);
        high = std::max(high, value);
    }
};

/// The shape is convex, so each row runs between the outermost crossings of its two round ends and two straight sides.
void scanWideLine(Coverage& coverage, Pixel from, Pixel to, Coordinate width)
{
    if (to.y < from.y || (to.y == from.y && to.x < from.x))
        std::swap(from, to);
    const double dx = to.x - from.x, dy = to.y - from.y, radius = width / 2.0;
    // An even width is centred between pixels.
    const double shift = width % 2 ? 0 : 0.5;
    const double perLength = dy > 0 ? radius / std::sqrt(dx * dx + dy * dy) : 0;
    const double slope = dy > 0 ? dx / dy : 0;
    // The offset from the middle line to one straight side: at right angles to the line and as
    // long as the radius.
    const Spot side{dy * perLength, -dx * perLength};
    // Width 4 takes two rows above and one below, width 5 two on each side.
    for (const Coordinate row : rows(coverage, from.y - width / 2, to.y + (width - 1) / 2)) {
        const double y = static_cast<double>(row - from.y) + shift;
        Interval crossed;
        for (const Spot end : {Spot{}, Spot{dx, dy}})
            if (const double square = radius * radius - (y - end.y) * (y - end.y); square >= 0) {
                crossed.include(end.x - std::sqrt(square));
                crossed.include(end.x + std::sqrt(square));
            }
        // A level line has no sides to test, as its round ends already reach the outermost points
        // of each row.
        for (const double sign : {-1.0, 1.0})
            if (const double along = y - sign * side.y; dy > 0 && along >= 0 && along <= dy)
                crossed.include(sign * side.x + along * slope);
        // Keeps pixels whose centres lie inside. A dot of width 4 at column 0 covers -1 to 0 in
        // its first row and -2 to 1 in the next.
        coverage.add(row, from.x + ceilingOf(crossed.low - shift), from.x + floorOf(crossed.high - shift));
    }
}

/// An ellipse that fills a box of pixels.
struct Oval {
    Pixel low;
    Pixel high;

    // A wide pen can close the hole of a ring, turning its box inside out; such an oval has no
    // rows.
    bool hasRow(Coordinate y) const { return y >= low.y && y <= high.y && low.x <= high.x; }
    /// How many pixels a row leaves free at each side of the box. It always keeps its middle.
    Coordinate inset(Coordinate y) const
    {
        constexpr double bulge = 0.25; // Makes the smallest circles look round.
        const double halfWidth = (high.x - low.x) / 2.0, halfHeight = (high.y - low.y) / 2.0;
        // Ask only for rows of the box: there the bulge keeps this strictly between -1 and 1, so
        // the root is real, and a box one row high causes no division by zero. A box of 5 by 5 has
        // insets 1, 0, 0, 0, 1.
        const double height = (static_cast<double>(y - low.y) - halfHeight) / (halfHeight + bulge);
        const double reach = (halfWidth + bulge) * std::sqrt(1 - height * height);
        return std::clamp<Coordinate>(ceilingOf(halfWidth - reach), 0, (high.x - low.x) / 2);
    }
};

/// The pixels of an oval that have a neighbour outside it.
void scanRim(Coverage& coverage, const Oval& oval)
{
    for (const Coordinate y : rows(coverage, oval.low.y, oval.high.y)) {
        const Coordinate outer = oval.inset(y);
        // The end rows are all rim, and have no row beyond them for which inset could be asked.
        if (y == oval.low.y || y == oval.high.y) {
            coverage.add(y, oval.low.x + outer, oval.high.x - outer);
            continue;
        }
        // A pixel is on the rim if the row above or below starts further in, so the run reaches to
        // just before the larger of those insets.
        const Coordinate inner = std::max({outer, oval.inset(y - 1) - 1, oval.inset(y + 1) - 1});
        coverage.add(y, oval.low.x + outer, oval.low.x + inner);
        coverage.add(y, oval.high.x - inner, oval.high.x - outer);
    }
}

void scanRing(Coverage& coverage, Pixel low, Pixel high, Coordinate width)
{
    const Coordinate before = width / 2, after = (width - 1) / 2;
    // Corners at 10 and 20 with width 3 give an outer oval from 9 to 21 and a hole from 12 to 18.
    const Oval outer{{low.x - before, low.y - before}, {high.x + after, high.y + after}};
    const Oval hole{{outer.low.x + width, outer.low.y + width}, {outer.high.x - width, outer.high.y - width}};
    for (const Coordinate y : rows(coverage, outer.low.y, outer.high.y)) {
        const Coordinate inset = outer.inset(y);
        if (hole.hasRow(y)) {
            const Coordinate holeInset = hole.inset(y);
            coverage.add(y, outer.low.x + inset, hole.low.x + holeInset - 1);
            coverage.add(y, hole.high.x - holeInset + 1, outer.high.x - inset);
        } else {
            coverage.add(y, outer.low.x + inset, outer.high.x - inset);
        }
    }
}

/// Positive when the second direction lies less than half a turn anticlockwise of the first, as seen.
double turn(Spot first, Spot second)
{
    return first.y * second.x - first.x * second.y;
}

bool isSwept(const Sweep& sweep, Spot direction)
{
    const bool pastStart = turn(sweep.from, direction) >= 0, beforeEnd = turn(direction, sweep.to) >= 0;
    // The sweep runs anticlockwise. Up to half a turn, a direction must pass both tests; beyond
    // that, one is enough. From right round to down is three quarters of a turn, so up is swept
    // but down-right fails both.
    return turn(sweep.from, sweep.to) >= 0 ? pastStart && beforeEnd : pastStart || beforeEnd;
}

/// Cuts the runs from number `start` on down to what the sweep passes over.
void keepSwept(Coverage& coverage, std::size_t start, Spot centre, const Sweep& sweep)
{
    // The end is fixed first because add appends the pieces to the same vector. Each run is copied
    // for the same reason, as growth can move the elements.
    const std::size_t end = coverage.runs.size();
    for (std::size_t index = start; index < end; ++index) {
        const Run run = coverage.runs[index];
        int first = run.first;
        // Goes one past the run so that the last piece is written too; empty pieces are dropped by
        // add.
        for (int x = run.first; x <= run.last + 1; ++x)
            if (x > run.last || !isSwept(sweep, {x - centre.x, run.y - centre.y})) {
                coverage.add(run.y, first, x - 1);
                first = x + 1;
            }
    }
    coverage.runs.erase(coverage.runs.begin() + start, coverage.runs.begin() + end);
}

} // namespace

void Coverage::merge()
{
    std::ranges::sort(runs, {}, [](const Run& run) { return std::pair{run.y, run.first}; });
    std::size_t kept = 0;
    for (const Run& run : runs) {
        // Runs 2 to 5 and 4 to 9 of a row become 2 to 9; runs that merely touch stay apart.
        // Writing in place works because kept never passes the run being read.
        if (kept && runs[kept - 1].y == run.y && runs[kept - 1].last >= run.first)
            runs[kept - 1].last = std::max(runs[kept - 1].last, run.last);
        else
            runs[kept++] = run;
    }
    runs.resize(kept);
}

void scanLine(Coverage& coverage, Pixel from, Pixel to, Coordinate width)
{
    // Lines wholly to one side would otherwise be walked row by row for nothing.
    if (std::max(from.x, to.x) + width < coverage.limit.left || std::min(from.x, to.x) - width > coverage.limit.right)
        return;
    if (width == 1)
        scanThinLine(coverage, from, to);
    else
        scanWideLine(coverage, from, to, width);
}

void scanBox(Coverage& coverage, Pixel low, Pixel high)
{
    for (const Coordinate y : rows(coverage, low.y, high.y))
        coverage.add(y, low.x, high.x);
}

void scanPolygons(Coverage& coverage, std::span<const Spot> points, std::span<const int> ringSizes)
{
    static std::vector<std::pair<Coordinate, Coordinate>> crossings; // Row and column; kept to save allocating.
    // The vector is shared by all calls, so it must be emptied first and calls must not overlap.
    crossings.clear();
    for (const int size : ringSizes) {
        for (int index = 0; index < size; ++index) {
            Pixel top{points[index]}, bottom{points[(index + 1) % size]};
            if (bottom.y < top.y)
                std::swap(top, bottom);
            const double dx = bottom.x - top.x, dy = bottom.y - top.y;
            // Leaving out the bottom row counts a corner between two edges once, and level edges
            // not at all. Each ring therefore crosses a row an even number of times, and dy is
            // never zero in the division.
            for (const Coordinate y : rows(coverage, top.y, bottom.y - 1))
                crossings.emplace_back(y, top.x + ceilingOf((y - top.y) * dx / dy));
        }
        points = points.subspan(size);
    }
    std::ranges::sort(crossings);
    // The right-hand column is left out, so a square from 0 to 4 covers 0 to 3 and shapes that
    // share an edge do not overlap.
    for (std::size_t index = 0; index + 1 < crossings.size(); index += 2)
        coverage.add(crossings[index].first, crossings[index].second, crossings[index + 1].second - 1);
}

void scanEllipse(Coverage& coverage, Pixel low, Pixel high)
{
    for (const Coordinate y : rows(coverage, low.y, high.y)) {
        const Coordinate inset = Oval{low, high}.inset(y);
        coverage.add(y, low.x + inset, high.x - inset);
    }
}

void scanArc(Coverage& coverage, Pixel low, Pixel high, Coordinate width, const std::optional<Sweep>& sweep)
{
    // Only the runs added from here on are cut, so what the coverage already held is kept.
    const std::size_t start = coverage.runs.size();
    if (width == 1)
        scanRim(coverage, {low, high});
    else
        scanRing(coverage, low, high, width);
    if (!sweep)
        return;
    // An even width reaches one pixel further up and left than down and right, so the centre moves
    // by half a pixel.
    const double shift = width % 2 ? 0 : 0.5;
    keepSwept(coverage, start, {(low.x + high.x) / 2.0 - shift, (low.y + high.y) / 2.0 - shift}, *sweep);
    const Box box{{}, {static_cast<double>(high.x - low.x), static_cast<double>(high.y - low.y)}};
    // The cut leaves straight ends, so a dot of the pen's width is added at each.
    for (const Spot direction : {sweep->from, sweep->to}) {
        const Pixel offset{pointOn(box, parameterOf(box, direction))};
        const Pixel end{low.x + offset.x, low.y + offset.y};
        scanLine(coverage, end, end, width);
    }
}

} // namespace torvane::inline gui::qt

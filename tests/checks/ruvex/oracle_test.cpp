// Random layouts against an independent measure of the distance between polygons.

#include "support/board/board.hpp"
#include "support/rulecheck/rule_check.hpp"

#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <boost/geometry/algorithms/distance.hpp>
#include <boost/geometry/geometries/geometries.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/strategies/strategies.hpp>

#include <complex>
#include <numbers>
#include <random>

namespace torvane::test {
namespace {

namespace bg = boost::geometry;
using Xy = std::complex<double>;
using Polygon = bg::model::polygon<bg::model::d2::point_xy<double>, false>;
using std::numbers::pi;

// The tests here set no spacing rules, so this must equal the spacing that a new board starts
// with.
constexpr Length spacing = 10_thou;
/// Curves are polygons here, so gaps this near the limit prove nothing.
constexpr double band = 0.15 * unitsPerThou;

/// Anticlockwise polygons that together cover an item.
using Figure = std::vector<std::vector<Xy>>;

// Adds the points of an arc, both ends included; a negative sweep runs clockwise. A step turns by
// less than the root of band / radius, which keeps the chord within about an eighth of the band
// from the true curve. For a radius of 60 thou the root of radius / band is 20, so a half turn
// gets 63 steps.
void addSweep(std::vector<Xy>& points, Xy centre, double radius, double from, double sweep)
{
    const int steps = 1 + static_cast<int>(std::abs(sweep) * std::sqrt(radius / band));
    for (int step = 0; step <= steps; ++step)
        points.push_back(centre + std::polar(radius, from + sweep * step / steps));
}

// Gives everything within the radius of the line from a to b: half a circle round b, then half a
// circle round a, with the straight sides arising between them. If a equals b the angle is 0 and
// the two halves make a full circle, which is how round pads are drawn.
std::vector<Xy> sausage(Xy a, Xy b, double radius)
{
    std::vector<Xy> points;
    addSweep(points, b, radius, std::arg(b - a) - pi / 2, pi);
    addSweep(points, a, radius, std::arg(b - a) + pi / 2, pi);
    return points;
}

// The turn is about the origin and not about the middle of the box, so only a box centred there
// stays in place.
std::vector<Xy> box(double left, double right, double half, double turn = 0)
{
    std::vector<Xy> points{{left, -half}, {right, -half}, {right, half}, {left, half}};
    for (Xy& point : points)
        point *= std::polar(1.0, turn);
    return points;
}

// Gives a pad in its own frame, with its origin at 0 and not yet turned. Shapes made of several
// parts are returned as overlapping polygons. They need no merging, since distanceBetween takes
// the least distance over all parts.
Figure figureOfPad(const PadCode& pad)
{
    using enum PadShape;
    // The lengths reach left and right from the origin. For Plus, Cross and Star, firstLength is
    // the full width of a bar instead, hence the half of it in arm.
    const double half = pad.width / 2.0, left = -pad.firstLength, right = pad.secondLength, arm = pad.firstLength / 2.0;
    switch (pad.shape) {
    case Round:
    // An annulus counts as a full disc, so its hole offers no clearance.
    case Annulus: return {sausage(0, 0, half)};
    case Square:
    case Box: return {box(-half, half, half)};
    case Diamond: return {box(-half, half, half, pi / 4)};
    case Finger: return {sausage(left, right, half)};
    case Rectangle: return {box(left - half, right + half, half)};
    case Bullet: return {box(left - half, right, half), sausage(right, right, half)};
    case Pointer: return {{{left - half, -half}, {right, -half}, right + half, {right, half}, {left - half, half}}};
    case Triangle: return {{{0, -half}, right, {0, half}}};
    case Plus: return {box(-half, half, arm), box(-half, half, arm, pi / 2)};
    case Cross: return {box(-half, half, arm, pi / 4), box(-half, half, arm, -pi / 4)};
    case Star: return {box(-half, half, arm, pi / 4), box(-half, half, arm, pi / 2), box(-half, half, arm, -pi / 4)};
    case Octagon: break;
    }
    // The width is measured between flat sides, so the corners lie further out: half a width of 20
    // thou puts them at about 21.6.
    std::vector<Xy> octagon;
    for (int corner = 0; corner < 8; ++corner)
        octagon.push_back(std::polar(half / std::cos(pi / 8), pi / 8 + corner * pi / 4));
    return {octagon};
}

// Polygons that overlap, or of which one holds the other, are at distance 0, so such pairs count
// as too close like any others.
double distanceBetween(const Figure& a, const Figure& b)
{
    const auto polygonOf = [](const std::vector<Xy>& points) {
        Polygon polygon;
        // The index runs one past the end to repeat the first point, because this polygon type
        // expects a closed ring.
        for (std::size_t index = 0; index <= points.size(); ++index)
            polygon.outer().emplace_back(points[index % points.size()].real(), points[index % points.size()].imag());
        return polygon;
    };
    double least = 1e18;
    for (const auto& first : a)
        for (const auto& second : b)
            least = std::min(least, bg::distance(polygonOf(first), polygonOf(second)));
    return least;
}

// Puts random items on a board and returns for each the polygons that it should cover, so that the
// rule check and the geometry library judge the same layout separately. The seed is fixed, so a
// failure can be repeated, but adding or moving a single draw changes the whole layout after it.
struct RandomLayout : Test {
    RandomLayout() { putDesignArea({0, 0, 200'000_thou, 200'000_thou}); }

    // Both ends are included.
    int between(int low, int high) { return std::uniform_int_distribution{low, high}(random); }
    DsPoint near(DsPoint point, Length reach) { return point + Offset{between(-reach, reach), between(-reach, reach)}; }
    static Xy xy(DsPoint point) { return {1.0 * point.x, 1.0 * point.y}; }

    PadCode randomPad()
    {
        PadCode pad{.width = between(2, 4) * 20_thou, .shape = PadShape{between(0, padShapeCount - 1)}};
        using enum PadShape;
        // Either length may be 0, which covers the limiting case too: a finger without lengths is
        // a round pad.
        if (pad.shape == Finger || pad.shape == Rectangle || pad.shape == Bullet || pad.shape == Pointer) {
            pad.firstLength = between(0, 1) * 16_thou;
            pad.secondLength = between(0, 1) * 24_thou;
        } else if (pad.shape == Triangle) {
            // With a length of 0 the triangle would have no area.
            pad.secondLength = 50_thou;
        } else if (pad.shape == Annulus || pad.shape >= Plus) {
            // The comparison relies on the order of PadShape: a shape added after Plus would also
            // get a firstLength here.
            pad.firstLength = between(1, 2) * 11_thou;
        }
        return pad;
    }

    Figure addPad(DsPoint at, bool asVia)
    {
        const PadCode pad = randomPad();
        // A via has no angle of its own, so only component pads are turned.
        const Angle angle = asVia ? 0 : between(0, fullTurn - 1);
        if (asVia) {
            const NodeRef via = board.via(at, Board::viaCode(pad));
            board.connect({}, via, Board::junction(at, board.top));
        } else {
            // The definition holds just this one pad, so each pad needs a definition and a name of
            // its own.
            const std::string name = "P" + std::to_string(++pads);
            board.component(name, board.definition(name, {{{}, Board::padCode(pad), PadSide::Top}}), at, {angle});
        }
        Figure figure = figureOfPad(pad);
        // The figure is turned about its own origin first and moved afterwards; the other way
        // round it would swing about the corner of the board.
        for (auto& polygon : figure)
            for (Xy& point : polygon)
                point = xy(at) + point * std::polar(1.0, angle * pi / halfTurn);
        return figure;
    }

    Figure addArc(DsPoint centre, Length width)
    {
        // The sweep stays between 0.2 and 6 radians, short of a full turn of 6.28, so the two ends
        // never coincide.
        const double radius = between(20_thou, 70_thou), from = between(0, 627) / 100.0,
                     sweep = between(20, 600) / 100.0;
        const auto at = [&](double angle) {
            return centre + Offset{Length(radius * std::cos(angle)), Length(radius * std::sin(angle))};
        };
        const bool clockwise = between(0, 1);
        // A clockwise arc starts at the far end, so both directions cover the same angles and one
        // figure serves for both.
        const DsPoint start = at(clockwise ? from + sweep : from), end = at(clockwise ? from : from + sweep);
        board.routeAlong({}, board.top, Board::junction(start, board.top), Board::junction(end, board.top),
                         {pointAt<RoutePoint>(start, clockwise ? PointKind::ArcCw : PointKind::ArcAcw),
                          pointAt<RoutePoint>(centre, PointKind::ArcCentre), pointAt<RoutePoint>(end, PointKind::End)},
                         Board::routeCode(width));
        std::vector<Xy> ring;
        // The outer edge goes forward and the inner edge back, which closes into one anticlockwise
        // band. The radius is at least 20 thou and half the width at most 12, so the inner radius
        // stays positive. The round ends are added as discs.
        addSweep(ring, xy(centre), radius + width / 2, from, sweep);
        addSweep(ring, xy(centre), radius - width / 2, from + sweep, -sweep);
        return {ring, sausage(xy(start), xy(start), width / 2), sausage(xy(end), xy(end), width / 2)};
    }

    /// A slanted rectangle of solid copper without a net, drawn with a line 10 thou wide.
    Figure addCopper(DsPoint centre)
    {
        const double halfLength = between(10_thou, 120_thou), halfWidth = between(10_thou, 120_thou),
                     turn = between(0, 628) / 100.0;
        std::vector<DsPoint> corners;
        std::vector<Xy> polygon;
        for (const Xy corner : {Xy{-halfLength, -halfWidth}, Xy{halfLength, -halfWidth}, Xy{halfLength, halfWidth},
                                Xy{-halfLength, halfWidth}}) {
            const Xy at = xy(centre) + corner * std::polar(1.0, turn);
            corners.push_back({Length(at.real()), Length(at.imag())});
            // The polygon uses the corners after they are cut to whole units, so it agrees with
            // what the board stores.
            polygon.push_back(xy(corners.back()));
        }
        auto shape = newRecord<Shape>(ItemClass::CopperShape);
        shape.layer = board.top;
        shape.code = board.copperLine;
        shape.closed = true;
        shape.fill = Fill::Solid;
        shape.points = closedOutline(corners);
        EXPECT_TRUE(addCopperItem(shape));
        Figure figure{polygon};
        // The border line adds 5 thou all round, with rounded corners, so each edge gets a sausage
        // of that radius.
        for (std::size_t corner = 0; corner < polygon.size(); ++corner)
            figure.push_back(sausage(polygon[corner], polygon[(corner + 1) % polygon.size()], 5_thou));
        return figure;
    }

    Figure addSomething(DsPoint around, Length spread)
    {
        const DsPoint at = near(around, spread);
        const Length width = between(1, 4) * 6_thou;
        // Of the eight equally likely kinds, 0 is a via, 1 to 3 are component pads, 4 and 5 arcs,
        // 6 a straight track and 7 copper.
        const int kind = between(0, 7);
        if (kind < 4)
            return addPad(at, kind == 0);
        if (kind < 6)
            return addArc(at, width);
        if (kind == 7)
            return addCopper(at);
        const DsPoint end = near(at, spread + 25_thou);
        board.route({}, board.top, {at, end}, Board::routeCode(width));
        return {sausage(xy(at), xy(end), width / 2)};
    }

    Board board;
    std::mt19937 random{9};
    int pads = 0;
};

// Each pair has a cell to itself, so that a marker tells which pair it is about. In every fourth cell the two lie
// almost on top of each other, so that one often holds the other whole.
TEST_F(RandomLayout, PairsAreMarkedExactlyWhenTheirPolygonsAreTooClose)
{
    constexpr int side = 40;
    // Copper reaches furthest from the middle: 65 thou of spread, 170 of half diagonal and 5 of
    // line make 240, while the cell's edge is at 300. Items of neighbouring cells thus stay about
    // 120 thou apart and cannot cause a marker.
    constexpr Length cellSize = 600_thou;
    std::vector<double> gaps;
    for (int cell = 0; cell < side * side; ++cell) {
        const DsPoint middle{cell % side * cellSize + cellSize / 2, cell / side * cellSize + cellSize / 2};
        const Length spread = cell % 4 == 0 ? 10_thou : 65_thou;
        const Figure first = addSomething(middle, spread);
        // The first item has a statement of its own, so the order of the random draws is fixed.
        gaps.push_back(distanceBetween(first, addSomething(middle, spread)));
    }

    std::vector<bool> marked(gaps.size());
    for (const ErrorMarker& marker : violations(
             {.what = ruvex::CheckWhat::spacingRules, .whichLayer = ruvex::CheckWhichLayer::one, .layer = board.top}))
        marked[marker.from.y / cellSize * side + marker.from.x / cellSize] = true;

    for (std::size_t cell = 0; cell < gaps.size(); ++cell)
        if (std::abs(gaps[cell] - spacing) > band) {
            EXPECT_EQ(marked[cell], gaps[cell] < spacing) << "cell " << cell << ", gap " << gaps[cell];
        }
    // These two counts make sure that the layout puts the limit to the test from both sides, and
    // does not consist only of overlaps and distant pairs.
    EXPECT_GT(std::ranges::count_if(gaps, [](double gap) { return gap > 0 && gap < spacing; }), 100);
    EXPECT_GT(std::ranges::count_if(gaps, [](double gap) { return gap > spacing && gap < 2 * spacing; }), 100);
}

TEST_F(RandomLayout, ACrowdOfTracksGivesOneMarkerForEachClosePair)
{
    using Segment = bg::model::segment<Polygon::point_type>;
    std::vector<Segment> tracks;
    int expected = 0;
    for (int count = 0; count < 300; ++count) {
        // Every twentieth track may be up to 1500 thou long in each direction, so it passes many
        // of the short ones.
        const DsPoint start = near({3000_thou, 3000_thou}, 800_thou),
                      end = near(start, count % 20 ? 60_thou : 1500_thou);
        board.route({}, board.top, {start, end});
        const Segment track{{1.0 * start.x, 1.0 * start.y}, {1.0 * end.x, 1.0 * end.y}};
        // Each track is compared only with the earlier ones and stored afterwards, so a pair
        // counts once and no track meets itself. The distance is between centre lines, so the
        // limit is two half widths of 5 thou plus the spacing. Half a unit is taken off, so a pair
        // exactly at the limit expects no marker.
        for (const Segment& other : tracks)
            expected += bg::distance(track, other) < 10_thou + spacing - 0.5;
        tracks.push_back(track);
    }
    EXPECT_THAT(violations(), SizeIs(expected));
}

} // namespace
} // namespace torvane::test

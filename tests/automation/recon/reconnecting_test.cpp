// Shortest trees, lengths and the connections of a moving item.

#include "automation/recon/recon.hpp"
#include "geometry/geometry/lines.hpp"
#include "support/program/program.hpp"

#include <cmath>
#include <numeric>
#include <random>
#include <set>

namespace torvane::test {
namespace {

using namespace recon;

// Tests how nets are reconnected and measured, partly on small nets worked out by hand and partly
// on random ones. For the random nets two independent references are built here:
// shortestTreeLength() gives the least total length, and laidDownTree() the exact connections,
// with their direction and route code. Without rewrite a call measures the new tree but leaves the
// board alone, so tests can compare the result with the wiring that is still there. References
// that read the old connections have to be worked out before the net is rewritten.
struct Reconnecting : BoardTest {
    /// A component of one pin, at a position in thou.
    NodeRef pinAt(std::string_view name, int x, int y)
    {
        return Board::pin(board.component(name, {x * unitsPerThou, y * unitsPerThou}, 1), 0);
    }

    // Without a code the connection stays as the board made it. With one, the record is read,
    // changed and put back.
    Handle connect(const NodeRef& from, const NodeRef& to, Code code = none)
    {
        Connection record;
        getConItem(board.connect("", from, to), record);
        if (code != none) {
            record.code = code;
            putConItem(record);
        }
        return record.handle;
    }

    // True for a direct connection between the two, not for a way through other pins.
    static bool areJoined(const NodeRef& a, const NodeRef& b) { return findConInNet(getNodeNet(a), a, b) != none; }
};

/// Kruskal's method over every pair.
double shortestTreeLength(const std::vector<DsPoint>& points)
{
    // The length comes first in the tuple, so sorting puts the shortest pairs in front.
    std::vector<std::tuple<double, int, int>> pairs;
    for (int a = 0; a < std::ssize(points); ++a)
        for (int b = 0; b < a; ++b)
            pairs.emplace_back(realDistance(points[a], points[b]), a, b);
    std::ranges::sort(pairs);
    std::vector<int> tree(points.size());
    std::iota(tree.begin(), tree.end(), 0);
    double total = 0;
    for (const auto& [length, a, b] : pairs)
        if (tree[a] != tree[b]) {
            total += length;
            // The labels are copied because the replacement runs over the very elements they come
            // from. A reference to tree[a] would change its value midway, and later members of
            // that tree would keep the old label.
            std::ranges::replace(tree, int{tree[a]}, int{tree[b]});
        }
    return total;
}

TEST_F(Reconnecting, GivesRandomNetsTheirShortestTrees)
{
    std::mt19937 random{7};
    double shortest = 0;
    for (int net = 0; net < 40; ++net) {
        std::vector<NodeRef> pins;
        std::vector<DsPoint> points;
        // Nets have from 2 to 18 pins.
        for (int pin = 0; pin < 2 + net % 17; ++pin) {
            pins.push_back(pinAt(tsprintfNT("N%dP%d", net, pin), 100 + random() % 40 * 100, 100 + random() % 40 * 100));
            points.push_back(getPositionOfNode(pins.back()));
            // The first pin has no link, the next three have one each and later ones two, so
            // larger nets contain loops or doubled connections to be cleared away.
            for (int links = pin > 3 ? 2 : std::min(pin, 1); links > 0; --links)
                connect(pins[random() % pin], pins.back());
        }
        shortest += shortestTreeLength(points);
    }
    const auto before = circuit();
    const double tangled = getDesignConnectionLength(false).total;

    markAllNets(NetMark::chosen, true);
    EXPECT_NEAR(reconnectMarkedNets({}).length, shortest, 1);
    // The call reported the shortest length but wrote nothing, so the design must still measure
    // exactly what it did.
    EXPECT_EQ(getDesignConnectionLength(false).total, tangled);

    EXPECT_NEAR(reconnectDesign().length, shortest, 1);
    EXPECT_NEAR(getDesignConnectionLength(false).total, shortest, 1);
    EXPECT_EQ(circuit(), before);
}

// The comparison covers both ends in order as well as the code, so a connection made in the
// opposite direction counts as different.
struct NewConnection {
    NodeRef from;
    NodeRef to;
    Code code = none;

    auto operator<=>(const NewConnection&) const = default;
};

/// The tree of a net of pins, worked out step by step as the method is laid down: rings of joined pins, a ring of the
/// pins still waiting, and the best edge of each waiting pin, where every comparison is strict.
std::multiset<NewConnection> laidDownTree(Handle net, Weighting weighting)
{
    // Stands for no edge found yet, so it must exceed any distance that is compared with it.
    constexpr double farAway = 2147483647.0;
    // The rings are held as indices into the vector. joined links the pins already connected with
    // one another, next and previous the pins still waiting. from and best are the best edge found
    // so far from the tree to this pin.
    struct Pin {
        NodeRef ref;
        DsPoint at;
        Length width = 0;
        Code code = none;
        int joined = 0;
        int next = 0;
        int previous = 0;
        int from = 0;
        double best = farAway;
    };
    std::vector<Pin> pins;
    // Finds a pin or adds it in the order met, as a ring of its own. A pin takes the code of its
    // widest connection; among equally wide codes the first one met stays.
    const auto enter = [&](const NodeRef& ref, DsPoint at, Code code) {
        const Length width = getAssRou(code).width;
        for (int pin = 0; pin < std::ssize(pins); ++pin)
            if (pins[pin].ref == ref) {
                if (width > pins[pin].width)
                    std::tie(pins[pin].width, pins[pin].code) = std::pair{width, code};
                return pin;
            }
        const int pin = static_cast<int>(pins.size());
        pins.push_back({ref, at, width, code, pin});
        return pin;
    };
    std::vector<std::pair<int, int>> fixed;
    Connection connection;
    for (const Handle handle : each(nextNetConnection, net)) {
        getConItem(handle, connection);
        const int start = enter(connection.start, positionOf(connection.points.front()), connection.code);
        const int end = enter(connection.end, positionOf(connection.points.back()), connection.code);
        if (isConFixed(handle))
            fixed.emplace_back(start, end);
    }
    for (const auto& [a, b] : fixed) {
        bool together = false;
        // Walks the ring of a to see whether b is already in it.
        for (int member = pins[a].joined; !together && member != a; member = pins[member].joined)
            together = member == b;
        // Swapping the links of two separate rings makes them one: 0 to 0 and 1 to 1 become 0 to 1
        // to 0. Within a single ring the same swap would split it, hence the check.
        if (!together)
            std::swap(pins[a].joined, pins[b].joined);
    }
    const int count = static_cast<int>(pins.size());
    for (int pin = 0; pin < count; ++pin)
        std::tie(pins[pin].next, pins[pin].previous) = std::pair{(pin + 1) % count, (pin + count - 1) % count};

    // Under a weighting, a slanting edge costs six times its length and one across the wanted
    // direction four times. Along x, 300 thou level stays 300, 400 upright becomes 1600, and the
    // slope of 500 between them 3000. Differences up to 1 thou do not count as slanting.
    const auto distance = [&](const Pin& a, const Pin& b) {
        double dx = std::abs(a.at.x - b.at.x), dy = std::abs(a.at.y - b.at.y);
        const bool longX = dx > 1_thou, longY = dy > 1_thou;
        if (weighting != Weighting::none && longX && longY)
            dx *= 6, dy *= 6;
        else if (weighting == Weighting::alongX && longY)
            dy *= 4;
        else if (weighting == Weighting::alongY && longX)
            dx *= 4;
        return std::sqrt(dx * dx + dy * dy);
    };
    // An equal width gives b. A pair just measured thus takes the code of the waiting pin, but an
    // edge remembered from an earlier round that of the joined pin, which shows when two codes are
    // equally wide.
    const auto narrower = [&](int a, int b) { return pins[a].width < pins[b].width ? a : b; };

    std::multiset<NewConnection> tree;
    // Starts from the widest pin, the first one in case of a tie. The first round then offers each
    // waiting pin an edge as wide as the pin itself, which replaces the empty edge from pin 0 that
    // it started with.
    int joined = 0;
    for (int pin = 1; pin < count; ++pin)
        joined = pins[pin].width > pins[joined].width ? pin : joined;
    for (;;) {
        int resume = joined;
        bool complete = false;
        int member = joined;
        // Takes the whole group just joined out of the waiting ring, including pins that come with
        // it by fixed connections. The tree is complete when the last waiting pin leaves.
        // Otherwise resume is the pin after the last one removed, where the next scan begins, and
        // this decides which of several equal edges is met first.
        do {
            complete = pins[member].next == member;
            resume = pins[member].next;
            pins[pins[member].previous].next = pins[member].next;
            pins[pins[member].next].previous = pins[member].previous;
            member = pins[member].joined;
        } while (member != joined && !complete);
        if (complete)
            return tree;

        int candidateFrom = 0, candidateTo = 0;
        Code candidateCode = none;
        double candidateDistance = farAway;
        Length candidateWidth = 0;
        // Just the group added last is measured against the waiting pins. Edges from earlier
        // groups are remembered in from and best, so the whole tree need not be scanned again.
        member = joined;
        do {
            int waiting = resume;
            do {
                Pin& e = pins[waiting];
                const Code pairCode = pins[narrower(member, waiting)].code;
                const Length pairWidth = std::min(pins[member].width, e.width);
                const double pairDistance = distance(pins[member], e);
                Length storedWidth = std::min(e.width, pins[e.from].width);
                Code storedCode = pins[narrower(waiting, e.from)].code;
                // Width comes before length: a wider edge replaces a shorter one, and length
                // decides between equal widths. An equal edge does not replace the one already
                // held.
                if (storedWidth < pairWidth || (storedWidth == pairWidth && e.best > pairDistance))
                    std::tie(e.best, e.from, storedWidth, storedCode) =
                        std::tuple{pairDistance, member, pairWidth, pairCode};
                if (pairWidth > candidateWidth || (pairWidth == candidateWidth && candidateDistance > pairDistance))
                    std::tie(candidateFrom, candidateTo, candidateDistance, candidateWidth, candidateCode) =
                        std::tuple{member, waiting, pairDistance, pairWidth, pairCode};
                // The remembered edge is weighed after the new pair, so at equal width and length
                // the new pair stays the candidate.
                if (storedWidth > candidateWidth || (storedWidth == candidateWidth && e.best < candidateDistance))
                    std::tie(candidateFrom, candidateTo, candidateDistance, candidateWidth, candidateCode) =
                        std::tuple{e.from, waiting, e.best, storedWidth, storedCode};
                waiting = e.next;
            } while (waiting != resume);
            member = pins[member].joined;
        } while (member != joined);
        tree.insert({pins[candidateFrom].ref, pins[candidateTo].ref, candidateCode});
        // The next round starts from the group of the new pin, not from the whole tree.
        joined = candidateTo;
    }
}

TEST_F(Reconnecting, BreaksTiesAndWeighsWidthsAsLaidDown)
{
    // Pins on a coarse grid tie often, two route codes are equally wide, and a few fixed connections join some pins
    // beforehand.
    std::mt19937 random{5};
    const Code codes[] = {board.track, Board::routeCode(20_thou), Board::routeCode(20_thou, 10_thou),
                          Board::routeCode(30_thou)};
    const Weighting weightings[] = {Weighting::none, Weighting::alongX, Weighting::alongY};
    for (int round = 0; round < 60; ++round) {
        std::vector<NodeRef> pins;
        // From 3 to 11 pins on a grid of five by five places.
        for (int pin = 0; pin < 3 + round % 9; ++pin) {
            pins.push_back(pinAt(tsprintfNT("N%dP%d", round, pin), 100 + random() % 5 * 300, 100 + random() % 5 * 300));
            if (pin == 0)
                continue;
            const Handle added = connect(pins[random() % pin], pins.back(), codes[random() % std::size(codes)]);
            if (random() % 6 == 0)
                setConFixed(added, true);
        }
        const Handle net = getNodeNet(pins.front());
        const Weighting weighting = weightings[round % 3];
        // Worked out first, because it reads the connections that the next line replaces.
        const std::multiset<NewConnection> expected = laidDownTree(net, weighting);
        reconnectNet(net, {.weighting = weighting, .rewrite = true});

        std::multiset<NewConnection> made;
        // The expected tree holds just the connections to be added, so the fixed ones are left out
        // here too.
        for (const Handle connection : each(nextNetConnection, net))
            if (!isConFixed(connection)) {
                const auto [from, to] = getConNodes(connection);
                made.insert({from, to, getConWidth(connection)});
            }
        EXPECT_EQ(made, expected) << "round " << round;
    }
}

TEST_F(Reconnecting, NeverBreaksRandomNetsWithRoutesViasAndFixedConnections)
{
    std::mt19937 random{11};
    std::vector<Handle> kept;
    for (int net = 0; net < 40; ++net) {
        std::vector<NodeRef> nodes;
        for (int node = 0; node < 12; ++node) {
            const int x = 100 + random() % 4000;
            const int y = 100 + random() % 4000;
            nodes.push_back(random() % 4 ? pinAt(tsprintfNT("N%dP%d", net, node), x, y)
                                         : board.via({x * unitsPerThou, y * unitsPerThou}));
            if (node == 0)
                continue;
            const NodeRef other = nodes[random() % node];
            // One link in five is a route and one in five is fixed; both must survive. The others
            // are 10, 15 or 20 thou wide and may be replaced.
            const unsigned kind = random() % 5;
            if (kind == 0)
                kept.push_back(board.route("", board.top, other, nodes.back()));
            else if (const Handle added = connect(other, nodes.back(), Board::routeCode(5_thou * kind)); kind == 1)
                setConFixed(kept.emplace_back(added), true);
        }
    }
    const auto before = circuit();
    reconnectDesign();

    EXPECT_EQ(circuit(), before);
    for (const Handle connection : kept)
        EXPECT_TRUE(isItemDefined(ItemClass::Connection, connection));
    for (const Handle net : each(nextNetItem)) {
        // Spreads from one node along the connections. Each round reaches at least one more node
        // of a joined net, so twelve rounds are enough for twelve nodes.
        std::set<NodeRef> reached{getConNodes(nextNetConnection(net, none)).start};
        for (int round = 0; round < 12; ++round)
            for (const Handle connection : each(nextNetConnection, net))
                if (const auto [a, b] = getConNodes(connection); reached.contains(a) || reached.contains(b))
                    reached.insert({a, b});
        EXPECT_EQ(reached.size(), 12u);
        // Twelve nodes joined by eleven connections leave no room for a loop.
        EXPECT_EQ(getNetNumCons(net), 11);
    }
}

TEST_F(Reconnecting, LeavesALoneConnectionAndStraightensALongWayRound)
{
    const NodeRef a = pinAt("A1", 100, 100), b = pinAt("B1", 500, 100), c = pinAt("C1", 900, 100);
    const Handle lone = connect(pinAt("D1", 100, 900), pinAt("E1", 400, 500));
    // A net of one connection is reported as not reconnected, even with rewrite, but its length is
    // still given: 300 across and 400 up make 500.
    EXPECT_THAT(reconnectNet(getConNet(lone), {.rewrite = true}), FieldsAre(false, 500_thou, 0));
    EXPECT_TRUE(isItemDefined(ItemClass::Connection, lone));

    const Handle longWay = connect(a, c);
    const Handle back = connect(c, b);
    const Handle net = getNodeNet(a);
    EXPECT_THAT(reconnectNet(net), FieldsAre(true, 800_thou, 0));
    EXPECT_TRUE(isItemDefined(ItemClass::Connection, longWay) && isItemDefined(ItemClass::Connection, back));

    EXPECT_THAT(reconnectNet(net, {.rewrite = true}), FieldsAre(true, 800_thou, 0));
    // Both handles are gone, although c and b are joined in the new tree too. The last field stays
    // 0, because two connections were replaced by two.
    EXPECT_FALSE(isItemDefined(ItemClass::Connection, longWay) || isItemDefined(ItemClass::Connection, back));
    EXPECT_TRUE(areJoined(a, b) && areJoined(b, c));
    EXPECT_EQ(getNetNumCons(net), 2);
}

TEST_F(Reconnecting, DeletesWhatAViaOrCopperMakesNeedless)
{
    const NodeRef a = pinAt("A1", 100, 100), b = pinAt("B1", 900, 100), c = pinAt("C1", 900, 900);
    const NodeRef via = board.via({500_thou, 500_thou});
    const Handle copper = board.copper(board.top, {1000_thou, 100_thou, 1200_thou, 900_thou});
    connect(a, via);
    connect(via, b);
    // This and the next terminal lie at different points of one piece of copper, which joins them
    // without a connection.
    connect(b, Board::terminal(copper, {1100_thou, 200_thou}));
    connect(c, Board::terminal(copper, {1100_thou, 800_thou}));
    connect(a, b);
    connect(a, c);
    setNetHighlighted(getNodeNet(a), true);

    // Six connections join five things: three pins, the via and the copper. Four are enough, so
    // two go.
    EXPECT_EQ(reconnectNet(getNodeNet(a), {.rewrite = true}).deleted, 2);
    EXPECT_EQ(getNetNumCons(getNodeNet(a)), 4);
    EXPECT_TRUE(isNetHighlighted(getNodeNet(a)));
}

TEST_F(Reconnecting, JoinsPinsAtTheLimitsOfCoordinates)
{
    // From the middle to each corner is shorter than along a side, which is twice the largest length.
    const Length far = largestLength;
    board.outline({-far, -far, far, far});
    const NodeRef middle = Board::pin(board.component("M1", {0, 0}, 1), 0);
    std::vector<NodeRef> corners;
    for (const DsPoint at : {DsPoint{-far, -far}, {far, -far}, {far, far}, {-far, far}})
        corners.push_back(Board::pin(board.component("C" + std::to_string(corners.size() + 1), at, 1), 0));
    // Joins the corners along three sides, and the line after the loop adds one diagonal to the
    // middle.
    for (std::size_t index = 1; index < corners.size(); ++index)
        connect(corners[index - 1], corners[index]);
    connect(corners.back(), middle);
    const double side = 2.0 * far, diagonal = std::sqrt(2.0) * far;
    EXPECT_NEAR(getDesignConnectionLength(false).total, 3 * side + diagonal, 1);

    // A diagonal is about 1.41 times the largest length and a side 2 times, so all four corners go
    // straight to the middle.
    EXPECT_NEAR(reconnectNet(getNodeNet(middle), {.rewrite = true}).length, 4 * diagonal, 1);
    for (const NodeRef& corner : corners)
        EXPECT_TRUE(areJoined(corner, middle));
    const ConnectionLengths lengths = getDesignConnectionLength(false);
    EXPECT_NEAR(lengths.total, 4 * diagonal, 1);
    // The outline runs through the corners, and connections that end on it still count as inside.
    EXPECT_NEAR(lengths.insideBoard, 4 * diagonal, 1);
}

TEST_F(Reconnecting, JoinsWidePinsToEachOtherEvenByALongerWay)
{
    const Code wide = Board::routeCode(50_thou);
    const NodeRef a = pinAt("A1", 100, 100), b = pinAt("B1", 1000, 200), c = pinAt("C1", 2000, 100);
    connect(b, c);
    // Makes a and c wide pins, while b has just the width of the board's track.
    connect(a, c, wide);
    reconnectDesign();

    // The wide pins are joined first, over 1900 thou, although b lies nearer to both. Then b goes
    // to a, about 906 thou away, instead of c at about 1005.
    EXPECT_EQ(getConWidth(findConInNet(getNodeNet(a), a, c)), wide);
    EXPECT_EQ(getConWidth(findConInNet(getNodeNet(a), a, b)), board.track);
}

TEST_F(Reconnecting, WeightingTurnsTheTreeOfMarkedNetsOnly)
{
    const NodeRef a = pinAt("A1", 100, 100), b = pinAt("B1", 400, 100), c = pinAt("C1", 100, 500);
    const NodeRef d = pinAt("D1", 400, 500);
    connect(a, d);
    connect(d, b);
    connect(b, c);
    markAllNets(NetMark::chosen, true);
    // Counts the level and the upright connections of the rectangle, which is 300 thou wide and
    // 400 high.
    const auto rowsAndColumns = [&](Weighting weighting) {
        reconnectMarkedNets({.weighting = weighting, .rewrite = true});
        return std::pair{areJoined(a, b) + areJoined(c, d), areJoined(a, c) + areJoined(b, d)};
    };
    markAllNets(NetMark::weighted, true);
    // Upright edges now cost 1600 against 300, so both rows are joined and one column links them.
    EXPECT_EQ(rowsAndColumns(Weighting::alongX), std::pair(2, 1));
    // Here the rows cost 1200 and the columns 400, which turns the tree round.
    EXPECT_EQ(rowsAndColumns(Weighting::alongY), std::pair(1, 2));

    markAllNets(NetMark::weighted, false);
    // Without the mark the direction has no effect, and plain lengths favour the rows again, 300
    // against 400.
    EXPECT_EQ(rowsAndColumns(Weighting::alongY), std::pair(2, 1));
}

TEST_F(Reconnecting, TheFirstPairMetWinsATie)
{
    // The nodes are met as A, D, B, C. From A, B comes before C; from B the scan goes on at C, whose edge from A is met
    // before the equal one from B to D.
    const NodeRef a = pinAt("A1", 100, 100), b = pinAt("B1", 400, 100), c = pinAt("C1", 100, 400);
    const NodeRef d = pinAt("D1", 400, 400);
    // All four sides measure 300 thou, so any three of them are equally short and just the order
    // of comparison picks these. This order of connecting sets the order in which the pins are
    // met.
    connect(a, d);
    connect(d, b);
    connect(b, c);
    reconnectDesign();

    EXPECT_TRUE(areJoined(a, b) && areJoined(a, c) && areJoined(c, d));
}

TEST_F(Reconnecting, MeasuresOnlyWithinTheArea)
{
    const NodeRef a = pinAt("A1", 100, 100), b = pinAt("B1", 400, 500), outside = pinAt("C1", 5000, 100);
    connect(a, outside);
    connect(outside, b);
    Shape area;
    getBoardItem(board.outline({0, 0, 1000_thou, 1000_thou}), area);
    {
        // The area applies while the scope lives. Of the tree a, b, outside, just the 500 thou
        // from a to b count; the edge that leaves the area adds nothing.
        const ReconAreaScope scope{&area};
        EXPECT_EQ(reconnectNet(getNodeNet(a)).length, 500_thou);
    }
    EXPECT_GT(reconnectNet(getNodeNet(a)).length, 5000_thou);
}

TEST_F(Reconnecting, SplitsTheLengthsByKind)
{
    const NodeRef a = pinAt("A1", 100, 100), via = board.via({100_thou, 300_thou});
    connect(a, pinAt("B1", 200, 100));
    connect(a, via);
    // The route bends far upwards, yet it is measured straight between its ends, as 400 thou.
    board.route("", board.top, via, pinAt("C1", 500, 300), {{300_thou, 900_thou}});
    connect(a, pinAt("D1", 1700, 100));
    EXPECT_THAT(getDesignConnectionLength(false), FieldsAre(2300_thou, 0, 0, 0, 0));

    board.outline({0, 0, 1000_thou, 1000_thou});
    // The connection to D1, 1600 thou long, ends outside and is missing from the 700. The rest
    // divides into 100 between pins, 400 routed and 200 to the via. The route also ends at the via
    // but counts as routed.
    EXPECT_THAT(getDesignConnectionLength(false), FieldsAre(2300_thou, 700_thou, 100_thou, 400_thou, 200_thou));
    EXPECT_EQ(getDesignConnectionLength(true).total, 0);
}

TEST_F(Reconnecting, AMovingPinReachesForTheNearestOfTheWidestPins)
{
    const NodeRef moving = pinAt("M1", 100, 100), left = pinAt("A1", 1000, 1000), right = pinAt("B1", 3000, 1000);
    const Handle tie = connect(moving, left);
    connect(left, right);
    const Handle net = getNodeNet(moving);
    setNetMark(net, NetMark::chosen, true);
    // The flag tells which end of the connection moves, here the start, since connect() was given
    // the moving pin first.
    putConWorkspaceFlags(tie, MovingEnd::start);
    // The net is prepared and the position set before the calculation. An empty reference means
    // that no connection was offered.
    const auto reachedFrom = [&](DsPoint position) {
        prepareMarkedNetsForOptimise();
        setMovingNodePosition(net, moving, position);
        calculateOptimisedCons();
        OptimisedCon best;
        return nextOptimisedCon(true, best) ? best.fixed : NodeRef{};
    };
    // Both pins are 1000 thou away along x, and the tie goes to left. One thou further on, right
    // is nearer.
    EXPECT_EQ(reachedFrom({2000_thou, 0}), left);
    EXPECT_EQ(reachedFrom({2001_thou, 0}), right);
    // The box spans the two resting pins and leaves out the moving one.
    EXPECT_EQ(getOptimisedStaticNodesBounds(), (DsRect{1000_thou, 1000_thou, 3000_thou, 1000_thou}));

    // Makes left a wide pin, so it is chosen although right is far nearer at x = 2900. The moving
    // pin is now the end of the connection, hence the other flag.
    putConWorkspaceFlags(connect(left, moving, Board::routeCode(50_thou)), MovingEnd::end);
    EXPECT_EQ(reachedFrom({2900_thou, 0}), left);

    // With a route from the moving pin to right, there is no connection left to offer.
    putConWorkspaceFlags(board.route("", board.top, moving, right), MovingEnd::start);
    EXPECT_EQ(reachedFrom({2900_thou, 0}), NodeRef{});
}

} // namespace
} // namespace torvane::test

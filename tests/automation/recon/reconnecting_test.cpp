// Shortest trees, lengths and the connections of a moving item.

#include "automation/recon/recon.hpp"
#include "geometry/geometry/lines.hpp"
#include "support/program/program.hpp"

#include <numeric>
#include <random>

namespace torvane::test {
namespace {

using namespace recon;

struct Reconnecting : BoardTest {
    /// A component of one pin, at a position in thou.
    NodeRef pinAt(std::string_view name, int x, int y)
    {
        return Board::pin(board.component(name, {x * unitsPerThou, y * unitsPerThou}, 1), 0);
    }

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

    static bool areJoined(const NodeRef& a, const NodeRef& b) { return findConInNet(getNodeNet(a), a, b) != none; }
};

/// Kruskal's method over every pair.
double shortestTreeLength(const std::vector<DsPoint>& points)
{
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
        for (int pin = 0; pin < 2 + net % 17; ++pin) {
            pins.push_back(pinAt(tsprintfNT("N%dP%d", net, pin), 100 + random() % 40 * 100, 100 + random() % 40 * 100));
            points.push_back(getPositionOfNode(pins.back()));
            for (int links = pin > 3 ? 2 : std::min(pin, 1); links > 0; --links)
                connect(pins[random() % pin], pins.back());
        }
        shortest += shortestTreeLength(points);
    }
    const auto before = circuit();
    const double tangled = getDesignConnectionLength(false).total;

    markAllNets(NetMark::chosen, true);
    EXPECT_NEAR(reconnectMarkedNets({}).length, shortest, 1);
    EXPECT_EQ(getDesignConnectionLength(false).total, tangled);

    EXPECT_NEAR(reconnectDesign().length, shortest, 1);
    EXPECT_NEAR(getDesignConnectionLength(false).total, shortest, 1);
    EXPECT_EQ(circuit(), before);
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
        std::set<NodeRef> reached{getConNodes(nextNetConnection(net, none)).start};
        for (int round = 0; round < 12; ++round)
            for (const Handle connection : each(nextNetConnection, net))
                if (const auto [a, b] = getConNodes(connection); reached.contains(a) || reached.contains(b))
                    reached.insert({a, b});
        EXPECT_EQ(reached.size(), 12u);
        EXPECT_EQ(getNetNumCons(net), 11);
    }
}

TEST_F(Reconnecting, LeavesALoneConnectionAndStraightensALongWayRound)
{
    const NodeRef a = pinAt("A1", 100, 100), b = pinAt("B1", 500, 100), c = pinAt("C1", 900, 100);
    const Handle lone = connect(pinAt("D1", 100, 900), pinAt("E1", 400, 500));
    EXPECT_THAT(reconnectNet(getConNet(lone), {.rewrite = true}), FieldsAre(false, 500_thou, 0));
    EXPECT_TRUE(isItemDefined(ItemClass::Connection, lone));

    const Handle longWay = connect(a, c);
    const Handle back = connect(c, b);
    const Handle net = getNodeNet(a);
    EXPECT_THAT(reconnectNet(net), FieldsAre(true, 800_thou, 0));
    EXPECT_TRUE(isItemDefined(ItemClass::Connection, longWay) && isItemDefined(ItemClass::Connection, back));

    EXPECT_THAT(reconnectNet(net, {.rewrite = true}), FieldsAre(true, 800_thou, 0));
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
    connect(b, Board::terminal(copper, {1100_thou, 200_thou}));
    connect(c, Board::terminal(copper, {1100_thou, 800_thou}));
    connect(a, b);
    connect(a, c);
    setNetHighlighted(getNodeNet(a), true);

    EXPECT_EQ(reconnectNet(getNodeNet(a), {.rewrite = true}).deleted, 2);
    EXPECT_EQ(getNetNumCons(getNodeNet(a)), 4);
    EXPECT_TRUE(isNetHighlighted(getNodeNet(a)));
}

TEST_F(Reconnecting, JoinsWidePinsToEachOtherEvenByALongerWay)
{
    const Code wide = Board::routeCode(50_thou);
    const NodeRef a = pinAt("A1", 100, 100), b = pinAt("B1", 1000, 200), c = pinAt("C1", 2000, 100);
    connect(b, c);
    connect(a, c, wide);
    reconnectDesign();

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
    const auto rowsAndColumns = [&](Weighting weighting) {
        reconnectMarkedNets({.weighting = weighting, .rewrite = true});
        return std::pair{areJoined(a, b) + areJoined(c, d), areJoined(a, c) + areJoined(b, d)};
    };
    markAllNets(NetMark::weighted, true);
    EXPECT_EQ(rowsAndColumns(Weighting::alongX), std::pair(2, 1));
    EXPECT_EQ(rowsAndColumns(Weighting::alongY), std::pair(1, 2));

    markAllNets(NetMark::weighted, false);
    EXPECT_EQ(rowsAndColumns(Weighting::alongY), std::pair(2, 1));
}

TEST_F(Reconnecting, TheFirstPairMetWinsATie)
{
    // The nodes are met as A, D, B, C. From A, B comes before C; from B the scan goes on at C, whose edge from A is met
    // before the equal one from B to D.
    const NodeRef a = pinAt("A1", 100, 100), b = pinAt("B1", 400, 100), c = pinAt("C1", 100, 400);
    const NodeRef d = pinAt("D1", 400, 400);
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
    board.route("", board.top, via, pinAt("C1", 500, 300), {{300_thou, 900_thou}});
    connect(a, pinAt("D1", 1700, 100));
    EXPECT_THAT(getDesignConnectionLength(false), FieldsAre(2300_thou, 0, 0, 0, 0));

    board.outline({0, 0, 1000_thou, 1000_thou});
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
    putConWorkspaceFlags(tie, MovingEnd::start);
    const auto reachedFrom = [&](DsPoint position) {
        prepareMarkedNetsForOptimise();
        setMovingNodePosition(net, moving, position);
        calculateOptimisedCons();
        OptimisedCon best;
        return nextOptimisedCon(true, best) ? best.fixed : NodeRef{};
    };
    EXPECT_EQ(reachedFrom({2000_thou, 0}), left);
    EXPECT_EQ(reachedFrom({2001_thou, 0}), right);
    EXPECT_EQ(getOptimisedStaticNodesBounds(), (DsRect{1000_thou, 1000_thou, 3000_thou, 1000_thou}));

    putConWorkspaceFlags(connect(left, moving, Board::routeCode(50_thou)), MovingEnd::end);
    EXPECT_EQ(reachedFrom({2900_thou, 0}), left);

    putConWorkspaceFlags(board.route("", board.top, moving, right), MovingEnd::start);
    EXPECT_EQ(reachedFrom({2900_thou, 0}), NodeRef{});
}

} // namespace
} // namespace torvane::test

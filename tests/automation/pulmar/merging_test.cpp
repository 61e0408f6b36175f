// Merging connections.

#include "automation/pulmar/ids.hpp"
#include "automation/recon/ids.hpp"
#include "support/program/program.hpp"

#include <random>

namespace torvane::test {
namespace {

// Drives the merge command on boards drawn in code and checks what is left of the connections.
// Tests place pins, routes, vias and junctions, mostly on the 100 thou grid this function yields,
// whose origin lies 1000 thou along both axes, so that (3, -2) is at 1300, 800 thou. They run the
// command through merge() and then count items, read the routes back or compare copper(). The
// random tests take circuit() and copper() before merging as well, since they have no fixed result
// to compare with.
constexpr DsPoint at(int x, int y)
{
    return {(10 + x) * 100_thou, (10 + y) * 100_thou};
}

struct Merging : BoardTest {
    // The running number gives each component of a test its own name. Two calls for one place make
    // two pins there, not one shared pin.
    NodeRef pin(int x, int y) { return Board::pin(board.component(tsprintfNT("P%d", ++pins), at(x, y), 1), 0); }

    // The dialog has to be expected before the command that opens it is chosen.
    static void merge()
    {
        expectDialog("PULMAR_MAIN_DIALOG");
        chooseCommand(ID_MERGE_CONNECTIONS);
    }

    /// Every step of 100 thou along upright and level tracks, once for each track on it.
    static std::multiset<std::tuple<Layer, Length, Length>> copper()
    {
        std::multiset<std::tuple<Layer, Length, Length>> steps;
        Connection route;
        for (const Handle connection : each(nextConItem))
            for (std::size_t i = 1; getConItem(connection, route) && route.routed && i < route.points.size(); ++i) {
                const DsPoint from = positionOf(route.points[i - 1]);
                const Offset span = positionOf(route.points[i]) - from;
                // One of the two spans is zero on an upright or level track, so their sum is its
                // length. Each step is entered by its middle, which is the same from whichever end
                // the track was drawn and is not shared by tracks that merely touch. From 1000 to
                // 1300 thou, n is 3 and the middles are 1050, 1150 and 1250. A doubled point gives
                // n = 0, so nothing is divided by it.
                for (int n = (std::abs(span.x) + std::abs(span.y)) / 100_thou, k = 0; k < n; ++k)
                    steps.emplace(route.layer, from.x + span.x / (2 * n) * (2 * k + 1),
                                  from.y + span.y / (2 * n) * (2 * k + 1));
            }
        return steps;
    }

    int pins = 0;
};

TEST_F(Merging, RoutesShareTheirCommonPathUpToAJunction)
{
    const NodeRef root = pin(0, 0);
    board.route("A", board.top, root, pin(5, 4), {at(3, 0), at(3, 4)});
    // Drawn towards the root, against the direction of the first route, so the common path has to
    // be found from either end. The two share three steps along the row and two up the column, as
    // far as (3, 2).
    board.route("A", board.top, pin(1, 2), root, {at(3, 2), at(3, 0)});
    board.route("A", board.bottom, root, pin(2, 0));
    board.route("A", board.top, root, pin(1, 0), {}, Board::routeCode(30_thou));
    merge();

    ASSERT_EQ(countItems(ItemClass::Junction), 1);
    EXPECT_EQ(getPositionOfNode({none, nextJunctionItem(none), ItemClass::Junction}), at(3, 2));
    // The first route keeps its 9 steps and the second adds the 2 beyond the junction. The bottom
    // route of 2 and the wide one of 1 lie over the same row but are not absorbed.
    EXPECT_THAT(copper(), SizeIs(9 + 2 + 2 + 1)) << "other layers and widths stay apart";
}

TEST_F(Merging, RoutesAsLongAsTheWholeRangeOfCoordinatesMergeByTheirTrueLengths)
{
    // Each net's routes leave a pin at the low limit of coordinates for pins at the high limit or half way, so that a
    // route across is longer than any length and one to the middle half as long.
    using Track = std::vector<std::pair<Length, Length>>; ///< Its points from the left, or from below.
    const Length far = largestLength, up = 100_thou;
    struct Case {
        Track first, second; ///< Each leaves (-far, 0), and ends at a pin at its last point.
        std::set<Track> merged;
    };
    // The first two cases hold the same routes in opposite order, so the result must not depend on
    // which is met first. In the third the shorter route is wholly shared, and the other keeps
    // just the upright piece beyond the pin at (far, 0).
    const Case cases[] = {
        {{{0, 0}}, {{far, 0}}, {{{-far, 0}, {0, 0}}, {{0, 0}, {far, 0}}}},
        {{{far, 0}}, {{0, 0}}, {{{-far, 0}, {0, 0}}, {{0, 0}, {far, 0}}}},
        {{{far, 0}}, {{far, 0}, {far, up}}, {{{-far, 0}, {far, 0}}, {{far, 0}, {far, up}}}},
    };
    std::map<Handle, std::set<Track>> expected;
    Length y = 0;
    // Every net lies 1000 thou above the one before. The same offset also makes its name, so the
    // cases never share a net.
    for (const Case& net : cases) {
        const auto pinAt = [&](DsPoint at) {
            return Board::pin(board.component(tsprintfNT("P%d", ++pins), {at.x, at.y + y}, 1), 0);
        };
        const NodeRef root = pinAt({-far, 0});
        Handle connection = none;
        for (const Track* to : {&net.first, &net.second}) {
            std::vector<DsPoint> corners;
            // The last point of a track is the pin itself, so just the points before it become
            // corners. A track must therefore have at least one point.
            for (auto corner = to->begin(); corner + 1 != to->end(); ++corner)
                corners.push_back({corner->first, corner->second + y});
            connection = board.route(tsprintfNT("N%d", y), board.top, root,
                                     pinAt({to->back().first, to->back().second}), corners);
        }
        // Both routes belong to one net, so the handle of the last is enough to find it. The net's
        // handle is the key before and after merging.
        std::set<Track>& tracks = expected[getConNet(connection)];
        for (Track track : net.merged) {
            for (auto& point : track)
                point.second += y;
            tracks.insert(track);
        }
        y += 1000_thou;
    }
    merge();

    std::map<Handle, std::set<Track>> merged;
    Connection route;
    for (const Handle connection : each(nextConItem)) {
        getConItem(connection, route);
        Track track;
        for (const RoutePoint& point : route.points)
            track.emplace_back(positionOf(point).x, positionOf(point).y);
        // Merging may leave a route in either direction. Pairs compare by x and then by y, so this
        // puts the left or lower end first, as the expected tracks have it.
        if (track.back() < track.front())
            std::ranges::reverse(track);
        merged[getConNet(connection)].insert(track);
    }
    EXPECT_EQ(merged, expected);
}

TEST_F(Merging, TwinsEmptyRoutesAndStubsGo)
{
    const NodeRef a = pin(0, 0), b = pin(4, 0);
    board.route("A", board.top, a, b);
    board.route("A", board.top, b, a);
    // The junction lies exactly on pin b, so the route between them has no length. Once both are
    // gone, the route to (4, 3) has to start at b itself.
    const NodeRef onPin = Board::junction(at(4, 0), board.top);
    board.route("A", board.top, b, onPin);
    board.route("A", board.top, onPin, pin(4, 3));
    const NodeRef idle = board.via(at(0, 2));
    board.route("A", board.top, a, idle);
    // This end hangs free, and the way back to the pin changes layers at the via. Both routes of
    // the stub have to go, which leaves one of the twins and the route to (4, 3).
    board.route("A", board.bottom, idle, Board::junction(at(2, 2), board.bottom));
    merge();

    EXPECT_EQ(countItems(ItemClass::Connection), 2);
    EXPECT_EQ(countItems(ItemClass::Junction) + countItems(ItemClass::Via), 0);
}

TEST_F(Merging, OnlyTheSelectedNetsAreTouched)
{
    Handle first = none;
    for (const int y : {0, 2}) {
        const NodeRef a = pin(0, y), b = pin(4, y);
        board.route("", board.top, a, b);
        first = board.route("", board.top, a, b);
    }
    // Selecting one twin is enough to take in its net. That net falls to one connection and the
    // other keeps two, where merging everything would leave 2 in all.
    setItemSelection(refTo(ItemClass::Route, first), true);
    merge();
    EXPECT_EQ(countItems(ItemClass::Connection), 3);
}

TEST_F(Merging, ARouteOrAGroupIsASelectionToMergeThoughNotToReconnect)
{
    const Handle route = board.route("A", board.top, pin(0, 0), pin(4, 0));
    const Handle connection = board.connect("B", pin(0, 2), pin(4, 2));
    const std::function<void()> selections[] = {
        [&] { setItemSelection(refTo(ItemClass::Route, route), true); },
        [&] {
            setItemSelection(refTo(ItemClass::Connection, connection), true);
            ASSERT_NE(groupSelection(), none);
        },
    };
    // Both dialogs are cancelled, so the second kind of selection meets the same connections as
    // the first.
    for (const auto& select : selections) {
        deselectAll();
        select();
        expectDialog("RECON_MAIN_DIALOG", [](DialogUser user) {
            EXPECT_FALSE(user.enabled(recon::reconnecting::selectedNets));
            user.cancel();
        });
        chooseCommand(ID_RECONNECT);
        expectDialog("PULMAR_MAIN_DIALOG", [](DialogUser user) {
            EXPECT_TRUE(user.checked(pulmar::control::selectedConnections));
            user.cancel();
        });
        chooseCommand(ID_MERGE_CONNECTIONS);
    }
}

TEST_F(Merging, RandomTreesKeepTheirPinsAndTheirCopper)
{
    std::mt19937 random;
    for (int net = 0; net < 40; ++net) {
        std::vector<std::pair<int, int>> places;
        // Each net has a block of five by five places, and blocks start six columns apart, so an
        // empty column keeps nets from touching. Shuffling the places gives the seven pins of a
        // net different positions.
        for (int i = 0; i < 25; ++i)
            places.emplace_back(i % 5 + net * 6, i / 5);
        std::ranges::shuffle(places, random);
        std::vector nodes{pin(places[0].first, places[0].second)};
        for (std::size_t i = 1; i < 7; ++i) {
            // Joining each pin to an earlier one makes a tree. The route runs level from the
            // earlier pin and then upright, so the corner falls on an end when both share a row or
            // column.
            const std::size_t from = random() % i;
            nodes.push_back(pin(places[i].first, places[i].second));
            Connection route;
            getConItem(board.route("", board.top, nodes[from], nodes[i], {at(places[i].first, places[from].second)}),
                       route);
            tidyRoute(route);
            putConItem(route);
        }
    }
    const auto wiring = circuit();
    const auto before = copper();
    merge();
    const auto after = copper();

    EXPECT_EQ(circuit(), wiring);
    EXPECT_LT(after.size(), before.size());
    // As sets, the steps must be the same: none is lost and none is new. The smaller count above
    // shows that doubled steps did go.
    EXPECT_EQ(std::set(after.begin(), after.end()), std::set(before.begin(), before.end()));
}

TEST_F(Merging, TheCommonPathOfSelectedRoutesStaysSelected)
{
    const NodeRef root = pin(0, 0);
    for (const int y : {2, -2})
        setItemSelection(refTo(ItemClass::Route, board.route("A", board.top, root, pin(3, y), {at(3, 0)})), true);
    merge();

    // One common piece and two arms.
    ASSERT_EQ(countItems(ItemClass::Connection), 3);
    for (const Handle connection : each(nextConItem))
        EXPECT_TRUE(isConSelected(connection)) << connection;
}

TEST_F(Merging, RandomTanglesOfViasAndJunctionsKeepTheirPinsJoined)
{
    std::mt19937 random;
    for (int net = 0; net < 200; ++net) {
        std::vector<NodeRef> nodes;
        for (int i = 0; i < 9; ++i) {
            // Blocks of three by three places lie four apart, twenty to a row. Places are drawn
            // freely, so several nodes of a net may lie on the same spot.
            const int x = net % 20 * 4 + static_cast<int>(random() % 3),
                      y = net / 20 * 4 + static_cast<int>(random() % 3);
            nodes.push_back(i % 3 == 0   ? pin(x, y)
                            : i % 3 == 1 ? board.via(at(x, y))
                                         : Board::junction(at(x, y), board.top));
            if (i == 0)
                continue;
            const NodeRef from = nodes[random() % i], to = nodes.back();
            // The junctions here are on the top layer, so a route that touches one has to run
            // there too.
            const bool onTop = from.kind == ItemClass::Junction || to.kind == ItemClass::Junction || random() % 2;
            Connection route;
            if (random() % 6 == 0) {
                board.connect("", from, to);
            } else if (getConItem(board.route("", onTop ? board.top : board.bottom, from, to,
                                              {{at(x, y).x, getPositionOfNode(from).y}}),
                                  route)) {
                tidyRoute(route);
                putConItem(route);
            }
        }
    }
    const auto wiring = circuit();
    const auto before = copper();
    merge();

    EXPECT_EQ(circuit(), wiring);
    std::vector<std::tuple<Layer, Length, Length>> added;
    // Both multisets come out in order, as the difference needs, and a step found more often than
    // before counts as added. Copper may vanish, because loose ends are allowed to go.
    std::ranges::set_difference(copper(), before, std::back_inserter(added));
    EXPECT_THAT(added, IsEmpty());
}

} // namespace
} // namespace torvane::test

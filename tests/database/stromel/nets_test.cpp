// Which net survives a merge or split, what nets are called, and where connections end.

#include "support/board/board.hpp"
#include "support/sandbox/sandbox.hpp"

namespace torvane::test {
namespace {

// Joins and cuts chains of connections and checks which net each connection lands in. Tests keep
// connection handles and ask for the net again after an edit, since a merge or split can change
// it. Later tests need no chain: they name nets, use a schematic or write back a route's record.
// TearDown checks the invariants after each test, even one that a failed assertion ended early.
struct Nets : Test {
    Board board;

    /// Connections from each of a row of vias to the next.
    std::vector<Handle> chain(int length)
    {
        std::vector<Handle> connections;
        // The step clause runs after the body, so back() has a connection by then. The body sees
        // length already lowered: chain(3) ends its connections at x = 2, 1 and 0.
        for (NodeRef from = board.via({0, 0}); length-- > 0; from = getConNodes(connections.back()).end)
            connections.push_back(board.connect("", from, board.via({length, 0})));
        return connections;
    }

    void TearDown() override { EXPECT_EQ(checkInvariants(), ""); }
};

TEST_F(Nets, InAMergeAGivenNameWinsAndOtherwiseTheStart)
{
    const Handle small = chain(1)[0], large = chain(5)[0], named = chain(1)[0];
    const Handle smallNet = getConNet(small), namedNet = getConNet(named);
    putNetName(namedNet, "CLK");

    // The start's net wins with 1 connection against 5, so size plays no part.
    board.connect("", getConNodes(small).start, getConNodes(large).start);
    EXPECT_EQ(getConNet(large), smallNet);
    // The named net is now on the end's side and still wins. It holds 1 + 5 + 1 chain connections
    // and the 2 joining ones, 9 in all.
    board.connect("", getConNodes(large).start, getConNodes(named).start);
    EXPECT_EQ(getConNet(large), namedNet);
    EXPECT_EQ(countItems(ItemClass::Net), 1);
    EXPECT_EQ(getNetNumCons(namedNet), 9);
}

TEST_F(Nets, TheEndsSideGetsTheNewNetWhicheverIsLarger)
{
    const Handle netClass = addNetClassItem("Power");
    // Cutting connection 1 of 10 leaves 1 before it and 8 after; cutting connection 8 leaves 8 and
    // 1. The old net stays with the start, so its count equals cut.
    for (const int cut : {1, 8}) {
        const std::vector<Handle> connections = chain(10);
        const Handle net = getConNet(connections[0]);
        putNetNetClass(net, netClass);
        delConItem(connections[cut]);
        EXPECT_EQ(getConNet(connections[0]), net);
        EXPECT_EQ(getNetNumCons(net), cut);
        EXPECT_EQ(getNetNetClass(getConNet(connections[9])), netClass);
    }
}

TEST_F(Nets, IslandsStayWithTheOldNetInASplit)
{
    const std::vector<Handle> connections = chain(10);
    const Handle net = getConNet(connections[0]);
    const Handle island = addConToNet(net, board.via({0, 9}), board.via({9, 9}), board.track);
    // Connection 0 and the island keep the net, hence 2; connections 2 to 9 leave it.
    delConItem(connections[1]);
    EXPECT_EQ(getConNet(island), net);
    EXPECT_EQ(getNetNumCons(net), 2);
}

TEST_F(Nets, OnlyARingDeletionLeavesAnEmptyNet)
{
    const Handle first = chain(1)[0], second = chain(1)[0];
    const Handle kept = getConNet(first);
    delRingConnection(first);
    // An ordinary deletion takes the emptied net along, so only the first net is found below. The
    // 2 vias of each chain stay.
    delConItem(second);
    EXPECT_EQ(nextNetItem(none), kept);
    EXPECT_EQ(nextNetItem(kept), none);
    EXPECT_EQ(countItems(ItemClass::Via), 4);
}

TEST_F(Nets, AnAutomaticNameIsYieldedAndAGivenOneIsNot)
{
    const Handle first = addNetItem(), second = addNetItem("GND"), third = addNetItem();
    const std::string automatic = getNetName(first);
    EXPECT_EQ(findNetName(automatic), none);
    EXPECT_EQ(findNetNameOrNumber(automatic.substr(1)), first);

    // An automatic name does not block its use as a given one; "GND", which another net was given,
    // is refused below.
    ASSERT_TRUE(putNetName(third, automatic));
    EXPECT_EQ(findNetNameOrNumber(automatic), third);
    EXPECT_FALSE(isNetNamed(first));
    EXPECT_FALSE(putNetName(first, "GND"));
    EXPECT_EQ(getLastError(), DatabaseError::NetRefused);
    EXPECT_EQ(findNetName("GND"), second);
}

TEST_F(Nets, InASchematicANameMergesAndASubNetCanLeave)
{
    newDesign(DesignType::Schematic);
    const auto wire = [](std::string_view name) {
        return addConToNet(addNetItem(name), Board::junction({0, 0}, 0), Board::junction({9, 0}, 0), none);
    };
    const Handle first = wire("A"), second = wire("B");
    ASSERT_TRUE(putNetName(getConNet(second), "A"));
    EXPECT_EQ(getConNet(first), getConNet(second));

    // Only what is joined to the given node is renamed, so the merged net splits again.
    ASSERT_TRUE(putSubNetName(getConNet(first), getConNodes(first).start, "C"));
    EXPECT_EQ(getNetName(getConNet(first)), "C");
    EXPECT_EQ(getNetName(getConNet(second)), "A");
}

TEST_F(Nets, ARoutesEndsFollowItsNodesWhateverIsWritten)
{
    const Handle part = board.component("R1", {1000_thou, 1000_thou});
    const NodeRef via = board.via({2000_thou, 2000_thou});
    const DsPoint corner{1000_thou, 2000_thou};
    Connection route;
    getConItem(board.route("A", board.top, Board::pin(part, 0), via, {corner}), route);
    // Both false ends are accepted by the put but not kept: the last point and the end node are
    // still the via's below.
    setPosition(route.points.back(), {0, 0});
    route.end = route.start;
    ASSERT_TRUE(putConItem(route));

    Symbol symbol;
    getSymbolItem(ItemClass::Component, part, symbol);
    symbol.position = {500_thou, 2000_thou};
    ASSERT_TRUE(putSymbolItem(ItemClass::Component, symbol) && getConItem(route.handle, route));

    EXPECT_THAT(route.points, ElementsAre(pointAt<RoutePoint>(symbol.position, PointKind::Horizontal),
                                          pointAt<RoutePoint>(corner, PointKind::Horizontal),
                                          pointAt<RoutePoint>({2000_thou, 2000_thou}, PointKind::End)));
    // The points span x 500 to 2000 at y 2000, and the bounds reach 5 thou beyond them on each
    // side.
    EXPECT_EQ(route.bounds, (DsRect{495_thou, 1995_thou, 2005_thou, 2005_thou}));
    EXPECT_EQ(findConInNet(route.net, via, Board::pin(part, 0)), route.handle);

    // Unrouting drops the corner and leaves the two end points.
    route.routed = false;
    ASSERT_TRUE(putConItem(route) && getConItem(route.handle, route));
    EXPECT_EQ(route.itemClass, ItemClass::Connection);
    EXPECT_EQ(route.points.size(), 2u);
}

} // namespace
} // namespace torvane::test

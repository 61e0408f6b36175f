// The dialogs of connections and route segments.

#include "fixture.hpp"

#include "editing/quilden/quilden.hpp"

namespace torvane::test {
namespace {

// The dialog tests put items on the board, hand them to a dialog through query and then read the
// stored records back. The zigzag runs over two corners, so its record has four points and three
// segments, and the point where a segment starts carries that segment's flags.
class Routes : public TwoComponents {
protected:
    Handle zigzag() const { return board.route("CLK", board.top, from, to, {at(2000, 1500), at(2000, 2500)}); }
};

TEST_F(Routes, ASplitThatFailsLeavesNothingBehind)
{
    Connection record = route(zigzag());
    record.points[1].flags |= RoutePointFlag::Selected;
    // The record is a local copy, and junction 999 is one the test never made. The counts show
    // that the failed split adds neither a second connection nor a via.
    record.end = {none, 999, ItemClass::Junction};
    EXPECT_FALSE(quilden::splitRoute(record, board.top, board.bottom));
    EXPECT_EQ(countItems(ItemClass::Connection), 1);
    EXPECT_EQ(countItems(ItemClass::Via), 0);
}

TEST_F(Routes, SegmentsAreNeckedGivenTeardropsAndFixed)
{
    const Handle track = zigzag();
    query({segment(track, 0)}, "QUILDEN_CON", [](DialogUser user) {
        EXPECT_EQ(user.text(id::startNode), "R1 2");
        EXPECT_FALSE(user.enabled(id::endTeardrop));
        user.press(id::startTeardrop);
    });
    expectCleanPicture();
    query({segment(track, 0), segment(track, 1)}, "QUILDEN_CON", [](DialogUser user) {
        // Segment 0 got its teardrop in the dialog before and segment 1 has none, so the box shows
        // neither state. Left alone, it lets each segment keep its own value.
        EXPECT_EQ(getCheck(user.dialog, id::startTeardrop), Check::undecided);
        user.press(id::necked);
        user.press(id::fixed);
        EXPECT_FALSE(user.enabled(id::code));
    });
    const auto points = route(track).points;
    const Flags both = RoutePointFlag::Necked | RoutePointFlag::Fixed;
    EXPECT_EQ(points[0].teardropOut, getDefaultTeardropAngle());
    EXPECT_EQ(points[1].teardropOut, 0);
    EXPECT_EQ(points[1].flags & both, both);
    EXPECT_EQ(points[2].flags & both, 0u);
}

TEST_F(Routes, ANetIsRenamedOnceAndOnlyToAGoodName)
{
    const std::vector items{refTo(ItemClass::Route, zigzag()),
                            refTo(ItemClass::Connection, board.connect("", to, Board::pin(r2, 1)))};
    board.route("GND", board.top, {at(1200, 1200), at(1400, 1200)});
    const Handle fast = addNetClassItem("Fast");
    // GND is taken, and 49 characters are one too many: the name accepted below has 2 + 46 = 48.
    for (const std::string& name : {std::string{"GND"}, std::string{"$1"}, std::string{"A*"}, std::string(49, 'N')})
        EXPECT_FALSE(query(
            items, "QUILDEN_CON", [&](DialogUser user) { user.type(id::name, name); },
            [] { expectMessage(str::badNetName); }));

    const std::string longest = "A " + std::string(46, 'N');
    query(items, "QUILDEN_CON", [&](DialogUser user) {
        user.type(id::name, longest);
        user.choose(id::netClass, "Fast");
    });
    EXPECT_EQ(getNetName(getNodeNet(from)), longest);
    EXPECT_EQ(getNetNetClass(getNodeNet(from)), fast);
    const std::string records = backAnnotation();
    EXPECT_NE(records.find(longest), std::string::npos);
    // Two items are renamed but the net is recorded once, so both searches must meet. The check
    // before rules out that both found nothing.
    EXPECT_EQ(records.find(longest), records.rfind(longest));
}

} // namespace
} // namespace torvane::test

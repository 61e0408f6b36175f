// Selecting pieces, walking the selection, groups and fixing.

#include "support/board/board.hpp"
#include "support/sandbox/sandbox.hpp"

namespace torvane::test {
namespace {

// Selects, groups and fixes whole items and pieces of them, and checks what the selection then
// reports. The fixture places a part, a via and a route of three segments, and most tests change
// the selection and read it back with getSelection(). The flag given there decides whether pieces,
// whole items or groups come back, so one selection is often read in several ways. The invariants
// are checked after each test.
struct Selecting : Test {
    Board board;
    const ItemRef part = refTo(ItemClass::Component, board.component("R1", {1000_thou, 1000_thou}));
    const ItemRef via = refTo(ItemClass::Via, board.via({0, 0}).item);
    const ItemRef route =
        refTo(ItemClass::Route, board.route("A", board.top, {{0, 0}, {100, 0}, {100, 100}, {200, 100}}));

    static ItemRef segment(ItemRef ref, int number, bool state = true)
    {
        ref.sub3 = number;
        ref.state = state;
        return ref;
    }

    void TearDown() override { EXPECT_EQ(checkInvariants(), ""); }
};

TEST_F(Selecting, DeselectingASegmentLeavesTheOthersWhichFollowAPutWithMorePoints)
{
    setItemSelection(refTo(ItemClass::Net, findNetName("A")), false);
    // The state is false, so this takes segment 1 out. The second argument is false as well, yet
    // the other segments stay selected.
    setItemSelection(segment(route, 1, false), false);
    EXPECT_THAT(getSelection(EnumFlag::AsSelected), ElementsAre(segment(route, 0), segment(route, 2)));
    EXPECT_THAT(getSelection(EnumFlag::OncePerItem), ElementsAre(route));

    Connection record;
    getConItem(route.handle, record);
    // The new point splits segment 1, between the second and third points. The old segment 2 is
    // now 3, and its selection has to move along.
    record.points.insert(record.points.begin() + 2, pointAt<RoutePoint>({150, 50}));
    ASSERT_TRUE(putConItem(record));
    EXPECT_THAT(getSelection(EnumFlag::AsSelected), ElementsAre(segment(route, 0), segment(route, 3)));
}

TEST_F(Selecting, MinusASegmentIsItsWholeCutout)
{
    const ItemRef copper =
        refTo(ItemClass::Copper, board.copper(board.top, {0, 0, 900, 900}, {{1, 1, 9, 9}, {21, 21, 29, 29}}));
    EXPECT_FALSE(isSelectedSegmentCutout(segment(copper, 3)).isCutout);
    // The outer edge has sides 0 to 3, the first cut-out 4 to 7 and the second 8 to 11. Minus 5
    // names the cut-out that side 5 belongs to, so 4 to 7 are selected.
    setItemSelection(segment(copper, -5), false);
    EXPECT_THAT(getSelection(EnumFlag::AsSelected),
                ElementsAre(segment(copper, 4), segment(copper, 5), segment(copper, 6), segment(copper, 7)));
    EXPECT_TRUE(isSelectedSegmentCutout(segment(copper, 4)).alreadySelected);
    EXPECT_FALSE(isSelectedSegmentCutout(segment(copper, 8)).alreadySelected);
}

TEST_F(Selecting, ASubItemShowsInItsRecordAndInTheOverview)
{
    const ItemRef pin{true, part.itemClass, part.handle, ItemClass::Pin, 1};
    setItemSelection(pin, false);
    Symbol symbol;
    getSymbolItem(part.itemClass, part.handle, symbol);
    // The record's flag is set as soon as a piece is selected, while isItemSelected() wants the
    // part as a whole.
    EXPECT_TRUE(symbol.selected && symbol.pins[1].selected);
    EXPECT_FALSE(symbol.pins[0].selected || symbol.name->selected || isItemSelected(part));
    EXPECT_EQ(getSelectionOverview().subItem, ItemClass::Pin);

    setItemSelection(pin, true);
    EXPECT_THAT(getSelection(EnumFlag::SubItems), ElementsAre(part));
    setItemSelection(route, true);
    const SelectionOverview overview = getSelectionOverview();
    EXPECT_TRUE(overview.sameSubItem && !overview.sameClass && !overview.singleItem);
    // The routed connection is counted as a route and not as a connection too.
    EXPECT_EQ(std::tuple(overview.symbolCount, overview.routeCount, overview.connectionCount), std::tuple(1, 1, 0));
}

TEST_F(Selecting, AWalkSkipsWhatItsVisitorDeletes)
{
    setItemSelection(part, true);
    setItemSelection(via, true);
    int visits = 0;
    // The first visit is to the part and deletes the via, which is still to come. The walk must
    // drop it, so there is no second visit.
    EXPECT_TRUE(enumSelection([&](const ItemRef&) { return ++visits, delViaItem(via.handle); }, EnumFlag::AsSelected));
    EXPECT_EQ(visits, 1);
}

TEST_F(Selecting, GroupsNestAndAreUndoneFromTheOutside)
{
    setItemSelection(part, true);
    setItemSelection(via, true);
    const ItemRef inner = refTo(ItemClass::Group, groupSelection());
    // The new group is still selected, so adding the route and grouping again puts the inner group
    // inside the outer one.
    setItemSelection(route, true);
    const ItemRef outer = refTo(ItemClass::Group, groupSelection());
    deselectAll();

    ItemRef widened = via;
    EXPECT_TRUE(dsItemGrouped(widened));
    // The reference is widened to the outermost group, not to the one that holds the via directly.
    EXPECT_EQ(widened, outer);
    setItemSelection(via, true);
    EXPECT_THAT(getSelection(EnumFlag::Groups), ElementsAre(outer));
    EXPECT_THAT(getSelection(EnumFlag::AsSelected), UnorderedElementsAre(part, via, route));

    // Only the outer group is undone; its members stay selected. Deleting the inner group's two
    // members then removes that group as well.
    ASSERT_TRUE(ungroupSelection());
    EXPECT_THAT(getSelection(EnumFlag::Groups), UnorderedElementsAre(inner, route));
    delViaItem(via.handle);
    delSymbolItem(part.itemClass, part.handle);
    EXPECT_EQ(nextGroupItem(none), none);
}

TEST_F(Selecting, SegmentsAndLabelsAreFixedSingly)
{
    const ItemRef name{true, part.itemClass, part.handle, ItemClass::SymbolName};
    fixDsItem(name, true);
    fixDsItem(route, true);
    // With one segment freed, the route no longer counts as fixed, though segments 0 and 2 still
    // do. In the same way a fixed name does not fix its part.
    fixDsItem(segment(route, 1), false);
    EXPECT_TRUE(isDsItemFixed(name) && isDsItemFixed(segment(route, 0)) && isDsItemFixed(segment(route, 2)));
    EXPECT_FALSE(isDsItemFixed(part) || isDsItemFixed(segment(route, 1)) || isDsItemFixed(route));
}

} // namespace
} // namespace torvane::test

// Walks, and what adds and puts make of a record.

#include "support/board/board.hpp"
#include "support/sandbox/sandbox.hpp"

namespace torvane::test {
namespace {

using enum PointKind;

struct Items : Test {
    Board board;
};

TEST_F(Items, AWalkCrossesLongGapsAndStartsFromADeletedHandle)
{
    // Must stay sorted, because both binary_search and upper_bound rely on it.
    const std::vector<Handle> kept{63, 64, 4095, 8192, 9999};
    // Handles are given out in order from 0, so a handle equals its loop count and the survivors
    // are known beforehand.
    for (Handle via = 0; via < 10000; ++via)
        ASSERT_EQ(board.via({via, via}).item, via);
    // The walk goes on although the via it stands on has just been deleted, so the next one must
    // be found from a handle that no longer exists.
    for (const Handle via : each(nextViaItem))
        if (!std::ranges::binary_search(kept, via))
            delViaItem(via);

    // Tries every start, from none, which lies below the first handle, to one past the last. From
    // 64 the answer is 4095, from 4095 it is 8192, and from 9999 it is none.
    for (Handle from = none; from <= 10000; ++from) {
        const auto next = std::ranges::upper_bound(kept, from);
        ASSERT_EQ(nextViaItem(from), next == kept.end() ? none : *next);
    }
}

TEST_F(Items, AnAddExpandsCornersSetsKindsAndDropsPassingFlags)
{
    Shape shape;
    // CornerYFirst stands for two edges, so the add puts (0, 20) between (0, 0) and (10, 20), with
    // a vertical and then a horizontal edge. The last point becomes End, and the marks of passing
    // work are not stored.
    shape.points = {pointAt<SbPoint>({0, 0}, CornerYFirst, ShapePointFlag::Marked),
                    pointAt<SbPoint>({10, 20}, Vertical, ShapePointFlag::Scratch | ShapePointFlag::Selected),
                    pointAt<SbPoint>({30, 30}, Slanted)};
    ASSERT_TRUE(addFigureItem(shape) && getFigureItem(shape.handle, shape));
    EXPECT_THAT(shape.points, ElementsAre(pointAt<SbPoint>({0, 0}, Vertical), pointAt<SbPoint>({0, 20}, Horizontal),
                                          pointAt<SbPoint>({10, 20}, Slanted), pointAt<SbPoint>({30, 30}, End)));

    // The same record as a board outline: it is closed by repeating (0, 0), and its fill is
    // dropped. A design takes one outline, so the second add is refused.
    shape.fill = Fill::Solid;
    ASSERT_TRUE(addBoardItem(shape) && getBoardItem(shape.handle, shape));
    EXPECT_TRUE(shape.closed);
    EXPECT_EQ(shape.fill, Fill::Clear);
    EXPECT_EQ(shape.points.back(), pointAt<SbPoint>({0, 0}, End));
    EXPECT_FALSE(addBoardItem(shape));
    EXPECT_EQ(getLastError(), DatabaseError::BoardRefused);
}

TEST_F(Items, ARefusedPutChangesNothing)
{
    Shape stored;
    getCopperShape(board.copper(board.top, {0, 0, 100, 100}), stored);
    Shape arcWithoutCentre = stored;
    // Three kinds of bad put: an arc whose next point is no centre, a code one past the highest,
    // and a record of the wrong type for its class. Each must fail before anything is stored or
    // marked as modified.
    setKind(arcWithoutCentre.points[0], ArcCw);
    Shape wildCode = stored;
    wildCode.code = maxCodes;
    putDesignStatus({});

    EXPECT_FALSE(putCopperShape(arcWithoutCentre));
    EXPECT_FALSE(putCopperShape(wildCode));
    EXPECT_FALSE(putItem(ItemClass::Via, stored));
    Shape now;
    getCopperShape(stored.handle, now);
    EXPECT_TRUE(now == stored);
    EXPECT_FALSE(getDesignStatus().modified);
}

TEST_F(Items, WritingCopperBackEndsItsDynamicStateAndKeepsItsLayer)
{
    const Handle copper = board.copper(board.top, {0, 0, 100, 100});
    setItemDynamic(ItemClass::CopperShape, copper, true);
    Shape shape;
    getCopperShape(copper, shape);
    EXPECT_TRUE(shape.marked && hasFlag(shape.points[0].flags, ShapePointFlag::Marked));

    // The layer in the record is ignored on this path, since the put succeeds and the copper stays
    // on top. Code that wants to move copper to another layer cannot do it this way.
    shape.layer = board.bottom;
    ASSERT_TRUE(putCopperShape(shape) && getCopperShape(copper, shape));
    EXPECT_FALSE(shape.marked || hasFlag(shape.points[0].flags, ShapePointFlag::Marked));
    EXPECT_EQ(shape.layer, board.top);
}

TEST_F(Items, BoundsAndSearchesFollowAChangedCode)
{
    const Handle via = board.via({1000_thou, 1000_thou}).item;
    // A strip 40 to 45 thou right of the via's centre, out of its reach at first. At a width of
    // 100 thou the via extends 50 thou and covers the strip.
    const DsRect nearby{1040_thou, 1000_thou, 1045_thou, 1000_thou};
    std::vector<Handle> found;
    findItemsInRect(ItemClass::Via, nearby, found);
    EXPECT_THAT(found, IsEmpty());

    // Only the code changes, not the via, so the stored bounds of every item that uses the code
    // must follow; otherwise the search would still miss it.
    ASSERT_TRUE(putAssVia(board.viaPad, PseudoLayer::All, {.width = 100_thou, .drill = 20_thou}));
    findItemsInRect(ItemClass::Via, nearby, found);
    EXPECT_THAT(found, ElementsAre(via));
    EXPECT_EQ(getViaBounds(via).xmax, 1050_thou);
}

TEST_F(Items, WorkspaceFlagsAreClearedByClass)
{
    const NodeRef via = board.via({0, 0});
    const Handle connection = board.connect("", via, board.via({100, 0}));
    putNodeWorkspaceFlags(via, 2);
    putConWorkspaceFlags(connection, 8);
    // Clears the connection's flags only; the via belongs to another class and keeps its own.
    clearAllWorkspaceFlags(ItemClass::Route);
    EXPECT_EQ(getConWorkspaceFlags(connection), 0u);
    EXPECT_EQ(getViaWorkspaceFlags(via.item), 2u);
}

TEST_F(Items, UseIsFoundInDefinitionsExceptionsAndAttributes)
{
    const Code special = Board::padCode({.width = 77_thou});
    const Handle part = board.component("R1", {0, 0});
    const ItemClass value = getUdaArray(3);
    putUdaName(value, "Value");
    // The pad code counts as used through the part's definition. The via code has no via on the
    // board, so it shows up only when defaults are counted too.
    EXPECT_TRUE(findUsedAss().pad[board.pad]);
    EXPECT_FALSE(findUsedAss().pad[special] || findUsedAss().via[board.viaPad]);
    EXPECT_TRUE(findUsedAndDefaultAss().via[board.viaPad]);
    // A default that names a layer uses it too.
    putDefaultRoutingLayers({});
    for (const ItemClass itemClass : {ItemClass::CopperShape, ItemClass::AreaShape, ItemClass::SymbolCopper})
        putDefaultLayer(itemClass, none);
    EXPECT_FALSE(isUdaUsed(value) || isLayerUsed(board.bottom) || isLayerUsed(board.top));

    Text text;
    text.layer = board.bottom;
    // An exception on one pin is enough to make a code used, just as one attribute text makes both
    // its name and its layer used.
    putSymbolPinPadCode(ItemClass::Component, part, 1, special);
    ASSERT_TRUE(addExtraAttrib(ItemClass::Component, part, value, text));
    // An item holds an attribute once, so adding it again is refused.
    EXPECT_FALSE(addExtraAttrib(ItemClass::Component, part, value, text));
    EXPECT_TRUE(findUsedAss().pad[special] && isUdaUsed(value) && isLayerUsed(board.bottom));
}

} // namespace
} // namespace torvane::test

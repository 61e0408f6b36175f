// A symbol's part, and the attributes that go with it.

#include "editing/tolvin/tolvin.hpp"
#include "libraries/parts/fixture.hpp"
#include "support/board/board.hpp"

namespace torvane::test {
namespace {

// The board is filled with a component and the parts library with two parts, and the tests then
// assign parts to components and read back names, attributes and the part table. The members are
// built before the constructor's body, so the board already exists when the library is opened.
class PartData : public PartsTest {
protected:
    PartData()
    {
        open(".DIODE\nD2\n*PNM 1=A 2=K\n%RATING (1A)\n@MAKER (ACME)\n$MODEL (D1)\n%SIZE (2)\n.LINK\nD2\n.END\n");
    }
    ~PartData() override { termDataStructure(); }

    static void give(Handle component, std::string_view part)
    {
        Symbol symbol;
        getSymbolItem(ItemClass::Component, component, symbol);
        EXPECT_TRUE(tolvin::processPartAndPinData(part, kelpra::findPart(part).value(), symbol));
        // Callers write the record afterwards, which must undo nothing.
        EXPECT_TRUE(putSymbolItem(ItemClass::Component, symbol));
    }

    static std::map<std::string, Text> attributesOf(Handle component)
    {
        // The map sorts by name, so expectations list the attributes alphabetically and not in the
        // order of the library.
        std::map<std::string, Text> attributes;
        for (const ItemClass name : each(nextExtraAttrib, ItemClass::Component, component))
            getExtraAttrib(ItemClass::Component, component, name, attributes[getUdaName(name)]);
        return attributes;
    }

    Board board;
    const Handle d1 = board.component("D1", {1000_thou, 1000_thou});
};

TEST_F(PartData, ANewPartBringsItsPinNamesAndTheBoardsAttributes)
{
    // The empty name finds a free slot. SIZE is then reserved for test points, so a component must
    // not receive it.
    const ItemClass size = findUdaName({});
    putUdaName(size, "SIZE");
    putUdaOwnerType(size, ItemClass::TestPoint);

    give(d1, "DIODE");

    EXPECT_EQ(getSymbolPinName(ItemClass::Component, d1, 1), "K");
    EXPECT_THAT(attributesOf(d1),
                ElementsAre(Pair("MAKER", Field(&Text::text, "ACME")), Pair("RATING", Field(&Text::text, "1A"))));
    Symbol symbol;
    getSymbolItem(ItemClass::Component, d1, symbol);
    EXPECT_THAT(symbol.partName, Optional(Field(&Text::text, "DIODE")));
}

TEST_F(PartData, AKnownPartIsOnlyAssignedAndAnUnusedOneGoes)
{
    const Handle d2 = board.component("D2", {2000_thou, 1000_thou});
    give(d1, "DIODE");
    give(d2, "LINK");
    give(d2, "DIODE");

    EXPECT_EQ(getSymbolPartIndex(ItemClass::Component, d2), findPartIndex("DIODE"));
    // DIODE came onto the board with D1, so D2 gets the part but not the library's attributes.
    // LINK has lost its only user and is dropped.
    EXPECT_THAT(attributesOf(d2), IsEmpty());
    EXPECT_EQ(findPartIndex("LINK"), none);
}

TEST_F(PartData, AttributesAreShiftedThenTurnedThenMirrored)
{
    give(d1, "DIODE");
    const DsPoint centre = attributesOf(d1).at("MAKER").position;

    tolvin::updateItemsAttributesPositions(ItemClass::Component, d1, {30_thou, 10_thou}, quarterTurn, true, centre);

    // The shift gives (30, 10), the quarter turn about the centre (-10, 30) and the mirroring (10,
    // 30). Turning first would end at (-30, 10).
    EXPECT_EQ(attributesOf(d1).at("MAKER").position, (centre + Offset{10_thou, 30_thou}));
    EXPECT_TRUE(attributesOf(d1).at("MAKER").mirrored);
}

} // namespace
} // namespace torvane::test

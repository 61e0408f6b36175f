// Reading fields and filling lists.
#include "common/errors/errors.hpp"
#include "common/tollam/fixture.hpp"

#include <regex>

namespace torvane::test {
namespace {

TEST_F(DialogTools, ABadValueIsReportedAndItsFieldSelected)
{
    inDialog([](DialogUser user) {
        // The 7 is a marker: if it is still there after a call, the reader has not written to the
        // value.
        Length value = 7;
        user.type(field, "101");
        // The pattern leaves the number of decimals open, so it accepts both 100 and 100.0.
        expectMessage(MatchesRegex("Enter a value from 10[.0]* to 100[.0]*"));
        EXPECT_FALSE(getDlgCoordMinMax(user.dialog, field, value, 10_thou, 100_thou));
        EXPECT_EQ(user.focus(), field);
        EXPECT_EQ(user.selectedText(field), "101");
        // A control that the dialog does not have counts as read: the call succeeds and the value
        // keeps what it held.
        EXPECT_TRUE(getDlgCoord(user.dialog, absent, value));
        EXPECT_EQ(value, 7);
        // With both limits at 101 thou the same text is accepted, so the range includes its two
        // ends.
        EXPECT_TRUE(getDlgCoordMinMax(user.dialog, field, value, 101_thou, 101_thou));
        EXPECT_EQ(value, 101_thou);
    });
}

TEST_F(DialogTools, ARangeOffersOnlyValuesThatItTakes)
{
    // The expected texts below hold just for thou with one decimal, so the test stops here if the
    // design shows anything else.
    ASSERT_EQ(dsuToUserUnitString(1_thou), "1.0");
    const struct {
        Length minimum;
        Length maximum;
        const char* offered;
    } cases[] = {
        {1, maxCoordinate, "Enter a value from 0.1 to 422733.0."},
        {10_thou + 100, 100_thou + 200, "Enter a value from 10.1 to 100.0."},
        {10_thou - 100, 100_thou - 200, "Enter a value from 10.0 to 99.9."},
        {-5_thou, 5_thou, "Enter a value from -5.0 to 5.0."},
    };
    inDialog([&](DialogUser user) {
        for (const auto& [minimum, maximum, offered] : cases) {
            Length value = 0;
            // Lies below the minimum of each case, so each one gives its range message.
            setText(user.dialog, field, "-100000");
            // The quiet rule keeps the message box away. The text is then taken from the last
            // error.
            EXPECT_FALSE(getDlgCoordMinMax(user.dialog, field, value, minimum, maximum, FieldRule::quiet));
            const std::string message = getLastErrorString();
            EXPECT_EQ(message, offered);
            std::smatch limits;
            // The greedy groups give back just the closing full stop, so "to 422733.0." yields
            // 422733.0.
            ASSERT_TRUE(std::regex_search(message, limits, std::regex{"from (\\S+) to (\\S+)\\."}));
            for (const std::string& limit : {limits[1].str(), limits[2].str()}) {
                // Typing the offered limits back in is the real check: both must be accepted as
                // they are printed.
                setText(user.dialog, field, limit);
                EXPECT_TRUE(getDlgCoordMinMax(user.dialog, field, value, minimum, maximum, FieldRule::quiet))
                    << limit << " of " << offered;
            }
        }
    });
}

// The number must be compared with the range before it is squeezed into 32 bits. 8455 inches are
// 21475700000 units, and taking away five times 2^32 leaves 863520, which would pass as a length
// between 0 and 1 inch. The texts 1e400 and 1e-400 go beyond what a double holds, at the large and
// at the small end.
TEST_F(DialogTools, ANumberTooLargeForALengthIsOutsideTheRangeOfEveryField)
{
    // 845467 thou and 21475 mm are the first whole numbers past the largest length (2147483647 units).
    const struct {
        Technology units;
        const char* text;
        Length minimum;
        Length maximum;
        std::string message;
    } cases[] = {
        {{Units::Thou, 1}, "845000", 1, maxCoordinate, "Enter a value from 0.1 to 422733.0."},
        {{Units::Thou, 1}, "845467", 1, maxCoordinate, "Enter a value from 0.1 to 422733.0."},
        {{Units::Thou, 1}, "846000", 1, maxCoordinate, "Enter a value from 0.1 to 422733.0."},
        {{Units::Thou, 1}, "1000000000000", 1, maxCoordinate, "Enter a value from 0.1 to 422733.0."},
        {{Units::Thou, 1}, "1e25", 1, maxCoordinate, "Enter a value from 0.1 to 422733.0."},
        {{Units::Thou, 1}, "99999999999999999999", 0, 1000_thou, "Enter a value from 0.0 to 1000.0."},
        {{Units::Thou, 1}, "-846000", -5_thou, 5_thou, "Enter a value from -5.0 to 5.0."},
        {{Units::Thou, 1}, "-1e25", 1, maxCoordinate, "Enter a value from 0.1 to 422733.0."},
        {{Units::Thou, 1}, "1e400", 1, maxCoordinate, "Enter a value from 0.1 to 422733.0."},
        {{Units::Thou, 1}, "-1e400", -5_thou, 5_thou, "Enter a value from -5.0 to 5.0."},
        {{Units::Thou, 1}, "1e-400", 1, maxCoordinate, "Enter a value from 0.1 to 422733.0."},
        {{Units::Mm, 2}, "21474", 1, maxCoordinate, "Enter a value from 0.01 to 10737.41."},
        {{Units::Mm, 2}, "21475", 1, maxCoordinate, "Enter a value from 0.01 to 10737.41."},
        {{Units::Mm, 2}, "845000", 1, maxCoordinate, "Enter a value from 0.01 to 10737.41."},
        {{Units::Mm, 2}, "1e25", 1, maxCoordinate, "Enter a value from 0.01 to 10737.41."},
        {{Units::Mm, 2}, "-21475", -1_mm, 1_mm, "Enter a value from -1.00 to 1.00."},
        {{Units::Inch, 3}, "8455", 0, unitsPerInch, "Enter a value from 0.000 to 1.000."},
        {{Units::Inch, 3}, "-1e12", 0, unitsPerInch, "Enter a value from 0.000 to 1.000."},
    };
    inDialog([&](DialogUser user) {
        for (const auto& [units, text, minimum, maximum, message] : cases) {
            // Set before the text is read, because the units decide both how the number is scaled
            // and how the limits are written.
            putDesignTechnology(units);
            Length value = 7;
            setText(user.dialog, field, text);
            EXPECT_FALSE(getDlgCoordMinMax(user.dialog, field, value, minimum, maximum, FieldRule::quiet)) << text;
            EXPECT_EQ(getLastErrorString(), message) << text;
            // A refused number must leave the caller's value alone.
            EXPECT_EQ(value, 7) << text;
        }
        // The largest lengths inside the range are taken as before.
        for (const auto& [units, text, expected] : {std::tuple{Technology{Units::Thou, 1}, "422733.0", 422733_thou},
                                                    std::tuple{Technology{Units::Mm, 2}, "10737.41", 1073741000}}) {
            // Both texts are the last ones on show before maxCoordinate: 422733 thou are
            // 1073741820 units and 10737.41 mm are 1073741000.
            putDesignTechnology(units);
            Length value = 7;
            setText(user.dialog, field, text);
            EXPECT_TRUE(getDlgCoordMinMax(user.dialog, field, value, 1, maxCoordinate)) << text;
            EXPECT_EQ(value, expected) << text;
        }
    });
}

// With no range to quote, a number that is too large gets the general bad-value error instead of a
// message with limits.
TEST_F(DialogTools, AFieldWithoutARangeCallsANumberNoValueCanHoldNoValue)
{
    inDialog([](DialogUser user) {
        Length length = 7;
        Angle angle = 7;
        // 845466 thou are the largest whole number of thou that a length holds.
        for (const char* text : {"845467", "1e25", "-99999999999999999999"}) {
            setText(user.dialog, field, text);
            // Negative numbers are allowed here so that the third text is refused for its size and
            // not for its sign.
            EXPECT_FALSE(getDlgCoord(user.dialog, field, length, FieldRule::quiet | FieldRule::allowNegative)) << text;
            EXPECT_EQ(getLastError(), DialogError::badValue) << text;
        }
        // 845466 thou are 2147483640 units, just 7 short of the largest length, and the negative
        // counterpart fits as well.
        setText(user.dialog, field, "-845466");
        EXPECT_TRUE(getDlgCoord(user.dialog, field, length, FieldRule::allowNegative));
        EXPECT_EQ(length, -845466_thou);
        // An orientation shows the angle reader's own refusal.
        setText(user.dialog, field, "99999999");
        // The error comes from the database group, so a caller that checks for dialog errors alone
        // would miss it.
        EXPECT_FALSE(getDlgOrient(user.dialog, field, angle, FieldRule::quiet));
        EXPECT_EQ(getLastError(), DatabaseError::BadAngle);
        EXPECT_EQ(angle, 7);
    });
}

TEST_F(DialogTools, NumbersFollowTheirRules)
{
    // An error of 0 means that the text is accepted. Angles count in tenths of a degree, so -2.5
    // becomes -25, and an empty field that is allowed stores noValue. Refused texts leave the 1
    // set before the call.
    const struct {
        const char* text;
        Flags rules;
        ErrorCode error;
        int value;
    } cases[] = {
        {"", 0, 0x202A0003, 1},   {"", FieldRule::allowEmpty, 0, noValue},    {"x", 0, 0x202A0004, 1},
        {"-2", 0, 0x202A0010, 1}, {"-2.5", FieldRule::allowNegative, 0, -25},
    };
    inDialog([&](DialogUser user) {
        for (const auto& [text, rules, error, expected] : cases) {
            setText(user.dialog, field, text);
            Angle angle = 1;
            // The last error is read after a refusal alone, so an error left by an earlier case
            // cannot spoil a case that succeeds.
            EXPECT_EQ(getDlgAngle(user.dialog, field, angle, rules | FieldRule::quiet) ? 0 : getLastError(), error)
                << text;
            EXPECT_EQ(angle, expected) << text;
        }
    });
}

// The bounds 0.125 and 8 stand for 1:8 and 8:1, so 1:9 is too small and 9:1 too large. A zero
// divisor counts as too large, but 0:0 as too small. Slash, colon and blank all separate the two
// numbers, and text after a further blank is ignored, as in "2 3 x".
TEST_F(DialogTools, ScalesAreParsedAndBounded)
{
    const std::pair<const char*, ErrorCode> cases[] = {
        {"2/3", 0},          {"2 3 x", 0},         {"", 0},
        {"1:0", 0x202A0006}, {"9:1", 0x202A0006},  {"0:0", 0x202A0007},
        {"1:9", 0x202A0007}, {"2:3x", 0x202A0008}, {"2:", 0x202A0008},
        {":3", 0x202A0009},  {"2-3", 0x202A000A},  {"2", 0x202A000A},
    };
    inDialog([&](DialogUser user) {
        for (const auto& [text, error] : cases) {
            setText(user.dialog, field, text);
            ScaleRatio scale{5, 5};
            EXPECT_EQ(getDlgScale(user.dialog, field, scale, 0.125, 8, FieldRule::quiet) ? 0 : getLastError(), error)
                << text;
            // A refused text leaves the 5:5 from before, an empty one gives 1:1, and the other
            // accepted texts all mean 2:3.
            EXPECT_EQ(composeScaleString(scale), error ? "5:5" : *text ? "2:3" : "1:1") << text;
        }
    });
}

TEST_F(DialogTools, NamesAreTrimmedAndOnlySomeMayBeEmpty)
{
    inDialog([](DialogUser user) {
        std::string name;
        // The trailing blanks are typed on purpose: they must not become part of the name.
        user.type(field, "U1  ");
        EXPECT_TRUE(getDlgPcbName(user.dialog, field, name));
        EXPECT_EQ(name, "U1");

        setText(user.dialog, field, "");
        EXPECT_FALSE(getDlgPcbName(user.dialog, field, name, FieldRule::quiet));
        EXPECT_FALSE(getDlgSymRefName(user.dialog, field, name, FieldRule::quiet));
        EXPECT_EQ(getLastError(), DialogError::noReferenceName);
        // While a documentation symbol is the current design, an empty board name is accepted, but
        // the name keeps its old U1.
        const ScratchDesign symbol{DesignType::DocSymbol};
        EXPECT_TRUE(getDlgPcbName(user.dialog, field, name));
        EXPECT_EQ(name, "U1");
        // Here the empty text is stored, unlike the accepted empty board name above, which left
        // the variable as it was.
        EXPECT_TRUE(getDlgPartName(user.dialog, field, name, FieldRule::allowEmpty));
        EXPECT_EQ(name, "");
    });
}

TEST_F(DialogTools, AllRowsOfARadioTableAreOneGroup)
{
    constexpr RadioRow<int> rows[] = {{firstRadio, 10}, {secondRadio, 20}, {thirdRadio, 30}};
    inDialog([&](DialogUser user) {
        dlgCheckRadioButton(user.dialog, rows, 30);
        EXPECT_EQ(dlgGetCheckedRadioButton(user.dialog, rows), 30);
        // 99 is not in the table, so the first row is checked instead. The third must go out,
        // which shows that the rows share one group.
        dlgCheckRadioButton(user.dialog, rows, 99);
        EXPECT_TRUE(user.checked(firstRadio));
        EXPECT_FALSE(user.checked(thirdRadio));
    });
}

TEST(NameOrder, IsNatural)
{
    // Numbers compare by value, so 2 mm comes before 10 and R2a before R10. Case does not count
    // between a and R2, yet after equal numbers the capital B of r2B comes before the small a of
    // R2a.
    const char* ascending[] = {"2 mm", "10", "a", "R2", "r2B", "R2a", "R10", "RA"};
    for (std::size_t a = 0; a < std::size(ascending); ++a)
        for (std::size_t b = 0; b < std::size(ascending); ++b)
            EXPECT_EQ(isFirstNameBeforeSecond(ascending[a], ascending[b]), a < b ? -1 : 1) << a << ' ' << b;
    // Both names start with the same number, and the letters after it do not put 1A first.
    EXPECT_FALSE(nameSortsBefore("1A", "1B"));
}

TEST_F(DialogTools, LayersAreListedFromTopToBottomUnderTheirWholeNames)
{
    const Layer notes = addLayerItem(LayerType::Documentation);
    // 50 characters are the longest layer name allowed, so a shorter buffer on the way to the list
    // would show.
    const std::string longName(50, 'A');
    ASSERT_TRUE(putLayerName(notes, longName));
    const auto& copper = board.copperLayers;
    const Flags all = LayerSet::Electrical | LayerSet::DocAndNonElectrical | LayerSet::WithAll | LayerSet::WithNone |
                      LayerSet::WithDefault;
    // The negative rows are no layers of the board. They come first in a fixed order that does not
    // follow their values, and the filter drops the inner layer copper[2] alone.
    EXPECT_THAT(
        getSortedLayers(all, [&](Layer layer) { return layer != copper[2]; }),
        ElementsAre(-5, -2, -3, -4, -6, board.top, board.topSilk, copper[1], board.bottom, board.bottomSilk, notes));
    inDialog([&](DialogUser user) {
        refreshLayerCombo(user.dialog, combo, all, notes);
        EXPECT_EQ(user.text(combo), longName);
        const Code code = addAssLwid(longName, 1_thou);
        refreshAssCombo(user.dialog, combo, AssignmentKind::LineWidth, code, CodeSet::defined);
        EXPECT_EQ(user.text(combo), longName);
        // The documentation layer is not in the electrical set, so nothing is selected rather than
        // some other layer.
        refreshLayerCombo(user.dialog, combo, LayerSet::Electrical, notes);
        EXPECT_EQ(getSelectedData(user.dialog, combo), std::nullopt);
        // Asking for none selects the first row, here the top layer.
        refreshLayerCombo(user.dialog, combo, LayerSet::Electrical, none);
        EXPECT_EQ(getSelectedData(user.dialog, combo), board.top);
    });
}

TEST_F(DialogTools, FillsAreasAndAttributesHaveTheirOwnOrders)
{
    const DsRect place{0, 0, 100_thou, 100_thou};
    // H10 is defined before H2, so the list can show H2 first just by sorting on the number.
    addAssCh("H10", {.step1 = 20_thou, .width1 = 5_thou});
    const Code fine = addAssCh("H2", {.step1 = 10_thou, .width1 = 5_thou});
    board.outline(place);
    // The area with the empty name has no row in the list further down.
    for (const char* name : {"b", "10", "", "A", "9"})
        board.area(AreaType::Placement, board.top, place, name);
    // The first pair is spelled out because it fixes the type to which the other two are
    // converted.
    for (const auto& [name, owner] :
         {std::pair{"Value", ItemClass::Component}, {"Note", ItemClass::Any}, {"Use", ItemClass::Area}}) {
        // An empty name finds a free slot. It must be given its name before the next turn, or the
        // same slot would be found again.
        const ItemClass slot = findUdaName("");
        ASSERT_TRUE(putUdaName(slot, name) && putUdaOwnerType(slot, owner));
    }
    inDialog([&](DialogUser user) {
        // The hatch code is passed in both calls but matters for a hatched fill alone: solid
        // selects its own row, hatched the row named H2.
        refreshFillStyleCombo(user.dialog, combo, Fill::Solid, fine);
        EXPECT_THAT(user.rows(combo),
                    ElementsAre(getShapeFillTypeName(Fill::Clear), getShapeFillTypeName(Fill::Solid), "H2", "H10"));
        EXPECT_EQ(getSelectedData(user.dialog, combo), FillRow::solid);
        refreshFillStyleCombo(user.dialog, combo, Fill::Hatched, fine);
        EXPECT_EQ(user.text(combo), "H2");

        // No area has the number 9999, so the selection falls back to the first row, the whole
        // board.
        refreshAreaCombo(user.dialog, combo, 9999, AreaType::Placement);
        EXPECT_THAT(user.rows(combo), ElementsAre("Whole board", "9", "10", "A", "b"));
        EXPECT_EQ(getSelectedRow(user.dialog, combo), 0);

        refreshAttributeOwnersCombo(user.dialog, combo, ItemClass::Any, OwnerRows::withAny);
        EXPECT_THAT(user.rows(combo), ElementsAre("Area", "Board", "Connection", "Copper", "Documentation symbol",
                                                  "Figure", "Route", "Component", "Test point", "Any item"));
        // Note may belong to any item and is therefore listed for components, while Use belongs to
        // areas and is left out. The order is that of definition, not of the names.
        refreshOwnedAttributesCombo(user.dialog, combo, ItemClass::Component, ItemClass::None);
        EXPECT_THAT(user.rows(combo), ElementsAre("Value", "Note"));
    });
}

} // namespace
} // namespace torvane::test

// Reading parts through the index, and the faults that a check finds.
#include "fixture.hpp"

namespace torvane::test {
namespace {

using namespace kelpra;
using Reading = PartsTest;

// One small library that covers the syntax. Lines starting with a dot name a part, and names in a
// row share the body below them, so 74hc00 and 7400 differ only in what stands on their own name
// lines. An ampersand continues a line, and pins count from 1. PACK has swap lines but no gates,
// and TP1 and TP2 are both test points through one TESTPOINT line.
constexpr std::string_view logic = R"(#   FORMAT 30
.74hc00 (PN#1) ;Quad nand
.7400
DIP14 (WIDE)
*PNM 1=A1 &
     3=Y1
*EQU 1=2, 4=5=257
*stm U
*SPI default text
*SPI (FAST ) fast text
*WHAT anything
$SCM (s)
%PCB (f(x) )
@BOTH (b)
NAND2 (NEG)
1.0!I:100 2.1!I 3.2!Q
4!I 5!I 257!T
# A comment
/VCC 14!P
/GND 7 8
.PACK
SIL4
*SYM
*INT 1 2
*INT 3 4
*SYM
*EXT 1 2 3 4
.TP1
.TP2
TESTPOINT
.ZZ
AXIAL
.END
)";

TEST_F(Reading, GivesEveryKindOfDataUnderEachName)
{
    open(logic);
    EXPECT_EQ(getNumberPartsInLibrary(), 6);
    // Text comes back in capitals. The part number and description belong to the one name, while
    // the symbol comes from the shared body.
    EXPECT_THAT(*getPartHeaderData(*findPart("74HC00")), FieldsAre("74HC00", "PN#1", "QUAD NAND", "DIP14", "WIDE"));
    const PartLocation part = *findPart("7400");
    EXPECT_THAT(*getPartHeaderData(part), FieldsAre("7400", "", "", "DIP14", "WIDE"));
    // Pin 2 has no name in the library, so it gets an empty one to keep the list in step with the
    // pin numbers.
    EXPECT_THAT(*getPartPinNameData(part), ElementsAre("A1", "", "Y1"));
    EXPECT_EQ(getPartStemData(part), "U");
    EXPECT_EQ(getPartSpiceData("FAST", part), "FAST TEXT");
    // SLOW has no line of its own, so the line without a name in brackets answers for it.
    EXPECT_EQ(getPartSpiceData("SLOW", part), "DEFAULT TEXT");

    using Pins = std::vector<PartPin>;
    // Pins are stored from 0, so 257 becomes 256. The number after the dot is the second field,
    // and is 0 where none is given: "2.1!I" gives {1, 1, 'I'}.
    EXPECT_THAT(*getPartAllocData(part),
                ElementsAre(FieldsAre("NAND2", "NEG",
                                      ElementsAre(Pins{{0, 0, 'I'}, {1, 1, 'I'}, {2, 2, 'Q'}},
                                                  Pins{{3, 0, 'I'}, {4, 0, 'I'}, {256, 0, 'T'}}))));
    EXPECT_THAT(*getPartSignameDataFirst(part), FieldsAre("VCC", Pins{{13, 0, 'P'}}));
    // The Next calls take no part and carry on from the last First call, so walks of the same sort
    // cannot be mixed. An empty name marks the end.
    EXPECT_THAT(*getPartSignameDataNext(), FieldsAre("GND", Pins{{6}, {7}}));
    EXPECT_EQ(getPartSignameDataNext()->name, "");
    // The $ attribute is passed over in a walk for the board, while those marked % and @ are both
    // given. Inner brackets are kept and the blank before the last bracket is dropped.
    EXPECT_THAT(*getPartAttributeDataFirst(AttributeKind::board, part), FieldsAre("PCB", "F(X)"));
    EXPECT_THAT(*getPartAttributeDataNext(AttributeKind::board), FieldsAre("BOTH", "B"));
    EXPECT_EQ(getPartAttributeDataNext(AttributeKind::board)->name, "");
    EXPECT_THAT(*getPartAllocData(*findPart("PACK")), IsEmpty());
}

TEST_F(Reading, SwapGroupsAreTheListedOnesOrElseTheGates)
{
    open(logic);
    const SwapData gates = *getPartSwapData(*findPart("7400"));
    // The part has no *SYM lines, so its two gates become the units that can be swapped.
    EXPECT_THAT(gates.groups, ElementsAre(SwapGroup{SwapKind::betweenComponents, {{0, 1, 2}, {3, 4, 256}}}));
    // The second field links equivalent pins in a ring. From *EQU 4=5=257 come the links 3 to 4, 4
    // to 256 and 256 back to 3, while a pin without equivalents points to itself. Pin 6 is not
    // mentioned in the library and gets type U.
    EXPECT_THAT(std::span(gates.pins).first(6), ElementsAre(FieldsAre('I', 1), FieldsAre('I', 0), FieldsAre('Q', 2),
                                                            FieldsAre('I', 4), FieldsAre('I', 256), FieldsAre('U', 5)));
    EXPECT_THAT(gates.pins[256], FieldsAre('T', 3));
    // Each *SYM starts a new group: its *INT lines swap within the component, and its *EXT line
    // swaps between components.
    EXPECT_THAT(getPartSwapData(*findPart("PACK"))->groups,
                ElementsAre(SwapGroup{SwapKind::withinComponent, {{0, 1}, {2, 3}}},
                            SwapGroup{SwapKind::betweenComponents, {{0, 1, 2, 3}}}));
}

TEST_F(Reading, WalkOfTestPointsEndsWithAnEmptyNameAndThenAnError)
{
    open(logic);
    EXPECT_EQ(getNextPartName(PartKind::testPoint, true)->name, "TP1");
    EXPECT_EQ(getNextPartName(PartKind::testPoint, false)->name, "TP2");
    // The end is first an ordinary result with an empty name. Only a further call fails.
    EXPECT_EQ(getNextPartName(PartKind::testPoint, false)->name, "");
    EXPECT_FALSE(getNextPartName(PartKind::testPoint, false));
    EXPECT_EQ(getLastError(), PartsError::noMoreParts);
}

TEST_F(Reading, EachFailureHasItsCode)
{
    // The code is fetched straight after the failing call, before another call can replace it. A
    // success gives 0.
    const auto errorOf = [](const auto& result) { return result ? 0 : getLastError(); };
    EXPECT_EQ(errorOf(openPartsLibrary()), PartsError::cannotRead);
    // The file is as long as a real header, so it is refused for its contents and not for being
    // short.
    writeText("parts/PARTS.IDX", std::string(indexHeaderSize, 'x'));
    EXPECT_EQ(errorOf(openPartsLibrary()), PartsError::notAnIndex);
    open(logic);
    // One name sorts before every part and the other after them all. The second also shows that
    // findPart does not change case, since ZZ exists.
    EXPECT_EQ(errorOf(findPart("0")), PartsError::partNotFound);
    EXPECT_EQ(errorOf(findPart("zz")), PartsError::partNotFound);
    EXPECT_EQ(errorOf(getPartHeaderData({0, maxLibraries})), PartsError::cannotRead);
    // One byte further on is the middle of the name line and not its dot, so no part can start
    // there.
    EXPECT_EQ(errorOf(getPartHeaderData({findPart("ZZ")->position + 1, 0})), PartsError::badRecord);
}

TEST_F(Reading, CheckStoppedByItsReportGivesTheReportsErrorWithItsFile)
{
    // The callback fails with an error of its own, and the check must pass on that error and its
    // file instead of setting another.
    const auto refuse = [](const PartReport&) { return failOnFile(SystemError::discFull, "/reports/parts.rep"); };
    ASSERT_TRUE(openPartsLibraryCheck(writeText("faulty.lib", "STRAY\n.END\n")));
    EXPECT_FALSE(checkPartsLibrary(refuse, 0, [](int) {}));
    EXPECT_EQ(getLastError(), SystemError::discFull);
    EXPECT_EQ(getLastErrorFile(), "/reports/parts.rep");
}

TEST_F(Reading, CheckFindsEachFaultAtItsColumn)
{
    struct Case {
        std::string lines;
        StringId fault;
        int column;
    };
    std::string manyGates = ".P\nC\nG";
    for (int pin = 1; pin <= 102; ++pin)
        manyGates += '\n' + std::to_string(pin);
    // Columns count from 0 and point at the first character that is wrong. A name may have 20
    // characters, so the 21st, at column 21 after the dot, is the fault. A description may have
    // 30, which start at column 4, so the 31st is at column 34. In the row with 149 blanks the X
    // is at column 150 of its line, but the reported text is a piece of at most 60 characters in
    // which it is at column 30.
    const Case cases[] = {
        {"STRAY\nMORE", 48010, 0},
        {".P\nC\n/V 1\n*STM U\n?", 48010, 0},
        {".ABCDEFGHIJKLMNOPQRSTU\nC", 48013, 21},
        {".A*B\nC", 48024, 2},
        {".(N)\nC", 48035, 1},
        {".P (N\nC", 48044, 5},
        {".P ;" + std::string(31, 'D') + "\nC", 48011, 34},
        {".P", 48034, 0},
        {".P\nC (A) X", 48025, 6},
        {".P\nC (A", 48072, 4},
        {".P\nC\n*PNM 1=A 2=A", 48009, 11},
        {".P\nC\n*PNM 1 A", 48031, 7},
        {".P\nC\n*PNM 1=9", 48029, 7},
        {".P\nC\n*EQU 1=", 48032, 7},
        {".P\nC\n*EQU 1=2 3=4", 48052, 9},
        {".P\nC\n*SYM\n*INT 1", 48033, 0},
        {".P\nC\n*SYM\n*EXT 1\n*INT 2", 48027, 0},
        {".P\nC\n*SYM\n*INT 1\n*INT 2 3", 48054, 8},
        {".P\nC\n*STM ABCDEFGHIJ", 48019, 14},
        {".P\nC\n@A (B", 48068, 5},
        {".P\nC\n@A", 48069, 2},
        {".P\nC\nG\n1 2\n3 1", 48008, 2},
        {".P\nC\nG\n1!O", 48028, 2},
        {".P\nC\nG\n1.4", 48049, 2},
        {".P\nC\nG\n1:32768", 48047, 2},
        {".P\nC\nG\n0", 48048, 0},
        {".P\nC\nG\n1000", 48022, 0},
        {".P\nC\nG\n1" + std::string(149, ' ') + "X" + std::string(49, '1'), 48040, 30},
        {".P\nC\n/ 1", 48042, 1},
        {".P\nC\n/V", 48037, 2},
        {manyGates, 48051, 0},
    };
    for (const Case& test : cases) {
        std::vector<std::pair<StringId, int>> faults;
        // Good parts are reported through the same callback, so they are left out here. Returning
        // true lets the check go on, so later faults would be seen too.
        const auto note = [&](const PartReport& found) {
            if (found.code != partFound)
                faults.emplace_back(found.code, found.column);
            EXPECT_LE(found.line.size(), 60U);
            return true;
        };
        // The end line is added to every case, so that its absence is not a second fault.
        ASSERT_TRUE(openPartsLibraryCheck(writeText("faulty.lib", test.lines + "\n.END\n")));
        EXPECT_TRUE(checkPartsLibrary(note, 0, [](int) {}));
        // Exactly one fault is allowed: two stray lines in a row, or 102 gates, must not give a
        // string of messages.
        EXPECT_THAT(faults, ElementsAre(Pair(test.fault, test.column))) << test.lines;
    }
}

} // namespace
} // namespace torvane::test

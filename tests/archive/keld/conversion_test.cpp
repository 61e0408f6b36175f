// The archives that layouts, maps and initial data give.
#include "support/dumps/samples.hpp"

#include "archive/keldini/keldini.hpp"
#include "archive/keldqpx/keldqpx.hpp"
#include "archive/qpx/qpx.hpp"
#include "common/dyn/qpxpcb.hpp"
#include "support/program/program.hpp"

#include <random>
#include <regex>

namespace torvane::test {
namespace {

// Converts sample layouts, maps and short hand-written records into archives and compares the
// text, the messages and the last error with what is expected. A test fills the ds store, by
// storeSampleLayout or readInitialData, and then calls converted, which reads that store. The
// fixture appends every message it catches to this one string. Text stays here until something
// clears it, so a check that must see only its own messages has to clear the string first.
std::string messages;

struct Converting : ProgramTest {
    // Collects for as long as the fixture lives. Each message ends with a newline, and its
    // severity is dropped.
    MessageOutputScope collect{[](std::string_view text, Severity) { (messages += text) += '\n'; }};

    // Wraps the inner records in a complete map, so a test writes only what it is about. The parts
    // are pasted in unchecked, which lets a test break the map on purpose with a lone bracket.
    // Each call writes map.pmp anew.
    static File mapFile(const std::string& layers, const std::string& codes, const std::string& symbols = "")
    {
        return drevak::openFile(writeText("map.pmp", "(TORVANE7PCBMAP (HEADER (FORMAT TORVANE7PCBMAP 1 1) (TITLE \"\"))"
                                                     "(ASSIGNMENTS (LAYERMAPS " +
                                                         layers + ") (CODEMAPS " + codes + ")) (LIBMAPS " + symbols +
                                                         "))"),
                                FileMode::read);
    }

    /// The checked archive on one line, with points as "x y"; empty when there is none.
    static std::string converted(File map = {}, bool keepUnused = false)
    {
        // The root owns the converted archive and releases it on every way out of this function.
        const qem::Root root{keldqpx::convertKELDLayoutToQPX(std::move(map), keepUnused)};
        if (!root)
            return "";
        // A syntax error is recorded but does not stop the function, so the text is still returned
        // and the caller's own checks can show where it went wrong.
        EXPECT_TRUE(qem::QEMformCheckSyntax(qpx::getQPXdataModel(), qpx::kw::TORVANEPCB, root)) << messages;
        std::string text = qem::formText(qpx::getQPXdataModel(), root);
        // The order counts, as each pattern relies on the ones before. "(PT 500", a line break and
        // "500 )" first become "(PT 500 500 )", then "(PT 500 500)", and then "500 500". Double
        // quotes turn into single ones last, which spares the expected texts their escapes.
        for (const auto& [from, to] :
             {std::pair{"\\s+", " "}, {" \\)", ")"}, {"\\(PT (\\S+ [^)]+)\\)", "$1"}, {"\"", "'"}})
            text = std::regex_replace(text, std::regex{from}, to);
        return text;
    }

    // Each missing piece is reported by itself, so one run shows them all.
    static void expectAll(const std::string& archive, std::initializer_list<const char*> pieces)
    {
        for (const char* piece : pieces)
            EXPECT_NE(archive.find(piece), archive.npos) << piece;
        // The whole archive is printed once, after the pieces. HasFailure looks at the entire
        // test, so an earlier failure in it also brings the archive out.
        if (HasFailure())
            ADD_FAILURE() << archive << messages;
    }

    static bool readInitialData(const std::string& records)
    {
        messages.clear();
        ds::initialiseKELDDS();
        return keldini::readKELDInitialData(writeText("new.qdi", "KELD INITIAL DATA\r\n" + records));
    }
};

// Expects one or more pieces for each kind of record in the sample, then looks at what is left out
// by default.
TEST_F(Converting, EveryKindOfRecordHasItsForm)
{
    storeSampleLayout();
    // The sample already has its outline, BD0. This second shape must come out as the open figure
    // BD13 and be mentioned in the messages, not replace the outline.
    ds::addShapeToDS(ds::Array::boardShapes, {.points = {{{1, 2}}, {{3, 4}}}});
    const std::string archive = converted();
    expectAll(archive, {"(BOARD BD0 BRD (OUTLINE 500 500 3000 500 3000 2500 500 2500 500 500))",
                        "(FIGURE BD13 BRD LAY33 (OPENSHAPE 1 2 3 4))",
                        "LC0 LAY18 (OPENSHAPE 1400 2000 (CWARC 1500 2000 1500 2100) (CWSEMI 1700 2100))",
                        "(COPPER CP0 CC0 LAY16 (HATCHED CH0 700 1800",
                        "(TEXT TX0 'HELLO' TC0 LAY17 1000 850 (MIRROR) (ORIENT 900))",
                        "(ERRORMARK ER1 ERR_ROU_TO_PAD LAY16 1500 1100 1500 1100)",
                        "'TWENTY-CHARACTERS-XY' (PINNAME 2 'ANODES') (PINNAME 4 'K'))",
                        "(SYMDEF L23 'L7' '' 500 500",
                        "(PAD 2 700 600 PC1 THRU) (PAD 3 600 650 PC2 TOP)",
                        "(COMP CM0 'ABCDEF' PT0 L23 1000 1000 (FIX)",
                        "(TEXTLOC COMP_NAME TC0 LAY35 1780 1010 (MIRROR))",
                        "(PADEXCEPTION 3 (SIDE BOTTOM))",
                        "(CONN P1 V1 W0 (ROUTE LAY1 1200 1100 1400 1100))",
                        "(CONN V1 V2 W0 (ROUTE LAY16 1400 1100 1600 1100 (NECKED) 1700 1000))",
                        "(CONN V2 P2 W0 (ROUTE LAY1 1700 1000 1900 800))",
                        "(ROUTE LAY1 1900 800 2300 800 (ACWARC 2300 900 2400 900) (CWARC 2400 1000 2400 1100))",
                        "(CONN J1 J2 W0 (UNROUTE LAY1))",
                        "(ROUTECODE W0 '0' 12 (NECKWIDTH 8) (ROUTEREASSIGN LAY16 14 (NECKWIDTH 8)))",
                        "(PADCODE PC1 '1' (ROUND 60) (DRILL 32) (PADREASSIGN LAY3 (SQUARE 70)))",
                        "(RECTANGLE 40 10 20 (ORIENT 900))",
                        "(LINECODE LC9 'Outline 1' 6)",
                        "(SPACINGCODE C_B 9)",
                        "(STEPGRID 'Working Grid' 1 1)",
                        "(LAYER LAY3 'Elec 3'"});
    // The space after LAY2 matters: without it the text would also match layers such as LAY20.
    EXPECT_THAT(archive, Not(AnyOf(HasSubstr("ER0"), HasSubstr("PC5"), HasSubstr("LAY2 "))));
    EXPECT_THAT(messages, HasSubstr("further board outline"));
    // Layer 2 was absent above. With every assignment marked as set and unused ones kept, it must
    // appear, as must pad code 127.
    ds::markAllAssignmentsSet();
    expectAll(converted({}, true), {"(PADCODE PC127 ", "(LAYER LAY2 "});
}

// Checks the returned value and the file together, for a layout, for a library and for a
// conversion that is refused.
TEST_F(Converting, WritingTellsWhetherTheArchiveReachedItsFile)
{
    // Creating the file empties it, so each call starts without the text of the one before.
    const auto output = [] { return drevak::openTextFile(pathOf("out.qpx"), FileMode::create); };
    storeSampleLayout();
    EXPECT_TRUE(keldqpx::writeKELDLayoutToQPX(output(), {}, false));
    expectAll(readText(pathOf("out.qpx")), {"BD0", "CM0"});
    EXPECT_TRUE(keldqpx::writeKELDLibraryToQPX(output(), {}, false));
    expectAll(readText(pathOf("out.qpx")), {"Transferred Torvane 7 library", "SYMDEF"});

    // The map names layer 33, which is refused. The output was already created when the call
    // began, so the library text from before is gone and the file is left empty.
    EXPECT_FALSE(keldqpx::writeKELDLayoutToQPX(output(), mapFile("(LAYER 33 \"Beyond\")", ""), false));
    EXPECT_EQ(readText(pathOf("out.qpx")), "");
}

// Each case overwrites one word of a good layout with a number that refers to nothing. The entry
// {parts, 1, 500} puts 500 into the second word of the parts array, as words count from 0.
TEST_F(Converting, NumbersThatNameNothingAreBadFormat)
{
    const std::tuple<int, int, int> cases[] = {{ds::Array::boardShapes, 0, 0},
                                               {ds::Array::boardShapes, 4, 7},
                                               {ds::Array::figureShapes, 1, 63 << 10},
                                               {ds::Array::texts, 0, 0},
                                               {ds::Array::parts, 1, 500},
                                               {ds::Array::pinNames, 3, 900},
                                               {ds::Array::components, 9, 1},
                                               {ds::Array::components, 6, 1},
                                               {ds::Array::libraryItems, 22, 200},
                                               {ds::Array::firstConnections, 1, 3},
                                               {ds::Array::firstConnections, 3, 3},
                                               {ds::Array::firstConnections, 5, 15},
                                               {ds::Array::nets, 1, 60000},
                                               {ds::Array::firstRoutes, 0, 0xFF10},
                                               {ds::Array::codes, 65, 60000}};
    for (const auto& [array, word, value] : cases) {
        // The sample is stored again for each case, so just one word is wrong at a time.
        storeSampleLayout();
        // at() throws when the sample has no such word, so a case that no longer fits the sample
        // cannot pass unnoticed.
        ds::getArray(array).at(word) = static_cast<std::uint16_t>(value);
        EXPECT_EQ(converted(), "") << array << ' ' << word;
        EXPECT_EQ(getLastError(), SystemError::badFormat);
    }
}

// Damaged dumps may still import or may be refused, but a refusal must leave an error behind, and
// the design must keep its invariants either way.
TEST_F(Converting, RandomDamageGivesASoundDesignOrAReason)
{
    const std::string sound = readText(writeSampleLayout());
    // A fixed seed gives the same thousand damaged files on every run, so the round number in a
    // failure is enough to repeat it.
    std::mt19937 random{17};
    int imported = 0;
    for (int round = 0; round < 1000; ++round) {
        std::string bytes = sound;
        // Every other round aims at the items, which come last.
        for (int change = 0; change < 3; ++change)
            bytes[bytes.size() - 1 - random() % (round % 2 ? 600 : bytes.size())] = static_cast<char>(random());
        // Store, design and last error all start afresh. Without the last of these, an error from
        // an earlier round would count as the reason for this one.
        ds::initialiseKELDDS();
        resetDesign();
        setLastError(SystemError::none);
        File file = drevak::openFile(writeText("bad.qdo", bytes), FileMode::read);
        // A dump that cannot be read gives an empty root, so the transfer is skipped and the round
        // counts as refused.
        const qem::Root root{ds::readKELDLayout(file) ? keldqpx::convertKELDLayoutToQPX({}, false) : qem::VosEntity{}};
        const bool done = root && dynTransferQPXintoPCB(root.get(), true);
        imported += done;
        ASSERT_TRUE(done || getLastError() != SystemError::none) << round;
        // Checked after refused rounds too, since a transfer that stops halfway must not leave a
        // broken design.
        ASSERT_EQ(checkInvariants(), "") << round;
    }
    // Keeps the test meaningful: both the importing and the refusing path must be taken more than
    // a hundred times in the thousand rounds.
    EXPECT_THAT(imported, AllOf(Gt(100), Lt(900)));
}

// One map exercises renaming, pairing of layers, joining of codes and turning of pads, and the
// archive must show how they combine.
TEST_F(Converting, AMapNamesMovesAndTurns)
{
    storeSampleLayout();
    ds::markAllAssignmentsSet();
    const std::string archive = converted(
        mapFile(R"((LAYER 1 "Top" (BIAS X_BIASED)) (LAYER 3 "Ground" (POWER)) (LAYER 20 "Front") (LAYER 21 "Back"))",
                R"((CMPNAMES "Front" "Back") (CMPOUTLINE 1 "Body" "Plan" "Underplan") (CMPTEXT 0 "Marks" "Top" "Back")
           (HATCHCODE 0 "Mesh") (ROUTECODE 0 "Signal") (PADCODE 1 "1" (ORIENT 3600))
           (PADCODE 2 "Flat" (ORIENT 900)) (PADCODE 5 "Flat"))",
                R"((SYMDEF 3 "L7" "") (SYMDEF 7 "TESTPOINT" "BIG" (PAD 3 (EXITS N W))) (SYMDEF 8 "ABSENT" ""))"));
    // Pad 3 of the symbol uses code 2 in the plain sample. Codes 2 and 5 are both named "Flat"
    // here, so the pad moves to PC5, and the 900 given with code 2 goes to the pad as its own
    // orientation. The name L7, which symbol 7 has without a map, goes to symbol 3 while symbol 7
    // becomes TESTPOINT.
    expectAll(archive, {"(LAYER LAY1 'Top' (ELEC 1 (BIAS X_BIASED)))", "(LAYER LAY3 'Ground' (POWER 3))",
                        "(LAYER LAY21 'Back'", "(SWAPPAIR LAY20 LAY21)", "(TEXTLOC COMP_NAME TC0 LAY21 1780",
                        "(TEXTLOC PART_NAME TC0 LAY34", "(LAYER LAY37 'Underplan' (NONELEC 16))",
                        "(FIGURE SF0 LC9 LAY36", "(HATCHCODE CH0 'Mesh'", "(ROUTECODE W0 'Signal'", "(PADCODE PC1 '1'",
                        "(PADCODE PC5 'Flat'", "(PAD 3 600 650 PC5 TOP (ORIENT 900) (EXITS N W))", "(SYMDEF L0 'L7'",
                        "(SYMDEF L23 'TESTPOINT' 'BIG'", "1000 1000 (TESTPOINT)"});
    // Code 2 was joined into code 5, so nothing may still refer to it.
    EXPECT_THAT(archive, Not(HasSubstr("PC2")));
    EXPECT_THAT(messages, HasSubstr("\"Top\" and \"Back\" were not paired, as one of them is electrical"));
}

// Covers repeated names, broken syntax and names of the wrong length. Two text codes may not share
// a name, although the map above joins two pad codes that do. The long symbol name has 21
// characters, one over the limit.
TEST_F(Converting, ABadMapSaysWhy)
{
    storeSampleLayout();
    const std::array<const char*, 3> cases[] = {
        {R"((TEXTCODE 0 "A") (TEXTCODE 1 "A"))", "", "\"A\" to more than one TEXTCODE"},
        {R"((TEXTCODE 9 "A"))", "", "not valid"},
        {R"((TEXTCODE 1 "A") (TEXTCODE 1 "B"))", "", "not valid"},
        {"(", "", "not valid"},
        {"", R"((SYMDEF 1 "A" "B") (SYMDEF 2 "A" "B"))", "\"A (B)\""},
        {"", R"((SYMDEF 1 "A" "123456789012345678901"))", "longer than 20"},
        {"", R"((SYMDEF 1 "" ""))", "in the map is not valid"}};
    for (const auto& [codes, symbols, reason] : cases) {
        // Several cases expect the same "not valid", so a message left from the previous case
        // would hide a missing one.
        messages.clear();
        EXPECT_EQ(converted(mapFile("", codes, symbols)), "");
        EXPECT_THAT(messages, HasSubstr(reason));
    }
}

// The records use line code 3 and pad code 4 without defining them. The first conversion fails and
// must name both at once, not stop at the first.
TEST_F(Converting, UndefinedCodesComeFromTheDesignOrAreAllNamed)
{
    ASSERT_TRUE(readInitialData("SYMBOL 1 0 0\nPAD 0 0 4\nEND\nFIGURE 3 17 0 0 9 9\n"));
    EXPECT_EQ(converted(), "");
    EXPECT_THAT(messages, AllOf(HasSubstr("Line code \"3\""), HasSubstr("Pad code \"4\"")));

    // The design's codes are found by name, here the code's number as text. The width 25400 comes
    // out as 10, which makes 2540 units to the thou.
    addAssLwid("3", 25400);
    addAssPad("4", {.width = 60_thou, .drill = 32_thou});
    putAssSpc(0, PseudoLayer::All, {7_thou});
    const std::string archive = converted({}, true);
    expectAll(archive, {"(LINECODE LC3 '3' 10)", "(PADCODE PC4 '4' (ROUND 1) (DRILL 32))", "(SPACINGCODE T_T 7)"});
    // Keeping unused codes does not invent any: code 5 is defined neither in the records nor in
    // the design.
    EXPECT_THAT(archive, Not(HasSubstr("PC5")));
}

TEST_F(Converting, FaultsOfInitialDataNameTheirLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"TITLE \"open", "Line 2: A text lacks"},
        {"# note\nBOARD 1 2 3 65536", "Line 3: \"65536\" is not"},
        {"PAD 1 1 1", "Line 2: PAD cannot"},
        {"SYMBOL 1 0 0", "lacks its END"},
        {"COMPONENT TOOLONG 1 - 0 0 0", "1 to 6 characters"},
        {"COMPONENT U1 1 NAND 0 0 0", "Part \"NAND\""},
        {"SYMBOL 1 0 0\nEND\nCOMPONENT U1 1 - 0 0 0\nNET A\nCONNECT U1 1 U2 1 0", "Line 6: Component U1 has no pin 1"},
        {"NET A\nCONNECT U1 1 U2 1 0\nCONNECT U3 1 U4 1 0\n\n", "Line 4: This connection does not touch"},
        {"NET A\nCONNECT U1 1 U2 1 0\nNET B\nCONNECT U3 1 U2 1 0", "Line 5: Pin 1 of U2"},
        {"NET A\nCONNECT U1 1 U2 1 0\nROUTE 1", "Line 4: A route needs"}};
    for (const auto& [records, reason] : cases) {
        EXPECT_FALSE(readInitialData(records));
        EXPECT_THAT(messages, HasSubstr(reason));
    }
}

} // namespace
} // namespace torvane::test

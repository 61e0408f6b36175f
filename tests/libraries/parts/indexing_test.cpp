// Making and listing the parts index, and converting libraries.
#include "fixture.hpp"

namespace torvane::test {
namespace {

using namespace kelpra;
using Indexing = PartsTest;

// Fills up with zero bytes, or cuts a text that is longer than the size. Index fields have fixed
// widths, so the expected file can be put together from such pieces.
std::string padded(std::string text, std::size_t size)
{
    text.resize(size);
    return text;
}

TEST_F(Indexing, IndexHasItsBytesInUnsignedOrder)
{
    // The list is read leniently: the remark, the blank line and the entry with a path are passed
    // over, and the long name is cut to eight characters. Library names match their files whatever
    // the case.
    writeText("parts/partlibs.lst", " First ; a remark\r\n\r\n../bad\r\nEIGHTLONGER\r\n");
    const std::string remark = "# " + std::string(300, '-') + "\r\n";
    writeText("parts/FIRST.lib", ".\xC4\r\nC\r\n\r\n" + remark + ".ABCDEFGHIJKLMNOPQRST\r\nTESTPOINT\r\n.END\r\n\x1A");
    writeText("parts/EIGHTLON.LIB", "\n.B\nC\n.END\x1A");
    EXPECT_THAT(createIndex(), HasSubstr("3 parts read\n3 names written to the index\n0 errors\n0 duplicate names\n"));

    // A record is 32 bytes: 20 for the name, then 4 each for kind, position and library number.
    // The position is written low byte first, and only its two lower bytes are filled here, so it
    // must stay below 65536. A name of 20 characters fills its field and has no zero after it.
    const auto record = [](std::string name, char kind, int position, char library) {
        const std::string word{static_cast<char>(position & 0xFF), static_cast<char>(position >> 8)};
        return padded(name, 20) + padded({kind}, 4) + padded(word, 4) + padded({library}, 4);
    };
    // The sum is 4 + 3 + 2 + 304 = 313, or bytes 0x39 and 0x01. The long remark is there to push
    // the position past one byte, so that a wrong byte order would show.
    const int header = 4 + 3 + 2 + static_cast<int>(remark.size()); // Of the long name: past the blank and the remark.
    // A library's place in the header is the number its records carry. The name 0xC4 comes last,
    // whereas comparing signed characters would put it first.
    EXPECT_EQ(readText(pathOf("parts/PARTS.IDX")),
              padded("TORVANE PARTS INDEX FORMAT 2", 48) + padded("First", 8) + padded("EIGHTLON", 952) +
                  record("ABCDEFGHIJKLMNOPQRST", 1, header, 0) + record("B", 0, 1, 1) + record("\xC4", 0, 0, 0));

    ASSERT_TRUE(openPartsLibrary());
    for (const char* name : {"\xC4", "B", "ABCDEFGHIJKLMNOPQRST"})
        EXPECT_TRUE(findPart(name)) << name;
    EXPECT_EQ(getPartHeaderData(*findPart("B"))->reference, "C");
}

TEST_F(Indexing, FaultsAreShownWithLineAndCaretAndLeaveNoIndex)
{
    // This leaves a good index behind, which the failing run below has to remove.
    open(".P\nC\n.END\n");
    writeText("parts/PARTLIBS.LST", "PARTS\nGONE\n");
    writeText("parts/PARTS.LIB", "# Remark\n.P\nC\nG\n1 2!O\n");
    // The three errors are the bad pin type, the library without its end and the library that is
    // absent. The caret stands under column 4, the O of "1 2!O". The run itself still succeeds,
    // since the report could be written.
    EXPECT_THAT(createIndex(),
                AllOf(HasSubstr("Part:        P\nLine:        5\n1 2!O\n    ^\n"), HasSubstr("does not end with"),
                      HasSubstr("does not exist"), HasSubstr("\n3 errors"), Not(HasSubstr("No errors"))));
    EXPECT_FALSE(isFilePresent(pathOf("parts/PARTS.IDX")));
}

TEST_F(Indexing, OneNameAtOnePositionInTwoLibrariesIsAnOrdinaryDuplicate)
{
    // P starts at position 0 in both files, so only the library number tells the two records
    // apart. The first library in the list keeps the name, and TWO is therefore never listed.
    writeText("parts/PARTLIBS.LST", "A\nB\n");
    writeText("parts/A.LIB", ".P\nONE\n.END\n");
    writeText("parts/B.LIB", ".P\nTWO\n.Q (N1) ;Last\nTHREE\n.END\n");
    EXPECT_THAT(createIndex(), ContainsRegex("\nP +A.LIB +B.LIB\n"));
    EXPECT_THAT(run(brennic::listIndexContents),
                AllOf(ContainsRegex("A.LIB.*\nP {20}ONE.*B.LIB.*\nQ {20}THREE {16}N1 {19}LAST\n"),
                      HasSubstr("Complete contents\n-----------------\nP\nQ\n"), Not(HasSubstr("TWO"))));
}

TEST_F(Indexing, ListingDoesNotBringBackTheOldLibraryNames)
{
    open(".P\nOLD\n.END\n");
    writeText("parts/PARTLIBS.LST", "NEW\n");
    writeText("parts/NEW.LIB", ".P\nFRESH\n.END\n");
    // The listing reads the old index, which still names PARTS, before the new index is made from
    // the list that getLibList has read. If the listing replaced those names, OLD would be indexed
    // again.
    run([](auto& report) { return brennic::listIndexContents(report) && brennic::partsIndexCreation(report); });
    ASSERT_TRUE(openPartsLibrary());
    EXPECT_EQ(getPartHeaderData(*findPart("P"))->reference, "FRESH");
}

TEST_F(Indexing, RunsMergeAndATestPointThatStraddlesTwoKeepsItsKind)
{
    // As 7 and 6000 have no common factor, i * 7 % count gives each number once, out of order.
    // Entry 2729 is P1103 and entry 2730 is P1110. The first has only its name line and shares the
    // body that follows the second, so its kind is known only after the next entry has been read.
    constexpr int count = 6000;
    constexpr int lastOfFirstRun = 2729;
    const auto nameOf = [](int i) { return tsprintfNT("P%04d", i * 7 % count); };
    std::string library;
    for (int i = 0; i < count; ++i)
        library += '.' + nameOf(i) + (i == lastOfFirstRun ? "\n" : i == lastOfFirstRun + 1 ? "\nTESTPOINT\n" : "\nC\n");
    // The second P0000 is a duplicate and not an error. The count stays at 6000 and the first
    // entry's data is kept.
    open(library + ".P0000\nLATER\n.END\n");

    ASSERT_EQ(getNumberPartsInLibrary(), count);
    for (int i = 0; i < count; ++i)
        ASSERT_EQ(getNextPartName(PartKind::any, i == 0)->name, tsprintfNT("P%04d", i));
    EXPECT_EQ(getNextPartName(PartKind::testPoint, true)->name, nameOf(lastOfFirstRun));
    EXPECT_EQ(getNextPartName(PartKind::testPoint, false)->name, nameOf(lastOfFirstRun + 1));
    EXPECT_EQ(getPartHeaderData(*findPart("P0000"))->reference, "C");
}

// Has the signature that run expects, and can also be called directly where a failure is wanted,
// since run counts a false result as a test failure.
bool convertTo20(brennic::ReportRecord& report)
{
    return brennic::partsLibraryConversion(report, "", PartsFormat::numberedSymbols);
}

TEST_F(Indexing, ConversionMovesValuesAndKeepsCommentsCaseAndLongLines)
{
    const std::string longLine = "*SPI " + std::string(400, 'x') + " &\n";
    // The value behind the symbol moves to a *VALUE line, and "l12R" becomes "L12". Part names
    // keep their case, the line of over 400 characters is not broken, and text after .END is
    // dropped. The old file is kept as PARTS.F0.
    const std::string old = "# Mine\n.Res\n# Why\nl12R 10k\n" + longLine + ".Cap\nL7\n.END\nrubbish\n";
    const std::string path = writeText("parts/PARTS.LIB", old);
    EXPECT_THAT(run(convertTo20), HasSubstr("No errors"));
    EXPECT_EQ(readText(path), "\n# Mine\n\n.Res\n# Why\nL12\n*VALUE 10k\n" + longLine + "\n.Cap\nL7\n\n.END\n");
    EXPECT_EQ(readText(pathOf("parts/PARTS.F0")), old);

    // A library that already declares format 20 comes back byte for byte.
    writeText("parts/PARTS.LIB", "#  FORMAT 20\n.P\nL1\n.END\n");
    EXPECT_THAT(run(convertTo20), HasSubstr("No errors"));
    EXPECT_EQ(readText(path), "#  FORMAT 20\n.P\nL1\n.END\n");
}

TEST_F(Indexing, ConversionNamesTheSymbolsThatAMapFileKnows)
{
    const std::string old = ".Res\nL12 10k\n.Cap\nL7\n.Led\nL8\n.END\n";
    const std::string path = writeText("parts/PARTS.LIB", old);
    const auto convert = [](brennic::ReportRecord& report) {
        return brennic::partsLibraryConversion(report, pathOf("map.pmp"), PartsFormat::namedSymbols);
    };
    // L12 gets both names, L7 has an empty second name and so gets no brackets, and L8 is not in
    // the map and stays as it is.
    writeText("map.pmp", R"((TORVANE7PCBMAP (HEADER (FORMAT TORVANE7PCBMAP 1 1) (TITLE ""))
        (ASSIGNMENTS (LAYERMAPS) (CODEMAPS)) (LIBMAPS (SYMDEF 12 "AXIAL" "WIDE") (SYMDEF 7 "DISC" ""))))");
    EXPECT_THAT(run(convert), HasSubstr("No errors"));
    EXPECT_EQ(readText(path), "#   FORMAT 30\n\n\n.Res\nAXIAL (WIDE)\n*VALUE 10k\n\n.Cap\nDISC\n\n.Led\nL8\n\n.END\n");

    writeText("parts/PARTS.LIB", old);
    // The map breaks off inside its first bracket. It must be refused before the library is
    // touched.
    writeText("map.pmp", "(TORVANE7PCBMAP");
    brennic::ReportRecord report;
    expectMessage(Matcher<std::string>{_});
    convert(report);
    EXPECT_EQ(readText(path), old);

    expectMessage(AllOf(HasSubstr("not found"), EndsWith("\nFile: " + pathOf("map.pmp"))));
    deleteFile(pathOf("map.pmp"));
    convert(report);
    EXPECT_EQ(readText(path), old);
}

TEST_F(Indexing, FailedConversionLeavesTheLibrary)
{
    const std::string faulty = ".P\nDIP8\n.END\n";
    const std::string path = writeText("parts/PARTS.LIB", faulty);
    EXPECT_THAT(run(convertTo20), AllOf(HasSubstr("Line:        2\nDIP8\n^"), Not(HasSubstr("No errors"))));
    EXPECT_EQ(readText(path), faulty);

    const std::string unended = ".P\nL1 V\n";
    writeText("parts/PARTS.LIB", unended);
    EXPECT_THAT(run(convertTo20), AllOf(HasSubstr("does not end with"), Not(HasSubstr("No errors"))));
    EXPECT_EQ(readText(path), unended);
    // Neither failure has left a backup, so a PARTS.F0 appears only once there is a converted
    // library to replace the old one.
    EXPECT_FALSE(isFilePresent(pathOf("parts/PARTS.F0")));

    // The remark alone is longer than the limit given to FullDisc, so the disc fills up part way
    // through writing. The old library must survive that, and the report must not claim success.
    const std::string large = ".P\nL1 V\n#" + std::string(9000, '-') + "\n.END\n";
    writeText("parts/PARTS.LIB", large);
    const FullDisc full{4000};
    brennic::ReportRecord report;
    expectMessage(Matcher<std::string>{_});
    EXPECT_FALSE(convertTo20(report));
    EXPECT_EQ(readText(path), large);
    EXPECT_THAT(readText(report.file.path), Not(HasSubstr("No errors")));
}

} // namespace
} // namespace torvane::test

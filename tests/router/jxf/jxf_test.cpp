// The grammar of the interchange file.
#include "common/oxu/oxu.hpp"
#include "router/jxf/jxf.hpp"
#include "support/sandbox/sandbox.hpp"

#include <iterator>
#include <sstream>

namespace torvane::test {
namespace {

using namespace jxf;

// Checks the interchange format by reading a text into a document, writing it out again and
// comparing the two word by word. The helper rewritten does the round trip through the files "in"
// and "out", and wordsOf splits at white space, so line breaks and indentation do not count. The
// short texts extend least, a header that lacks its closing .eof.
const std::string spacings = " .spc T-P 1 T-V 2 1 9 T-T 3 T-C 4 T-R 5 V-P 6 V-V 7 V-C 8 V-R 9 P-P 1 P-C 2 P-R 3 ";
const std::string least = ".jxf 4 .btp 2 0 5 5 0 0 .rol" + spacings;

std::vector<std::string> wordsOf(const std::string& text)
{
    std::istringstream in{text};
    return {std::istream_iterator<std::string>{in}, {}};
}

std::vector<std::string> rewritten(const std::string& text)
{
    Document document;
    readJxfDocument(writeText("in", text), document);
    writeJxfDocument("out", document);
    return wordsOf(readText("out"));
}

TEST(InterchangeFile, EverySectionSurvivesReadingAndWriting)
{
    const std::string all = R"(.jxf 6 .btp 4 1 5 10 P B A 1 2 Y 7 8 G 1 W 2 M 3 4 C 5 6 .rol 1 "top" X 2 B S 3)" +
                            spacings + R"(.osp T-P 1 T-V 2 T-T 3
.boa 1 0 0 9 9 0 0 C 1 1 1 2 2 16383 .rar "a" D 0 .mtr 1 2 .fat 3 4 .uni METRIC 0.5 "mm" 3
.cla "c" 0 MSL 4 SPO "s" DC "a" "b" 1 2.5 DL 1 2 SD 1 PD 2 LCD 1 2 3 VA 4 RT 5 XTR 1 2 3
.mlc victim_layer 1 victim_width 2 1 2 3 4 inducer_layer 1 inducer_width 2 inducer_sep 3 1 2 3 4 victim_layer 2
.scl "A" "B" 1 300 .scl "B" "A" 2 400
.net "0$N" F P 6 1 5 U 10 2 9 V "v" DRIVTERM RECVTERM VE 1 2 "w" G 1 M 2 C "c" S "s" D MAXSTUB 0 MAXDELAY 0 COST 1
MAXNOISE 2 attr "k" "v" .trn 1 2 0 .vin 1 2 0 .txt 1 0 .cop "n" 1 0 .pro 1 2 0 .pop "n" 1 0
.pad "p" 3 1 2 0 S 2 2 0 .sym "s" 2 "v" 0 0 1 1 U pro 1 1 0 cop 1 1 0 S txt 2 2 0
.pak "k" "s" 1 N "v" "p" 4 B .sas "a" "b" .par "r" "k" 1 N NO_TRACK NONE NO_VIA COMP_LAYER
.com "U1" "r" "v" 1 2 90 0 F bpd 1 2 3 4.5 F PIN 1 PAD "p" PIN
.con "0$N" "U1" 1 O "o" B "b" D 0 MIN 1 MAX 2 DEL "d" PAIR "p" "U1" 2
.via "0$N" "v" 1 2 1 4 F E .bpd "0$N" "b" 1 2 1 1 45 P .rou "0$N" 1 10 R E 0 0 5 5 A -9 2 10 U 5 5 6 6 .eof)";
    // The sections stand in the order in which the writer puts them out; otherwise the words would
    // not match.
    EXPECT_EQ(rewritten(all), wordsOf(all));
    // The two names may be given either way round: the text has layer 1 under "A" "B" and layer 2
    // under "B" "A", and both are found. The later entry comes first.
    EXPECT_THAT(sclXrefSpacings("A", "B"), ElementsAre(LayerValue{2, 400}, LayerValue{1, 300}));
    EXPECT_EQ(sclXrefSpacing("B", "A", 1), 300);
    // A layer without an entry has a spacing of 0.
    EXPECT_EQ(sclXrefSpacing("B", "A", 3), 0);
}

TEST(InterchangeFile, ObstaclesMayBeMixedAndSomeFieldsAreDropped)
{
    // The three obstacles come back in the writer's order. Lost on the way are the OPT line, the
    // extra name "x", the -3, which becomes 0, and a route without segments.
    EXPECT_EQ(rewritten(least + R"(OPT 5 1 6 .pop "n" 1 0 .cop "n" "x" 1 0 .trn "x" 1 2 -3 .rou "n" .eof)"),
              wordsOf(least + R"(.trn 1 2 0 .cop "n" 1 0 .pop "n" 1 0 .eof)"));
}

TEST(InterchangeFile, BadFilesAreRefused)
{
    // Among these, the first merely lacks .eof, and the last breaks off before the P-R spacing.
    // Reading stops with an abort, which runTrapped turns into a code.
    for (const std::string& text : {least, least + "T-P 1 .eof", least + R"(.sym "s" 0 .pad "p" 0 S .eof)",
                                    least + ".boa 2147483647 1 2 3 4 5 .eof", std::string{".jxf 4 .rol"},
                                    least.substr(0, least.find("P-R")) + ".eof"})
        EXPECT_EQ(runTrapped([&] { rewritten(text); }), AbortCode::badSyntax) << text;
    // The version is judged before the rest, so this text is not reported as cut short.
    EXPECT_EQ(runTrapped([] { rewritten(".jxf 1"); }), AbortCode::badVersion);
}

} // namespace
} // namespace torvane::test

// The back ends' output, byte for byte, for small drawings written by hand.
#include "common/errors/errors.hpp"
#include "output/lumvet/lumvet.hpp"
#include "output/norvel/norvel.hpp"
#include "output/penrik/penrik.hpp"
#include "output/pirvo/pirvo.hpp"
#include "output/plotting/plotting.hpp"
#include "platform/cliven/cliven.hpp"
#include "support/program/program.hpp"

namespace torvane::test {
namespace {

using namespace tamblo;
using Items = std::function<void()>;

// Writes small drawings by hand and compares what the pen, photoplotter, drill and DXF back ends
// make of them with exact text. The fixture holds a plain setup for the four devices, which tests
// alter before drawing. draw() stores the device, the view and the items in one drawing file, and
// the back end then reads them from there, so a change to a device counts only after another
// draw(). For photoplots and tapes a check goes first and its failure stops the run. The helpers
// return either the output or an error code, so one comparison covers both.
constexpr int black = 0;
/// Leaves every point where it is.
const IdfView plainView{.bounds = {0, 0, 2000_thou, 2000_thou}, .origin = {1000_thou, 1000_thou}};

struct BackEnds : ProgramTest {
    PenPlotter pen;
    PhotoPlotter photo;
    NcDrill drill;
    DxfDevice dxf;
    bool allFound = false;

    BackEnds()
    {
        // With both at 1 the pen's numbers are plain thou, which makes the expected plots easy to
        // work out.
        pen.multiplier = pen.divisor = 1;
        pen.hardwareArcs = true;
        pen.pens = {{1, 10_thou}};
        photo.outputFile = dxf.outputFile = "out";
        // One digit for inches and three decimals make the last digit a thou. Ten thou is written
        // 010, and 2100 thou is 2100; ten inches no longer fits.
        photo.integerDigits = drill.integerDigits = 1;
        photo.decimalDigits = drill.decimalDigits = 3;
        photo.zeros = drill.zeros = ZeroMode::Trailing;
        photo.endOfBlock = "*";
        photo.terminator = "M02";
        // The round 10 thou aperture can both draw and flash, the square one only flashes and the
        // 1 thou one only draws. Lines therefore need a width of 10 or 1 to be drawn in a single
        // stroke.
        photo.apertures = {{10, PlotSymbol::Circle, ApertureUse::Both, 10_thou},
                           {11, PlotSymbol::Square, ApertureUse::Flash, 10_thou, 0},
                           {12, PlotSymbol::Circle, ApertureUse::Draw, 1_thou}};
        drill.endOfBlock = ";";
        drill.highestTool = 8;
        dxf.headerFile = getProgramPath() + "devices/dxf.hdr";
    }

    template <class Device>
    static void draw(bool (*describe)(const Device&), const Device& device, const Items& items)
    {
        idfSetFileName("drawing");
        // The order is that of the file: device, view, items and then the closing design details.
        // The chain stops at the first write that fails.
        ASSERT_TRUE(idfOpenFileWrite() && describe(device) && idfWriteView(plainView));
        items();
        ASSERT_TRUE(idfWriteDesignInfo("a.pcb", "Plot", 10_thou, 10_thou) && idfCloseFile());
    }

    /// The file; or the reason, when the run failed and left none.
    static std::string outcome(bool succeeded)
    {
        // The error is read first, before a look at the file can change it. A failed run that
        // leaves a file returns its text, so a test that expects an error code also proves that no
        // file is left.
        const std::string reason = tsprintfNT("error %x", getLastError());
        return succeeded || isFilePresent("out") ? readText("out") : reason;
    }

    std::string penPlot(const Items& items)
    {
        draw(idfWritePenPlotterDevice, pen, items);
        return outcome(penrik::penPlotterBackEnd("drawing", "out"));
    }

    std::string photoPlot(const Items& items)
    {
        draw(idfWritePhotoPlotterDevice, photo, items);
        // The check also writes the report and sets allFound, and the back end runs only if the
        // check succeeds.
        return outcome(lumvet::symbolCheck("drawing", "report", allFound) && lumvet::photoPlotterBackEnd());
    }

    bool drillInto(const std::string& path, const Items& items)
    {
        draw(idfWriteNcDrillDevice, drill, items);
        return norvel::ncDrillCheck("drawing", "report", allFound) && norvel::ncdBackEnd("drawing", path);
    }

    std::string tape(const Items& items) { return outcome(drillInto("out", items)); }

    // The default width is that of the fixture's pen and of aperture 10, so one stroke is enough.
    static Items line(Length width = 10_thou)
    {
        return [=] { idfWriteLine({}, {100_thou, 0}, black, width); };
    }

    static Items square(Fill fill, Length width)
    {
        return [=] { idfWriteShape(rectangleOutline({0, 0, 20_thou, 20_thou}), true, fill, {}, black, width); };
    }

    // The larger size is written first, while the tapes are expected to begin with the smaller
    // one.
    static void twoSizes()
    {
        idfWriteDrill({100_thou, 100_thou}, 40_thou);
        idfWriteDrill({200_thou, 300_thou}, 32_thou);
        idfWriteDrill({200_thou, 400_thou}, 32_thou);
    }
};

TEST_F(BackEnds, APenDrawsWideLinesAsRings)
{
    // The pen is 10 thou wide, so a 50 thou line takes its middle and rings at 10 and 20 thou: the
    // outer one plus half a pen reaches 25, half the width.
    EXPECT_EQ(penPlot(line(50_thou)),
              "IN;PA0,0;AP3;\nSP1;\nPU0,0;\nPD100,0;\n"
              "PU0,10;\nPD100,10;\nAA100,0,-180;\nPA100,-9;\nPA0,-9;\nAA0,0,-180;\nPA0,10;\n"
              "PU0,20;\nPD100,20;\nAA100,0,-180;\nPA100,-19;\nPA0,-19;\nAA0,0,-180;\nPA0,20;\n");
    pen.language = PlotterLanguage::Houston;
    pen.metric = pen.lastPlot = true;
    pen.divisor = 40;
    pen.velocity = 5;
    // In metric steps of 1/40 mm, 100 thou are 2.54 mm, and 2.54 * 40 = 101.6 is written as 102.
    EXPECT_EQ(penPlot(line()), "H A ECN\nV 5,\nP1,\nU 0,0,\nD 102,0,\nP0,\nZ");
}

TEST_F(BackEnds, APenRingsALineLongerThanAnyLengthAtItsWidth)
{
    // Ten thou to either side of a line at 45 degrees is 7.07 thou across and 7.07 up; a negative one comes out a step
    // nearer 0, as in the rings of a level line.
    const DsPoint end{2'100'000'000, 2'100'000'000};
    // The line's end is near 826772 thou both ways, so the first ring passes it 7 to either side,
    // at 826765 and 826779. Each coordinate fits by itself, but the line's own length, 1.41 times
    // as much, does not.
    EXPECT_THAT(penPlot([&] { idfWriteLine({}, end, black, 50_thou); }),
                AllOf(HasSubstr("PU-6,7;\nPD826765,826779;\n"), HasSubstr("PA826779,826765;\nPA7,-6;\n")));
}

TEST_F(BackEnds, ALongTextRunsOnToTheLimitOfCoordinates)
{
    // Letters four inches wide, the widest that a text code takes, pass the largest length after 212 of them.
    const IdfText text{.height = 4 * unitsPerInch, .width = 4 * unitsPerInch, .text = std::string(300, 'E')};
    std::vector<DsPoint> visited;
    plotting::strokeText(
        text, {}, [&](DsPoint to) { visited.push_back(to); },
        [&](DsPoint from, DsPoint to) {
            visited.insert(visited.end(), {from, to});
        });
    ASSERT_THAT(visited, SizeIs(Gt(300u)));
    // A sum that wrapped round would show up as a negative x. The last point instead has to stand
    // exactly at the limit.
    EXPECT_THAT(visited, Each(Field(&DsPoint::x, Ge(0))));
    EXPECT_EQ(visited.back().x, largestLength);
}

TEST_F(BackEnds, AHoustonPlotterIsToldTheStepThatItsNumbersCount)
{
    struct Case {
        bool metric;
        int multiplier, divisor;
        std::string_view letter;
    };
    // The numbers are millimetres or thou times DIV over MUL; the other steps are taken as the usual ones.
    constexpr Case cases[] = {{true, 1, 10, "M"}, {true, 1, 40, "N"}, {true, 40, 1, "M"},
                              {false, 1, 1, "1"}, {false, 5, 1, "5"}, {false, 3, 1, "1"}};
    pen.language = PlotterLanguage::Houston;
    for (const auto& [metric, multiplier, divisor, letter] : cases) {
        pen.metric = metric;
        pen.multiplier = multiplier;
        pen.divisor = divisor;
        // A divisor of 40 gives steps of 0.025 mm, announced as N. A multiplier of 40 would mean
        // steps of 40 mm, which have no letter, so the usual M is sent.
        EXPECT_THAT(penPlot(line()), StartsWith(tsprintfNT("H A EC%s\n", std::string{letter}.c_str())))
            << multiplier << ":" << divisor;
    }
}

TEST_F(BackEnds, PensAreChosenByColourAndThenByWidth)
{
    // The third pen has exactly the line's width but is white, so the colour rules it out before
    // widths are compared.
    pen.pens = {{1, 8_thou}, {2, 14_thou}, {3, 10_thou, rgbWhite}};
    EXPECT_THAT(penPlot(line()), AllOf(HasSubstr("SP2"), Not(ContainsRegex("SP[13]"))));
    std::swap(pen.pens[0], pen.pens[1]);
    EXPECT_THAT(penPlot(line()), AllOf(HasSubstr("SP1"), Not(ContainsRegex("SP[23]"))));
    // A lone pen without width cannot draw the line, so the run fails and leaves no file.
    pen.pens = {{1, 0}};
    EXPECT_EQ(penPlot(line()), "error 57");
}

TEST_F(BackEnds, FillsEndAndAreFilled)
{
    pen.hardwareFill = true;
    // The device fills the outline itself: the plot only defines the polygon and ends with the
    // command to fill it.
    EXPECT_THAT(penPlot(square(Fill::Solid, 10_thou)),
                AllOf(HasSubstr("PT10;\nPU;\nPM0;\nPD20,0;"), EndsWith("PM2;\nFP;\n")));
    // A photoplot leaves hatching out, so a hatched square is the same as an empty one.
    EXPECT_EQ(photoPlot(square(Fill::Hatched, 10_thou)), photoPlot(square(Fill::Clear, 10_thou)));
    // Four sides, and a line every half thou between them.
    EXPECT_NEAR(std::ranges::count(photoPlot(square(Fill::Solid, 1_thou)), '*'), 2 + 5 + 2 * 40, 2);
}

TEST_F(BackEnds, GerberLeavesOutOnlyWhatThePlotterRemembers)
{
    photo.initialCode = true;
    photo.parameterMark = "%";
    const auto items = [] {
        line()();
        idfWriteLine({100_thou, 0}, {100_thou, 50_thou}, black, 10_thou);
        idfWritePad({{200_thou, 50_thou}, PlotSymbol::Circle, 10_thou}, black);
        idfWriteLine({200_thou, 50_thou}, {300_thou, 50_thou}, black, 10_thou);
        idfWritePad({{500_thou, 500_thou}, PlotSymbol::Rectangle, 10_thou, 20_thou, 30_thou, quarterTurn}, black);
    };
    // The second line starts where the first ended, so no move is sent, and with X and D01
    // unchanged just Y050 is left. The turned rectangle reaches 20 thou below and 30 above its
    // centre at 500: a stroke from 480 to 530, then the square flashed at both ends to make the
    // corners.
    EXPECT_EQ(photoPlot(items), "%MO IN*IC AS*FS TNX1.3Y1.3*%D10*X000Y000D02*X100D01*Y050*X200D03*X300D01*"
                                "X500Y480D02*Y530D01*D11*Y480D03*Y530D03*M02*");
    EXPECT_TRUE(allFound);
    EXPECT_THAT(readText("report"), ContainsRegex("\n11 +SQUARE +Flash +10[.0]* +90[.0]* +1\n"));
}

TEST_F(BackEnds, IncrementalStepsDoNotDrift)
{
    drill.incremental = true;
    const std::string text = tape([] {
        for (int step = 1; step <= 100; ++step)
            idfWriteDrill({step * 1_mm, 0}, 40_thou);
    });
    // A step of 1 mm is 39.37 thou. Rounded one by one the steps would add up to 3900, so each has
    // to be taken from the rounded places, which ends at 3937 for 100 mm. The piece before the
    // first X begins with a T and counts as 0.
    int thou = 0;
    for (const auto& step : splitAt(text, 'X'))
        thou += std::atoi(std::string{step}.c_str());
    EXPECT_EQ(thou, 3937);
}

TEST_F(BackEnds, ATapeReloadsToolsAndRepeatsThePanel)
{
    drill.highestTool = 1;
    drill.reloadTool = "M06";
    drill.endOfTape = "M30";
    drill.repeat = {.on = true, .columns = 2, .rows = 2, .xStep = 500_thou, .yStep = 700_thou};
    drill.repeatStart = "S";
    drill.repeatOffset = "O";
    drill.repeatFinish = "F:G";
    drill.incrementalOffsets = true;
    // With a highest tool of 1 the second size has to reload and use T1 again. The offsets are
    // steps from the copy before: 500 right, 700 up and 500 back left, which with the first copy
    // makes the two by two panel. The colon in the finish code comes out as an end of block.
    EXPECT_EQ(tape(twoSizes), "T1;X200Y300;Y400;M06;T1;X100Y100;S;OX500Y000;OX000Y700;OX-500Y000F;G;M30;");
}

TEST_F(BackEnds, EachHoleIsDrilledOnceInItsBand)
{
    drill.repeatCoordinates = true;
    // Eight holes close the first band at 256 thou; the last hole lies outside the bounds.
    const auto holes = [] {
        for (int column = 1; column <= 8; ++column)
            idfWriteDrill({column * 100_thou, column % 2 * 256_thou}, 40_thou);
        idfWriteDrill({50_thou, 257_thou}, 40_thou);
        idfWriteDrill({10_thou, 2100_thou}, 40_thou);
    };
    // Inside a band the holes go by rising x, so in the second one the hole at 10 precedes that at
    // 50, although it was written later. The hole at 257 is just past the first band's edge and
    // must not appear in both.
    EXPECT_EQ(tape(holes),
              "T1;X100Y256;X200Y000;X300Y256;X400Y000;X500Y256;X600Y000;X700Y256;X800Y000;X010Y2100;X050Y257;");
}

TEST_F(BackEnds, ManualToolChangeWritesAllFilesOrNone)
{
    drill.manualToolChange = true;
    drill.endOfToolFile = "M00";
    // Each drill size gets a file of its own, with the size put before the extension. The %s is
    // part of the name and has to come through as it stands.
    ASSERT_TRUE(drillInto("%s.spl", twoSizes));
    EXPECT_EQ(readText("%s0032.spl") + readText("%s0040.spl"), "X200Y300;Y400;M00;;X100Y100;");
    EXPECT_FALSE(drillInto("b.spl", [] {
        twoSizes();
        // Ten inches needs two digits before the point and the drill has one. It belongs to the
        // largest size, and the files of the two smaller sizes must not be left behind either.
        idfWriteDrill({10000_thou, 0}, 50_thou);
    }));
    EXPECT_EQ(getLastError(), OutputError::coordinateTooLarge);
    EXPECT_EQ(getLastErrorString(), "The operation failed with an unexpected error 75-4");
    EXPECT_THAT(listDirectory(".", "b*.spl"), IsEmpty());
    EXPECT_FALSE(norvel::ncDrillCheck("absent", "report", allFound));
}

TEST_F(BackEnds, AFullDiscOrCancelLeavesNoFile)
{
    draw(idfWriteDXFDevice, dxf, line());
    {
        // The inner block ends the full disc before the next run. That run needs no new drawing,
        // since the device has not changed.
        const FullDisc full{100};
        EXPECT_FALSE(pirvo::dxfBackEnd());
    }
    // The code is in hexadecimal: 70 is 112, the system's error for a full disc.
    EXPECT_EQ(outcome(false), "error 70");
    ASSERT_TRUE(pirvo::dxfBackEnd());
    expectDialog("TAMBLO_PROGRESS", [](DialogUser user) { user.cancel(); });
    EXPECT_EQ(outcome(pirvo::dxfBackEnd()), "error 204b0000");

    dxf.headerFile = "absent";
    // The header's name is stored in the drawing, so it has to be written again for the change to
    // count.
    draw(idfWriteDXFDevice, dxf, line());
    expectMessage(HasSubstr("header"));
    EXPECT_FALSE(pirvo::dxfBackEnd());
    EXPECT_EQ(getLastError(), SystemError::fileNotFound);
    // The run failed, but its file is ended as a drawing.
    EXPECT_EQ(readText("out"), "   0  \nENDSEC\n   0  \nEOF\n");
}

TEST_F(BackEnds, ADxfReaderFindsTheArcsRingsAndTexts)
{
    // The text is mirrored and has the middle letter of its first line barred by the quotes, with
    // a second line below.
    draw(idfWriteDXFDevice, dxf, [] {
        idfWriteFont({.barredTextAllowed = true, .barOffset = 10, .interLineSpace = 50});
        idfWriteArc({900_thou, 500_thou}, {500_thou, 100_thou}, {500_thou, 500_thou}, PointKind::ArcAcw, black, 0);
        idfWritePad({{100_thou, 100_thou}, PlotSymbol::Annulus, 60_thou, 20_thou}, black);
        idfWriteText({{500_thou, 500_thou}, 0, true, 100_thou, 50_thou, 5_thou, rgbBlack, "A'B'C\nD"}, black);
    });
    ASSERT_TRUE(pirvo::dxfBackEnd());
    // The script prints an arc as its angle, as a bulge is the tangent of a quarter of it: 270
    // degrees for three quarters of a circle.
    writeText("list.py", R"(import ezdxf, math
for e in ezdxf.readfile('out').modelspace():
    if e.dxftype() == 'TEXT':
        print(e.dxf.text, round(e.dxf.insert.y), e.dxf.text_generation_flag, e.dxf.color)
    else:
        print(round(e.dxf.default_start_width), *(
            '%g,%g:%d' % (*v.dxf.location.vec2, round(4 * math.degrees(math.atan(v.dxf.bulge)))) for v in e.vertices))
)");
    ASSERT_EQ(std::system("/usr/bin/python3 list.py > list"), 0);
    // The ring is 60 thou wide with a hole of 20, so it is drawn 20 wide at a radius of 20, as two
    // half circles from y = 80 to 120. The bar runs leftwards from 450 to 400 over the second
    // letter, as the text is mirrored, at 500 + 100 + 10. The second line is at 500 - 100 - 50 =
    // 350.
    EXPECT_EQ(readText("list"), "0 900,500:270 500,100:0\n20 100,80:-180 100,120:-180 100,80:0\n"
                                "5 450,610:0 400,610:0\nABC 500 2 7\nD 350 2 7\n");
}

} // namespace
} // namespace torvane::test

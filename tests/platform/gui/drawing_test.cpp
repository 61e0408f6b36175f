// Drawing on a graphics window, its invalid region, and printing.

#include "platform/gui/paint/printers.hpp"
#include "support/desktop/desktop.hpp"
#include "support/user/user.hpp"

#include <random>

namespace torvane::test {
namespace {

// Draws shapes on a square graphics window or into a PDF and compares the pixels with what
// geometry predicts. For the window, drawn prepares a grey ground, runs a drawing routine and
// returns the picture, which firstFault holds against an oracle or a test compares with another
// picture. Red, blue and grey differ from one another, so a wrong pixel also tells whether pen,
// brush or background is at fault. The printing tests read finished files back with outside tools.
constexpr Rgb red = rgb(255, 0, 0), blue = rgb(0, 0, 255), grey = rgb(40, 50, 60);
constexpr int side = 320;

class Draw : public WindowTest {
protected:
    Draw() { resizeGraphicsWindow({side, side}); }

    Pixels drawn(Callback<void(DeviceContext)> draw) const
    {
        const Drawing drawing{window};
        // Covers what earlier drawings left, before the routine can set a mapping, clip or mix
        // that would affect the fill.
        fillPixels(drawing, {0, 0, side, side}, grey);
        draw(drawing);
        return pictureOf();
    }

    /// The first pixel that is wrong, by an oracle that may have no opinion.
    static std::string firstFault(const Pixels& picture, Callback<std::optional<Rgb>(int, int)> expected)
    {
        // Goes row by row from the top and stops at the first mismatch. An oracle that returns
        // nothing leaves the pixel unchecked, and an empty string means that no fault was found.
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                if (const auto colour = expected(x, y); colour && picture.at({x, y}) != *colour)
                    return tsprintfNT("%d,%d is %06X", x, y, picture.at({x, y}));
        return {};
    }

    /// Red well inside a distance, and the background well outside it.
    static std::optional<Rgb> redWithin(double distance, double limit, double doubt)
    {
        // Pixels whose distance is within the doubt of the limit may be either colour, as rounding
        // decides them. With a limit of 5.5 and a doubt of 0.5, those from 5 to 6 are left out.
        return std::abs(distance - limit) <= doubt ? std::nullopt : std::optional{distance < limit ? red : grey};
    }

    const Window window = GUIgetActiveGraphicsWindow();
};

/// One of each shape, the same for the same seed.
void drawAssortment(DeviceContext context, unsigned seed)
{
    std::mt19937 random{seed};
    const auto point = [&] {
        // Gives coordinates from -90 to 409, so shapes cross each edge of the 320 pixel window and
        // clipping is exercised too.
        return Point{static_cast<int>(random() % 500) - 90, static_cast<int>(random() % 500) - 90};
    };
    // Seeds 0 to 7 give widths 0, 1, 4, 9, 2, 11, 8 and 7, and seeds divisible by three draw
    // without a brush.
    setPen(context, Pen{red, static_cast<int>(seed * seed % 14)});
    setBrush(context, seed % 3 ? std::optional{blue} : std::nullopt);
    const std::array points{point(), point(), point(), point(), point(), point(), point()};
    drawPolygons(context, points, std::array{4, 3});
    drawRectangle(context, point(), point());
    drawEllipse(context, point(), point());
    drawArc(context, point(), point(), point(), point());
    drawPolyline(context, std::array{point(), point(), point(), point()});
    // Starts far outside the window, where products of coordinates no longer fit in 32 bits.
    drawLine(context, {-2'000'000'000, -1'000'000'000}, point());
}

double distanceToLine(double x, double y, Point a, Point b)
{
    // The factor 1.0 makes the subtraction run in double: the ends may be 4,000,000,000 apart,
    // which an int cannot hold.
    const double dx = 1.0 * b.x - a.x, dy = 1.0 * b.y - a.y;
    // The share of the way from a to b at which the point is nearest, held between the ends so
    // that the caps come out round. From (30,50) to (280,50), the point (20,50) gives -0.04, which
    // becomes 0, and so a distance of 10. Equal ends would divide by zero and are taken as a dot.
    const double along = a == b ? 0 : std::clamp(((x - a.x) * dx + (y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(x - a.x - along * dx, y - a.y - along * dy);
}

TEST_F(Draw, WideLinesCoverWhatIsWithinHalfTheirWidth)
{
    const std::tuple<Point, Point, int> cases[] = {
        {{20, 30}, {290, 170}, 9}, {{200, 20}, {190, 300}, 4},
        {{30, 50}, {280, 50}, 3},  {{99, 99}, {99, 99}, 41},
        {{60, 250}, {60, 20}, 2},  {{-2'000'000'000, -1'999'999'900}, {2'000'000'000, 2'000'000'000}, 31}};
    for (const auto& [from, to, width] : cases) {
        const Pixels picture = drawn([&](DeviceContext context) {
            setPen(context, Pen{red, width});
            drawLine(context, from, to);
        });
        // An even width has no middle pixel, so pixel centres are taken half a pixel further on. A
        // vertical line of width 2 at x = 60 then covers columns 59 and 60, while one of width 3
        // at y = 50 covers rows 49 to 51 without a shift.
        const double shift = width % 2 ? 0 : 0.5;
        EXPECT_EQ(firstFault(picture,
                             [&](int x, int y) {
                                 return redWithin(distanceToLine(x + shift, y + shift, from, to), width / 2.0, 0.001);
                             }),
                  "")
            << width;
    }
}

TEST_F(Draw, ArcsRunAnticlockwiseAsSeenUnderAMappingWithYUpwards)
{
    // Ten logical units make a pixel and y runs upwards: for (1000,1000), x is 2600 / 10 = 260 and
    // y is 600 / 10 = 60 below the top.
    const Mapping mapping{{-1600, 1600}, {3200, -3200}, {}, {side, side}};
    EXPECT_EQ(logicalToDevice(mapping, {1000, 1000}), (Point{260, 60}));
    EXPECT_EQ(deviceToLogical(mapping, {260, 60}), (Point{1000, 1000}));
    const Pixels picture = drawn([&](DeviceContext context) {
        setMapping(context, mapping);
        setPen(context, Pen{red, 110});
        // The last two points only give directions, so their distances of 5 and 5000 do not
        // matter. From straight up anticlockwise to the right makes three quarters of a circle
        // with a radius of 100 pixels.
        drawArc(context, {-1000, -1000}, {1000, 1000}, {0, 5}, {5000, 0});
    });
    EXPECT_EQ(firstFault(picture,
                         [](int x, int y) {
                             // The upper right quarter is open, so the only ink there comes from
                             // the round ends of the pen at (160,60) and (260,160). Elsewhere the
                             // distance to the circle itself counts.
                             const double toEnds = std::min(std::hypot(x - 160, y - 60), std::hypot(x - 260, y - 160));
                             return redWithin(
                                 x > 160 && y < 160 ? toEnds : std::abs(std::hypot(x - 160, y - 160) - 100), 5.5, 0.5);
                         }),
              "");
}

TEST_F(Draw, RingsAreFilledByTheEvenOddRuleAndTheSmallestShapesStillShow)
{
    const Pixels picture = drawn([](DeviceContext context) {
        setPen(context, {});
        setBrush(context, red);
        drawPolygons(
            context,
            std::array<Point, 8>{{{10, 10}, {90, 10}, {90, 90}, {10, 90}, {30, 30}, {60, 30}, {60, 60}, {30, 60}}},
            std::array{4, 4});
        drawEllipse(context, {200, 5}, {200, 5});
        drawRectangle(context, {201, 5}, {201, 5});
    });
    EXPECT_EQ(firstFault(picture,
                         [](int x, int y) {
                             const auto inSquare = [&](int low, int high) {
                                 return x >= low && x < high && y >= low && y < high;
                             };
                             // Inside exactly one of the squares is red, so the inner one is a
                             // hole. The right and lower edges are excluded. The second condition
                             // covers the single pixels at x = 200 and 201, left by an ellipse and
                             // a rectangle without extent.
                             return inSquare(10, 90) != inSquare(30, 60) || (y == 5 && x / 2 == 100) ? red : grey;
                         }),
              "");
}

TEST_F(Draw, XorTouchesEachPixelOfAShapeOnceAndTwiceRestoresThePicture)
{
    const Pixels blank = drawn([](DeviceContext) {});
    const auto drawStar = [](DeviceContext context) {
        setPen(context, Pen{red, 7});
        setBrush(context, blue);
        drawPolygon(context, std::array<Point, 5>{{{160, 10}, {250, 300}, {10, 110}, {310, 110}, {70, 300}}});
    };
    const Pixels copied = drawn(drawStar);
    const Pixels inverted = drawn([&](DeviceContext context) {
        setMix(context, Mix::exclusiveOr);
        drawStar(context);
    });
    EXPECT_EQ(firstFault(inverted,
                         [&](int x, int y) {
                             // Where the plain copy left grey, nothing was drawn. Elsewhere the
                             // drawn colour must have been combined with the ground once; a pixel
                             // hit by both brush and pen, or twice by the outline, would differ.
                             return copied.at({x, y}) == grey ? grey : copied.at({x, y}) ^ grey;
                         }),
              "");

    for (unsigned seed = 0; seed < 6; ++seed)
        EXPECT_EQ(drawn([&](DeviceContext context) {
                      setMix(context, Mix::exclusiveOr);
                      drawAssortment(context, seed);
                      // Makes sure that the first pass changed something, since two passes that
                      // draw nothing would also restore the picture.
                      EXPECT_NE(pictureOf(), blank);
                      drawAssortment(context, seed);
                  }),
                  blank);
}

TEST_F(Draw, ScrollingAndRepaintingTheStripsGivesTheSamePixelsAsAWholePaint)
{
    // A paint of the invalid region erases with the window's background, which must equal the
    // ground that drawn lays for the reference picture.
    setWindowBackground(window, grey);
    for (unsigned seed = 0; seed < 8; ++seed) {
        const auto drawMoved = [&](DeviceContext context) {
            setMapping(context, {.viewportOrigin = {37, -21}});
            drawAssortment(context, seed);
        };
        const Pixels whole = drawn(drawMoved);
        drawn([&](DeviceContext context) { drawAssortment(context, seed); });
        // Clears what is pending, so that just the two strips below are invalid when the repaint
        // begins.
        validate(window);
        scrollPicture(window, {37, -21});
        // The picture moved 37 to the right and 21 up, which uncovers 37 columns at the left and
        // 21 rows at the bottom, from y = 299. The strips overlap in the lower left corner.
        invalidate(window, Rect{0, 0, 37, side});
        invalidate(window, Rect{0, side - 21, side, side});
        drawMoved(Drawing{window, Drawing::InvalidRegion{}});
        EXPECT_EQ(pictureOf(), whole) << seed;
    }
}

TEST_F(Draw, APaintErasesAndClipsToExactlyTheInvalidRegion)
{
    drawn([](DeviceContext) {});
    setWindowBackground(window, blue);
    invalidate(window);
    // The rectangle reaches far beyond the window and must be cut to it. What stays invalid is an
    // L of the top ten rows and the left ten columns.
    validate(window, Rect{10, 10, 2'000'000'000, 2'000'000'000});
    {
        const Drawing drawing{window, Drawing::InvalidRegion{}};
        // Opening the drawing has already taken over the invalid region, so none is left for a
        // later paint.
        EXPECT_FALSE(getInvalidRect(window));
        // Narrows the clip of the invalid region and does not replace it: red appears where the L
        // and this square meet, blue in the rest of the L, and the validated part stays grey.
        clipTo(drawing, {0, 0, 100, 100});
        fillPixels(drawing, {0, 0, side, side}, red);
    }
    EXPECT_EQ(firstFault(pictureOf(),
                         [](int x, int y) { return x >= 10 && y >= 10   ? grey
                                                   : x < 100 && y < 100 ? red
                                                                        : blue; }),
              "");
}

using Print = WindowTest;

TEST_F(Print, APdfHasItsPagesAtTrueSizeAndAnAbandonedOneLeavesTheOldFile)
{
    const PrinterChoice printer{.device = "PDF file"};
    const PrinterFacts facts = describePrinter(printer).value();
    EXPECT_EQ(facts.printableMm, (Size{198, 285}));
    {
        PrintJob job{printer, "Board", pathOf("board.pdf")};
        ASSERT_TRUE(job.startPage());
        // 1980 by 2850 units over 198 by 285 mm make each unit a tenth of a millimetre, whatever
        // the resolution of the printer.
        setMapping(job, {{}, {1980, 2850}, {}, facts.printablePixels});
        setBrush(job, rgbBlack);
        drawRectangle(job, {140, 140}, {340, 240});
        setPen(job, Pen{rgbBlack, 100});
        drawLine(job, {940, 940}, {940, 940});
        drawArc(job, {440, 1440}, {1440, 2440}, {1440, 1940}, {940, 1440});
        ASSERT_TRUE(job.startPage() && job.finish());
    }
    // The job is destroyed without finish, so the checks below must still find the finished Board
    // with its two pages.
    PrintJob{printer, "Abandoned", pathOf("board.pdf")}.startPage();

    EXPECT_THAT(outputOf("pdfinfo board.pdf"), AllOf(ContainsRegex("Pages: +2"), ContainsRegex("Title: +Board")));
    const auto isInked = [](int xMm, int yMm) {
        // At 254 dots per inch a millimetre is exactly ten pixels. One grey pixel of the first
        // page is written out, and its value is the last byte of the output, 0 for black.
        return outputOf(tsprintfNT("pdftoppm -gray -r 254 -l 1 -x %d -y %d -W 1 -H 1 board.pdf", xMm * 10, yMm * 10))
                   .back() == 0;
    };
    // Measured from the edge of the paper, 6 mm outside the printable area on an A4 page: the
    // rectangle from 14 to 34 mm across lies at 20 to 40. The dot is centred at 100 with a radius
    // of 5, so 104 is inked and 106 is not. The arc passes (135,165) at the upper right and leaves
    // the upper left open.
    EXPECT_TRUE(isInked(21, 21) && isInked(39, 29) && isInked(104, 100) && isInked(135, 165));
    EXPECT_FALSE(isInked(19, 21) || isInked(41, 29) || isInked(106, 100) || isInked(65, 165));
}

TEST_F(Print, TheDialogChangesThePaperAndThePdfPrinterAsksForAFile)
{
    PrinterChoice printer{.device = "PDF file"};
    expectPrinterDialog(false);
    // A stale error is planted so that the check can tell a declined dialog, which resets it to 0,
    // from a failed one.
    setLastError(SystemError::invalidData);
    EXPECT_FALSE(runPrinterDialog(GUIgetMainWindow(), PrinterDialog::setUp, printer));
    EXPECT_EQ(getLastError(), 0u);

    expectDialog("GUI_PRINTER", [](DialogUser user) {
        user.choose(qt::printerDialog::paper, "A3");
        user.press(qt::printerDialog::landscape);
        user.ok();
    });
    ASSERT_TRUE(runPrinterDialog(GUIgetMainWindow(), PrinterDialog::print, printer));
    // The choice was changed in place: A3 on its side is 420 by 297 mm, less 6 mm at each edge.
    EXPECT_EQ(describePrinter(printer)->printableMm, (Size{408, 285}));

    expectFileDialog({"plot"});
    // No path is given here, so the job asks for one, and the answer plot gains the extension
    // .pdf.
    EXPECT_TRUE(PrintJob(printer, "Board").finish());
    EXPECT_THAT(readText("plot.pdf"), StartsWith("%PDF"));
    EXPECT_FALSE(PrintJob({.device = "Gone"}, "Board"));
}

} // namespace
} // namespace torvane::test

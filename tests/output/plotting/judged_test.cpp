// Output made through the menus, as other people's programs see it.
#include "archive/qpxpcb/qpxpcb.hpp"
#include "geometry/geometry/geometry.hpp"
#include "geometry/mavrel/mavrel.hpp"
#include "output/gastrel/gastrel.hpp"
#include "output/gastrel/grain.hpp"
#include "output/morvik/ids.hpp"
#include "platform/cliven/cliven.hpp"
#include "platform/drevak/drevak.hpp"
#include "platform/hovrel/commands.hpp"
#include "platform/palmor/palmor.hpp"
#include "support/program/program.hpp"

#include <cmath>
#include <sstream>

namespace torvane::test {
namespace {

// Runs the plotting, drilling and printing commands through their dialogs and judges the files
// they leave with outside programs: a Gerber viewer, a pen plot converter, a PDF renderer and a
// DXF library. A test opens or builds a board, chooses what is visible, writes profile settings
// and then runs a command. Most results become a Picture, whose dark marks are compared with
// drilled holes or with the copper that KnownBoard works out by geometry. Pictures count thou from
// their middle while boards are built in units, so at() and shift() link the two. Settings stay in
// force within a test, so a later plot builds on earlier ones.
constexpr int pixelsPerInch = 250;
// At 250 pixels an inch this is 4 thou, which limits how near to an edge a place can be judged.
constexpr double thouPerPixel = 1000.0 / pixelsPerInch;

/// All that a command prints. It must succeed.
std::string outputOf(const std::string& command)
{
    // The brackets make the redirection cover a whole chain of commands, such as one joined by &&,
    // and errors land in the same file as normal output. A failure is recorded with that text, but
    // the caller still gets it and goes on.
    EXPECT_EQ(std::system(("(" + command + ") > said 2>&1").c_str()), 0) << command << '\n' << readText("said");
    return readText("said");
}

/// Dark marks on white.
struct Picture {
    int width = 0, height = 0;
    std::string grey;

    // Converting first lets the same code read PNG, PBM and PGM files. The next Picture overwrites
    // picture.pgm, which does no harm since the pixels are kept in grey.
    explicit Picture(const std::string& file)
    {
        outputOf("convert " + file + " -depth 8 picture.pgm");
        const std::string bytes = readText("picture.pgm");
        // A binary PGM begins with the two characters P5, so the reading starts at the third byte,
        // where width and height follow as text.
        std::istringstream{bytes.substr(2, 20)} >> width >> height;
        // At depth 8 a pixel is one byte, so the pixels are the last width * height bytes,
        // whatever the length of the header. They run row by row from the top.
        grey = bytes.substr(bytes.size() - width * height);
        if (const char* folder = std::getenv("TORVANE_PICTURES"))
            outputOf(tsprintfNT("convert picture.pgm %s/%s.png", folder, fileNameOf(file)));
    }

    /// In thou from the middle, y upwards.
    bool marked(double x, double y) const
    {
        // Rows count downwards while y goes up, hence the minus. In a picture 1500 pixels square
        // the middle is 749.5, so the place (100, 200) is in column 749.5 + 25, rounded to 775,
        // and in row 749.5 - 50, rounded to 700.
        const auto index = std::lround((height - 1) / 2.0 - y / thouPerPixel) * width +
                           std::lround((width - 1) / 2.0 + x / thouPerPixel);
        // Where char is signed, white would read as -1 and count as dark without the cast.
        return static_cast<unsigned char>(grey.at(index)) < 128;
    }
};

/// The middle of the shipped devices' area, where plots are placed. There must be no warning.
Picture viewed(const std::string& file)
{
    // The window is 6 inches square with its lower left corner at 13,13, so its middle is at 16,16
    // and the picture has 1500 pixels a side. As outputOf() catches errors too, comparing with an
    // empty string makes a warning fail the test.
    EXPECT_EQ(outputOf(tsprintfNT("gerbv -x png -D %d -B 0 -O 13x13 -W 6x6 -b '#FFFFFF' -f '#000000FF' -o %s.png %s",
                                  pixelsPerInch, file, file)),
              "");
    return Picture{file + ".png"};
}

struct Output : ProgramTest {
    static void set(std::string_view key, std::string_view value)
    {
        putTorvaneProfileStringWithSection("Morvikess", key, value);
    }

    // Tests call this before run() or film(), as it loads the colour file that goes with the plot.
    // It stays loaded until another replaces it.
    static void show(const std::string& film)
    {
        ASSERT_TRUE(qpxpcb::readQPXcolourFile(getProgramPath() + "films/" + film + ".col"));
    }

    // The answers are queued in the order in which the dialogs come up, and the command is chosen
    // last because it is what brings them up. The default of no checks suits devices that show no
    // list of apertures or tools.
    static void run(EventId command, const std::string& file, int checks = 0)
    {
        expectDialog("MORVIK_MORVIK");
        expectFileDialog({pathOf(file)});
        while (checks-- > 0)
            expectDialog("MORVIK_CHECK_CONTINUE", [](DialogUser user) {
                // A row with MISSING means that the shipped files lack an aperture or tool for
                // some size. It is looked for before OK closes the list.
                EXPECT_THAT(user.rows(morvik::checking::lines), Each(Not(HasSubstr("MISSING"))));
                user.ok();
            });
        chooseCommand(command);
    }

    static Picture film(const std::string& name, EventId command = ID_ARTWORK)
    {
        // A drill drawing brings one check list more than artwork does: two here, and still one on
        // a pen plotter, where artwork brings none.
        run(command, "plot.spl", command == ID_DRILL_DRAWING ? 2 : 1);
        // The shipped preamble has to come before the plot, as the viewer reads the two as one
        // file. The plot goes to the same plot.spl each time, so the name given is what keeps
        // films apart.
        writeText(name, readText(getProgramPath() + "devices/gerber.pre") + readText("plot.spl"));
        return viewed(name);
    }

    // The tape is viewed through the same window as a film, so a pixel of one can be compared with
    // the pixel at the same index of the other.
    static Picture holes()
    {
        run(ID_NC_DRILL, "tape.spl", 1);
        return viewed("tape.spl");
    }

    // Only fully black pixels count as drilled, which leaves out the grey edges of holes. At least
    // one must lie on copper, or an empty tape would pass.
    static void expectHolesInPads(const Picture& drilled, const Picture& copper)
    {
        int inside = 0, outside = 0;
        for (std::size_t pixel = 0; pixel < drilled.grey.size(); ++pixel)
            if (drilled.grey[pixel] == 0)
                ++(copper.grey.at(pixel) == 0 ? inside : outside);
        EXPECT_GT(inside, 0);
        EXPECT_EQ(outside, 0);
    }

    // The audit lists both errors and what the reader had to mend, and both must be empty. Asking
    // for more than 10 entities keeps a valid but nearly empty drawing from passing.
    static void expectCleanDxf(const std::string& file)
    {
        EXPECT_EQ(
            outputOf(
                "/usr/bin/python3 -c \"import ezdxf; d = ezdxf.readfile('" + file +
                "'); a = d.audit(); print([each.message for each in a.errors + a.fixes], len(d.modelspace()) > 10)\""),
            "[] True\n");
    }
};

TEST_F(Output, TheSampleBoardGivesEverythingWithTheShippedFiles)
{
    openFile(getProgramPath() + "samples/sample.pcb");
    // The tape is made once, before the loop, and compared with the copper of both sides, since
    // the holes go through the board.
    const Picture drilled = holes();
    for (const std::string side : {"top", "bottom"}) {
        show(side + "_copper");
        expectHolesInPads(drilled, film(side + "_copper"));
        for (const std::string& name : {side + "_resist", side + "_silk"}) {
            show(name);
            // A film with nothing on it is no plot to a viewer.
            name == "bottom_silk" ? run(ID_ARTWORK, "plot.spl", 1) : void(film(name));
        }
    }
    show("drill_drawing");
    film("drill_drawing", ID_DRILL_DRAWING);

    // The drill drawing's film is still loaded, so the copper is chosen again for the remaining
    // plots.
    show("top_copper");
    run(ID_CHECK_PLOT, "check.spl");
    outputOf("hp2xx -q -t -m pbm -d 100 -f check.pbm check.spl");
    // A single black byte is enough: this shows that something was drawn, not that it is right.
    // The known board is where places are checked.
    EXPECT_THAT(Picture{"check.pbm"}.grey, Contains(0));
    set("Device", "DXF");
    run(ID_ARTWORK, "board.dxf");
    expectCleanDxf("board.dxf");

    expectDialog("MORVIK_PRINT");
    expectFileDialog({pathOf("print.pdf")});
    chooseCommand(ID_PRINT);
    // With -singlefile the picture is named print.pbm, without a page number.
    outputOf("pdftoppm -singlefile -mono -r 100 print.pdf print");
    EXPECT_THAT(Picture{"print.pbm"}.grey, Contains(0));
}

/// A small board whose copper is known by reasoning. Places are in thou from its middle.
struct KnownBoard : Output {
    Board board;
    // The component with the four pads. Its first pin, number 0, is the one that tests connect.
    Handle part = none;

    // The middle of the board is at 2000,2000 thou in the design, so at(-400, 200) is the point
    // 1600,2200 thou, given in units.
    static DsPoint at(int x, int y) { return {(2000 + x) * unitsPerThou, (2000 + y) * unitsPerThou}; }
    static DsRect box(int left, int bottom, int right, int top)
    {
        return rectBetween(at(left, bottom), at(right, top));
    }

    KnownBoard()
    {
        // The pads share a width of 60 thou and a drill of 32. The last two values are how far a
        // pad reaches beyond its centre to the left and to the right, before half the width is
        // added.
        const auto pad = [&](PadShape shape, Length left = 0, Length right = 0) {
            return board.padCode({60_thou, shape, 0, 32_thou, left, right});
        };
        // The pads come out at x = -400, -200, 0 and 200, with y = 200. The quarter turn makes the
        // last one reach upwards, from y = 200 to 260. Moving or resizing a pad means changing
        // clearance() as well.
        part = board.component(
            "U1",
            board.definition("D", {{{0, 0}, pad(PadShape::Round)},
                                   {{200_thou, 0}, pad(PadShape::Square)},
                                   {{400_thou, 0}, pad(PadShape::Bullet, 20_thou, 50_thou)},
                                   {{600_thou, 0}, pad(PadShape::Finger, 0, 60_thou), PadSide::Through, quarterTurn}}),
            at(-400, 200));
        board.figure(board.top, box(-500, -400, 500, 400));
        // The second list is a hole in the copper area, which clearance() takes out again.
        board.copper(board.top, box(-400, -300, 0, 0), {box(-300, -200, -200, -100)});
        const auto point = [](DsPoint where, PointKind kind) {
            return RoutePoint{where.x, where.y, static_cast<Flags>(kind)};
        };
        // Starting to the right of the centre and going anticlockwise to the point below it makes
        // three quarters of a circle of radius 150. The lower right quarter stays open.
        board.routeAlong("A", board.top, board.junction(at(400, -150), board.top),
                         board.junction(at(250, -300), board.top),
                         {point(at(400, -150), PointKind::ArcAcw), point(at(250, -150), PointKind::ArcCentre),
                          point(at(250, -300), PointKind::End)},
                         board.routeCode(40_thou));
        // A closed outline whose arc ends where it starts is a full circle, here of radius 70
        // about (380, 200). ATinyArcIsNoCircle draws the opposite case.
        auto ring = newRecord<Shape>(ItemClass::Figure);
        ring.layer = board.top;
        ring.code = board.lineWidthCode(40_thou);
        ring.closed = true;
        ring.points = {pointAt<SbPoint>(at(450, 200), PointKind::ArcAcw),
                       pointAt<SbPoint>(at(380, 200), PointKind::ArcCentre),
                       pointAt<SbPoint>(at(450, 200), PointKind::End)};
        // An ASSERT can't be used in a constructor, as it returns a value, so a failure here is
        // recorded and the building goes on.
        EXPECT_NE(addFigureItem(ring), none);
        show("top_copper");
    }

    void showPlane()
    {
        // This puts the round pad in the net GND, after which the plane is named, so it is
        // expected to have a relief. The square pad stays out of the net and is expected to be cut
        // off by a ring.
        board.connect("GND", board.pin(part, 0), board.via(at(400, 300)));
        const Layer plane = addLayerItem(LayerType::PowerPlane);
        ASSERT_TRUE(putLayerName(plane, "GND") && putLayerPhysicalLayer(plane, 2));
        // Hiding the other layers keeps the copper that the constructor drew on the top layer out
        // of the plot.
        for (const Layer layer : each(nextLayerItem))
            setDisLayerVisible(layer, layer == plane);
        board.figure(plane, box(-500, -400, 500, 400));
    }

    // Marks on a negative are where copper is missing. The places at 37 thou from a pad's centre
    // lie just beyond its half width of 30; (-374, 226) is as far out, but on a diagonal, where a
    // spoke carries copper. (-255, 200) is past the ring, in the plane again.
    static void expectReliefsAndClearances(const Picture& negative)
    {
        const auto [dx, dy] = shift();
        const auto clear = [&](int x, int y) { return negative.marked(x + dx, y + dy); };
        // The relief has arcs on the axes and spokes between them; the square pad is ringed.
        EXPECT_TRUE(clear(-400, 237) && clear(-437, 200) && clear(-237, 200) && clear(-237, 237));
        EXPECT_FALSE(clear(-400, 200) || clear(-374, 226) || clear(-200, 200) || clear(-255, 200));
    }

    /// How far a place is outside the copper; negative inside it.
    static double clearance(double x, double y)
    {
        // Distance to a rectangle, negative inside. Beyond a corner it is the diagonal: 10 past
        // both edges gives 14.1. A rectangle without size is a point, so taking 30 off makes a
        // disc; one without height makes a bar with round ends.
        const auto outside = [&](double left, double bottom, double right, double top) {
            const double dx = std::max(left - x, x - right), dy = std::max(bottom - y, y - top);
            return dx > 0 && dy > 0 ? std::hypot(dx, dy) : std::max(dx, dy);
        };
        // In the open quarter the nearest copper is one of the route's two ends; elsewhere it is
        // the arc of radius 150.
        const double arc = x > 250 && y < -150 ? std::min(std::hypot(x - 400, y + 150), std::hypot(x - 250, y + 300))
                                               : std::abs(std::hypot(x - 250, y + 150) - 150);
        // The smallest value joins the shapes, and the larger of the area and its negated hole
        // cuts the hole out. At (-250, -150), the middle of the hole, that is max(-150, 50) - 5 =
        // 45, so it is 45 thou off the copper. The 5 is half the width of the line round the edge.
        return std::min({outside(-400, 200, -400, 200) - 30, outside(-230, 170, -170, 230), outside(-50, 170, 10, 230),
                         outside(0, 200, 50, 200) - 30, outside(200, 200, 200, 260) - 30, arc - 20,
                         std::abs(std::hypot(x - 380, y - 200) - 70) - 20, std::abs(outside(-500, -400, 500, 400)) - 5,
                         std::max(outside(-400, -300, 0, 0), -outside(-300, -200, -200, -100)) - 5});
    }

    /// How many places, clearly on or off the copper, look otherwise.
    static int wrongPlaces(Callback<bool(double, double)> marked, int margin = 8)
    {
        int wrong = 0;
        // Steps of 3 thou are finer than a pixel, and the range ends inside the outline at 500 and
        // 400.
        for (int x = -490; x <= 490; x += 3)
            for (int y = -390; y <= 390; y += 3)
                wrong += std::abs(clearance(x, y)) > margin && marked(x, y) != (clearance(x, y) < 0);
        return wrong;
    }

    /// From the middle of the design's bounds, which is where a plot is centred, to that of the board.
    static DsPoint shift()
    {
        // A plot puts the centre of the bounds at its own middle, so a place x of the board is
        // found at x + dx. If the bounds' centre is 10 thou to the right of the board's, dx is
        // -10.
        const Offset units = at(0, 0) - centreOfRect(getDesignBounds());
        return clampedOffset({units.x / unitsPerThou, units.y / unitsPerThou});
    }
};

TEST_F(KnownBoard, AFilmShowsItsCopperHoweverItIsPlaced)
{
    const auto [dx, dy] = shift();
    const Picture plain = film("plain");
    EXPECT_EQ(wrongPlaces([&](double x, double y) { return plain.marked(x + dx, y + dy); }), 0);

    set("Mirrored", "1");
    set("Rotation", "900");
    const Picture turned = film("turned");
    // Mirroring takes (x, y) to (-x, y), and a quarter turn anticlockwise takes that to (-y, -x).
    // The shift is part of the place, so it is swapped and negated too: (400, -150) is looked for
    // at (150 - dy, -400 - dx).
    EXPECT_EQ(wrongPlaces([&](double x, double y) { return turned.marked(-y - dy, -x - dx); }), 0);
    set("Scale", "2:1");
    const Picture doubled = film("doubled");
    // The mirroring and the turn are still set, so the doubled film is the turned one with its
    // places twice as far out.
    EXPECT_EQ(wrongPlaces([&](double x, double y) { return doubled.marked(-2 * (y + dy), -2 * (x + dx)); }), 0);
    // The scale is still 2:1, yet the tape has to match the film made at 1:1: holes follow the
    // mirroring and the turn but not the scale.
    expectHolesInPads(holes(), turned);
}

TEST_F(KnownBoard, ATeardropIsFilled)
{
    const DsPoint from = at(-400, 200), to = at(-400, 50);
    board.routeAlong("B", board.top, board.pin(part, 0), board.junction(to, board.top),
                     {{from.x, from.y, static_cast<Flags>(PointKind::Vertical), 0, 200}, {to.x, to.y}});
    const auto [dx, dy] = shift();
    const Picture picture = film("teardrop");
    // This place is 35 thou from the centre of a pad whose radius is 30, so only the teardrop can
    // mark it. The next place is further down, where the teardrop has narrowed.
    EXPECT_TRUE(picture.marked(dx - 410, dy + 166));
    EXPECT_FALSE(picture.marked(dx - 412, dy + 90));
}

TEST_F(KnownBoard, APlaneShowsReliefsAndClearances)
{
    showPlane();
    const auto [dx, dy] = shift();
    expectReliefsAndClearances(film("negative", ID_POWER_PLANE));

    set("Negative", "0");
    const Picture positive = film("positive", ID_POWER_PLANE);
    // With marks now standing for copper, the plane's outline is dark. The relief of the round pad
    // and the centre of the square pad, which is not part of the plane, are bare.
    EXPECT_TRUE(positive.marked(dx - 500, dy));
    EXPECT_FALSE(positive.marked(dx - 400, dy + 237) || positive.marked(dx - 200, dy + 200));
}

TEST_F(KnownBoard, APenPlotIsTrueSize)
{
    set("Device", "PenPlot");
    set("Mirrored", "1");
    run(ID_ARTWORK, "pen.spl");
    // Trimming cuts the page down to the board's outline, so the middle of the picture is the
    // middle of the board and no shift is needed below. The opening then removes marks less than 3
    // pixels wide.
    outputOf(tsprintfNT(
        "hp2xx -q -t -m pbm -d %d -p 33 -f pen.pbm pen.spl && mogrify -trim -morphology Open Square:1 pen.pbm",
        pixelsPerInch));
    const Picture picture{"pen.pbm"};
    // The outline is 1000 by 800 thou between the middles of its lines, and half of a 10 thou line
    // on either side makes 1010 by 810.
    EXPECT_NEAR(picture.width * thouPerPixel, 1010, 10);
    EXPECT_NEAR(picture.height * thouPerPixel, 810, 10);
    // The pen runs along the edge of a pad, so half of it is outside.
    EXPECT_EQ(wrongPlaces([&](double x, double y) { return picture.marked(-x, y); }, 15), 0);
}

// Checked while compiling: a reducing Grain takes 3052 units to 1, and 1525, just under half of
// that, to 0.
static_assert(gastrel::Grain{true}(DsPoint{3052, 1525}) == DsPoint{1, 0});

/// Whether the printer gets reduced coordinates.
struct PrintedBoard : KnownBoard, testing::WithParamInterface<bool> {
    // The board is built by the base first. A true parameter turns WindowsNT off, which selects
    // the reduced coordinates.
    PrintedBoard()
    {
        putTorvaneProfileIntWithSection("System", "WindowsNT", !GetParam());
        putTorvaneProfileIntWithSection("Windows", "UseBlack", 1);
        set("Device", "Windows");
    }
};

INSTANTIATE_TEST_SUITE_P(FineAndReduced, PrintedBoard, testing::Bool());

TEST_P(PrintedBoard, IsDividedAmongItsPages)
{
    set("Mirrored", "1");
    putTorvaneProfileIntWithSection("Windows", "PagesX", 2);
    run(ID_ARTWORK, "pages.pdf");
    outputOf(tsprintfNT("pdftoppm -gray -r %d pages.pdf page", pixelsPerInch));
    // This must hold before the two pictures are read, so it ends the test if it fails.
    ASSERT_THAT(listDirectory(".", "page-*"), SizeIs(2));
    const Picture left{"page-1.pgm"}, right{"page-2.pgm"};
    // Half of the 198 mm printable width in thou, about 3898. The sheets meet at the middle of the
    // plot, so the middle of either sheet is this far from the seam.
    constexpr double halfPrintable = 99 / 0.0254; // A4, less its margins.
    const auto [dx, dy] = shift();
    const auto marked = [&](double x, double y) {
        const double across = -x - dx;
        // Nobody can say on which sheet the seam lies.
        if (std::abs(across) < 8)
            return clearance(x, y) < 0;
        // A place 100 thou left of the seam is on the first sheet, 3798 thou right of its middle;
        // one 100 thou right of it is on the second, 3798 left of its middle.
        return across < 0 ? left.marked(across + halfPrintable, y + dy) : right.marked(across - halfPrintable, y + dy);
    };
    EXPECT_EQ(wrongPlaces(marked), 0);
}

TEST_P(PrintedBoard, APlaneGoesToTheOverridingFile)
{
    showPlane();
    // With the name given beforehand the run asks for none, so no file dialog is expected below.
    gastrel::overrideWindowsSpoolFileName(pathOf("plane.pdf"));
    expectDialog("MORVIK_MORVIK");
    chooseCommand(ID_POWER_PLANE);
    outputOf(tsprintfNT("pdftoppm -singlefile -gray -r %d plane.pdf plane", pixelsPerInch));
    expectReliefsAndClearances(Picture{"plane.pgm"});
}

TEST_P(PrintedBoard, ATinyArcIsNoCircle)
{
    auto sliver = newRecord<Shape>(ItemClass::Figure);
    sliver.layer = board.top;
    sliver.code = board.lineWidthCode(40_thou);
    // The arc's end is only 100 units above its start, so both can fall on the same printer
    // coordinate. An arc that ends where it starts would then come out as a full circle.
    sliver.points = {pointAt<SbPoint>(at(450, 200), PointKind::ArcAcw),
                     pointAt<SbPoint>(at(250, 200), PointKind::ArcCentre),
                     pointAt<SbPoint>(at(450, 200) + Offset{0, 100}, PointKind::End)};
    ASSERT_NE(addFigureItem(sliver), none);
    run(ID_ARTWORK, "arc.pdf");
    outputOf(tsprintfNT("pdftoppm -singlefile -gray -r %d arc.pdf arc", pixelsPerInch));
    const auto [dx, dy] = shift();
    const Picture page{"arc.pgm"};
    EXPECT_TRUE(page.marked(dx + 450, dy + 200));
    // This place is 141 thou left of and 141 above the arc's centre, 199 away, so it would be dark
    // if the circle of radius 200 were drawn.
    EXPECT_FALSE(page.marked(dx + 109, dy + 341));
}

TEST_F(KnownBoard, AMissingApertureOrToolBlocksTheRun)
{
    // The board gets a width and a drill that the shipped lists do not have: artwork is stopped by
    // the 333 and drilling by the 77.
    board.via(at(400, 300), board.viaCode({.width = 333_thou, .drill = 77_thou}));
    for (const auto& [command, size] : {std::pair{ID_ARTWORK, "333"}, {ID_NC_DRILL, "77"}}) {

        expectDialog("MORVIK_MORVIK");
        expectFileDialog({pathOf("blocked.spl")});
        expectDialog("MORVIK_CHECK_CONTINUE", [=](DialogUser user) {
            EXPECT_THAT(user.rows(morvik::checking::lines), Contains(AllOf(HasSubstr("MISSING"), HasSubstr(size))));
            // OK is disabled, so closing the window is the way out, and it has to end in a message
            // and leave no file.
            EXPECT_FALSE(user.enabled(okButton));
            user.closeWindow();
        });
        expectMessage(HasSubstr("cancelled"));
        chooseCommand(command);
        EXPECT_FALSE(isFilePresent("blocked.spl"));
    }
}

/// Parts, a wide route, a circle, a text and copper at the limits of coordinates, where the way between two points, or
/// from a centre to its outline, is longer than any length.
struct FarBoard : Output {
    static constexpr Length far = largestLength;
    Board board;

    FarBoard()
    {
        const Code finger = board.padCode({60_thou, PadShape::Finger, 0, 32_thou, 0, 60_thou});
        const Handle definition = board.definition("FAR", {{{0, 0}, finger}, {{0, 100_thou}, finger}});
        const Handle right = board.component("U1", definition, {far, 0}, {.angle = 300});
        const Handle left = board.component("U2", definition, {-far, 0});
        // From -far to far is twice the largest length, so the difference between the two ends
        // can't be held as a length.
        board.route("A", board.top, board.pin(left, 0), board.pin(right, 0), {}, board.routeCode(100_thou));
        auto circle = newRecord<Shape>(ItemClass::Figure);
        circle.layer = board.top;
        circle.code = board.lineWidthCode(40_thou);
        circle.closed = true;
        // The centre is in the lower left corner of the coordinates, so the circle's left and
        // lower parts lie beyond the limit. The text and the copper area take two other corners.
        circle.points = {pointAt<SbPoint>({-far + 100_thou, -far}, PointKind::ArcAcw),
                         pointAt<SbPoint>({-far, -far}, PointKind::ArcCentre),
                         pointAt<SbPoint>({-far + 100_thou, -far}, PointKind::End)};
        EXPECT_NE(addFigureItem(circle), none);
        board.text(board.top, {far, far}, "EDGE");
        board.copper(board.top, {far - 100_thou, -far, far, -far + 100_thou});
        show("top_copper");
    }
};

TEST_F(FarBoard, EveryDeviceDrawsItOrSaysItCannot)
{
    putTorvaneProfileIntWithSection("Windows", "UseBlack", 1);
    // A film's coordinates have too few digits for it: the run fails and leaves no file.
    const struct {
        const char* device;
        const char* file;
        // Whether the device has a limited area, which brings the message that the plot does not
        // fit, and whether its numbers can hold the coordinates.
        bool hasArea, holdsIt;
    } devices[] = {{"PhotoPlot", "plot.spl", true, false},
                   {"PenPlot", "pen.spl", true, true},
                   {"DXF", "board.dxf", false, true},
                   {"Windows", "print.pdf", true, true}};
    for (const auto& [device, file, hasArea, holdsIt] : devices) {
        SCOPED_TRACE(file);
        set("Device", device);
        expectDialog("MORVIK_MORVIK");
        // The answers follow the order of the run: the size message, the file name, the aperture
        // list and last, where it applies, the failure that names the file.
        if (hasArea)
            expectMessage(morvik::str::doesNotFit, Answer::ok);
        expectFileDialog({pathOf(file)});
        if (std::string_view{device} == "PhotoPlot")
            expectDialog("MORVIK_CHECK_CONTINUE", [](DialogUser user) { user.ok(); });
        if (!holdsIt)
            expectMessage(HasSubstr(pathOf(file)));
        chooseCommand(ID_ARTWORK);
        EXPECT_EQ(isFilePresent(file), holdsIt);
        // The plotter has no aperture for a ring, which the others draw as a circle.
        if (!holdsIt)
            board.component("U3",
                            board.definition("RING", {{{}, board.padCode({40_thou, PadShape::Annulus, 0, 20_thou})}}),
                            {far, -far});
    }
    // The drill letters stand beside their holes, beyond the limit.
    set("Device", "PenPlot");
    expectDialog("MORVIK_MORVIK");
    expectMessage(morvik::str::doesNotFit, Answer::ok);
    expectFileDialog({pathOf("drills.spl")});
    expectDialog("MORVIK_CHECK_CONTINUE", [](DialogUser user) { user.ok(); });
    chooseCommand(ID_DRILL_DRAWING);
    // The size shows that drawing went on after the message, rather than stopping at the first
    // letter out of range.
    EXPECT_GT(readText("drills.spl").size(), 100u);
}

} // namespace
} // namespace torvane::test

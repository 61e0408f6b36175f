// The router's jobs on small boards, with the rule check as their judge.
#include "routing.hpp"

#include "geometry/geometry/geometry.hpp"
#include "platform/cliven/cliven.hpp"
#include "platform/drevak/drevak.hpp"
#include "platform/gui/processes.hpp"
#include "router/nollet/ids.hpp"
#include "router/nollet/nollet.hpp"

#include <random>

namespace torvane::test {
namespace {

using jxf::RouteSegment;

/// Copper that is only there to be in the way has no net.
const auto isClean = Each(IsMarker(ErrorRule::IsolatedCop));

// Takes thou and gives design units, so that the boards below can be laid out in thou.
DsPoint at(int x, int y)
{
    return {x * unitsPerThou, y * unitsPerThou};
}

DsRect box(int left, int low, int right, int high)
{
    return rectBetween(at(left, low), at(right, high));
}

// Gives each test an empty board one inch square, from 100 to 1100 thou, with spacings of 10 thou.
// A test adds pins and obstacles, lets runRouter route the design and merge the result, and then
// judges the merged design with countUnrouted and violations.
struct Router : BoardTest {
    Router()
    {
        Board::setSpacings(10_thou);
        board.outline(box(100, 100, 1100, 1100));
    }

    // Each call places a new component, P1, P2 and so on, so no pin is shared between connections.
    NodeRef pin(DsPoint place) { return Board::pin(board.component("P" + std::to_string(++pins), place, 1), 0); }
    void connect(std::string_view net, DsPoint from, DsPoint to) { board.connect(net, pin(from), pin(to)); }

    int pins = 0;
};

TEST_F(Router, KeepsClearOfEveryKindOfObstacleFromPinsOffTheGrid)
{
    // The fixed seed gives the same sequence in each run. The remainder by 41 less 20 lies between
    // -20 and 20 thou, which puts the pins off the grid.
    std::mt19937 random{7};
    const auto jitter = [&] { return static_cast<int>(random() % 41) - 20; };
    // The left pins climb while the right ones descend: row 0 runs from 250 up to 930 and row 4
    // from 930 down to 250. The connections cross, so one layer is not enough and vias are needed.
    for (int row = 0; row < 5; ++row) {
        const auto shape = std::array{PadShape::Finger, PadShape::Rectangle, PadShape::Diamond, PadShape::Bullet,
                                      PadShape::Octagon}[row];
        const Code code =
            Board::padCode({.width = 30_thou, .shape = shape, .firstLength = 30_thou, .secondLength = 30_thou});
        const Handle land = board.definition("LAND" + std::to_string(row), {{{}, code, PadSide::Top}});
        const Handle part =
            board.component("U" + std::to_string(row), land, at(250 + jitter(), 250 + 170 * row + jitter()),
                            {.angle = 450 * row, .mirrored = row % 2 == 1});
        board.connect("N" + std::to_string(row), Board::pin(part, 0),
                      pin(at(980 + jitter(), 930 - 170 * row + jitter())));
    }
    board.copper(board.top, box(400, 400, 500, 700));
    board.text(board.bottom, at(600, 560), "TEXT");
    board.area(AreaType::NoTracks, board.top, box(700, 200, 760, 500));
    // Covers everything from 700 thou upwards, on the bottom alone; the vias are still all
    // expected below that height.
    board.area(AreaType::NoVias, board.bottom, box(100, 700, 1100, 1100));
    const Handle wide = addNetClassItem("Wide");
    putNetNetClass(findNetName("N2"), wide);
    // Net N2 must keep 30 thou clear where the others need 10.
    addNetSpaceItem(wide, none, 30_thou);
    // Merging the result may add copper but must not change what is connected to what, so this is
    // compared again below.
    const auto before = circuit();

    const jxf::Document result = runRouter();
    EXPECT_EQ(countUnrouted(), 0);
    EXPECT_THAT(violations(), isClean);
    EXPECT_EQ(circuit(), before);
    EXPECT_THAT(result.vias, AllOf(Not(IsEmpty()), Each(Field(&jxf::NetVia::place, Field(&DsPoint::y, Lt(700_thou))))));
    for (const jxf::NetRoutes& routes : result.routes)
        for (const RouteSegment& segment : routes.segments)
            EXPECT_FALSE(segment.layer == 1 && isLineInRect(segment.start, segment.end, box(700, 200, 760, 500)));

    // The input file is unchanged since the first run, so the same job must give the same result,
    // letter for letter.
    ASSERT_TRUE(nollet::runBatch({"job.rcf", "in.jxf", "again.jxf", "status.txt"}));
    EXPECT_EQ(readText("again.jxf"), readText("out.jxf"));
}

TEST_F(Router, RipsUpTheShortRouteThatShutsALongOneIn)
{
    // A's direct way closes the only opening of the pocket in which B starts.
    board.copper(board.top, box(380, 300, 420, 550));
    board.copper(board.top, box(580, 300, 620, 550));
    // The floor leaves slits of 20 thou below the walls, which two spacings of 10 use up. The way
    // out is over the top, between x 420 and 580, and A passes there at y 600.
    board.copper(board.top, box(380, 260, 620, 280));
    connect("A", at(400, 600), at(600, 600));
    connect("B", at(500, 400), at(500, 900));

    runRouter({.job = "F 3", .layers = "1"});
    EXPECT_EQ(countUnrouted(), 1);
    EXPECT_THAT(readText("status.txt"), StartsWith(".sp_str 3 2\n.sp_cur S "));
    // With 0 as the second number the blocked connection stays open, and with 1 it is completed.
    // Each run starts from the routes that the one before merged into the design.
    runRouter({.job = "M 10 0 0", .layers = "1"});
    EXPECT_EQ(countUnrouted(), 1);
    runRouter({.job = "M 10 1 0", .layers = "1"});
    EXPECT_EQ(countUnrouted(), 0);
    EXPECT_THAT(violations(), isClean);
}

TEST_F(Router, NecksThroughAGapAndWidensWhereThereIsRoom)
{
    // With its line, the copper leaves 28 thou: room for the neck of 6 and two spacings, but not for 10.
    board.copper(board.top, box(580, 120, 620, 581));
    // The two pieces are 38 thou apart, and their lines take 10 of that. Two spacings leave 8 for
    // the track. At the far ends just 20 thou remain to the outline, so the gap is the way
    // through.
    board.copper(board.top, box(580, 619, 620, 1080));
    connect("A", at(300, 300), at(900, 900));

    // The first run lays the whole route at the width of the neck; the W job then widens the parts
    // outside the gap and leaves 6 thou inside it.
    EXPECT_THAT(segmentsOf(runRouter({.layers = "1"}), "A"),
                AllOf(Not(IsEmpty()), Each(Field(&RouteSegment::width, 6_thou))));
    EXPECT_THAT(segmentsOf(runRouter({.job = "W"}), "A"),
                AllOf(Contains(Field(&RouteSegment::width, 6_thou)), Contains(Field(&RouteSegment::width, 10_thou))));
    EXPECT_THAT(violations(), isClean);
}

TEST_F(Router, MitresSmoothsChecksAndUnroutesExistingRoutes)
{
    putAssSpc(SpacingCode::MaxMitre, PseudoLayer::All, {50_thou});
    // A goes up at x 200, across at y 500 and down at x 600, and B crosses it at (400, 500). The
    // jobs below build on each other's merged results, so their order matters.
    board.route("A", board.top, pin(at(200, 200)), pin(at(600, 200)), {at(200, 500), at(600, 500)});
    board.route("B", board.top, pin(at(400, 400)), pin(at(400, 800)));

    const auto marked = segmentsOf(runRouter({.job = "D"}), "A");
    // Just the middle segment of A meets B, so one of its three is marked.
    EXPECT_EQ(std::ranges::count(marked, true, &RouteSegment::error), 1);
    // Net names in the router's file have a prefix ending in "$", which the star stands for.
    EXPECT_THAT(segmentsOf(runRouter({.job = "U", .nets = "\"*$B\""}), "B"), IsEmpty());
    const auto mitred = segmentsOf(runRouter({.job = "C"}), "A");
    // Three segments and two cut corners. The corner at (200, 500) is cut 50 thou back along both
    // legs, from (200, 450) to (250, 500).
    EXPECT_EQ(mitred.size(), 5u);
    EXPECT_THAT(mitred, Contains(Truly([](const RouteSegment& segment) {
                    return rectBetween(segment.start, segment.end) == box(200, 450, 250, 500);
                })));
    // With B gone, A shrinks to the straight line between its pins at y 200, which in turn leaves
    // B a straight way from 400 to 800.
    EXPECT_THAT(segmentsOf(runRouter({.job = "S 1"}), "A"), SizeIs(1));
    EXPECT_THAT(segmentsOf(runRouter({.job = "E"}), "B"), SizeIs(1));
    EXPECT_THAT(violations(), isClean);
}

TEST_F(BoardTest, TakesBoardsAtTheLimitsOfCoordinates)
{
    // An inch square in either corner of the coordinates, and a board twice as wide as the largest length, whose pins
    // are that far apart. The design takes back no position outside its range, so the run is only written.
    const Length far = largestLength, inch = unitsPerInch;
    const DsRect boards[] = {
        {far - inch, far - inch, far, far}, {-far, -far, -far + inch, -far + inch}, {-far, -far, far, far}};
    for (const DsRect& outline : boards) {
        SCOPED_TRACE(PrintToString(outline));
        // Each round needs a design of its own: the old one is closed first, and the spacings are
        // set again for the new one.
        closeDesign();
        board = Board{};
        Board::setSpacings(10_thou);
        board.outline(outline);
        const DsPoint middle = centreOfRect(outline);
        const Code square = Board::padCode({.width = 60_thou, .shape = PadShape::Square});
        const Handle edge = board.component("P3", board.definition("SQUARE", {{{}, square}}), highCorner(outline));
        board.connect("A", Board::pin(board.component("P1", {middle.x, outline.ymin}, 1), 0), Board::pin(edge, 0));
        // A square corner at the limit, for the mitres.
        board.route("B", board.top, {{outline.xmin, outline.ymax}, highCorner(outline), {outline.xmax, outline.ymin}});
        for (const std::string job : {"E", "M 10 4 2", "C"}) {
            prepareRun({.job = job});
            ASSERT_TRUE(nollet::runBatch({"job.rcf", "in.jxf", "out.jxf", "status.txt"}));
            // Both nets must still be in the output, whatever the job did with them.
            EXPECT_THAT(readRouterFile("out.jxf").nets, SizeIs(2));
        }
    }
}

TEST_F(Router, WritesAWholeResultWhenItIsStopped)
{
    connect("A", at(300, 300), at(900, 700));
    prepareRun({.job = "M 1 0 2000000000"});
    // Runs as a separate program, because stopping it must not end the test.
    const auto router =
        startProcess({getProgramPath() + "nollet", {"-rcf", "job.rcf", "in.jxf", "out.jxf", "status.txt"}});
    ASSERT_TRUE(router);
    // The status file was emptied by prepareRun, so an .sm_end in it comes from this run. With
    // out.jxf there as well, a result exists before the stop.
    settleUntil([] { return isFilePresent("out.jxf") && readText("status.txt").find(".sm_end") != std::string::npos; });
    stopProcess(*router);
    EXPECT_THAT(segmentsOf(readRouterFile("out.jxf"), "A"), Not(IsEmpty()));
    // The last line must be complete, with its line end, even though the program was stopped at no
    // particular point.
    EXPECT_THAT(readText("status.txt"), ContainsRegex("sm_end[ 0-9]*\n$"));
}

TEST_F(Router, SaysInTheStatusFileWhyItFailed)
{
    // An unknown job letter, a job with too few numbers, and an area that the design does not
    // have. Each must leave a message and no output file.
    for (const Commands& commands : {Commands{.job = "Q"}, Commands{.job = "M 1"}, Commands{.area = "\"Nowhere\""}}) {
        prepareRun(commands);
        EXPECT_FALSE(nollet::runBatch({"job.rcf", "in.jxf", "out.jxf", "status.txt"}));
        EXPECT_THAT(readText("status.txt"), StartsWith(".err \""));
        EXPECT_FALSE(isFilePresent("out.jxf"));
    }
}

TEST_F(Router, ItsDialogSavesOnlyOnOk)
{
    using namespace nollet::router;
    connect("A", at(300, 300), at(900, 700));
    prepareRun();
    // Cancel comes first, while the file still has no routes; OK then writes the result into the
    // file that was opened.
    for (const bool accept : {false, true}) {
        expectFileDialog({pathOf("in.jxf")});
        expectDialog("NOLLET_ROUTER", [&](DialogUser user) {
            user.type(passes, "11");
            // The message has to be expected before the press that brings it up. 11 lies just past
            // the range, so this press starts no run.
            expectMessage(HasSubstr("from 1 to 10"));
            user.press(run);
            user.type(passes, "2");
            user.press(run);
            EXPECT_THAT(user.rows(progress), AllOf(Contains(StartsWith("Pass 1: 0 left")), Contains("Finished.")));
            user.press(accept ? okButton : cancelButton);
        });
        EXPECT_TRUE(nollet::runRouterDialog({}));
        EXPECT_EQ(readRouterFile("in.jxf").routes.size(), accept ? 1u : 0u);
    }
    // The command file exists, but it is not in the interchange format, so the dialog reports it
    // and gives false.
    expectMessage(HasSubstr("job.rcf cannot be read"));
    EXPECT_FALSE(nollet::runRouterDialog("job.rcf"));
}

} // namespace
} // namespace torvane::test

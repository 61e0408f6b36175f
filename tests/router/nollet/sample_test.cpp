// The sample board, routed from the batch router's dialog as a user would.
#include "routing.hpp"

#include "geometry/geometry/geometry.hpp"
#include "platform/cliven/cliven.hpp"

#include <filesystem>

namespace torvane::test {
namespace {

// Routes a copy of the sample board through the program's own dialogs and checks the design that
// results. A Choice says which strategy, nets, layers and area to pick, and runFromDialog plays
// the user from the menu command to the merged result. The tests usually unroute the board first,
// then route it again and look at the connections through routes, countUnrouted and violations.
enum BatchControl { area = 107, layers = 111, unroute = 114, ripUpAndRetry = 118, run = 127 };
enum ReportControl { lines = 101 };
enum ChooseNetsControl { candidates = 202, add = 215 };

// The defaults describe a full run: rip-up and retry, on all nets and layers, without an area.
struct Choice {
    BatchControl strategy = ripUpAndRetry;
    std::vector<std::string> nets, layers; ///< All when empty.
    std::string area;
};

/// Runs once and merges the result; gives the lines of the report.
std::vector<std::string> runFromDialog(const Choice& choice)
{
    std::vector<std::string> report;
    expectDialog("VEMBRIC_BATCH_ROUTER", [&](DialogUser user) {
        user.press(choice.strategy);
        if (!choice.layers.empty())
            user.chooseSeveral(layers, choice.layers);
        if (!choice.area.empty())
            user.choose(area, choice.area);
        // The net chooser and the report open while the run button is being handled, so both must
        // be expected before it is pressed.
        expectDialog("TOLLAM_CHOOSE_NETS", [&](DialogUser chooser) {
            // An empty choice selects every row that the chooser offers.
            chooser.chooseSeveral(candidates, choice.nets.empty() ? chooser.rows(candidates) : choice.nets);
            chooser.press(add);
            chooser.ok();
        });
        expectDialog("VEMBRIC_ROUTER_REPORT", [&](DialogUser reader) {
            // The report's OK button becomes available when the run is over; its lines are read
            // after that.
            reader.waitFor([&] { return reader.enabled(okButton); });
            report = reader.rows(lines);
            reader.ok();
        });
        user.press(run);
        // The question follows on OK, and yes is the answer that lets the result into the design.
        expectMessage(_, Answer::yes);
        user.ok();
    });
    chooseCommand(ID_BATCH_ROUTER);
    return report;
}

std::vector<Connection> routes()
{
    std::vector<Connection> found;
    // Connections that are still open are passed over, so an unrouted board gives an empty list.
    for (const Handle handle : each(nextConItem))
        if (isConRouted(handle))
            getConItem(handle, found.emplace_back());
    return found;
}

struct SampleBoard : ProgramTest {
    /// A copy, because the router's file is written beside the design.
    SampleBoard()
    {
        std::filesystem::copy_file(getProgramPath() + "samples/sample.pcb", "sample.pcb");
        openFile("sample.pcb");
    }
};

TEST_F(SampleBoard, IsWhollyRoutedAndCleanAfterBeingUnrouted)
{
    const auto before = circuit();
    runFromDialog({unroute});
    ASSERT_THAT(routes(), IsEmpty());

    EXPECT_THAT(runFromDialog({}), Contains(HasSubstr("100")));
    EXPECT_EQ(countUnrouted(), 0);
    EXPECT_THAT(violations(), IsEmpty());
    EXPECT_EQ(circuit(), before);
}

TEST_F(SampleBoard, KeepsToTheChosenNetsLayersAndArea)
{
    const Board board;
    const std::string bottom = getLayerName(board.bottom);
    DsRect left = emptyRect;
    for (const Connection& route : routes())
        left = united(left, route.bounds);
    // Takes a third off the right side of the box around all present routes. With a width of 900
    // the area keeps the left 600, and connections beyond it must stay open.
    left.xmax -= widthOf(left) / 3;
    board.area(AreaType::Routing, PseudoLayer::All, left, "Left");
    runFromDialog({unroute});

    runFromDialog({.nets = {"GND"}, .layers = {bottom}, .area = "Left"});
    // Without this check the loop below would pass on a board where nothing was routed.
    ASSERT_THAT(routes(), Not(IsEmpty()));
    for (const Connection& route : routes()) {
        EXPECT_EQ(getNetName(getConNet(route.handle)), "GND");
        EXPECT_EQ(getLayerName(route.layer), bottom);
        EXPECT_TRUE(contains(left, route.bounds));
    }
}

TEST_F(SampleBoard, KeepsItsFixedRoutes)
{
    Connection longest = std::ranges::max(routes(), {}, [](const Connection& route) { return route.points.size(); });
    // The flag is added to those already set, on every point, so that the whole route is fixed.
    for (RoutePoint& point : longest.points)
        point.flags |= RoutePointFlag::Fixed;
    ASSERT_TRUE(putConItem(longest));
    // Writes the design afresh for the router and collects the segments that its file marks as
    // fixed. Boxes are compared instead of ends, so the direction of a segment does not matter.
    const auto fixedSegments = [] {
        std::vector<DsRect> segments;
        prepareRun();
        for (const jxf::NetRoutes& net : readRouterFile("in.jxf").routes)
            for (const jxf::RouteSegment& segment : net.segments)
                if (segment.state == jxf::RouteState::fixed)
                    segments.push_back(rectBetween(segment.start, segment.end));
        return segments;
    };
    const std::vector<DsRect> before = fixedSegments();
    // A route of n points has n - 1 segments, so this shows that all of them reached the file as
    // fixed.
    ASSERT_THAT(before, SizeIs(longest.points.size() - 1));

    runFromDialog({unroute});
    // The order of the segments may change, but unrouting, and then routing the rest, must leave
    // each one where it was.
    EXPECT_THAT(fixedSegments(), UnorderedElementsAreArray(before));
    runFromDialog({});
    EXPECT_THAT(fixedSegments(), UnorderedElementsAreArray(before));
    EXPECT_EQ(countUnrouted(), 0);
    EXPECT_THAT(violations(), IsEmpty());
}

} // namespace
} // namespace torvane::test

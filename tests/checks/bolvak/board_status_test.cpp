// The board status report of a board whose figures are worked out by hand.

#include "checks/bolvak/bolvak.hpp"
#include "common/reports/ids.hpp"
#include "platform/hovrel/commands.hpp"
#include "support/program/program.hpp"

#include <numbers>

namespace torvane::test {
namespace {

// Runs the status command as a user would and compares its report with figures that can be checked
// on paper. The report is copied to a file, with the viewer switched off, because the tests read
// the text from there.
struct BoardStatus : BoardTest {
    static std::string report()
    {
        expectDialog("REPORTS_REPORT", [](DialogUser user) {
            user.check(reports::destination::view, false);
            user.check(reports::destination::copy);
            user.ok();
        });
        chooseCommand(ID_BOARD_STATUS);
        return readText(pathOf("BOLVAK.REP"));
    }

    /// A whole line in which each text ends at its column.
    static Matcher<std::string> HasRow(std::string line, std::vector<std::pair<int, std::string>> cells)
    {
        // Each gap is the end column less what is already on the line and the text itself: after
        // "Components", a "1" that ends at column 50 needs 50 - 10 - 1 = 39 spaces. The cells must
        // therefore be given from left to right and must fit, since a negative count would wrap
        // round to a huge one.
        for (const auto& [end, text] : cells)
            line += std::string(end - line.size() - text.size(), ' ') + text;
        // The line breaks on both sides make this the whole line, so an extra figure in the report
        // is a mismatch too.
        return HasSubstr("\n" + line + "\n");
    }
};

TEST_F(BoardStatus, CountsAndMeasuresTheBoard)
{
    // The board is 4 by 3 inches, hence 12 square inches.
    board.outline({1000_thou, 1000_thou, 5000_thou, 4000_thou});
    const Handle u1 = board.component("U1", {1500_thou, 1500_thou}, 33);
    // The definition has its pad on the top side, and mirroring the component brings it to the
    // bottom, where the second route ends.
    const Handle r1 = board.component("R1", board.definition("CHIP", {{{}, none, PadSide::Top}}),
                                      {1500_thou, 3500_thou}, {.mirrored = true});
    const NodeRef via = board.via({1500_thou, 2500_thou});
    const Code wide = Board::routeCode(33_thou);
    // This straight piece is 1000 thou long and gives the top layer its 1.000 inch.
    board.route("A", board.top, Board::pin(u1, 0), via, {}, wide);
    // The half circle has a radius of 500 thou, so its length is pi times 0.5, or 1.571 inches,
    // and both layers together make 2.571.
    board.routeAlong("A", board.bottom, via, Board::pin(r1, 0),
                     {pointAt<RoutePoint>({1500_thou, 2500_thou}, PointKind::HalfCw, RoutePointFlag::Necked),
                      pointAt<RoutePoint>({1500_thou, 3000_thou}, PointKind::ArcCentre),
                      pointAt<RoutePoint>({1500_thou, 3500_thou})},
                     wide);
    // These two connections stay unrouted. The pair of routes through the via counts as one
    // connection, so one of three is done, which gives 33 per cent.
    board.connect("A", Board::pin(u1, 0), Board::pin(u1, 1));
    board.connect("B", Board::pin(u1, 2), Board::pin(u1, 3));
    board.copper(board.top, {3000_thou, 3000_thou, 3500_thou, 3500_thou});
    board.text(PseudoLayer::AllElectrical, {2000_thou, 3000_thou}, "REV A");
    auto marker = newRecord<ErrorMarker>(ItemClass::ErrorMarker);
    marker.layer = board.bottom;
    addErrorItem(marker);

    const std::string text = report(), top = getLayerName(board.top), bottom = getLayerName(board.bottom);
    // The 34 pins make two whole ICs of 16 pins, and 12 square inches shared by two gives 6.000
    // for each.
    for (const auto& row :
         {HasRow("Components", {{50, "1"}, {65, "1"}, {80, "2"}}),
          HasRow("Equivalent 16-pin ICs", {{50, "2"}, {80, "2"}}),
          HasRow("Board area per IC (sq in)", {{50, "6.000"}, {80, "6.000"}}),
          HasRow("Board", {{50, "12.000"}, {65, "4.000"}, {80, "3.000"}}),
          HasRow("Component pins", {{50, "33"}, {70, "1"}, {80, "34"}}), HasRow(getAssLpcName(0), {{40, "1"}}),
          HasRow("Nets", {{40, "2"}, {60, "1"}, {80, "3"}}), HasRow(getAssRouName(wide), {{68, "1"}, {80, "1"}}),
          HasRow("Total", {{44, "2"}, {68, "1"}, {80, "1"}}), HasRow("Routing completed (%)", {{56, "33"}}),
          HasRow(top, {{40, "1"}, {70, "1"}, {80, "1.000"}}), HasRow(bottom, {{70, "1"}, {80, "1.571"}}),
          HasRow("Total", {{40, "1"}, {70, "2"}, {80, "2.571"}}), HasRow(bottom, {{30, "1"}, {40, "1"}})})
        EXPECT_THAT(text, row);
}

TEST_F(BoardStatus, AnEmptyDesignHasNoBoardOrDensity)
{
    // Without an outline there is no area to show or to divide by, so both rows keep their titles
    // and have no figures.
    EXPECT_THAT(report(), AllOf(HasRow("Board", {}), HasRow("Board area covered (%)", {})));
}

TEST_F(BoardStatus, TheAreaFollowsBulgesNotchesAndCutouts)
{
    Shape outline;
    // The plain outline is stored first and read back, so that the record is a valid one whose
    // points can then be replaced.
    getBoardItem(board.outline({0, 0, 10_mm, 10_mm}), outline);
    const auto point = [](int x, int y, PointKind kind = PointKind::Slanted) {
        return pointAt<SbPoint>({x * unitsPerMm, y * unitsPerMm}, kind);
    };
    using enum PointKind;
    // A square of 400 mm with a half disc added on the right, and a smaller one bitten out of the top.
    outline.points = {point(0, 0),     point(400, 0, HalfAcw),  point(400, 200, ArcCentre),
                      point(400, 400), point(300, 400, HalfCw), point(200, 400, ArcCentre),
                      point(100, 400), point(0, 400),           point(0, 0, End)};
    // The cutout goes into the same list of points, after the End point that closes the outer
    // edge.
    for (const SbPoint& corner : rectangleOutline({10_mm, 10_mm, 60_mm, 30_mm}, ShapePointFlag::Cutout))
        outline.points.push_back(corner);
    ASSERT_TRUE(putBoardItem(outline));
    // The area is in square units, hence the two divisions. The half disc on the right has a
    // radius of 200 mm and the bite one of 100 mm; less the cutout of 50 by 20 mm, about 206,124
    // square mm remain.
    EXPECT_NEAR(bolvak::initReport().boardArea / unitsPerMm / unitsPerMm,
                400 * 400 + std::numbers::pi * (200 * 200 - 100 * 100) / 2 - 50 * 20, 0.01);
}

} // namespace
} // namespace torvane::test

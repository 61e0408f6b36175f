// What the front end makes of a design.
#include "output/selvar/selvar.hpp"
#include "output/tamblo/tamblo.hpp"
#include "support/board/board.hpp"
#include "support/user/user.hpp"

namespace torvane::test {
namespace {

using namespace tamblo;

// Runs the front end over a small board and reads the drawing file back to see what was plotted. A
// test lays out `board`, adjusts `run`, and calls plotted() for one kind of record. Both members
// live as long as the test, so an option or board item set for one expectation still holds for
// those after it.
struct FrontEnd : WindowTest {
    Board board;
    // The gap of 15 thou widens what a negative plane clears on both sides: a 60 thou pad gives 60
    // + 2 * 15 = 90, a 10 thou track 40.
    PPselections run{.device = Device::Dxf, .plot = true, .plated = true, .isolationGap = 15_thou, .dxf = DxfDevice{}};
    bool complete = false;
    const DsPoint at{1000_thou, 1000_thou};

    bool write() { return selvar::plotterFrontEnd(run, "drawing", "table", complete); }

    // Plots the board again on each call, so the records reflect `run` and the layers as they
    // stand now. The && chain keeps a failed write from being followed by reading an earlier
    // drawing; the test then fails and gets an empty list.
    template <class Record>
    std::vector<Record> plotted()
    {
        std::vector<Record> records;
        // The kind passed here must match Record, or std::get would throw on the first other
        // record. Returning true asks for the next record.
        EXPECT_TRUE(write() && idfOpenFileRead() && idfEnumFile(idfKindOf<Record>(), [&](const IdfRecord& record) {
                        records.push_back(std::get<Record>(record));
                        return true;
                    }));
        return records;
    }

    static void showOnly(Layer shown)
    {
        for (const Layer layer : each(nextLayerItem))
            setDisLayerVisible(layer, layer == shown);
    }

    // Looks at symbol and size only; position and rotation have to be matched separately where
    // they matter.
    static auto isPad(PlotSymbol symbol, Length size)
    {
        return AllOf(Field(&IdfPad::symbol, symbol), Field(&IdfPad::size, size));
    }
};

TEST_F(FrontEnd, PlotsWhatIsDisplayedAndThinsACheckPlot)
{
    board.route("A", board.top, {{100_thou, 100_thou}, {300_thou, 100_thou}});
    board.route("B", board.bottom, {{100_thou, 200_thou}, {300_thou, 200_thou}});
    board.copper(board.top, {400_thou, 400_thou, 500_thou, 500_thou});
    showOnly(board.top);
    // One line is expected although two routes exist, because B lies on the hidden bottom layer.
    // Its 10 thou is the width a route gets when no route code is given.
    EXPECT_THAT(plotted<IdfLine>(), ElementsAre(FieldsAre(DsPoint{100_thou, 100_thou}, _, _, 10_thou)));
    EXPECT_THAT(plotted<IdfShape>(), ElementsAre(Field(&IdfShape::fill, IdfFill::Solid)));
    // A check plot keeps the same items but draws the route 1 unit wide and the copper as an
    // outline instead of solid.
    run.runType = RunType::CheckPlot;
    EXPECT_THAT(plotted<IdfLine>(), ElementsAre(Field(&IdfLine::width, 1)));
    EXPECT_THAT(plotted<IdfShape>(), ElementsAre(Field(&IdfShape::fill, IdfFill::Outline)));
}

TEST_F(FrontEnd, RoutesKeepHalfCirclesAndTeardropsAndAreTrimmedAtPads)
{
    const DsPoint end = at + Offset{200_thou, 0};
    // The centre lies 100 thou from both ends, so the three points describe one half circle. It
    // must come out as a single clockwise arc from `at` to `end`, hence the false for
    // anticlockwise.
    board.routeAlong("A", board.top, board.junction(at, board.top), board.junction(end, board.top),
                     {pointAt<RoutePoint>(at, PointKind::HalfCw),
                      pointAt<RoutePoint>(at + Offset{100_thou, 0}, PointKind::ArcCentre),
                      pointAt<RoutePoint>(end, PointKind::End)});
    EXPECT_THAT(plotted<IdfArc>(), ElementsAre(FieldsAre(at, end, _, false, _, 10_thou)));

    const DsPoint far{2000_thou, 2000_thou};
    // The corner is only 5 thou from the via, so the first segment ends inside the via's pad and
    // is trimmed away, leaving the 300 thou segment. The check plot below does not trim and shows
    // both.
    board.route("B", board.top, board.via(far), board.junction(far + Offset{5_thou, 300_thou}, board.top),
                {far + Offset{5_thou, 0}}, board.routeCode(80_thou));
    EXPECT_THAT(plotted<IdfLine>(), SizeIs(1));
    run.runType = RunType::CheckPlot;
    EXPECT_THAT(plotted<IdfLine>(), SizeIs(2));

    RoutePoint start = pointAt<RoutePoint>({500_thou, 0});
    start.teardropOut = 300;
    board.routeAlong("C", board.top, board.via({500_thou, 0}), board.junction({900_thou, 0}, board.top),
                     {start, pointAt<RoutePoint>({900_thou, 0}, PointKind::End)});
    // The run is still a check plot here, and the one shape is the teardrop at the start of route
    // C.
    EXPECT_THAT(plotted<IdfShape>(), SizeIs(1));
}

TEST_F(FrontEnd, PadsAndNamesFollowTheOptions)
{
    const Code diamond = board.padCode({.width = 50_thou, .shape = PadShape::Diamond});
    // The angle is in tenths of a degree. A diamond is plotted as a square turned by 450, so with
    // the part's 900 the rotation becomes 1350; the adjustment makes its width 50 + 4 = 54 thou.
    board.component("U1", board.definition("D", {{{}, diamond}}), at, {.angle = 900});
    // Definition E has no pads, so R1 adds a name to the plot and nothing to the pad list.
    board.component("R1", board.definition("E", {}), at + Offset{at});
    run.padAdjustment = 4_thou;
    run.excludeNames = run.mirrorNames = true;
    // The letters count singly: U1 is left out because U is among them, not because its name
    // starts with "CU".
    run.excludedInitials = "CU";
    EXPECT_THAT(plotted<IdfPad>(),
                ElementsAre(AllOf(isPad(PlotSymbol::Square, 54_thou), Field(&IdfPad::rotation, 1350))));
    EXPECT_THAT(plotted<IdfText>(), ElementsAre(AllOf(Field(&IdfText::text, "R1"), Field(&IdfText::mirrored, true))));
}

TEST_F(FrontEnd, PlanesRelieveTheirOwnPadsAndClearTheOthers)
{
    const Handle part = board.component("U1", at, 4);
    // Pins 0 and 1 belong to the plane's net, pin 2 is routed to something else on the plane's
    // layer, and pin 3 stays unconnected. The negative plot below has a different answer for each
    // of these three cases.
    run.planeNet = getConNet(board.connect("GND", board.pin(part, 0), board.pin(part, 1)));
    board.route("A", board.bottom, board.pin(part, 2), board.junction(at + Offset{at}, board.bottom));
    showOnly(run.planeLayer = board.bottom);
    setDisCategoryVisible(ItemClass::Connection, false);
    run.runType = RunType::PowerPlane;
    EXPECT_THAT(plotted<IdfPad>(), ElementsAre(isPad(PlotSymbol::Circle, 60_thou)));
    run.negative = true;
    const auto thermal = isPad(PlotSymbol::PwrCircle, 60_thou);
    const auto cleared = isPad(PlotSymbol::Circle, 90_thou);
    // In pin order: two thermal reliefs at the pad's own size, a clearance of 90 thou round the
    // routed pin, and an isolating ring for the unconnected one. With fillIsolated set, that ring
    // becomes a full clearance as well.
    EXPECT_THAT(plotted<IdfPad>(), ElementsAre(thermal, thermal, cleared, isPad(PlotSymbol::IsoCircle, 60_thou)));
    EXPECT_THAT(plotted<IdfLine>(), ElementsAre(Field(&IdfLine::width, 40_thou)));
    run.fillIsolated = true;
    EXPECT_THAT(plotted<IdfPad>(), ElementsAre(thermal, thermal, cleared, cleared));
}

TEST_F(FrontEnd, HolesAreDrilledByPlatingAndListedWithTheirLetters)
{
    const Code bare = board.padCode({.width = 150_thou, .drill = 125_thou, .plated = false});
    board.component("U1", board.definition("D", {{{}}, {{200_thou, 0}}, {{400_thou, 0}, bare}}), at);
    run.runType = RunType::NcDrill;
    // Only the two plated holes are drilled; the 125 thou hole waits for the run with `plated`
    // false.
    EXPECT_THAT(plotted<IdfDrill>(), ElementsAre(FieldsAre(at, 32_thou), _));
    EXPECT_THAT(plotted<IdfPad>(), IsEmpty());
    run.plated = false;
    EXPECT_THAT(plotted<IdfDrill>(), ElementsAre(Field(&IdfDrill::size, 125_thou)));

    showOnly(none);
    run.runType = RunType::DrillDrawing;
    // The place in the list gives the letter, with index 0 unused: 32 thou stands at index 2 and
    // so gets B. The letter is centred 500 units to the right of the hole, so its origin is 500 -
    // 20 / 2 = 490 across and -40 / 2 = -20 up.
    run.letters = {.sizes = {0, 0, 32_thou}, .offset = 500, .height = 40, .width = 20, .lineWidth = 5};
    EXPECT_THAT(plotted<IdfText>(),
                ElementsAre(AllOf(Field(&IdfText::text, "B"), Field(&IdfText::origin, at + Offset{490, -20})), _));
    EXPECT_FALSE(complete);
    // The 125 thou hole has no letter, so it is not marked on the drawing, but the table must
    // still list it. The pattern allows the sizes to be printed with or without decimals.
    EXPECT_THAT(readText("table"), ContainsRegex("32[.0]* +B +2\n +125[.0]* No letter +1\n"));
}

TEST_F(FrontEnd, CancelAndAFullDiscFailTheRun)
{
    board.component("U1", at);
    expectDialog("TAMBLO_PROGRESS", [](DialogUser user) { user.cancel(); });
    EXPECT_FALSE(write());
    EXPECT_EQ(getLastError(), OutputError::cancelled);

    // Declared after the cancelled run, so that the shortage affects only the second write.
    const FullDisc full{100};
    EXPECT_FALSE(write());
    EXPECT_EQ(getLastError(), SystemError::discFull);
}

} // namespace
} // namespace torvane::test

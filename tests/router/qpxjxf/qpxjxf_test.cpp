// What the interchange file says of a board.
#include "archive/pcbqpx/pcbqpx.hpp"
#include "archive/qpx/qpx.hpp"
#include "common/oxu/oxu.hpp"
#include "geometry/geometry/geometry.hpp"
#include "platform/catalogue/catalogue.hpp"
#include "platform/gui/gui.hpp"
#include "router/jxf/curves.hpp"
#include "router/jxf/jxf.hpp"
#include "router/qpxjxf/qpxjxf.hpp"
#include "support/board/board.hpp"
#include "support/sandbox/sandbox.hpp"

namespace torvane::test {
namespace {

// Exports a small board to an interchange file and compares what is read back with what the
// database holds. The constructor loads the resource library and draws a square outline, and a
// test then adds parts, copper or text to the board. write() takes the database through the QPX
// stage into the file, and read() parses that file into a document to inspect. The two share only
// the file on disk, so a successful write() must come first. One test also edits a file in place
// through readJXF, setJXFgrids and writeJXF, which keep the loaded file between calls.
struct Interchange : Test {
    Interchange()
    {
        GUIloadResourceLibrary("RESOURCE.DLL");
        board.outline({0, 0, 3000_thou, 3000_thou});
    }

    // Returns 0 on success, otherwise the id of a string that gives the reason. Only the default
    // path is one that read() opens.
    static StringId write(const std::string& path = "board.jxf")
    {
        vos::VosEntity root;
        pcbqpx::outputAllQPX();
        EXPECT_TRUE(pcbqpx::transferPCBtoQPX(root));
        return qpxjxf::writeQPXtoJXF(qem::Root{root}, path);
    }

    // Parsing runs under runTrapped, so an abort in the reader shows as a non-zero code in the
    // expectation.
    static jxf::Document read()
    {
        jxf::Document document;
        EXPECT_EQ(runTrapped([&] { jxf::readJxfDocument("board.jxf", document); }), 0);
        return document;
    }

    Board board{4};
};

TEST_F(Interchange, PutsEveryPadWhereTheDatabaseHasIt)
{
    using enum PadShape;
    std::vector<PinPlan> pins;
    for (const PadShape shape : {Round, Finger, Rectangle, Bullet, Pointer, Square, Diamond, Triangle}) {
        const Code code = Board::padCode({.width = 30_thou,
                                          .shape = shape,
                                          .angle = shape == Round ? 0 : 300,
                                          .firstLength = 10_thou,
                                          .secondLength = 40_thou});
        // The size is taken before the new pin goes in, so the eight pins stand at x = 0, 101, 202
        // and so on up to 707 thou.
        pins.push_back({{static_cast<Length>(pins.size()) * 101_thou, 33_thou}, code, PadSide::Top, 150});
    }
    const Handle definition = board.definition("MIXED", pins);
    const Handle symbols[] = {
        board.component("U1", definition, {1000_thou, 1000_thou}, {.angle = 900}),
        board.component("U2", definition, {2000_thou, 2000_thou}, {.angle = 337, .mirrored = true})};
    // One pin of the turned and mirrored part gets an orientation of its own, so the part's angle
    // alone does not explain its pad.
    putSymbolPinOrient(ItemClass::Component, symbols[1], 2, 700);
    ASSERT_EQ(write(), 0);

    const jxf::Document document = read();
    for (int index = 0; index < 2; ++index) {
        for (int number = 0; number < std::ssize(pins); ++number) {
            SCOPED_TRACE(testing::Message() << index << '.' << number);
            Pin pin;
            ASSERT_TRUE(getSymbolPin(ItemClass::Component, symbols[index], number, pin));
            EXPECT_EQ(document.footprints[index].variants[0].pins[number], pin.position);
            const auto pad =
                std::ranges::find(document.pads, document.components[index].pins[number].pad, &jxf::Pad::name);
            ASSERT_EQ(pad->lands.size(), 1u);
            // The mirrored part's top pads must land on layer 4 of this four-layer board instead
            // of layer 1.
            EXPECT_EQ(pad->lands[0].layers.first, index == 0 ? 1 : 4);
            // Only chord starts are added. That is enough for a closed outline, where one chord
            // ends at the start of the next.
            DsRect bounds = emptyRect;
            for (const jxf::ShapeSegment& segment : pad->lands[0].outline)
                for (const jxf::Chord& chord : jxf::chordsOf(segment))
                    addPointToRect(chord.start, bounds);
            const DsRect expected = getPadBounds(getAssPad(pin.padCode), {}, pin.angle);
            // Containment both ways holds each side to within 1 thou; one direction alone would
            // let a much smaller outline pass.
            EXPECT_TRUE(contains(widened(expected, 1_thou), bounds) && contains(widened(bounds, 1_thou), expected))
                << PrintToString(bounds) << PrintToString(expected);
        }
    }
}

TEST_F(Interchange, TakesItemsAtTheLimitsOfCoordinates)
{
    // The way between the two parts, and from each to its pads and outlines, is longer than any length.
    const Length far = largestLength;
    const Handle parts[] = {board.component("R1", {far, 0}), board.component("R2", {-far, 0})};
    board.route("FAR", board.top, Board::pin(parts[1], 0), Board::pin(parts[0], 0));
    // A strip 100 thou high along the lower limit, so only its upper side has room for the stroke.
    board.copper(board.top, {-far, -far, far, -far + 100_thou});
    board.text(board.top, {far, far}, "EDGE");
    ASSERT_EQ(write(), 0);

    const jxf::Document document = read();
    for (int index = 0; index < 2; ++index) {
        for (int number = 0; number < 2; ++number) {
            Pin pin;
            ASSERT_TRUE(getSymbolPin(ItemClass::Component, parts[index], number, pin));
            EXPECT_EQ(document.footprints.at(index).variants.at(0).pins.at(number), pin.position);
        }
    }
    // The stroke round the copper goes beyond the limit on three sides, and stops there.
    DsRect stroke = emptyRect;
    for (const jxf::LayerShape& copper : document.coppers)
        for (const jxf::Outline& outline : copper.region.outlines)
            for (const jxf::ShapeSegment& segment : outline)
                for (const jxf::Chord& chord : jxf::chordsOf(segment))
                    addPointToRect(chord.start, stroke);
    // On the free side, 100 thou of copper and 5 thou of stroke make 105.
    const DsRect expected{-far, -far, far, -far + 105_thou};
    EXPECT_TRUE(contains(widened(expected, 1_thou), stroke) && contains(widened(stroke, 1_thou), expected))
        << PrintToString(stroke);
    // The text's box starts half a line width (of 10 thou) before its position, which is the limit, and ends at it.
    ASSERT_EQ(document.texts.size(), 1u);
    std::set<Length> sides;
    for (const jxf::Outline& outline : document.texts[0].region.outlines)
        for (const jxf::ShapeSegment& segment : outline)
            sides.insert(segment.start.x);
    EXPECT_THAT(sides, ElementsAre(far - 5_thou, far));
}

TEST_F(Interchange, ChangingTheGridsChangesNothingElse)
{
    const Handle part = board.component("R1", {500_thou, 500_thou});
    board.route("A \"B\"", board.top, Board::pin(part, 0), Board::pin(part, 1), {{550_thou, 600_thou}});
    putRouterGrid(11111);
    putRouterViaGrid(22222);
    ASSERT_EQ(write(), 0);
    std::string expected = readText("board.jxf");
    // The pair is 11 characters long with its tab. If it were absent, find() would give npos and
    // replace() would throw, so the test cannot pass on unchanged text.
    expected.replace(expected.find("11111\t22222"), 11, "5\t10");

    // The read must come first: setJXFgrids and writeJXF take no document and work on what it
    // loaded.
    ASSERT_EQ(qpxjxf::readJXF("board.jxf"), 0);
    qpxjxf::setJXFgrids(5, 10);
    ASSERT_EQ(qpxjxf::writeJXF("board.jxf"), 0);
    EXPECT_EQ(readText("board.jxf"), expected);
    EXPECT_EQ(qpxjxf::readJXF("missing.jxf"), AbortCode::cannotOpen);
    EXPECT_NE(qpxjxf::writeJXF("board.jxf"), 0);
}

TEST_F(Interchange, MarksTheNetsThatMustBeLeftAloneAndFailsWithAReason)
{
    const Handle part = board.component("R1", {500_thou, 500_thou}, 4);
    // The plane layer bears the same name as the net below, and that net is expected to be marked
    // as power.
    putLayerType(board.copperLayers[1], LayerType::PowerPlane);
    putLayerName(board.copperLayers[1], "GND");
    board.connect("GND", Board::pin(part, 0), Board::pin(part, 1));
    board.connect("", Board::pin(part, 2), Board::pin(part, 3));
    // This track has no net name and ends on no pin. It must come out as a fixed net, unlike the
    // unnamed connection between two pins.
    board.route("", board.top, {{100_thou, 100_thou}, {200_thou, 100_thou}});
    ASSERT_EQ(write(), 0);
    std::vector<std::pair<bool, bool>> marks;
    for (const jxf::Net& net : read().nets)
        marks.emplace_back(net.power, net.fixed);
    EXPECT_THAT(marks, ElementsAre(Pair(true, false), Pair(false, false), Pair(false, true)));

    EXPECT_THAT(loadString(write("no/such/folder.jxf")), Not(IsEmpty()));
    EXPECT_NE(getLastError(), 0u);
}

} // namespace
} // namespace torvane::test

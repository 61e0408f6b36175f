// Export to Router and Import Routes: what comes back, and what a bad file leaves.
#include "archive/qpx/qpx.hpp"
#include "common/oxu/oxu.hpp"
#include "router/jxf/jxf.hpp"
#include "router/vembric/cycle.hpp"
#include "router/vembric/ids.hpp"
#include "support/program/program.hpp"

#include <random>

namespace torvane::test {
namespace {

using namespace vembric;

// Control id of the list whose rows saying() reads in the ERROR_LIST dialog.
constexpr ControlId messageList = 1000;

// Turns whole thou into database units. A thou is 2540 units, so at(500, 500) is (1270000,
// 1270000), the form in which copper() prints positions.
DsPoint at(int x, int y)
{
    return {x * unitsPerThou, y * unitsPerThou};
}

/// Every segment and via, whichever way it runs and whatever connection it belongs to. Centres are to the thou.
std::multiset<std::string> copper()
{
    // Positions become text so that a whole piece of copper is a single comparable string, and a
    // mismatch can be read straight from the test's output.
    const auto text = [](DsPoint point) { return tsprintfNT("(%d,%d)", point.x, point.y); };
    // A multiset keeps duplicates: two tracks lying on top of each other on one layer must both
    // come back, not just one of them.
    std::multiset<std::string> pieces;
    for (const Handle net : each(nextNetItem))
        for (const Handle handle : each(nextNetConnection, net)) {
            Connection route;
            getConItem(handle, route);
            // Unrouted connections add nothing here, so a test that cares about them has to
            // compare circuit() or a count of connections as well.
            for (std::size_t index = 0; route.routed && index + 1 < route.points.size(); ++index) {
                const RoutePoint& from = route.points[index];
                const bool arc = isArcKind(kindOf(from));
                // An arc takes three points: start, centre, end. The increment here steps to the
                // centre and the one in the loop steps to the end. With Vertical, ArcCw,
                // ArcCentre, Horizontal, End the pieces start at points 0, 1 and 3, and the centre
                // is never taken for the end of a track.
                const DsPoint centre = arc ? positionOf(route.points[++index]) : DsPoint{};
                std::string a = text(positionOf(from)), b = text(positionOf(route.points[index + 1]));
                // Gives a piece the same text in either direction. A straight track is sorted by
                // its end texts. An arc can't be, since swapping its ends alone would make it the
                // other part of the circle, so a clockwise arc is rewritten as the anticlockwise
                // one from its end to its start.
                if (arc ? isClockwiseKind(kindOf(from)) : b < a)
                    std::swap(a, b);
                // The layer is printed by its physical number. The flags are those of the point
                // where the piece starts, cut down to Fixed and Necked, so a difference in other
                // flags does not count.
                pieces.insert(tsprintfNT("%s-%s about (%.0f,%.0f) layer %d code %d flags %d", a, b, centre.x / 2540.0,
                                         centre.y / 2540.0, getLayerPhysicalLayer(route.layer), route.code,
                                         from.flags & (RoutePointFlag::Fixed | RoutePointFlag::Necked)));
            }
        }
    // Vias are listed apart from the connections, so one that lost its tracks would still show up.
    for (const Handle handle : each(nextViaItem)) {
        Via via;
        getViaItem(handle, via);
        pieces.insert(tsprintfNT("via %s code %d fixed %d", text(via.position), via.viaCode, isViaFixed(handle)));
    }
    return pieces;
}

// Fixture with two four-pin components on a board and the interchange file that both commands use.
// A test draws its routes, takes copper(), exports, perhaps edits the file, imports, and compares.
class Merge : public BoardTest {
protected:
    const Handle left = board.component("U1", at(1000, 1000), 4);
    const Handle right = board.component("U2", at(3000, 2000), 4);
    const std::string file = pathOf("my board.jxf");

    // The member initialisers have placed U1 and U2 by the time the outline is drawn. It starts at
    // 0, so a route with a negative y lies outside it.
    Merge() { board.outline({0, 0, 6000_thou, 6000_thou}); }

    // Runs one command with its file dialog answered by the interchange file. What the command
    // shows after that is queued by expectAfterFile, behind the file dialog, and all of it before
    // the command starts.
    void choose(
        EventId command, std::function<void()> expectAfterFile = [] {})
    {
        expectFileDialog({file});
        expectAfterFile();
        chooseCommand(command);
    }
    // Changes the exported file through the program's own reader and writer, so the result stays
    // well formed and only its content differs from what was exported.
    void editFile(Callback<void(jxf::Document&)> edit)
    {
        jxf::Document document;
        jxf::readJxfDocument(file, document);
        edit(document);
        jxf::writeJxfDocument(file, document);
    }
    /// The list of messages, which must have one with these words.
    static std::function<void()> saying(std::string words)
    {
        // The words are captured by value, as the function returned here runs after saying() has
        // ended.
        return [=] {
            expectDialog("ERROR_LIST", [=](DialogUser user) {
                EXPECT_THAT(user.rows(messageList), Contains(HasSubstr(words)));
                user.escape();
            });
        };
    }
};

// Puts many kinds of routing on one board: an arc, necked and fixed tracks, a fork, two route
// codes, an open connection, a copper terminal and a via in a pad.
TEST_F(Merge, ARoundTripKeepsTheCopperTheNetsAndTheName)
{
    const NodeRef via = board.via(at(2000, 1500));
    setViaFixed(via.item, true);
    board.routeAlong("CLK", board.top, Board::pin(left, 0), via,
                     {pointAt<RoutePoint>(at(1000, 1000), PointKind::Vertical, RoutePointFlag::Necked),
                      pointAt<RoutePoint>(at(1000, 1200), PointKind::ArcCw, RoutePointFlag::Fixed),
                      pointAt<RoutePoint>(at(1300, 1200), PointKind::ArcCentre),
                      pointAt<RoutePoint>(at(1300, 1500), PointKind::Horizontal),
                      pointAt<RoutePoint>(at(2000, 1500), PointKind::End)});
    // Three CLK tracks meet at this point with no via or pad there, so the fork has to survive as
    // a junction.
    const NodeRef fork = Board::junction(at(3000, 1500), board.bottom);
    board.route("CLK", board.bottom, via, fork);
    board.route("CLK", board.bottom, fork, Board::pin(right, 0));
    board.route("CLK", board.bottom, fork, Board::pin(right, 1), {at(3100, 1600)}, Board::routeCode(27_thou));
    board.route("", board.top, Board::pin(left, 1), Board::pin(right, 2), {at(3200, 900)});
    board.connect("OPEN", Board::pin(left, 2), Board::pin(right, 3));
    const Handle pour = board.copper(board.top, {1250_thou, 900_thou, 1500_thou, 1100_thou});
    board.connect("GND", Board::pin(left, 3), Board::terminal(pour, at(1300, 1000)));
    // The pad is on the top side only, and the via below stands at the same position. The two are
    // connected but have no track between them.
    const Handle smd = board.component("R1", board.definition("SMD", {{{}, none, PadSide::Top}}), at(500, 500));
    const NodeRef inPad = board.via(at(500, 500));
    board.connect("GND", Board::pin(smd, 0), inPad);
    board.route("GND", board.bottom, inPad, Board::pin(left, 3));
    saveAs(pathOf("my board.pcb"));
    // Both snapshots are taken after the save and before the export, so they describe just what
    // the file is made from.
    const auto before = copper();
    const auto nets = circuit();

    choose(ID_EXPORT_TO_ROUTER);
    choose(ID_IMPORT_ROUTES, saying("narrower route code"));

    auto after = copper();
    // The import adds one track that starts at the pad at (500, 500) thou, which is (1270000,
    // 1270000) in units. It is taken out, and counted, before the rest is compared. More than one
    // such piece, or none, fails the test.
    EXPECT_EQ(std::erase_if(after, [](auto& piece) { return piece.starts_with("(1270000,1270000)-(1270000,"); }), 1u)
        << "the via is joined to the pad that it stands in";
    EXPECT_EQ(after, before);
    EXPECT_EQ(circuit(), nets);
    EXPECT_EQ(getCopperNet(nextCopperItem(none)), findNetName("GND"));
    // The design keeps the name of its board file and does not take that of the interchange file.
    // The save had cleared the modified mark, so it is the import that sets it again.
    EXPECT_EQ(getDesignName(), pathOf("my board.pcb"));
    EXPECT_TRUE(getDesignStatus().modified);
}

// The copper terminal and pin 0 of U1 share the position (1000, 1000), so the connection between
// them has no length.
TEST_F(Merge, ACopperTerminalOnAPinStaysOnTheNet)
{
    const Handle pour = board.copper(board.top, {900_thou, 900_thou, 1100_thou, 1100_thou});
    board.connect("GND", Board::terminal(pour, at(1000, 1000)), Board::pin(left, 0));
    board.route("GND", board.top, Board::pin(left, 0), Board::pin(right, 0), {at(2000, 1000)});
    const auto before = copper();
    // copper() skips connections without a route, so the count is what shows that none was dropped
    // or added.
    const int connections = countItems(ItemClass::Connection);

    choose(ID_EXPORT_TO_ROUTER);
    choose(ID_IMPORT_ROUTES);

    EXPECT_EQ(copper(), before);
    EXPECT_EQ(getCopperNet(pour), findNetName("GND"));
    EXPECT_EQ(countItems(ItemClass::Connection), connections);
}

// Sends a dense net over two layers through the file and back. The generator has a fixed seed and
// its sequence is laid down by the C++ standard, so the lattice is the same in each run.
TEST_F(Merge, NoTrackOfAMeshIsLost)
{
    // A random half of a lattice's edges has loops, bridges between them, islands and loose ends. Each corner bears a
    // via, as a ring with a single stop would be left out.
    std::mt19937 random{7};
    std::map<std::pair<int, int>, NodeRef> vias;
    // Makes the via of a corner when the first edge asks for it and hands the same one to later
    // edges, so that edges really meet instead of ending in stacked vias.
    const auto viaAt = [&](int x, int y) {
        if (!vias.contains({x, y}))
            vias[{x, y}] = board.via(at(1000 + 200 * x, 3000 + 200 * y));
        return vias[{x, y}];
    };
    // 288 is 12 by 12 corners times two directions. Cell 13 is the edge from (1, 1) to (2, 1);
    // cell 157 has the same corner but up is 1, so it runs to (1, 2).
    for (int cell = 0; cell < 288; ++cell) {
        const int x = cell % 12, y = cell / 12 % 12, up = cell / 144;
        // Each layer draws separately with a chance of about one in three, so some edges have
        // track on both layers, which is a loop in itself. The bend depends on up, so the two
        // edges of a corner don't share it: for the first corner it is (1090, 3110) or (1110,
        // 3090).
        for (const Layer layer : {board.top, board.bottom})
            if (random() % 3 == 0)
                board.route("MESH", layer, viaAt(x, y), viaAt(x + !up, y + up),
                            {at(1090 + 200 * x + 20 * up, 3110 + 200 * y - 20 * up)});
    }
    const auto before = copper();

    choose(ID_EXPORT_TO_ROUTER);
    choose(ID_IMPORT_ROUTES, saying("loops"));

    EXPECT_EQ(copper(), before);
}

// Three nets with one two-segment route each are given different fates by editing the file between
// export and import.
TEST_F(Merge, TheFileDecidesWhatBecomesOfEachNet)
{
    const Code wide = Board::routeCode(27_thou);
    for (int pin = 0; pin < 3; ++pin)
        board.route("N" + std::to_string(pin), board.top, Board::pin(left, pin), Board::pin(right, pin),
                    {at(2000, 1200 + 100 * pin)});
    choose(ID_EXPORT_TO_ROUTER);
    // N0 is marked fixed and loses its segments, yet keeps its track. N1 gets a width of 2 on both
    // segments and comes back unrouted. N2 has one segment widened, which splits its route into
    // two connections with different codes.
    editFile([](jxf::Document& document) {
        document.nets[0].fixed = true;
        document.routes[0].segments.clear();
        document.routes[1].segments[0].width = document.routes[1].segments[1].width = 2;
        document.routes[2].segments[1].width = 27_thou;
        // A closed triangle away from the pins. It is reported in the list and leaves no
        // connection behind, so N2 still has just two.
        const DsPoint ring[] = {at(100, 100), at(200, 100), at(100, 200), at(100, 100)};
        for (int side = 0; side < 3; ++side)
            document.routes[2].segments.push_back(
                {1, 10_thou, jxf::RouteState::routed, false, ring[side], ring[side + 1]});
    });
    choose(ID_IMPORT_ROUTES, saying("ring of track of net N2"));

    // One entry for each connection of the net: its route code, or none if it is unrouted. The
    // number of entries is therefore checked along with the codes.
    const auto routedCodes = [](std::string_view net) {
        std::vector<Code> codes;
        for (const Handle connection : each(nextNetConnection, findNetName(net)))
            codes.push_back(isConRouted(connection) ? getConWidth(connection) : none);
        return codes;
    };
    EXPECT_THAT(routedCodes("N0"), ElementsAre(board.track));
    EXPECT_THAT(routedCodes("N1"), ElementsAre(none));
    EXPECT_THAT(routedCodes("N2"), UnorderedElementsAre(board.track, wide));
}

// Each bad file must give its own reason and leave copper, name and modified mark alone. The save
// at the start is what makes a clear mark the right answer.
TEST_F(Merge, AFailureSaysSoAndLeavesTheDesign)
{
    board.route("A", board.top, Board::pin(left, 0), Board::pin(right, 0));
    saveAs(pathOf("my board.pcb"));
    const auto before = copper();
    choose(ID_EXPORT_TO_ROUTER);
    const std::string good = readText(file);
    // Ends by writing the good file back, so each case starts from the exported text and not from
    // the damage of the case before.
    const auto importFails = [&](std::function<void()> expectReason) {
        choose(ID_IMPORT_ROUTES, expectReason);
        EXPECT_EQ(copper(), before);
        EXPECT_EQ(getDesignName(), pathOf("my board.pcb"));
        EXPECT_FALSE(getDesignStatus().modified);
        writeText("my board.jxf", good);
    };

    // Contents that can't be read as a document, each with its message. The third is the good file
    // with its last 12 characters cut off, so the fault comes only at the end.
    const std::pair<std::string, StringId> badFiles[] = {{".jxf 3", str::notInterchangeFile},
                                                         {".jxf 7", AbortCode::badVersion},
                                                         {good.substr(0, good.size() - 12), AbortCode::badSyntax},
                                                         {".jxf 4 \"open", AbortCode::tokenTooLong}};
    for (const auto& [content, message] : badFiles) {
        writeText("my board.jxf", content);
        importFails([id = message] { expectMessage(id); });
    }
    // These files are well formed but don't fit the design, so they are made with editFile and
    // their reasons appear in the list of messages. The words for the first leave out the 0$ that
    // starts the name.
    const std::pair<std::string, void (*)(jxf::Document&)> edits[] = {
        {"no net STRANGER", [](jxf::Document& document) { document.nets[0].name = "0$STRANGER"; }},
        {"No route code", [](jxf::Document& document) { document.routes[0].segments[0].width = 77; }}};
    for (const auto& [words, edit] : edits) {
        editFile(edit);
        importFails(saying(words));
    }
}

TEST_F(Merge, ADesignThatCannotBeRebuiltIsRestoredAsItWas)
{
    // No tool makes a position one unit past the largest length, but the database keeps one, and no archive can
    // carry it: the routes merge, and the design cannot be built again from them.
    board.figure(board.topSilk, {std::numeric_limits<Length>::min(), 0, 0, 100_thou});
    // Reads the figure's points from the database. copper() lists only tracks and vias, so it
    // would not notice a figure that was lost or moved.
    const auto outline = [] {
        Shape shape;
        EXPECT_TRUE(getItem(ItemClass::Figure, nextItem(ItemClass::Figure, none), shape));
        return shape.points;
    };
    board.route("A", board.top, Board::pin(left, 0), Board::pin(right, 0));
    saveAs(pathOf("my board.pcb"));
    const auto before = copper();
    const auto drawn = outline();
    choose(ID_EXPORT_TO_ROUTER);
    choose(ID_IMPORT_ROUTES, saying("range of a design"));
    EXPECT_EQ(copper(), before);
    EXPECT_EQ(outline(), drawn);
    EXPECT_EQ(getDesignName(), pathOf("my board.pcb"));
    EXPECT_FALSE(getDesignStatus().modified);
}

// The two bends lie at y = -200 thou, below the outline, so the file has to carry negative
// positions there and back.
TEST_F(Merge, ARouteBelowTheDesignAreaComesBack)
{
    board.route("A", board.top, Board::pin(left, 0), Board::pin(right, 0), {at(1000, -200), at(3000, -200)});
    saveAs(pathOf("my board.pcb"));
    const auto before = copper();
    choose(ID_EXPORT_TO_ROUTER);
    choose(ID_IMPORT_ROUTES);
    EXPECT_EQ(copper(), before);
}

// Works on the safety copy directly, without an import: first a restore that succeeds, then one
// whose copy has been damaged.
TEST_F(Merge, ADesignThatCannotBeBroughtBackKeepsItsCopyAndSaysWhere)
{
    board.route("A", board.top, Board::pin(left, 0), Board::pin(right, 0));
    saveAs(pathOf("my board.pcb"));
    writeText("my board-unmerged.pcb", "an earlier copy");
    const auto before = copper();

    auto copy = makeSafetyCopy();
    ASSERT_TRUE(copy);
    resetDesign();
    EXPECT_TRUE(restoreDesign(*copy));
    EXPECT_EQ(copper(), before);
    EXPECT_EQ(getDesignName(), pathOf("my board.pcb"));
    // A restore that succeeds removes its copy.
    EXPECT_FALSE(isFilePresent(copy->path));

    copy = makeSafetyCopy();
    const std::string saved = readText(copy->path);
    // Half a file can't be restored. It is moved to a name that is still free, and as "my
    // board-unmerged.pcb" is taken, that is the one ending in -2. The older file must not be
    // overwritten.
    writeText(copy->path, saved.substr(0, saved.size() / 2));
    resetDesign();
    expectMessage(HasSubstr(pathOf("my board-unmerged-2.pcb")));
    EXPECT_FALSE(restoreDesign(*copy));
    EXPECT_EQ(readText(pathOf("my board-unmerged-2.pcb")), saved.substr(0, saved.size() / 2));
    EXPECT_EQ(readText(pathOf("my board-unmerged.pcb")), "an earlier copy");
}

// The cause of a failed write must still be in getLastError() when makeSafetyCopy() returns,
// whatever it does after the failure.
TEST_F(Merge, ACopyThatCannotBeWrittenKeepsItsReason)
{
    const FullDisc full;
    EXPECT_FALSE(makeSafetyCopy());
    EXPECT_EQ(getLastError(), SystemError::discFull);
}

} // namespace
} // namespace torvane::test

// From a blank sheet to a board maker's files, with the real executable, real clicks and real keys.

#include "platform/cliven/cliven.hpp"
#include "platform/drevak/drevak.hpp"
#include "platform/modules/modules.hpp"
#include "support/board/board.hpp"
#include "support/desktop/desktop.hpp"
#include "support/rulecheck/rule_check.hpp"

#include <cmath>
#include <map>
#include <stdexcept>

namespace torvane::test {
namespace {

/// In the frame. A pin of the resistors lies 38 pixels to the side of where they are put.
struct Pixel {
    int x, y;
};

// The steps of a session as a user takes them, built on `open`, `answer`, `press` and `click`.
// They depend on each other's results: `route` clicks on the pins that `layOut` placed.
struct FirstBoard : Test {
    /// The X number of a visible window with this caption, or nothing.
    static std::string find(std::string_view caption)
    {
        // xdotool fails when nothing matches, so `|| true` turns that into an empty answer. The
        // caption is a pattern that may match anywhere in a title, and it stands in single quotes,
        // so it must contain none.
        const std::string found =
            outputOf(tsprintfNT("xdotool search --onlyvisible --name '%s' 2>/dev/null || true", caption));
        // One number per line comes back, and only the first is kept: "41" and "57" give "41".
        return found.substr(0, found.find('\n'));
    }

    void waitFor(const std::string& what, Callback<bool()> condition) const
    {
        if (eventually(condition, 40))
            return;
        // The picture is taken before the throw, while the desktop still shows what went wrong.
        // Throwing ends the test here, since later steps would send their keys to the wrong
        // window.
        desktop.savePicture("first_board_stuck");
        throw std::runtime_error{"Waited in vain for " + what};
    }

    /// Works a dialog, and unless it stays, waits until it has gone. `words` are xdotool's commands.
    void answer(const std::string& caption, std::initializer_list<std::string> words = {"key Return"},
                bool stays = false) const
    {
        // The condition fills this in as it succeeds, so the number found is the one used below.
        std::string window;
        waitFor(caption, [&] { return !(window = find(caption)).empty(); });
        // The commands name no window and go to whichever has the focus, so the focus must have
        // arrived first.
        desktop.xdotool("windowfocus --sync " + window);
        for (const std::string& command : words)
            desktop.xdotool(command);
        // Numbers are compared, not captions. A new dialog with the same caption ends the wait
        // too: if 41 closes and 57 opens, 57 differs from 41. The rule check's summary relies on
        // this.
        if (!stays)
            waitFor("the end of " + caption, [&] { return find(caption) != window; });
    }

    /// The frame takes no keys while the last command is still at work, so they are repeated until their dialog shows.
    void open(std::string_view keys, const std::string& caption)
    {
        waitFor(caption, [&] {
            press(keys);
            return eventually([&] { return !find(caption).empty(); }, 8);
        });
    }

    void press(std::string_view keys)
    {
        // Looked up anew at each press, and kept for `click`, which aims at the window found here.
        frame = desktop.focus("^Torvane  - ");
        desktop.xdotool(tsprintfNT("key %s", keys));
    }

    void click(std::initializer_list<Pixel> places, int times = 1) const
    {
        // Positions count from the frame's corner, so it does not matter where the frame stands.
        // The last 1 is the left button. With `times` at 2 the clicks follow each other closely
        // enough for a double click.
        for (const Pixel at : places)
            desktop.xdotool(
                tsprintfNT("mousemove --window %s %d %d click --repeat %d --delay 1 1", frame, at.x, at.y, times));
    }

    void layOut()
    {
        open("ctrl+n", "New Design");
        answer("New Design");
        press("alt+a r");
        click({{240, 220}, {840, 620}});

        open("alt+a c", "Add Component");
        answer("Add Component", {"key alt+r", "type AXIAL400", "key alt+n", "type R1", "key Return"});
        // Each click puts down one resistor, R1, R2 and R3 in turn.
        click({{340, 320}, {640, 420}, {390, 540}});
        press("Escape");
        answer("Add Component", {"key Escape"});

        press("ctrl+k");
        // Three pairs of pins, each 38 pixels from a resistor's place. R1 at 340 has pins at 302
        // and 378, R2 at 640 has 602 and 678, and R3 at 390 has 352 and 428. The pairs are R1.2
        // with R2.1, R2.2 with R3.2, and R1.1 with R3.1, as the test expects at the end.
        click({{378, 320}, {602, 420}, {678, 420}, {428, 540}, {302, 320}, {352, 540}});
    }

    void route()
    {
        press("F2");
        // This spot lies on the straight connection from R1.2 at 378,320 to R2.1 at 602,420, a
        // quarter of the way along: 378 + 56 and 320 + 25. The track then turns at 480,320 and
        // ends on the pin of R2.
        click({{434, 345}}, 2);
        click({{480, 320}});
        click({{602, 420}}, 2);

        open("F9", "Batch Router");
        // The run button is named for the strategy, "Rip up and retry" at first, and takes its key from that name.
        answer("Batch Router", {"key alt+y"}, true);
        answer("Choose Nets", {"key alt+f ctrl+a", "key Tab Tab space", "key alt+p Return"});
        // OK is grey until the run is over.
        waitFor("the router's report", [] { return !find("Router Report").empty(); });
        // Return has no effect while OK is grey, so it is sent again until the report has gone.
        // `answer` must not wait for that itself, hence the `true`.
        waitFor("the router", [&] {
            answer("Router Report", {"key Return"}, true);
            return eventually([] { return find("Router Report").empty(); }, 3);
        });
        // The question that follows has the same caption as the dialog, so the dialog's number is
        // kept to tell them apart.
        const std::string dialog = find("Batch Router");
        answer("Batch Router", {"key Return"}, true);
        // Drops the line that is exactly the dialog's number: of 41 and 57, with 41 the dialog, 57
        // is left. grep fails when no line is left, which `|| true` covers.
        const auto question = [&] {
            const std::string found = outputOf(
                tsprintfNT("xdotool search --onlyvisible --name 'Batch Router' | grep -vx %s || true", dialog));
            return found.substr(0, found.find('\n'));
        };
        waitFor("the question about merging", [&] { return !question().empty(); });
        desktop.xdotool(tsprintfNT("windowfocus --sync %s key Return", question()));
        waitFor("the merge", [] { return find("Batch Router").empty(); });
    }

    void pourCopper()
    {
        open("F7", "Design Rule Check"); // Only to learn that the merge is over.
        answer("Design Rule Check", {"key Escape"});
        press("alt+t x");
        // Four corners of a rectangle, 20 pixels inside the one that `layOut` clicked. The double
        // click on the fourth finishes it.
        click({{260, 240}, {820, 240}, {820, 600}});
        click({{260, 600}}, 2);
        answer("Maximise Copper");
        click({{678, 420}, {760, 300}});
        answer("Maximise Copper");
    }

    void output(std::string_view keys, const std::string& caption, const std::string& name)
    {
        open(keys, caption);
        // This dialog stays open while the next ones ask for the name and about the check, so its
        // end is not awaited.
        answer(caption, {"key Return"}, true);
        answer("File", {"type " + name, "key Return"});
        answer("Check Before Output");
        waitFor(name, [&] { return !listDirectory(".", name + ".*").empty(); });
    }

    Desktop desktop;
    // Empty until the first `press`, which must therefore come before any `click`.
    std::string frame;
};

TEST_F(FirstBoard, GoesFromABlankSheetToFilesThatAViewerLoads)
{
    const int first = desktop.start("torvane", {"-enableDev"});
    layOut();
    route();
    pourCopper();
    open("ctrl+s", "Save As");
    answer("Save As", {"type first", "key Return"});
    desktop.focus("first.pcb");
    desktop.savePicture("first_board");
    press("ctrl+q");
    ASSERT_EQ(desktop.exitCodeOf(first), 0);

    // A second run has only the saved file to go by, so the output also shows that saving and
    // reading keep the board.
    desktop.start("torvane", {"-enableDev"});
    open("ctrl+o", "Open Design");
    answer("Open Design", {"type first.pcb", "key Return"});
    desktop.focus("first.pcb");
    output("alt+o a", "Artwork", "film");
    output("alt+o n", "NC Drill", "holes");

    // The test now reads the design in its own process, to look at the data directly instead of at
    // the screen.
    ASSERT_TRUE(loadLibrary("RESOURCE.DLL") && initDataStructure() && newDesign(DesignType::Pcb) != none &&
                readDesign("first.pcb"));
    EXPECT_THAT(circuit(), UnorderedElementsAre(ElementsAre("R1.2", "R2.1"), ElementsAre("R2.2", "R3.2"),
                                                ElementsAre("R1.1", "R3.1")));
    EXPECT_GE(countItems(ItemClass::Copper), 1);
    // A connection may lack a track if it ends in poured copper, which then joins its pins.
    for (const Handle connection : each(nextConItem))
        EXPECT_TRUE(isConRouted(connection) || getConNodes(connection).end.kind == ItemClass::CopperTerminal);
    EXPECT_THAT(violations(), IsEmpty());
    // The device's preamble and the film are joined into one file for the viewer. `2>&1` brings
    // the viewer's complaints into the compared text.
    EXPECT_EQ(outputOf(tsprintfNT(
                  "cat '%sdevices/gerber.pre' film.* > top.gbr && gerbv -x png -o both.png top.gbr holes.* 2>&1",
                  getProgramPath())),
              "");
}

/// "RRGGBB".
std::string hexOf(int colour)
{
    const PaletteColour rgb = getColour(colour);
    return tsprintfNT("%02X%02X%02X", redOf(rgb), greenOf(rgb), blueOf(rgb));
}

double distance(std::string_view one, std::string_view other)
{
    // The straight-line distance between two colours, with red, green and blue as axes. "FF8000"
    // and "FF0000" differ only by 80 in green, so they are 128 apart. Both need six hexadecimal
    // digits.
    double sum = 0;
    for (std::size_t at = 0; at < 6; at += 2) {
        const int difference = std::stoi(std::string{one.substr(at, 2)}, nullptr, 16) -
                               std::stoi(std::string{other.substr(at, 2)}, nullptr, 16);
        sum += difference * difference;
    }
    return std::sqrt(sum);
}

TEST_F(FirstBoard, RuleCheckMarkersShowAndStandOutOnABoardFromElsewhere)
{
    // As a board read from another program's archive: text codes, but no defaults for items.
    ASSERT_TRUE(loadLibrary("RESOURCE.DLL") && initDataStructure());
    std::vector<std::string> copper;
    std::string track;
    {
        // The board lives only in this block. What the test needs later, the colours, is kept as
        // text outside it.
        const Board board{4};
        const DsPoint crossing{20000_thou, 20000_thou};
        // Two tracks of different nets cross on one layer, each reaching 300 thou to either side.
        // This is the violation that the check has to mark.
        board.route("A", board.top, {crossing - Offset{300_thou, 0}, crossing + Offset{300_thou, 0}});
        board.route("B", board.top, {crossing - Offset{0, 300_thou}, crossing + Offset{0, 300_thou}});
        ASSERT_TRUE(putDefaultCode(ItemClass::Text, none));
        // The view is centred on the crossing, where the markers will appear.
        putDisCurrentView({crossing, 4, 1});
        ASSERT_TRUE(writeDesign("foreign.pcb"));
        track = hexOf(getDisCategoryByLayer(ItemClass::Route, board.top).colour);
        for (const Layer layer : board.copperLayers)
            for (const ItemClass itemClass : {ItemClass::Route, ItemClass::Pin, ItemClass::Via, ItemClass::Copper})
                copper.push_back(hexOf(getDisCategoryByLayer(itemClass, layer).colour));
    }

    desktop.start("torvane", {"-enableDev"});
    open("ctrl+o", "Open Design");
    answer("Open Design", {"type foreign.pcb", "key Return"});
    desktop.focus("foreign.pcb");
    const auto picture = [&] {
        const std::string size = desktop.xdotool("getwindowgeometry --shell " + frame);
        const auto word = [&](std::string_view name) {
            // The answer has lines such as WIDTH=1000. The number starts right after the equals
            // sign, and `stoi` stops at the line's end.
            const std::size_t at = size.find(std::string{name} + '=') + name.size() + 1;
            return std::stoi(size.substr(at));
        };
        const int width = word("WIDTH"), height = word("HEIGHT");
        // Only the inner part of the frame is counted: for 1000 by 600 pixels, an area of 600 by
        // 360 that starts at 100,100.
        return desktop.coloursIn(width / 10, height / 6, width * 6 / 10, height * 6 / 10);
    };
    press("Escape");
    // A busy machine paints the board late: what it shows before the check counts once the tracks are there and the
    // picture has stopped changing, and what it shows after once the markers are there.
    std::map<std::string, int> before;
    waitFor("the board to be painted", [&] {
        const auto now = picture();
        // `exchange` stores the new picture and hands back the one before, so this holds only when
        // two successive pictures are equal. Pictures without the track are not stored. `before`
        // ends up as the settled board.
        return now.contains(track) && std::exchange(before, now) == now;
    });
    open("F7", "Design Rule Check");
    answer("Design Rule Check", {"key Return"});
    answer("Design Rule Check", {"key Return"}); // The summary.

    std::map<std::string, int> markers;
    waitFor("the markers to be painted", [&] {
        // Each try starts from nothing, so counts from a half-painted picture do not add up.
        markers.clear();
        int markerPixels = 0;
        // A colour belongs to the markers if the board did not show it before and it covers more
        // than 20 pixels. New colours with 150, 90 and 12 pixels give 240, which is enough, and
        // the third is left out.
        for (const auto& [colour, count] : picture())
            if (!before.contains(colour) && count > 20)
                markerPixels += markers[colour] = count;
        return markerPixels > 200;
    });
    desktop.savePicture("rule_check_markers");
    // Each marker colour is held against the colours of all copper layers, not just that of the
    // two tracks.
    for (const auto& [colour, count] : markers)
        for (const std::string& own : copper)
            EXPECT_GT(distance(colour, own), 100) << colour << " against the copper colour " << own;
}

} // namespace
} // namespace torvane::test

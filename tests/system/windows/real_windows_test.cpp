// The window layer on a real X server, at the usual density and at twice that.

#include "platform/mollet/mollet.hpp"
#include "support/desktop/desktop.hpp"

#include <fstream>

namespace torvane::test {
namespace {

class RealWindows : public TestWithParam<int> {
protected:
    void SetUp() override
    {
        // The probe inherits the environment at its start, so the factor must be set before that.
        setenv("QT_SCALE_FACTOR", std::to_string(density).c_str(), 1);
        probe = desktop.start("window_probe");
        // The first line holds the origin and width of the frame; moveTo needs the origin, so a
        // failure here keeps the test body from running.
        ASSERT_EQ(std::sscanf(nextLines(1).at(0).c_str(), "%d %d %d", &left, &top, &frameWidth), 3);
        desktop.focus("^Probe$");
    }

    /// Waits for at least so many new lines, and gives all that are new.
    std::vector<std::string> nextLines(std::size_t count)
    {
        std::vector<std::string> lines;
        EXPECT_TRUE(eventually(
            [&] {
                lines.clear();
                std::ifstream file{"events.txt"};
                // A last line without its line end sets eof and is left out, so a half-written
                // event is not taken for a whole one.
                for (std::string line; std::getline(file, line) && !file.eof();)
                    lines.push_back(line);
                return lines.size() >= seen + count;
            },
            20));
        // With seen at 1 and three lines in the file, seen becomes 3, the first line is dropped
        // and two are returned.
        lines.erase(lines.begin(), lines.begin() + std::exchange(seen, lines.size()));
        return lines;
    }

    // Turns window coordinates into screen coordinates. The blank at the end lets further commands
    // be appended.
    std::string moveTo(int x, int y) const { return tsprintfNT("mousemove %d %d ", left + x, top + y); }

    void expectEvents(const std::string& act, const std::vector<std::string>& events)
    {
        desktop.xdotool(act);
        EXPECT_EQ(nextLines(events.size()), events) << act;
    }

    const int density = GetParam();
    // Uses density, which must therefore be declared before it; density 2 gives a screen of 2560
    // by 1800.
    Desktop desktop{1280 * density, 900 * density};
    int probe = 0, left = 0, top = 0, frameWidth = 0;
    std::size_t seen = 0;
};

TEST_P(RealWindows, ClicksDragsAndKeysArriveAsTheirEvents)
{
    EXPECT_EQ(frameWidth, 1280 * density);
    EXPECT_TRUE(eventually([&] { return desktop.colourAt(left + 199, top + 199) == "00A000"; }, 20));
    EXPECT_EQ(desktop.colourAt(left + 201, top + 199), "000000") << "One pixel of the picture is one of the screen";

    expectEvents(moveTo(301, 203) + "click 1", {"101 at 301,203"});
    expectEvents(moveTo(50, 60) + "keydown shift click 1 keyup shift", {"102 at 50,60"});
    expectEvents(moveTo(150, 60) + "keydown ctrl click 1 keyup ctrl", {"103 at 150,60"});
    expectEvents(moveTo(400, 90) + "click --repeat 2 --delay 20 1", {"101 at 400,90", "121 at 400,90"});
    // A move of 2 right and 1 down still counts as a click at the point of the press, while the
    // next one, of 100 each way, is a drag with a start and an end.
    expectEvents(moveTo(20, 30) + "mousedown 1 " + moveTo(22, 31) + "mouseup 1", {"101 at 20,30"});
    expectEvents(moveTo(220, 30) + "mousedown 1 " + moveTo(320, 130) + "mouseup 1",
                 {"111 at 220,30", "113 at 320,130"});
    // The modifiers are let go before the button, and the drag must still end with 113.
    expectEvents(moveTo(20, 130) + "keydown ctrl+shift mousedown 1 " + moveTo(90, 130) + "keyup ctrl+shift mouseup 1",
                 {"116 at 20,130", "113 at 90,130"});
    expectEvents(moveTo(70, 80) + "click 4 key ctrl+plus", {"7147 at 70,80", "7147 at 70,80"});
    expectEvents("key Escape Up ctrl+s", {"131 0 0", "117 2 0", "7082 0 0"});
    expectEvents("key --delay 0 g r i d space 2 5 Return f i n d space U 1 Return", {"typed grid 25", "typed find U1"});
    // Escape drops the x. After y and z, Left puts the cursor between them, so BackSpace removes
    // the y and z remains.
    expectEvents("key x Escape y z Left BackSpace Return", {"typed z"});

    // The tools grow with the density, unlike the picture: at density 2 the point is 36 to the
    // right and 36 above the origin.
    const std::string firstTool = moveTo(18 * density, -18 * density);
    expectEvents(firstTool + "click 3", {"7053 0 1"});
    expectEvents(firstTool + "click 1", {"7053 0 0"});
    // The pause gives the menu time to open, or the next key could reach the window instead.
    expectEvents("key alt+f sleep 0.3 key F1", {"help"});
    desktop.xdotool("key alt+f sleep 0.3");
    desktop.savePicture(tsprintfNT("real_windows_%d", density));
    // Goes to the menu left open for the picture, and the probe is expected to end after this
    // choice.
    expectEvents("key x", {"301 0 0"});
    EXPECT_EQ(desktop.exitCodeOf(probe), 0);
}

INSTANTIATE_TEST_SUITE_P(Density, RealWindows, Values(1, 2));

} // namespace
} // namespace torvane::test

// A whole interactive tool in small, as the pattern for the real ones: it stretches a rubber band between two clicks.

#include "support/user/user.hpp"

namespace torvane::test {
namespace {

// Runs a small tool from a table of states and events: one press starts a band, moves stretch it,
// and a second press finishes it. The callbacks share the one global tool, whose band must match
// what is on the screen, so changes go through showBand. The fixture loads the network, and the
// tests run it with startTN or, from inside an event handler, with runModalTN.
struct BandTool {
    Network network;
    std::optional<DsRect> band; ///< What is on the screen now.
    std::vector<DsRect> finished;
} tool;

/// Drawing the band a second time takes it away.
void toggleBand(DeviceContext context)
{
    if (!tool.band)
        return;
    // Exclusive-or with white flips the pixels under the outline, and flipping them again restores
    // the picture. No brush means that the inside stays untouched.
    setMix(context, Mix::exclusiveOr);
    setPen(context, Pen{rgbWhite});
    setBrush(context, std::nullopt);
    drawRectangle(context, {tool.band->xmin, tool.band->ymin}, {tool.band->xmax, tool.band->ymax});
}

// The old band must be erased before it is replaced, since its coordinates are needed to draw over
// it. An empty value just erases.
void showBand(std::optional<DsRect> band)
{
    const Drawing drawing{GUIgetActiveGraphicsWindow()};
    toggleBand(drawing);
    tool.band = band;
    toggleBand(drawing);
}

bool begin(EventRecord& event)
{
    showBand(DsRect{event.pointer.x, event.pointer.y, event.pointer.x, event.pointer.y});
    return true;
}

// Relies on begin having set the band, which holds because the table calls this only while
// drawing. The first corner stays in xmin and ymin even when the pointer goes left of or below it.
bool followPointer(EventRecord& event)
{
    showBand(DsRect{tool.band->xmin, tool.band->ymin, event.pointer.x, event.pointer.y});
    return true;
}

// The corners must differ on both axes. A press at (10, 90) after a start at (10, 20) is refused
// because x is the same, and the band stays open.
bool hasArea(EventRecord& event)
{
    return event.pointer.x != tool.band->xmin && event.pointer.y != tool.band->ymin;
}

bool commit(EventRecord& event)
{
    // The press may come at a place no move has reported: here the last move is to (50, 60), but
    // the band ends at (70, 80).
    followPointer(event);
    tool.finished.push_back(*tool.band);
    showBand(std::nullopt);
    return true;
}

enum State { waiting = 1, drawing = 2 };

// clang-format off
constexpr Row rows[] = {
    // from   event             guard    action         to
    {waiting, EV_POINTER_PRESS, nullptr, begin,         drawing},
    {waiting, EV_CANCEL,        nullptr, nullptr,       endRun},
    {drawing, EV_POINTER_MOVE,  nullptr, followPointer, stay},
    {drawing, EV_POINTER_PRESS, hasArea, commit,        waiting},
    {drawing, EV_CANCEL,        nullptr, nullptr,       endRun},
};
// clang-format on

void declare(Network network)
{
    onEvent(network, rows);
    onStartNetwork(network, [] { GUIpushCursor(Cursor::cross); });
    // Also runs after a cancel in mid-band, so it clears what is drawn and takes back the cursor
    // pushed at the start.
    onStopNetwork(network, [] {
        showBand(std::nullopt);
        GUIpopCursor();
    });
}

struct Band : WindowTest {
    Band()
    {
        // Makes one pixel one design unit, so that clicks and bands have the same numbers.
        GUIsetTransformCallback([](Window, Point pixel) { return DsPoint{pixel.x, pixel.y}; });
        tool.network = {getUniqueSetId(), getUniqueNetworkId()};
        loadTN(tool.network, GUIgetActiveGraphicsWindow(), declare, "Band");
        settle();
    }
};

TEST_F(Band, FollowsThePointerAndLeavesNoTrace)
{
    const Pixels before = pictureOf();
    startTN(tool.network);

    click({10, 20});
    click({10, 90});
    movePointer({50, 60});
    EXPECT_NE(pictureOf(), before);
    click({70, 80});

    EXPECT_THAT(tool.finished, ElementsAre(DsRect{10, 20, 70, 80}));
    EXPECT_EQ(pictureOf(), before);
}

TEST_F(Band, RunsModallyUntilEscape)
{
    const Pixels before = pictureOf();
    // Static, because the handler captures nothing. It stays false until runModalTN comes back,
    // which shows that the call waits for the tool to end.
    static bool returned = false;
    hookEvent(EV_BEGIN_MOVE, Window::any, [](EventRecord&) {
        runModalTN(tool.network);
        return returned = true;
    });
    postEvent(EV_BEGIN_MOVE);
    settle();

    click({10, 20});
    movePointer({50, 60});
    EXPECT_FALSE(returned);
    EXPECT_EQ(currentCursor(), Cursor::cross);
    pressKey("Esc");

    EXPECT_TRUE(returned);
    EXPECT_THAT(tool.finished, IsEmpty());
    EXPECT_EQ(pictureOf(), before);
    EXPECT_EQ(currentCursor(), Cursor::arrow);
}

} // namespace
} // namespace torvane::test

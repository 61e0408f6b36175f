// The frame's events, menus, bars, loops and timers.

#include "platform/catalogue/templates.hpp"
#include "platform/gui/puppet.hpp"
#include "platform/palmor/palmor.hpp"
#include "support/user/user.hpp"

#include <clocale>
#include <thread>

namespace torvane::test {
namespace {

// Sends simulated keys, clicks, drags and timer ticks to a main window and checks which events
// reach a network and what state the window layer is left in. The fixture sets up a menu,
// accelerators and a started network. A test then names the events to listen for, and one shared
// routine logs them here and answers them from a table of actions. Listening has to come before
// the input, as earlier events are not logged. Taking the ids out of the log also empties it, so
// successive checks in a test do not overlap.
std::vector<EventRecord> events;
// Gives the answer to an event by its id. Without an entry the answer is false, which lets a close
// request go ahead and leaves a paint still due.
std::map<EventId, std::function<bool()>> actions;

bool record(EventRecord& event)
{
    // The event is logged before its action runs, so an action can find its own event in
    // events.back(), and an event whose action throws is still in the log.
    events.push_back(event);
    return actions.contains(event.id) && actions[event.id]();
}

std::vector<EventId> takeIds()
{
    std::vector<EventId> ids;
    // The exchange leaves the log empty, so the next call returns only what arrived in between.
    for (const EventRecord& event : std::exchange(events, {}))
        ids.push_back(event.id);
    return ids;
}

class MainFrame : public WindowTest {
protected:
    // The window and network members below are initialised before this body runs, so it can
    // already use them. The network gets no rows here; listenTo adds them later, while it is
    // running.
    MainFrame()
    {
        templates::bitmap(9001, "none");
        templates::menu("TEST_MENU", {{"&File",
                                       {{ID_SAVE, "&Save"},
                                        {ID_MOVE, "&Move"},
                                        {ID_DELETE, "&Delete"},
                                        {ID_ZOOM_IN_AT, "&Zoom"},
                                        {ID_CLIP_TO_MEMORY, "&Clipboard", true}}}});
        templates::accelerators("TEST_KEYS", {{"Ctrl+S", ID_SAVE, ID_SAVE},
                                              {"Del", ID_DELETE, ID_DELETE},
                                              {"Ctrl++", ID_ZOOM_IN_AT_KEY, ID_ZOOM_IN_AT}});
        // The menu is registered in capitals and asked for in small letters, so it is found only
        // if the lookup ignores case.
        EXPECT_TRUE(setMenu(frame, "test_menu") && GUIloadAccelerator("TEST_KEYS"));
        loadAndStartTN(
            network, Window::any, [](Network) {}, "Recorder");
        settle();
        // Clears the paint still due from the setup, so that a test starts with a valid picture.
        validate(graphics);
    }

    // The rows have no check and stay in state 0, so the network goes on listening after an event
    // has been handled.
    void listenTo(std::initializer_list<EventId> ids) const
    {
        for (const EventId id : ids)
            onEvent(network, {0, id, nullptr, record, stay});
    }

    const Window frame = GUIgetMainWindow();
    const Window graphics = GUIgetActiveGraphicsWindow();
    const Network network{getUniqueSetId(), getUniqueNetworkId()};
};

// The second Ctrl+S finds its entry disabled and Ctrl++ finds its entry deleted, so seven inputs
// leave only four ids.
TEST_F(MainFrame, AKeyWorksOnlyWhileItsEntryIsThereAndEnabled)
{
    listenTo({ID_SAVE, ID_ZOOM_IN_AT_KEY, ID_RECENT_1, ID_CLIP_TO_MEMORY});
    pressKey("Ctrl+S");
    // Shift is held as well, yet this matches the accelerator "Ctrl++". The event carries the
    // accelerator's own id, while the menu entry that permits it has the id ID_ZOOM_IN_AT.
    pressKey("Ctrl+Shift++");
    enableCommand(ID_SAVE, false);
    pressKey("Ctrl+S");
    deleteMenuEntry(ID_ZOOM_IN_AT);
    pressKey("Ctrl++");
    appendMenuEntry(ID_RECENT_1, "&1 board.pcb");
    chooseCommand(ID_RECENT_1);
    chooseCommand(ID_CLIP_TO_MEMORY);

    EXPECT_THAT(takeIds(), ElementsAre(ID_SAVE, ID_ZOOM_IN_AT_KEY, ID_RECENT_1, ID_CLIP_TO_MEMORY));
    EXPECT_EQ(puppet::menuEntry(ID_SAVE)->text, "&Save\tCtrl+S");
    // The entry was created checked, and choosing it does not toggle the mark.
    EXPECT_TRUE(puppet::menuEntry(ID_CLIP_TO_MEMORY)->checked);
}

TEST_F(MainFrame, OneToolIsLatchedAtATime)
{
    const Window bar = GUIcreateToolBar(BarKind::tools, frame).value();
    GUIaddToolBitmap(bar, {ID_MOVE, 9001});
    GUIaddToolBitmap(bar, {ID_ADD_CIRCLE, 9001, ToolBehaviour::latching, true});
    GUIaddToolBitmap(bar, {ID_SAVE, 9001, ToolBehaviour::momentary});
    const auto down = [] { return std::array{isToolDown(ID_MOVE), isToolDown(ID_ADD_CIRCLE), isToolDown(ID_SAVE)}; };
    listenTo({ID_ADD_CIRCLE});

    clickTool(ID_ADD_CIRCLE);
    // A second click leaves the latched tool down instead of letting it up, and the momentary tool
    // clicked next does not take the latch away.
    clickTool(ID_ADD_CIRCLE);
    clickTool(ID_SAVE);
    EXPECT_THAT(down(), ElementsAre(false, true, false));
    chooseCommand(ID_MOVE);
    // ID_MOVE holds the latch by now, chosen as a command and not clicked. A right click on the
    // circle raises its event but does not move the latch, and setting ID_MOVE to normal does not
    // release it either.
    clickTool(ID_ADD_CIRCLE, true);
    GUIsetToolState(bar, ID_MOVE, ToolState::normal);
    EXPECT_THAT(down(), ElementsAre(true, false, false));
    EXPECT_EQ(events.back().word, fromRightClick);
    GUIreleaseCurrentTool(bar);
    EXPECT_THAT(down(), Each(false));
}

TEST_F(MainFrame, TheCommandFieldCountsBytesKeepsItsEditingKeysAndAppendsALineEnd)
{
    const Window bar = GUIcreateToolBar(BarKind::status, frame).value();
    // The limit of 4 is in bytes: x, a and the two bytes of µ fill the field, so b and c are
    // refused.
    GUIaddToolEdit(bar, 1, 4);
    focusToolField(bar, 1);
    listenTo({ID_DELETE, ID_SAVE, EV_CANCEL, EV_CHARACTER});

    puppet::typeText("xaµbc");
    // Home and Del edit the field and remove the x, so this Del raises no ID_DELETE although it is
    // an accelerator. Ctrl+S still gets through as a command. Return adds its two bytes to the
    // three of "aµ", which makes five and so goes past the limit.
    for (const char* key : {"Home", "Del", "Ctrl+S", "Return"})
        pressKey(key);
    EXPECT_EQ(statusText(1), "aµ\r\n");
    listenTo({EV_COMMAND_FIELD});
    // Esc only takes the focus out of the field and raises no EV_CANCEL. After that, Del is an
    // accelerator again and q arrives as a character event.
    pressKey("Esc");
    EXPECT_EQ(events.back().word, FieldNotice::focusLost);
    pressKey("Del");
    pressKey("q");
    EXPECT_EQ(argumentOf<int>(events.back()), 'q');
    EXPECT_THAT(takeIds(), ElementsAre(ID_SAVE, EV_COMMAND_FIELD, ID_DELETE, EV_CHARACTER));
}

TEST_F(MainFrame, ActsDriveAModalToolAndTheProgramsEndUnwindsIt)
{
    // The tool has a set of its own, so running it does not stop the fixture's network.
    const Network tool{getUniqueSetId(), getUniqueNetworkId()};
    loadTN(
        tool, graphics,
        [](Network self) {
            onEvent(self, {1, EV_DRAG_END, nullptr, record, endRun});
        },
        "Tool");
    int returns = 0;
    const auto runTool = [&] {
        runModalTN(tool);
        ++returns;
    };

    // Control comes back here while the act is still inside runModalTN, which is why returns is
    // still 0 after the drag has begun. The act refers to locals of this test, so it has to finish
    // before the test does.
    perform(runTool);
    beginDrag({1, 2});
    EXPECT_EQ(returns, 0);
    endDrag({1234567, 7654321});
    EXPECT_EQ(returns, 1);
    DsPoint position;
    EXPECT_TRUE(GUIgetCursorPos(graphics, position));
    EXPECT_THAT((std::array{position, events.at(0).pointer}), Each(DsPoint{1234567, 7654321}));

    events.clear();
    listenTo({EV_CLOSE_REQUEST, EV_WINDOW_DESTROYED});
    perform(runTool);
    // Answering true refuses the close, so the modal run goes on and returns stays at 1. Once the
    // actions are cleared, the second request is let through, and the end of the program makes
    // runModalTN return.
    actions[EV_CLOSE_REQUEST] = [] { return true; };
    closeFrame();
    EXPECT_EQ(returns, 1);
    actions.clear();
    closeFrame();
    EXPECT_EQ(returns, 2);
    EXPECT_TRUE(hasProgramEnded());
    EXPECT_THAT(takeIds(), ElementsAre(EV_CLOSE_REQUEST, EV_CLOSE_REQUEST, EV_WINDOW_DESTROYED));
}

TEST_F(MainFrame, APaintsPollTakesOnlyWhatInterruptsItAndTheRestKeepsItsOrder)
{
    listenTo({ID_SAVE, ID_DELETE, ID_ZOOM_IN_AT_KEY, EV_CANCEL});
    // These presses only queue the keys, unlike the fixture's pressKey, so the polls below find
    // all four waiting.
    for (const char* key : {"Ctrl+S", "Esc", "Del", "Ctrl++"})
        puppet::pressKey(key);
    for (int poll = 0; poll < 3; ++poll) {
        std::this_thread::sleep_for(std::chrono::milliseconds{12});
        // Only the cancel and the zoom key are taken out during the polls. The other two stay
        // queued until settle and then arrive in the order they were pressed.
        GUIprocessCancelEvent();
    }
    EXPECT_THAT(takeIds(), ElementsAre(EV_CANCEL, ID_ZOOM_IN_AT_KEY));
    settle();
    EXPECT_THAT(takeIds(), ElementsAre(ID_SAVE, ID_DELETE));
}

TEST_F(MainFrame, AResizeShowsTheOldSizeThenTheNewAndAnIgnoredPaintComesAgainLater)
{
    listenTo({EV_WINDOW_RESIZING, EV_WINDOW_PAINT});
    Rect before;
    // The handler runs while the window still has its old rectangle. The comma stores that
    // rectangle and then answers true.
    actions[EV_WINDOW_RESIZING] = [&] { return before = getWindowRect(graphics), true; };
    const Rect old = getWindowRect(graphics);
    resizeGraphicsWindow({900, 500});
    EXPECT_EQ(before, old);
    // The paint was delivered but answered false, so the whole new area is still due.
    EXPECT_EQ(getInvalidRect(graphics), (Rect{0, 0, 900, 500}));
    EXPECT_THAT(takeIds(), ElementsAre(EV_WINDOW_RESIZING, EV_WINDOW_PAINT));

    actions[EV_WINDOW_PAINT] = [&] { return validate(graphics), true; };
    // No new input is given: the ignored paint has to come back by itself. The log was emptied
    // just above, so any entry ends the wait. This time the handler validates, and exactly one
    // paint follows.
    waitUntil([] { return !events.empty(); });
    settle();
    EXPECT_THAT(takeIds(), ElementsAre(EV_WINDOW_PAINT));
}

TEST_F(MainFrame, WhatWasDueBeforeAResizeStaysDueWhereTheProgramMovesThePicture)
{
    listenTo({EV_WINDOW_RESIZED});
    actions[EV_WINDOW_RESIZED] = [&] {
        // Other windows can report a resize too, so only the graphics window's event moves the
        // picture.
        if (events.back().window == graphics) {
            scrollPicture(graphics, {30, 20});
            validate(graphics);
        }
        return true;
    };
    invalidate(graphics, Rect{10, 10, 50, 40});
    resizeGraphicsWindow({900, 500});
    // The rectangle that was due moves with the picture by (30, 20): 10,10,50,40 becomes
    // 40,30,80,60. The validate in the handler does not remove it, but the newly exposed area is
    // no longer due.
    EXPECT_EQ(getInvalidRect(graphics), (Rect{40, 30, 80, 60}));
}

TEST_F(MainFrame, SettingThePointerRaisesAMove)
{
    GUIsetTransformCallback([](Window, Point pixel) { return DsPoint{pixel.x * 10, pixel.y * 10}; });
    listenTo({EV_POINTER_MOVE});
    setPointerPosition(clientToScreen(graphics, {30, 40}));
    settle();
    EXPECT_EQ(events.at(0).pointer, (DsPoint{300, 400}));
    setPointerPosition(clientToScreen(graphics, {-3, 40}));
    DsPoint position;
    // Pixel -3 lies outside the window, so the call reports false, yet it still fills in the
    // transformed position, -3 * 10 = -30.
    EXPECT_FALSE(GUIgetCursorPos(graphics, position));
    EXPECT_EQ(position, (DsPoint{-30, 400}));
}

TEST_F(MainFrame, ATimerForBetweenCommandsWaitsForTheRunningOne)
{
    int anyTicks = 0, quietTicks = 0;
    const Timer any = startTimer(1, [&] { ++anyTicks; });
    const Timer quiet = startTimer(
        1, [&] { ++quietTicks; }, TimerMoment::betweenCommands);
    const Network tool{getUniqueSetId(), getUniqueNetworkId()};
    loadTN(
        tool, graphics,
        [](Network self) {
            onEvent(self, {1, EV_CANCEL, nullptr, nullptr, endRun});
        },
        "Tool");

    // The modal run keeps this command unfinished, so the quiet timer has to hold back while the
    // other one ticks.
    perform([&] { runModalTN(tool); });
    settleUntil([&] { return anyTicks > 5; });
    EXPECT_EQ(quietTicks, 0);
    stopTimer(any);
    pressKey("Esc");
    settleUntil([&] { return quietTicks > 1; });
    // Both callbacks count in locals of this test, so the timers must be stopped before it
    // returns.
    stopTimer(quiet);
}

TEST_F(MainFrame, RunningOutOfMemoryEndsOnlyTheCommand)
{
    // Static because the reporter captures nothing and could not reach an ordinary local.
    static ErrorCode reported;
    setErrorReporter([](ErrorCode code) { reported = code; });
    listenTo({ID_SAVE, ID_DELETE});
    actions[ID_SAVE] = []() -> bool {
        // Unwinding destroys this scope, which is what brings the arrow back after the exception.
        const CursorScope busy;
        throw std::bad_alloc{};
    };
    chooseCommand(ID_SAVE);
    chooseCommand(ID_DELETE);
    EXPECT_EQ(reported, 14u);
    EXPECT_EQ(currentCursor(), Cursor::arrow);
    EXPECT_THAT(takeIds(), ElementsAre(ID_SAVE, ID_DELETE));
}

TEST_F(MainFrame, ItsPlaceIsKeptButNeverRestoredOffTheScreen)
{
    const auto restore = [&](std::string_view place) {
        putTorvaneProfileStringWithSection("WindowPlacement", "MainFrame", place);
        loadWindowPlacement(frame);
        settle();
        saveWindowPlacement(frame);
        return getTorvaneProfileStringWithSection("WindowPlacement", "MainFrame");
    };
    EXPECT_EQ(restore("100,200,700,500,0"), "100,200,700,500,0");
    // Unreadable text leaves the window where the previous call put it, so that place is saved
    // again.
    EXPECT_EQ(restore("damaged"), "100,200,700,500,0");
    // The size is kept and the window is moved back until its far corner is on the screen: 1220 +
    // 700 = 1920 and 580 + 500 = 1080.
    EXPECT_EQ(restore("9000,9000,700,500,0"), "1220,580,700,500,0");
}

TEST(Start, NeedsADisplayAndKeepsTheDecimalPointUnderAGermanLocale)
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        unsetenv(name);
    // A failed start must leave things so that the second GUIinit below can still succeed.
    EXPECT_FALSE(GUIinit());

    ASSERT_EQ(std::system("localedef -i de_DE -f UTF-8 ./de_DE.UTF-8"), 0);
    setenv("LOCPATH", pathOf("").c_str(), 1);
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ASSERT_TRUE(GUIinit());
    // Shows that the German locale really took effect; otherwise the two number checks would prove
    // nothing. With a decimal comma, atof would stop at the point and give 1.
    EXPECT_STREQ(std::setlocale(LC_TIME, nullptr), "de_DE.UTF-8");
    EXPECT_EQ(std::atof("1.5"), 1.5);
    EXPECT_EQ(std::to_string(1.5), "1.500000");
}

} // namespace
} // namespace torvane::test

// The user at the frame. The program's loop has a stack of its own, so that it can stand still anywhere, even inside a
// modal tool, while the test goes on.

#include "answers.hpp"
#include "coroutine.hpp"
#include "platform/gui/puppet.hpp"
#include "user.hpp"

#include <chrono>
#include <filesystem>
#include <thread>

namespace torvane::test {
namespace {

using puppet::Gesture;

constexpr Size graphicsSize{800, 600};

// Holds the event loop's stack while a `WindowTest` lives and is empty otherwise, which `settle`
// and `endProgram` allow for.
std::optional<Coroutine> program;

// The idle handler. On the program's stack it yields, which makes `resume` return to the test. On
// the test's own stack there is nobody to yield to, and the loop that went idle would wait for
// ever, so it is told to quit.
void takeOver()
{
    if (program->isRunning()) {
        program->yield();
    } else {
        ADD_FAILURE() << "A function that the test called waits for the user: start it with perform().";
        postQuit();
    }
}

void makeGesture(Gesture gesture, DsPoint at, Keys keys = {})
{
    EXPECT_TRUE(puppet::gesture(gesture, at, keys.shift, keys.control)) << "There is no graphics window.";
    settle();
}

void startOffscreen()
{
    const std::string screens = writeText("screens.json", R"({"screens": [{"name": "desk", "x": 0, "y": 0,
        "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    // The environment must be complete before `GUIinit`, where the toolkit reads it. The 1
    // replaces a platform that is already set, so that no test opens windows on a real desktop.
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens).c_str(), 1);
    // The toolkit would remark on each thing that a screen in memory cannot do.
    setenv("QT_LOGGING_RULES", "default.warning=false", 0);
    // A theme plugin taken from the surrounding desktop could change fonts and colours, and with
    // them the pictures.
    unsetenv("QT_QPA_PLATFORMTHEME");
    EXPECT_TRUE(GUIinit());
    // The file is needed until the toolkit has started. The platform variable must then stop
    // naming it, which the next line sees to.
    std::filesystem::remove(screens);
    setenv("QT_QPA_PLATFORM", "offscreen", 1); // For the programs that a test starts.
}

void makeWindows()
{
    // A window that cannot be made throws here, since `value` does so on an empty optional.
    const Window frame = GUIcreateWindow({.title = "Torvane"}).value();
    const Window graphics = GUIcreateWindow({.kind = WindowKind::graphics, .parent = frame}).value();
    showWindow(frame);
    puppet::resizeGraphicsWindow(graphicsSize);
    showWindow(graphics);
    settle();
    // Nobody has answered the first paint.
    validate(graphics);
}

} // namespace

void settle()
{
    // There is no switch of stacks without a program, before the frame is ready, or when the
    // caller already runs on the program's stack, which cannot resume itself. What is pending is
    // then delivered right here.
    if (!program || program->isRunning() || !puppet::isFrameReady())
        return puppet::deliverPending();
    // The loop is handed an empty routine, as `perform` hands it a real one. `resume` returns when
    // `takeOver` yields at an idle moment, or when the loop itself has returned.
    puppet::perform([] {});
    program->resume();
}

void perform(std::function<void()> routine)
{
    // The routine runs on the program's stack during `settle`, so a modal loop that it starts can
    // stand still there while the test goes on.
    puppet::perform(std::move(routine));
    settle();
}

void settleUntil(Callback<bool()> condition, int seconds)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::seconds{seconds};
    // Settles once before the first look at the condition, so something already pending needs no
    // sleep. The pauses give timers time to fall due. A failed assertion leaves only this
    // function, and the test carries on.
    for (settle(); !condition(); settle()) {
        ASSERT_TRUE(Clock::now() < deadline) << "Waited in vain.";
        std::this_thread::sleep_for(std::chrono::milliseconds{2});
    }
}

void endProgram()
{
    // The quit is only posted. The loop has to be resumed to find it, and loops nested in it then
    // return one by one on their own stack.
    if (!puppet::hasProgramEnded())
        postQuit();
    if (program)
        program->resume();
}

bool hasProgramEnded()
{
    return puppet::hasProgramEnded();
}

void chooseCommand(EventId command)
{
    EXPECT_TRUE(puppet::chooseMenuEntry(command)) << "Command " << command << " is not in the menu, or is grey.";
    settle();
}

void clickTool(EventId command, bool rightButton)
{
    EXPECT_TRUE(puppet::clickToolButton(command, rightButton))
        << "Command " << command << " has no button, or is grey.";
    settle();
}

void pressKey(std::string_view key)
{
    EXPECT_TRUE(puppet::pressKey(key)) << "There is no key called " << key;
    settle();
}

void typeLine(std::string_view line)
{
    // Needs no `settle` of its own, as the one in `pressKey` covers the text too.
    puppet::typeText(line);
    pressKey("Return");
}

void closeFrame()
{
    puppet::closeFrame();
    settle();
}

void resizeGraphicsWindow(Size pixels)
{
    puppet::resizeGraphicsWindow(pixels);
    settle();
}

void movePointer(DsPoint to)
{
    makeGesture(Gesture::move, to);
}

void click(DsPoint at, Keys keys)
{
    // The program sees the pointer arrive, with no keys held, before the click. The keys go with
    // the click alone.
    movePointer(at);
    makeGesture(Gesture::click, at, keys);
}

void doubleClick(DsPoint at)
{
    // The program gets a move, a click and then the finishing gesture, each settled before the
    // next.
    click(at);
    makeGesture(Gesture::finish, at);
}

void beginDrag(DsPoint from, Keys keys)
{
    movePointer(from);
    makeGesture(Gesture::beginDrag, from, keys);
}

void endDrag(DsPoint at)
{
    // The keys given to `beginDrag` are not repeated here: the move and the release come without
    // them.
    movePointer(at);
    makeGesture(Gesture::endDrag, at);
}

void drag(DsPoint from, DsPoint to, Keys keys)
{
    beginDrag(from, keys);
    endDrag(to);
}

bool isCommandInMenu(EventId command)
{
    return puppet::menuEntry(command).has_value();
}

bool isCommandEnabled(EventId command)
{
    // The first half guards the dereference, so a command that is absent counts as not enabled.
    return isCommandInMenu(command) && puppet::menuEntry(command)->enabled;
}

bool isCommandChecked(EventId command)
{
    return isCommandInMenu(command) && puppet::menuEntry(command)->checked;
}

bool isToolDown(EventId command)
{
    const auto button = puppet::toolButton(command);
    return button && button->checked;
}

std::string statusText(int field)
{
    return GUIgetToolTextStr(puppet::statusBar(), field);
}

Cursor currentCursor()
{
    return puppet::cursor();
}

void PrintTo(const Pixels& pixels, std::ostream* out)
{
    // GoogleTest calls this for a failed comparison. A full picture has 480000 values, so only the
    // count of each colour is shown: the values 0, 0 and 255 in a row print as "3 by 1 pixels: 2
    // of 000000 1 of 0000FF".
    std::map<Rgb, int> counts;
    for (const Rgb value : pixels.values)
        ++counts[value];
    *out << pixels.size.width << " by " << pixels.size.height << " pixels:";
    for (const auto& [colour, count] : counts)
        *out << tsprintfNT(" %d of %06X", count, colour);
}

Pixels pictureOf(Window window)
{
    const Rect client = getClientRect(window);
    return {{client.width(), client.height()}, puppet::pixelsOf(window)};
}

void savePicture(Window window, std::string_view name)
{
    if (const char* folder = getenv("TORVANE_PICTURES")) {
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(puppet::saveImage(window, tsprintfNT("%s/%s.png", folder, name)));
    }
}

WindowTest::WindowTest(bool withWindows)
{
    startOffscreen();
    EXPECT_TRUE(GUIloadResourceLibrary("RESOURCE.DLL"));
    beginAnswering();
    // This only prepares the loop; it starts at the first `resume`. It has to exist before
    // `takeOver` is registered, which dereferences it.
    program.emplace(GUIeventLoop);
    puppet::onIdle(takeOver);
    if (withWindows)
        makeWindows();
}

WindowTest::~WindowTest()
{
    // The loops end first, while the windows and the answers they may use are still there. The
    // idle handler goes before the program that it dereferences, and the window layer goes last.
    endProgram();
    finishAnswering();
    puppet::onIdle(nullptr);
    program.reset();
    GUIexit();
}

} // namespace torvane::test

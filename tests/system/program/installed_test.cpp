// The real executable, installed, on a real X server.

#include "database/stromel/designs.hpp"
#include "platform/cliven/cliven.hpp"
#include "platform/drevak/drevak.hpp"
#include "support/desktop/desktop.hpp"

#include <unistd.h>

namespace torvane::test {
namespace {

/// Installs into a read-only folder with a blank in its name, and runs from there as a user who is not root.
struct Installed : Test {
    Installed()
    {
        // The quotes keep the blank in the prefix from splitting a shell word. Everyone may read
        // and enter the installed folders but not write there, while the current folder is opened
        // to all, so that user 65534 can write in it.
        outputOf(tsprintfNT("cmake --install '%s..' --prefix '%s' && chmod -R a+rX,a-w '%s' && chmod a+rwx .",
                            getProgramPath(), prefix, prefix));
    }
    // Entries of a folder without write permission cannot be deleted, except by root, so the owner
    // gets it back before any cleanup.
    ~Installed() override { outputOf(tsprintfNT("chmod -R u+w '%s'", prefix)); }

    int start(std::vector<std::string> arguments)
    {
        const std::string program = prefix + "/bin/torvane";
        if (geteuid() != 0)
            return desktop.start(program, arguments);
        // Changing the user needs root, hence the check above. setpriv replaces itself with the
        // program, so the process number stays valid for it: {"-enableDev"} becomes the three
        // options, the program's path and then -enableDev.
        arguments.insert(arguments.begin(), {"--reuid=65534", "--regid=65534", "--clear-groups", program});
        return desktop.start("/usr/bin/setpriv", arguments);
    }

    const std::string prefix = pathOf("my programs");
    Desktop desktop;
};

TEST_F(Installed, ShowsNothingWithoutItsSwitch)
{
    EXPECT_EQ(desktop.exitCodeOf(start({})), 0);
}

TEST_F(Installed, ASavedDesignIsTheFirstRecentFileAfterARestart)
{
    const int first = start({"-enableDev"});
    desktop.focus("Torvane  - Untitled");
    desktop.xdotool("key alt+f t");
    desktop.focus("Design Title");
    desktop.xdotool("type Amplifier");
    desktop.xdotool("key Tab Return");
    desktop.focus("Torvane  - Untitled");
    desktop.xdotool("key ctrl+s");
    desktop.focus("Save As");
    desktop.xdotool("type 'my board'");
    desktop.xdotool("key Return");
    desktop.focus("my board.pcb");
    desktop.savePicture("installed");
    desktop.xdotool("key ctrl+q");
    // The second start relies on what the first has left on disk, so going on after a failed exit
    // would prove nothing.
    ASSERT_EQ(desktop.exitCodeOf(first), 0);

    const int second = start({"-enableDev"});
    desktop.focus("Torvane  - Untitled");
    desktop.xdotool("key alt+f 1");
    desktop.focus("my board.pcb");
    desktop.xdotool("key ctrl+q");
    EXPECT_EQ(desktop.exitCodeOf(second), 0);

    // The test's own process reads the file back, and && keeps the order: data structures, then an
    // empty design, then the file read into it.
    ASSERT_TRUE(initDataStructure() && newDesign(DesignType::Pcb) != none && readDesign(pathOf("my board.pcb")));
    EXPECT_EQ(getDesignTitle(), "Amplifier");
}

} // namespace
} // namespace torvane::test

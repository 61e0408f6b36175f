// Child programs.

#include "platform/gui/processes.hpp"
#include "support/sandbox/sandbox.hpp"

#include <filesystem>
#include <unistd.h>

namespace torvane::test {
namespace {

// Runs real child programs and checks what reaches them and how their end is reported. Scripts
// started through shell or startProcess leave files or exit codes behind, and waitFor polls
// getExitCode, which is empty while the child runs.
int waitFor(Process process)
{
    while (!getExitCode(process))
        usleep(1000);
    return *getExitCode(process);
}

Process shell(const std::string& script)
{
    return startProcess({"/bin/sh", {"-c", script}}).value();
}

TEST(ChildProgram, GetsItsArgumentsDirectoryAndEnvironment)
{
    // A bar after each word makes blanks and empty arguments visible in the file.
    const auto script =
        writeText("my tools/tool", "#!/bin/sh\nprintf '%s|' \"$@\" \"$KEPT\" \"$SET\" > heard\nexit 7\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    std::filesystem::create_directory("work");
    setenv("KEPT", "ours", 1);
    setenv("SET", "ours", 1);

    // The tool is found without its ".exe" and from the parent's directory, although the child
    // runs in "work". SET replaces the inherited value and KEPT passes through.
    const auto process = startProcess({"my tools/tool.exe", {"a b", "$HOME;", ""}, "work", {"SET=theirs"}});
    ASSERT_TRUE(process);
    EXPECT_EQ(waitFor(*process), 7);
    EXPECT_EQ(readText("work/heard"), "a b|$HOME;||ours|theirs|");
}

TEST(ChildProgram, ThatIsMissingFailsToStart)
{
    EXPECT_FALSE(startProcess({"missing"}));
    EXPECT_EQ(getLastError(), SystemError::fileNotFound);
}

TEST(ChildProgram, CountsAsFailedOnlyWhenASignalOfSomeoneElseEndedIt)
{
    EXPECT_EQ(waitFor(shell("kill -KILL $$")), -1);

    // The file appears after the trap is set, so waiting for it makes sure that TERM is already
    // ignored; exec keeps it ignored.
    const Process stubborn = shell("trap '' TERM; : > ready; exec sleep 600");
    while (!std::filesystem::exists("ready"))
        usleep(1000);
    EXPECT_EQ(getExitCode(stubborn), std::nullopt);
    stopProcess(stubborn);
    // An end brought about by stopProcess counts as 0, unlike the -1 of the killed shell above.
    EXPECT_EQ(getExitCode(stubborn), 0);
}

} // namespace
} // namespace torvane::test

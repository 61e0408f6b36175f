// The command line and the program directory.

#include "platform/cliven/cliven.hpp"
#include "platform/drevak/drevak.hpp"
#include "support/sandbox/sandbox.hpp"

namespace torvane::test {
namespace {

TEST(CommandLine, TellsSwitchesFromFiles)
{
    // The leading slash of the second file must not make it a switch, nor may the dot in its
    // directory pass for an extension. The first word gives a false directory, which
    // getProgramPath() must not believe.
    const char* words[] = {"elsewhere/my torvane", "-ENABLEDEV", "/v1.2/my board", "b.cmp"};
    parseCommandLine(std::size(words), words);
    EXPECT_TRUE(getCommandLineSwitch("enableDev"));
    EXPECT_FALSE(getCommandLineSwitch("v1.2/my board"));
    EXPECT_EQ(getCommandLineFile(0, "pcb"), "/v1.2/my board.pcb");
    EXPECT_EQ(getCommandLineFile(1, "pcb"), "b.cmp");
    EXPECT_EQ(getCommandLineFile(2, "pcb"), std::nullopt);
    EXPECT_TRUE(isSameFile(getProgramPath() + "cliven_test", "/proc/self/exe"));
}

} // namespace
} // namespace torvane::test

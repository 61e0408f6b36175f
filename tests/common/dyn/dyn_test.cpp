// Calling into libraries that are loaded by name.

#include "common/dyn/commands.hpp"
#include "common/errors/ids.hpp"
#include "platform/cliven/cliven.hpp"
#include "platform/drevak/drevak.hpp"
#include "sample/tool.hpp"
#include "support/sandbox/sandbox.hpp"
#include "support/user/user.hpp"

#include <filesystem>

namespace torvane::test {
namespace {

using Wrappers = WindowTest;

// The library counts its calls in a static variable. An answer of 2 to the second event shows that
// it stayed loaded, as a fresh load would begin again at 1.
TEST_F(Wrappers, PassArgumentsAndResultsAndKeepTheLibrary)
{
    constexpr auto dynLengthOf = DYN_WRAPPER("SAMPLE_TOOL.DLL", sample, lengthOf, Hourglass::none);
    EXPECT_EQ(dynLengthOf("four"), 4);

    hookEvent(ID_OPEN, Window::any, toolCommand<"SAMPLE_TOOL.DLL", "countCalls">);
    EXPECT_EQ(sendEvent(ID_OPEN), 1);
    EXPECT_EQ(sendEvent(ID_OPEN), 2);
    EXPECT_EQ(currentCursor(), Cursor::arrow);
}

TEST_F(Wrappers, ReportAMissingLibraryEachTimeUntilItIsThere)
{
    constexpr EventRoutine command = toolCommand<"LATE_TOOL.DLL", "countCalls">;
    // The name ending in DLL is looked up as a lower-case shared library file beside the program.
    const std::string late = getProgramPath() + "liblate_tool.so";
    // Clears a link that an interrupted run may have left, which would make the first attempts
    // succeed.
    deleteFile(late);
    EventRecord event;
    for (int attempt = 0; attempt < 2; ++attempt) {
        expectMessage(errorText::programIncomplete);
        EXPECT_FALSE(command(event));
        EXPECT_EQ(currentCursor(), Cursor::arrow);
    }

    // The relative target resolves in the link's own directory. The same command must now work, so
    // a failed load may not be remembered.
    std::filesystem::create_symlink("libsample_tool.so", late);
    EXPECT_TRUE(command(event));
    deleteFile(late);
}

TEST_F(Wrappers, GiveTheirFailureValueForAMissingFunction)
{
    // The last argument is what the wrapper returns when the function cannot be found.
    constexpr auto dynForgotten = DYN_WRAPPER("SAMPLE_TOOL.DLL", sample, forgotten, Hourglass::none, -1);
    expectMessage(errorText::programIncomplete);
    EXPECT_EQ(dynForgotten(), -1);
    EXPECT_EQ(getLastError(), SystemError::functionNotFound);
}

} // namespace
} // namespace torvane::test

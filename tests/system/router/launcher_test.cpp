// The launcher and the router that it starts, on a real X server.
#include "platform/cliven/cliven.hpp"
#include "support/desktop/desktop.hpp"

#include <csignal>
#include <filesystem>

namespace torvane::test {
namespace {

namespace fs = std::filesystem;

/// The two programs are copied, as they find their directory from their own real paths.
std::string installInto(std::string_view name)
{
    const fs::path folder = pathOf(name);
    fs::create_directory(folder);
    for (const auto& each : fs::directory_iterator{getProgramPath()}) {
        const fs::path& entry = each.path();
        if (entry.filename() == "launcher" || entry.filename() == "tarvik")
            fs::copy_file(entry, folder / entry.filename());
        else
            fs::create_symlink(entry, folder / entry.filename());
    }
    // The test compares this path with what the processes report, so links in it have to be
    // resolved first.
    return fs::canonical(folder);
}

std::vector<std::string> wordsOf(int process, const std::string& file)
{
    // Entries in these /proc files end with a zero byte. Turning each into a line end keeps blanks
    // inside a word: "a b", zero, "c", zero gives the two words "a b" and "c". A line end within
    // an entry would split it.
    std::istringstream lines{outputOf("tr '\\0' '\\n' < /proc/" + std::to_string(process) + '/' + file)};
    std::vector<std::string> words;
    for (std::string line; std::getline(lines, line);)
        words.push_back(line);
    return words;
}

TEST(Launcher, StartsTheRouterWithItsOwnArgumentsFromAFolderWithABlank)
{
    const std::string folder = installInto("my programs");
    // The blank and the quotes in the name would break the argument if it were put into a command
    // line without escaping.
    const std::string board =
        writeText("my \"best\" board.jxf", ".jxf 6 .btp 2 0 63500 63500 0 0 .rol 1 X 2 Y .spc T-P 1 "
                                           "T-V 1 T-T 1 T-C 1 T-R 1 V-P 1 V-V 1 V-C 1 V-R 1 P-P 1 P-C 1 P-R 1 .eof\n");
    const std::string unsaved = readText(board);
    Desktop desktop;
    EXPECT_EQ(desktop.exitCodeOf(desktop.start(folder + "/launcher", {board})), 0);

    // The launcher has already ended with 0, so the router is a process of its own and its number
    // has to come from its window.
    const int router = std::stoi(desktop.xdotool("getwindowpid " + desktop.focus("^Router$")));
    // Kills the router on every way out of the test, also when a later step throws.
    const Finally end{[&] { kill(router, SIGKILL); }};
    EXPECT_THAT(wordsOf(router, "cmdline"), ElementsAre(folder + "/tarvik", "-enableDev", board));
    EXPECT_THAT(wordsOf(router, "environ"), Contains("KOV_PROGRAMS=" + folder));
    desktop.savePicture("tarvik");
    desktop.xdotool("key Return");
    // The router writes in its own time, so the file is read again until it differs from the text
    // kept before the start.
    EXPECT_TRUE(eventually([&] { return readText(board) != unsaved; }));
}

} // namespace
} // namespace torvane::test

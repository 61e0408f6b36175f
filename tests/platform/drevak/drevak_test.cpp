// Files, their failures and their names.

#include "platform/drevak/drevak.hpp"
#include "support/sandbox/sandbox.hpp"

#include <gtest/gtest-spi.h>

#include <chrono>
#include <cwchar>
#include <filesystem>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace torvane::test {
namespace {

namespace fs = std::filesystem;

// Both kinds of line ending are removed, but leading blanks and empty lines are kept. The line of
// 100,000 characters must come back in one piece, and the last line counts although no line end
// follows it.
TEST(TextFile, GivesWholeLinesAndThenTheEnd)
{
    const std::string longLine(100'000, 'x');
    File file = openTextFile(writeText("a", "  one\r\n\n" + longLine + "\nlast"), FileMode::read);
    std::vector<std::string> lines;
    for (std::string line; readTextFile(file, line);)
        lines.push_back(line);
    EXPECT_THAT(lines, ElementsAre("  one", "", longLine, "last"));
    EXPECT_EQ(getLastError(), SystemError::endOfFile);
}

TEST(TextFile, IsOverwrittenInPlaceAndAppendedTo)
{
    File file = openTextFile(writeText("a", "one\ntwo\nthree\n"), FileMode::update);
    std::string line;
    readTextFile(file, line);
    // The position is taken before the second line is read, so restoring it makes the print land
    // on "two". "%03d" writes exactly three characters, which keeps the rest of the file in place.
    const auto second = saveTextFilePosition(file);
    readTextFile(file, line);
    ASSERT_TRUE(restoreTextFilePosition(file, second) && printTextFile(file, "%03d", 2) && closeTextFile(file));
    file = openTextFile("a", FileMode::append);
    ASSERT_TRUE(printTextFile(file, "four"));
    // 14 bytes were there and "four" adds 4, which must be counted although the file is still
    // open. The copy below is also made before closing and has to include the "!".
    EXPECT_EQ(getFileSize(file), 18);
    ASSERT_TRUE(printTextFile(file, "!") && copyFile("a", "b"));
    EXPECT_EQ(readText("b"), "one\n002\nthree\nfour!");
}

TEST(Failure, SaysWhatIsMissing)
{
    fs::create_directory("folder");
    // A missing file and a missing folder on the way to it are told apart. A folder exists but
    // cannot be opened as a file, and 300 characters exceed what a file name may have.
    const std::pair<std::string, ErrorCode> cases[] = {{"folder/none", SystemError::fileNotFound},
                                                       {"none/none", SystemError::pathNotFound},
                                                       {"folder", SystemError::accessDenied},
                                                       {std::string(300, 'n'), SystemError::invalidName}};
    for (const auto& [path, code] : cases) {
        EXPECT_FALSE(openFile(path, FileMode::read));
        EXPECT_EQ(getLastError(), code) << path;
        EXPECT_EQ(getLastErrorFile(), path);
    }
    // The answer has three states: a missing path or a folder gives false, while a name that
    // cannot be looked up gives no value.
    EXPECT_EQ(fileExists("none/none"), false);
    EXPECT_EQ(fileExists("folder"), false);
    EXPECT_EQ(directoryExists("folder"), true);
    EXPECT_EQ(fileExists(std::string(300, 'n')), std::nullopt);

    File file = openFile(writeText("short", "abc"), FileMode::read);
    char bytes[4];
    // Three of the four bytes exist, and a short read counts as a failure.
    EXPECT_FALSE(readFile(file, bytes, sizeof bytes));
    EXPECT_EQ(getLastError(), SystemError::endOfFile);
}

TEST(Failure, OfACopyNamesTheFileThatFailed)
{
    // The process's own memory opens as a file but cannot be read from its start.
    const std::string whole = writeText("whole", std::string(100'000, 'x'));
    const struct {
        std::string from;
        std::size_t room;
        ErrorCode code;
        std::string named;
    } cases[] = {{"/proc/self/mem", 1'000'000, SystemError::readFault, "/proc/self/mem"},
                 {whole, 10, SystemError::discFull, pathOf("copy")}};
    for (const auto& test : cases) {
        {
            // The inner scope gives the room back before the results are examined. A million bytes
            // let the first case fail on reading alone; ten make the second fail on writing.
            const FullDisc full{test.room};
            EXPECT_FALSE(copyFile(test.from, "copy"));
        }
        EXPECT_EQ(getLastError(), test.code) << test.from;
        EXPECT_EQ(getLastErrorFile(), test.named);
        // A copy that broke off must not stay behind as a partial file.
        EXPECT_FALSE(fs::exists("copy"));
    }
}

TEST(Failure, IsNotLeftByAQueryThatAnswersNo)
{
    fs::create_directory("folder");
    writeText("there", "");
    const std::string paths[] = {"folder/none", "none/none", "folder", std::string(300, 'n'), "there"};
    for (const std::string& path : paths) {
        // An earlier failure is planted before each query, since a caller may ask about a file on
        // the way to reporting that failure. The answer no, even for the overlong name, must leave
        // both code and file name alone.
        failOnFile(SystemError::discFull, "board");
        EXPECT_EQ(isFilePresent(path), path == "there");
        EXPECT_EQ(getLastError(), SystemError::discFull) << path;
        EXPECT_EQ(getLastErrorFile(), "board") << path;
    }
}

TEST(Failure, OfAFolderThatMayNotBeWrittenSaysWhyAndNamesTheFile)
{
    // The mount and the locked folder have to be set up before the root rights are given up, as
    // root is not held back by permission bits. Destruction runs in reverse, so the rights object
    // goes before the mount does.
    const ReadOnlyFolder disc{"disc"};
    const std::string locked = pathOf("locked");
    fs::create_directory(locked);
    fs::permissions(locked, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const WithoutRootRights ordinary;
    std::vector<std::pair<std::string, ErrorCode>> cases = {{locked, SystemError::accessDenied}};
    // An empty path means that nothing could be mounted; the skip at the end is issued only after
    // the locked folder has been checked.
    if (!disc.path.empty())
        cases.emplace_back(disc.path, SystemError::writeProtected);
    for (const auto& [folder, code] : cases) {
        const std::string board = folder + "/board.pcb";
        EXPECT_FALSE(replaceFile(board, "new"));
        EXPECT_EQ(getLastError(), code) << folder;
        // The error must name the file the caller asked for, not the folder or a temporary file.
        EXPECT_EQ(getLastErrorFile(), board);
        EXPECT_FALSE(openFile(board, FileMode::create));
        EXPECT_EQ(getLastError(), code) << folder;
        EXPECT_EQ(getLastErrorFile(), board);
    }
    if (disc.path.empty())
        GTEST_SKIP() << "No file system can be mounted here, so only the folder without permission was tried";
}

TEST(TextFile, IsOfBytesAndOnlyWhenOpen)
{
    File file = openTextFile("notes", FileMode::create);
    ASSERT_TRUE(asciiTextFile(file));
    // A mode of 0 only asks for the orientation; a negative answer means a byte stream.
    EXPECT_LT(std::fwide(file.stream(), 0), 0);
    File closed;
    EXPECT_FALSE(asciiTextFile(closed));
    EXPECT_EQ(getLastError(), SystemError::invalidHandle);
}

TEST(Failure, OfAnEarlierWriteFailsTheClose)
{
    File file = openFile("a", FileMode::create);
    {
        const FullDisc full{10};
        // The result is ignored on purpose and the error cleared afterwards, when the disc has
        // room again. closeFile() must still remember that data was lost.
        writeFile(file, std::string(100'000, 'x'));
    }
    setLastError(SystemError::none);
    EXPECT_FALSE(closeFile(file));
    EXPECT_EQ(getLastError(), SystemError::discFull);
}

TEST(Replace, LeavesTheOldFileWholeWhenItFails)
{
    writeText("board", "old");
    // 100 bytes fit into a usual stream buffer, so the failure appears only when it is flushed;
    // 100,000 do not, and the write itself fails.
    for (const std::size_t size : {100, 100'000}) {
        std::optional<FullDisc> full{10};
        const bool replaced = replaceFile("board", std::string(size, 'x'));
        // Ended before the expectations, so that they are not run with a full disc.
        full.reset();
        EXPECT_FALSE(replaced);
        EXPECT_EQ(getLastError(), SystemError::discFull);
        EXPECT_EQ(getLastErrorFile(), pathOf("board"));
    }
    // An exception from the writer passes through to the caller, and it too must leave the old
    // content. The directory listing shows that no temporary file remained after any of the three
    // attempts.
    EXPECT_THROW(replaceFile("board", [](File&) -> bool { throw std::bad_alloc{}; }), std::bad_alloc);
    EXPECT_EQ(readText("board"), "old");
    EXPECT_THAT(listDirectory("."), ElementsAre("board"));
}

TEST(Replace, KeepsLinksAndPermissions)
{
    constexpr auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    fs::permissions(writeText("real/board", "old"), ownerOnly);
    fs::create_symlink("real/board", "link");
    // The write has to go to the file behind the link. Putting a new file in the link's place
    // would leave real/board with its old text and make the two paths different files.
    ASSERT_TRUE(replaceFile("link", "new"));
    EXPECT_TRUE(isSameFile("link", "real/./board"));
    EXPECT_EQ(fs::status("real/board").permissions(), ownerOnly);
    // Source and target are the same file here; opening the target for writing first would empty
    // the source.
    ASSERT_TRUE(copyFile("link", "real/board"));
    EXPECT_EQ(readText("real/board"), "new");
}

TEST(Replace, AKillAtAnyMomentLeavesTheOldOrTheNewFileWholeHoweverTheMachinesPaceChanges)
{
    // The first write, which paces the kills, is far slower or far faster than the writes that are killed, as on a
    // machine whose load comes or goes.
    using std::chrono::milliseconds;
    constexpr int blocks = 10;
    constexpr std::size_t blockSize = 1000;
    // Pairs of the time for the first write and for the later ones. Spread over ten blocks, the
    // first pair sleeps 100 ms per block and then 1 ms, the second nothing and then 2 ms.
    const std::pair<milliseconds, milliseconds> paces[] = {{milliseconds{1000}, milliseconds{10}},
                                                           {milliseconds{0}, milliseconds{20}}};
    const std::string content(blocks * blockSize, 'n');
    // Taken before any child exists, so a differing getpid() inside the write tells a child from
    // the test process.
    const pid_t testProcess = getpid();
    for (const auto& [first, later] : paces) {
        SCOPED_TRACE(std::to_string(first.count()) + " ms for the first write, then " + std::to_string(later.count()));
        writeText("board", "old");
        const auto write = [&] {
            return replaceFile("board", [&](File& file) {
                for (int count = 0; count < blocks; ++count) {
                    std::this_thread::sleep_for((getpid() == testProcess ? first : later) / blocks);
                    if (!writeFile(file, std::string_view{content}.substr(count * blockSize, blockSize)))
                        return false;
                }
                return true;
            });
        };
        int newer = 0;
        const int interrupted = killDuring("board", write, 40, [&] {
            const std::string now = readText("board");
            // Anything else, such as 3000 of the 10,000 bytes, would be a torn file. The board is
            // then set back to "old", so that the next round can again tell which of the two it
            // finds.
            ASSERT_THAT(now, AnyOf("old", content));
            newer += now == content;
            writeText("board", "old");
        });
        // Without this a run whose kills all missed the write would pass without having tested
        // anything.
        EXPECT_GT(interrupted, 0);
        EXPECT_GT(newer, 1); // besides the first write, which is not killed
    }
}

// The kills have to be timed from the write itself. If they were timed from the start of the
// child, most would fall into its 5 ms of waiting and leave no temporary file.
TEST(KillDuring, CountsOnlyTheKillsThatLeaveTheTemporaryBehind)
{
    // Each child takes far longer to come to its write than the write takes, as the opening of a design does.
    const std::string content(10'000, 'n');
    const pid_t testProcess = getpid();
    const auto write = [&] {
        if (getpid() != testProcess)
            std::this_thread::sleep_for(std::chrono::milliseconds{5});
        return replaceFile("board", content);
    };
    writeText("board", "old");
    // The names present beforehand are remembered, so a new entry after a kill must be the
    // temporary file of the interrupted write.
    std::set<std::string> before;
    for (const auto& entry : fs::directory_iterator{pathOf("")})
        before.insert(entry.path().filename());
    int leftBehind = 0;
    const int interrupted = killDuring("board", write, 20, [&] {
        EXPECT_THAT(readText("board"), AnyOf("old", content));
        for (const auto& entry : fs::directory_iterator{pathOf("")})
            if (!before.contains(entry.path().filename())) {
                ++leftBehind;
                // Removed at once, or the next round would count it again.
                fs::remove(entry.path());
            }
        writeText("board", "old");
    });
    EXPECT_GE(interrupted, 20);
    EXPECT_EQ(leftBehind, interrupted);
}

// A check of killDuring() itself: a plain overwrite must be caught in a broken state, or the tests
// of replaceFile() would prove little.
TEST(KillDuring, FindsAWriteInPlaceTorn)
{
    constexpr int blocks = 10;
    const std::string content(blocks * 1000, 'n');
    const auto writeInPlace = [&] {
        File file = openFile("board", FileMode::create);
        for (int count = 0; count < blocks; ++count) {
            // The pause follows the opening, which has already emptied the file, so a kill finds
            // it empty or with some multiple of 1000 bytes.
            std::this_thread::sleep_for(std::chrono::milliseconds{1});
            if (!file || !writeFile(file, std::string_view{content}.substr(count * 1000, 1000)))
                return false;
        }
        return closeFile(file);
    };
    writeText("board", "old");
    int torn = 0;
    const int interrupted = killDuring("board", writeInPlace, 20, [&] {
        const std::string now = readText("board");
        torn += now != "old" && now != content;
        writeText("board", "old");
    });
    EXPECT_GE(interrupted, 20);
    EXPECT_GT(torn, 0);
}

TEST(KillDuring, AWriteThatHangsEndsTheRunsWithAFailureAndLeavesNoChildOrPipe)
{
    // The iterator's own descriptor is counted too, but it is so in both counts and cancels out.
    const auto openFiles = [] { return std::distance(fs::directory_iterator{"/proc/self/fd"}, {}); };
    const auto before = openFiles();
    const pid_t testProcess = getpid();
    const auto hangInAChild = [&] {
        // pause() returns after a handled signal, so the loop puts the child back to waiting. The
        // test process skips the loop and finishes at once.
        while (getpid() != testProcess)
            pause();
        return true;
    };
    const auto noCheck = [] {};
    const auto runs = [&] { killDuring("board", hangInAChild, 40, noCheck, std::chrono::milliseconds{100}); };
    EXPECT_NONFATAL_FAILURE(runs(), "may hang");
    // With WNOHANG, 0 would mean a child still running; -1 here means none is left to wait for.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(openFiles(), before);
}

TEST(Temporary, FileGoesWithItsScopeAndKeepsTheError)
{
    std::string path;
    {
        const TempFile file;
        path = file.path;
        // Only a name is handed out and no file is made yet, but a second request must still not
        // return the same one.
        EXPECT_NE(makeTempFile(), path);
        EXPECT_EQ(fileExists(path), false);
        ASSERT_TRUE(renameFile(writeText("a", "x"), path));
        // Set just before the scope ends, because the removal in the destructor must not replace
        // the error of the work that used the file.
        setLastError(SystemError::discFull);
    }
    EXPECT_EQ(getLastError(), SystemError::discFull);
    EXPECT_FALSE(fs::exists(path));
}

TEST(Names, AreTakenApartAndChecked)
{
    EXPECT_THAT(decomposeFileName("/a.b/c.d.pcb"), FieldsAre("/a.b/", "c.d", "pcb"));
    // The dot belongs to the directory, so the name has no extension and gets one added instead of
    // being cut at a.b.
    EXPECT_EQ(setFileNameExtension("a.b/c", "rep"), "a.b/c.rep");
    EXPECT_EQ(composeFileName({"/a", "b", ""}), "/a/b");
    // Neither x nor y has to exist, so the path is worked out from its text.
    EXPECT_EQ(getFullFileName("x/../y/./z"), pathOf("y/z"));
    // Two dots inside a name are harmless; only a part that is exactly ".." is refused. The
    // rejected names also show that a directory must start at the root, that a file name must
    // follow it, and that backslashes and tabs are not allowed.
    for (const char* name : {"my board.pcb", "/tmp/a..b"})
        EXPECT_TRUE(validateFileName(name)) << name;
    for (const char* name : {"", "a/b", "/a/../b", "..", "/a/", "a\\b", "a\tb"})
        EXPECT_FALSE(validateFileName(name)) << name;
    EXPECT_FALSE(validateFileName(std::string(256, 'n')));
}

TEST(Names, AreFoundInAnyCase)
{
    for (const char* name : {"lib/B.LIB", "lib/a[1].lib", "lib/parts.idx", "lib/folder.lib/x"})
        writeText(name, "");
    // Brackets are ordinary characters in a pattern, a directory that matches is left out, and the
    // order ignores case: by byte values B would come before a.
    EXPECT_THAT(listDirectory("lib", "*.Lib"), ElementsAre("a[1].lib", "B.LIB"));
    EXPECT_THAT(listDirectory("lib", "A[?].*"), ElementsAre("a[1].lib"));
    EXPECT_EQ(resolveFileCase("lib/PARTS.IDX"), "lib/parts.idx");
    // When nothing matches, the name comes back as given, so that it can be used for a new file.
    EXPECT_EQ(resolveFileCase("lib/NEW.IDX"), "lib/NEW.IDX");
}

} // namespace
} // namespace torvane::test

// The profile and the odds.

#include "platform/cliven/cliven.hpp"
#include "platform/palmor/palmor.hpp"
#include "support/sandbox/sandbox.hpp"

#include <filesystem>
#include <random>
#include <sys/stat.h>

namespace torvane::test {
namespace {

// Checks the profile, ini files, the start of an editor and a sort. Profile values are set in
// memory, merged into this file by a flush or at exit, and laid over defaults that lie beside the
// program. Most tests write the file first and only then ask for a value, so that the reading
// meets the prepared content. The path is relative to the working directory.
constexpr auto profileName = ".config/torvane/profile.ini";

TEST(Profile, GivesValuesBackUnchangedInALaterRun)
{
    const std::string values[] = {"", "  blanks ", "a&b,c:d=e;f", "\"quoted\"", "two\r\n[lines]\\n", "$PROGRAM/x"};
    std::filesystem::create_directories(".config/torvane");
    for (std::size_t i = 0; i < std::size(values); ++i)
        ASSERT_TRUE(putIniString(profileName, "TORVANE", "KEY" + std::to_string(i), values[i]));
    // The keys were written in capitals and are asked for in small letters, so they match only if
    // case is ignored. $PROGRAM in the user's own file comes back as it was written.
    for (std::size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(getTorvaneProfileString("key" + std::to_string(i), "missing"), values[i]);
}

TEST(Profile, ReadsWhatItCanOfADamagedFile)
{
    using namespace std::string_literals;
    // The s suffix keeps the whole text; as a plain C string it would end at its first byte, which
    // is zero.
    writeText(profileName,
              "\0\xFF=\n=\n[\njunk\n[Grid\r\n Step = -7 \nBig=99999999999\nWord=x\n[System]\nDeveloper=1"s);
    EXPECT_EQ(getTorvaneProfileIntWithSection("Grid", "Step", 1), -7);
    // A number outside the range is moved to its nearest limit, -7 to -5. The default is not: Word
    // is no number, so 9 comes back although the limit is 5.
    EXPECT_EQ(getTorvaneProfileIntWithSection("Grid", "Step", 1, -5, 5), -5);
    EXPECT_EQ(getTorvaneProfileIntWithSection("Grid", "Big", 1), 1);
    EXPECT_EQ(getTorvaneProfileIntWithSection("Grid", "Word", 9, 0, 5), 9);
    EXPECT_THAT(getTorvaneProfileSection("grid"), ElementsAre(FieldsAre("Step", "-7"), _, FieldsAre("Word", "x")));
    EXPECT_TRUE(isDevEnabled());
    EXPECT_EQ(getLastError(), SystemError::none);
}

TEST(Profile, ServesWhenItsFileCannotBeRead)
{
    // A directory in the place of the file makes both reading and writing fail, so the value can
    // only come from memory.
    std::filesystem::create_directories(profileName);
    EXPECT_TRUE(isWindowsNT());
    putTorvaneProfileInt("Step", 3);
    EXPECT_FALSE(flushProfile());
    EXPECT_EQ(getTorvaneProfileInt("Step", 0), 3);
}

TEST(Profile, KeepsCommentsAndWhatAnotherProgramWroteAndSurvivesAFullDisc)
{
    putTorvaneProfileInt("Mine", 1);
    const std::string theirs = "; a note\n[Torvane]\nTheirs=2\n\n[Other]\n";
    writeText(profileName, theirs);
    std::optional<FullDisc> full{4};
    const bool flushed = flushProfile();
    // The disc is released before the checks, and the result was stored beforehand for that
    // reason.
    full.reset();
    EXPECT_FALSE(flushed);
    EXPECT_EQ(readText(profileName), theirs);

    putTorvaneProfileInt("More", 3);
    ASSERT_TRUE(flushProfile());
    // Mine outlived the failed flush and is written now. New keys go after the last key of their
    // section, ahead of the blank line, and the other program's text is kept.
    EXPECT_EQ(readText(profileName), "; a note\n[Torvane]\nTheirs=2\nMine=1\nMore=3\n\n[Other]\n");
}

TEST(Profile, IsWrittenAtExit)
{
    // The statement runs in a child process, so the value read afterwards can only have come
    // through the file.
    EXPECT_EXIT((putTorvaneProfileInt("Step", 3), std::exit(0)), ExitedWithCode(0), "");
    EXPECT_EQ(getTorvaneProfileInt("Step", 0), 3);
}

TEST(Profile, LiesOverTheDefaultsBesideTheProgramWhereverThatIs)
{
    // The outer run prepares a copy of the program in a directory with a blank in its name and
    // starts it with this same test. In the copy the condition is false, and the checks below run
    // there.
    if (!getProgramPath().ends_with("/my programs/")) {
        // The test goes on in a copy of its program, which has a default.ini to itself.
        writeText("my programs/default.ini", "[Paths]\nFonts=$PROGRAM/fonts\nWork=shipped\n");
        std::filesystem::copy_file("/proc/self/exe", "my programs/copy");
        // The copy lies elsewhere, so the loader is told to look for shared libraries in the
        // original directory too.
        setenv("LD_LIBRARY_PATH", getProgramPath().c_str(), 1);
        EXPECT_EQ(std::system("'my programs/copy' '--gtest_filter=Profile.LiesOver*'"), 0);
        return;
    }
    putTorvaneProfileStringWithSection("paths", "Extra", "1");
    putTorvaneProfileStringWithSection("paths", "WORK", "mine");
    // The default's order and spelling win: WORK replaces the value but shows as Work, and Extra
    // comes last.
    EXPECT_THAT(getTorvaneProfileSection("Paths"), ElementsAre(FieldsAre("Fonts", getProgramPath() + "fonts"),
                                                               FieldsAre("Work", "mine"), FieldsAre("Extra", "1")));
    ASSERT_TRUE(flushProfile());
    // Only values that were set are written, so a default does not get fixed in the user's file.
    EXPECT_THAT(readText(profileName), Not(HasSubstr("Fonts")));
}

TEST(Profile, LeavesAnEarlierErrorAsItWasWithItsFile)
{
    writeText(profileName, "[Torvane]\nStep=1\n");
    // Sets an error in advance to show that successful work on the profile neither clears nor
    // replaces it.
    failOnFile(SystemError::accessDenied, "/boards/amplifier.pcb");
    EXPECT_EQ(getTorvaneProfileInt("Step", 0), 1);
    putTorvaneProfileInt("Step", 2);
    ASSERT_TRUE(flushProfile());
    EXPECT_EQ(getLastError(), SystemError::accessDenied);
    EXPECT_EQ(getLastErrorFile(), "/boards/amplifier.pcb");
}

TEST(IniFile, IsWrittenOnlyWhenAKeyChanges)
{
    const auto written = std::filesystem::last_write_time(writeText("a.ini", "[A]\nk = 1\n"));
    // Section and key match without regard to case and the value is the same, so the file keeps
    // both its time and its spacing.
    ASSERT_TRUE(putIniString("a.ini", "a", "K", "1"));
    EXPECT_EQ(std::filesystem::last_write_time("a.ini"), written);
    EXPECT_EQ(readText("a.ini"), "[A]\nk = 1\n");
}

TEST(Editor, GetsThePathAsOneArgument)
{
    // Reading from a pipe waits for the editor to write, so the test needs no delay after starting
    // it.
    ASSERT_EQ(mkfifo("heard", S_IRWXU), 0);
    const std::string editor = writeText("my editor", "#!/bin/sh\nprintf '%s|' \"$@\" > heard\n");
    putTorvaneProfileStringWithSection("System", "Editor", editor + " is missing");
    EXPECT_FALSE(editFile("a"));
    EXPECT_EQ(getLastError(), SystemError::fileNotFound);

    chmod(editor.c_str(), S_IRWXU);
    putTorvaneProfileStringWithSection("System", "Editor", editor);
    ASSERT_TRUE(editFile("-a b; c"));
    // The script puts a bar after each argument, so a single bar at the end proves that blanks and
    // the semicolon split nothing. The path arrives in full, so its leading dash cannot pass for
    // an option.
    EXPECT_EQ(readText("heard"), pathOf("-a b; c|"));
}

TEST(ShellSort, SortsWithAComparatorThatNeverSaysEqual)
{
    std::mt19937 random;
    for (const std::size_t size : {0, 1, 2, 14, 1000}) {
        std::vector<std::int32_t> values(size);
        // Only 50 different values among up to 1000 give many equal pairs, for which the
        // comparator says greater whichever way round it is asked.
        std::ranges::generate(values, [&] { return random() % 50; });
        auto expected = values;
        std::ranges::sort(expected);
        shellSort(values, [](int a, int b) { return a < b ? -1 : 1; });
        EXPECT_EQ(values, expected);
    }
}

} // namespace
} // namespace torvane::test

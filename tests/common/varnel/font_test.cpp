// The shipped font, and font files that are not as they should be.
#include "common/errors/errors.hpp"
#include "common/varnel/varnel.hpp"
#include "support/user/user.hpp"

#include <filesystem>

namespace torvane::test {
namespace {

using Font = WindowTest;

/// A font whose characters are all one move, but for the blank and the record given for '!'.
std::string fontWith(const std::string& record, const std::string& blank = "  1 10000", const std::string& end = "\n")
{
    std::string text = "TORVANE FONT DEFINITION : FORMAT 4" + end + "remark" + end + end + blank + end + record;
    for (char character = '"'; character <= '~'; ++character)
        text += end + character + " 1 10102";
    return text;
}

TEST_F(Font, ShipsAGlyphOfItsOwnForEveryPrintableCharacter)
{
    ASSERT_TRUE(loadFontFile());
    for (char a = '!'; a <= '~'; ++a) {
        ASSERT_GE(numFontLines(a), 2) << a;
        EXPECT_TRUE(getFontLine(a, 0).move) << a;
        // Compares with each earlier character, the blank included, so that no two glyphs are
        // alike.
        for (char b = ' '; b < a; ++b)
            EXPECT_FALSE(std::ranges::equal(getFontLines(a), getFontLines(b))) << a << b;
    }
    for (const char other : {'\n', '\x7F', '\xE9'})
        EXPECT_EQ(numFontLines(other), 0);
}

TEST_F(Font, ReadsContinuationsLongLinesAndAnyLineEnd)
{
    // A stroke is a pen digit and two digits each for x and y: 12400 moves to 24, 0 and 00324
    // draws to 3, 24. The ampersand continues the record on the next line.
    const std::string record = "! 2" + std::string(1000, ' ') + "12400 &\r\n   00324";
    ASSERT_TRUE(loadFontFile(writeText("a.fnt", fontWith(record, " 0", "\r\n"))));
    EXPECT_THAT(getFontLines('!'), ElementsAre(FontStroke{24, 0, true}, FontStroke{3, 24, false}));
    EXPECT_EQ(numFontLines(' '), 0);
    EXPECT_EQ(numFontLines('~'), 1);
}

TEST_F(Font, ABadFileGivesOneErrorThatNamesIt)
{
    // Over 400 characters, so that a message that cuts the path fails the check.
    const std::string name = std::string(200, 'a') + '/' + std::string(200, 'b');
    const auto expectRefusal = [&](ErrorCode code, const char* detail) {
        EXPECT_FALSE(loadFontFile(pathOf(name)));
        EXPECT_EQ(getLastError(), code);
        expectMessage(AllOf(HasSubstr(pathOf(name)), HasSubstr(detail)));
        reportLastError();
    };
    expectRefusal(FontError::missingFile, "missing");
    // The same path is in turn missing, a directory and a file, so the directory has to go before
    // the file can be written.
    std::filesystem::create_directories(pathOf(name));
    expectRefusal(SystemError::accessDenied, "denied");
    std::filesystem::remove(pathOf(name));
    // The length is given because the bytes contain zeros, at which a plain string would end.
    writeText(name, std::string{"\x89\0\xFF\r\x1A\n\0", 7});
    expectRefusal(FontError::badHeader, "not a");
    writeText(name, fontWith("A 1 10000"));
    expectRefusal(FontError::wrongCharacter, "'!'");
    // Among these are a stroke one digit short and one too long, a pen digit of 2, coordinates of
    // 25 where 24 is the largest accepted above, and a count of 2 with a single stroke.
    for (const char* record :
         {"! 1 1000", "! 1 100000", "! 1 20000", "! 1 12500", "! 1 10025", "! 2 10000", "! 256", "! x"}) {
        SCOPED_TRACE(record);
        writeText(name, fontWith(record));
        expectRefusal(FontError::badRecord, "record 5");
    }
}

TEST_F(Font, AFileThatEndsTooSoonIsReportedAsItIsRead)
{
    // Cut after 56 characters, the text ends right behind the record for '!', so the next one is
    // missing. The message is expected during loading itself, without a call to reportLastError.
    expectMessage(getErrorString(SystemError::endOfFile));
    EXPECT_FALSE(loadFontFile(writeText("a.fnt", fontWith("! 0").substr(0, 56))));
}

} // namespace
} // namespace torvane::test

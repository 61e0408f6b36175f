/*
 * Feeds small text files through a reader that turns physical lines into logical ones, then takes
 * parameters off a line one by one, and finally writes text that the same reader must accept. The
 * reader works on one open file with settings shared by its calls, so these are set before a file
 * is opened. Failures return an empty or false result and leave the reason in the last error.
 */
#include "common/tevrin/tevrin.hpp"

#include "support/sandbox/sandbox.hpp"

namespace torvane::test {
namespace {

std::vector<std::string> linesOf(std::string_view content)
{
    EXPECT_TRUE(openAsciiFileRead(writeText("lines.txt", content)));
    std::vector<std::string> lines;
    // The loop ends at any failure, so the error checked below tells the end of the file from a
    // real fault. Lines are copied because a view does not keep its text alive.
    for (std::string_view line; getAsciiLine(line);)
        lines.emplace_back(line);
    EXPECT_EQ(getLastError(), SystemError::endOfFile);
    return lines;
}

TEST(LogicalLines, SkipCommentsAndBlanksWhateverTheLengthOrLineEnd)
{
    const std::string longLine(5000, 'X');
    EXPECT_THAT(linesOf("# note\r\n \t\r\na\tb # c\r\n.rem x &\n" + longLine + "\nlast"),
                ElementsAre("A B", ".REM X &", longLine, "LAST"));
    // Counts physical lines, including the comment and the blank one that were skipped.
    EXPECT_EQ(getLineCount(), 6);
}

TEST(LogicalLines, FollowTheSettings)
{
    setContinuationCharsAllowed(true);
    setAllowLowerCase(true);
    setAllowComments(false);
    // The & joins the next line that is not blank, with a space in its place. With comments off,
    // "#c" stays in the text.
    EXPECT_THAT(linesOf("a&\n\nb #c\n"), ElementsAre("a b #c"));
}

TEST(LogicalLines, HandleDotCommandsAndGoBackToAPosition)
{
    setAllowCommands(true);
    setAllowLowerCase(true);
    std::string code;
    // The .cod line goes to this routine, in capitals although lower case is allowed, and is not
    // returned as a line.
    ASSERT_TRUE(openAsciiFileRead(writeText("a.lib", ".cod 2\n.remark\nkept\n.part x\n"),
                                  [&](std::string_view line) { code = line; }));
    std::string_view line;
    EXPECT_TRUE(getAsciiLine(line));
    EXPECT_EQ(line, "kept");
    EXPECT_EQ(code, ".COD 2");

    const auto position = getAsciiFilePosition();
    for (int pass = 0; pass < 2; ++pass) {
        // Other dot commands make the read fail with their own code, yet the line is still filled
        // in.
        EXPECT_TRUE(!getAsciiLine(line) && getLastError() == AsciiError::dotCommand);
        EXPECT_EQ(line, ".PART X");
        EXPECT_TRUE(!getAsciiLine(line) && getLastError() == SystemError::endOfFile);
        ASSERT_TRUE(setAsciiFilePosition(position));
    }
    // The permission given at the start has lapsed during the reading, so a caller cannot count on
    // it lasting.
    EXPECT_FALSE(getAllowLowerCase());
}

TEST(Parameters, AreReadOneAfterAnother)
{
    constexpr TokenRow keywords[] = {{7, "ON"}, {9, "OFF"}};
    std::string_view cursor = R"( +5 -0.250 1.5 L12 AB1 9x "" "a ""b" OFF "open)";
    // Equal limits switch the range check off, so 5 passes with 2 and 2.
    EXPECT_EQ(getInteger(cursor, 2, 2), 5);
    EXPECT_EQ(getReal(cursor, -1000, 0), -250);
    // Reals are in thousandths, and the digits after the point are read as a whole number: 1.5
    // gives 1 * 1000 + 5 = 1005, while 0.250 gives 250.
    EXPECT_EQ(getReal(cursor, 0, 2000), 1005);
    EXPECT_EQ(getLibraryNumber(cursor), 12);
    EXPECT_EQ(getName(cursor, 3), "AB1");
    EXPECT_EQ(getString(cursor, 2), "9x");
    EXPECT_EQ(getQuotedString(cursor), "");
    EXPECT_EQ(getQuotedString(cursor), "a \"b");
    EXPECT_EQ(getToken(cursor, keywords), 9);
    EXPECT_EQ(getQuotedString(cursor), "open");
    EXPECT_TRUE(!getInteger(cursor) && getLastError() == AsciiError::noParameter);
}

TEST(Parameters, ARefusalLeavesTheCursorOnTheParameter)
{
    const auto expectRefusal = [](std::string_view text, ErrorCode code, auto read, auto... arguments) {
        std::string_view cursor = text;
        EXPECT_FALSE(read(cursor, arguments...)) << text;
        EXPECT_EQ(getLastError(), code) << text;
        // The leading blank is skipped but the parameter is not, so a caller can try to read it
        // another way.
        EXPECT_EQ(cursor, text.substr(1));
    };
    expectRefusal(" 1-2", AsciiError::badParameter, getInteger, 0, 9);
    // Reversed limits accept nothing, not even a number between them.
    expectRefusal(" 5", AsciiError::outOfRange, getInteger, 9, 1);
    expectRefusal(" 3 ", AsciiError::badParameter, getReal, 0, 9000);
    // In thousandths this exceeds 32 bits, and must be refused instead of wrapping into the range.
    expectRefusal(" 2147483647.000", AsciiError::outOfRange, getReal, -9000, 9000);
    expectRefusal(" LX", AsciiError::badParameter, getLibraryNumber, 0, 9);
    expectRefusal(" 1A", AsciiError::badParameter, getName, 9);
    expectRefusal(" ABC", AsciiError::badParameter, getString, 2);
    expectRefusal(" A\"", AsciiError::badParameter, getQuotedString);
}

TEST(Writer, QuotesSoThatATextOfAnyLengthReadsBack)
{
    const std::string text = "SAY \"" + std::string(3000, 'A') + '"';
    ASSERT_TRUE(openAsciiFileWrite(pathOf("out.txt")));
    // Only text that needs quotes gets them, so B is written bare.
    EXPECT_TRUE(writeOptionalQuotedString(text) && tabulate() && writeOptionalQuotedString("B") &&
                writeChars("CDE", 2) && writeInteger(-3) && newline() && closeAsciiFileWrite());
    const std::string content = readText(pathOf("out.txt"));
    std::string_view cursor = content;
    EXPECT_EQ(getQuotedString(cursor), text);
    EXPECT_EQ(cursor, " BCD-3\n");
}

} // namespace
} // namespace torvane::test

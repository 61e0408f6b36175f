// Formats and the work on strings.

#include "platform/mollet/mollet.hpp"
#include "support/sandbox/sandbox.hpp"

#include <clocale>

namespace torvane::test {
namespace {

// Checks formatting, number reading and string helpers by comparing results with fixed expected
// text. The cases sit at the borders: unfit arguments, numbers beyond a type's range, blanks,
// bytes above 127 and broken UTF-8. One test switches the locale of the whole process and has to
// set it back for those that follow.
TEST(Format, ConvertsAsPrintfDoes)
{
    EXPECT_EQ(tsprintfNT("%5d|%-5d|%05d|%+d|%.3d", 42, 42, -42, 42, 7), "   42|42   |-0042|+42|007");
    EXPECT_EQ(tsprintfNT("%6s|%-6s|%.2s|%c|100%%", "ab", std::string{"ab"}, "abc", 'x'), "    ab|ab    |ab|x|100%");
    // A negative width given through * means left alignment, so -3 prints "1  ".
    EXPECT_EQ(tsprintfNT("%*d|%*d|%.*f|%g", 3, 1, -3, 1, 2, 0.126, 1.5), "  1|1  |0.13|1.5");
    // A plain l means 32 bits here, whatever the size of long on the platform: 0xFFFFFFFF prints
    // as -1. Only ll keeps 64 bits, enough for 1 << 40.
    EXPECT_EQ(tsprintfNT("%ld %lX %u %lld", 0xFFFFFFFFu, -1, -2, 1LL << 40), "-1 FFFFFFFF 4294967294 1099511627776");
}

TEST(Format, PrintsNothingForAMissingOrUnfitArgument)
{
    // An unfit argument prints nothing but is still used up. The 1, the text and the 2 each meet
    // the wrong conversion, and the 3 meets the last %d.
    EXPECT_EQ(tsprintfNT("a%sb%dc%fd%de", 1, "text", 2, 3), "abcd3e");
    EXPECT_EQ(tsprintfNT("a%nb%s%d%", 1), "ab");
    // The huge width and precision must not decide the size of the result, which is held to 8192
    // bytes.
    EXPECT_LE(tsprintfNT("%99999999999.99999999999f", 1e308).size(), 8192u);
}

TEST(Numbers, KeepTheDecimalPointUnderAGermanLocale)
{
    ASSERT_EQ(std::system("localedef -i de_DE -f ISO-8859-1 ./comma"), 0);
    setenv("LOCPATH", pathOf("").c_str(), 1);
    ASSERT_TRUE(std::setlocale(LC_ALL, "comma"));
    // Makes sure the comma is really in force; without it, the checks below would pass for the
    // wrong reason.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");

    EXPECT_EQ(tsprintfNT("%.2f", 1234.5), "1234.50");
    EXPECT_EQ(parseReal("1.25"), 1.25);
    EXPECT_EQ(parseReal("1,25"), std::nullopt);
    // In this locale's character set the byte E4 is a letter with a capital form, so a toUpper
    // that followed the locale would change it. Only ASCII letters may change.
    EXPECT_EQ(toUpper("\xE4z"), "\xE4Z");
    std::setlocale(LC_ALL, "C");
}

TEST(Numbers, AreReadOnlyWhenTheWholeTextIsOne)
{
    // Blanks around the number and a single plus are accepted; the list below refuses blanks
    // inside it and a second sign.
    EXPECT_EQ(parseInteger(" +12 "), 12);
    EXPECT_EQ(parseInteger("-2147483648"), INT32_MIN);
    // 2147483648 is one more than the largest 32-bit value and gives nothing instead of wrapping
    // round.
    for (const char* text : {"", " ", "+", "+-1", "1 2", "12a", "1.0", "2147483648"})
        EXPECT_EQ(parseInteger(text), std::nullopt) << text;
    for (const char* text : {"inf", "nan", "1e999", "."})
        EXPECT_EQ(parseReal(text), std::nullopt) << text;
}

TEST(Numbers, BeyondADoubleAreInfiniteOrNothingWhenAskedSo)
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // Neither digits nor exponent decide alone: 0.0001e313 is 1e309 and too large, while 1000e-400
    // is 1e-397 and becomes 0. The exponents of twenty nines do not fit a 64-bit integer either,
    // so they must not overflow while being read.
    const std::pair<const char*, double> numbers[] = {{"1e400", infinity},
                                                      {" -1E+400 ", -infinity},
                                                      {"0.0001e313", infinity},
                                                      {"123456789e301", infinity},
                                                      {"1e99999999999999999999", infinity},
                                                      {"1e-400", 0},
                                                      {"-1e-400", 0},
                                                      {"1000e-400", 0},
                                                      {"0.000001e-320", 0},
                                                      {"1e-99999999999999999999", 0},
                                                      {"2.5", 2.5},
                                                      {"-1e300", -1e300}};
    for (const auto& [text, value] : numbers)
        EXPECT_EQ(parseRealOrInfinity(text), value) << text;
    // Minus zero compares equal to 0, so the table above cannot tell whether the sign was kept.
    EXPECT_TRUE(std::signbit(*parseRealOrInfinity("-1e-400")));
    // Without an exponent the digits alone say which way.
    const std::string zeros(400, '0');
    EXPECT_EQ(parseRealOrInfinity("0." + zeros + "1"), 0);
    EXPECT_EQ(parseRealOrInfinity("-." + zeros + "1"), 0);
    EXPECT_EQ(parseRealOrInfinity("-1" + zeros), -infinity);
    EXPECT_EQ(parseRealOrInfinity("0001" + zeros + ".5"), infinity);
    // Infinity can be a result, but its name is not accepted as input.
    for (const char* text : {"inf", "-infinity", "nan", "", "1e400x", "e400", "1e", "--1e400"})
        EXPECT_EQ(parseRealOrInfinity(text), std::nullopt) << text;
}

TEST(Strings, CompareInLowerCaseAndSplitKeepingEmptyPieces)
{
    // The underscore lies between the capitals and the small letters in ASCII, so it sorts before
    // b but would sort after B. This fixes the comparison to lower case.
    EXPECT_LT(compareIgnoringCase("A_", "aB"), 0);
    EXPECT_LT(compareIgnoringCase("a", "AB"), 0);
    // Bytes compare as unsigned; as a signed char, E4 would be negative and sort before z.
    EXPECT_GT(compareIgnoringCase("\xE4", "z"), 0);
    EXPECT_FALSE(startsWithIgnoringCase("a", "AB"));
    // Three separators always make four pieces, including the empty ones at both ends.
    EXPECT_THAT(splitAt(",a,,", ','), ElementsAre("", "a", "", ""));
}

TEST(Strings, LoseTheirBlanksAtTheEndsAsked)
{
    const struct {
        TextEnds ends;
        std::string_view blanks;
        std::string_view kept;
    } cases[] = {
        {TextEnds::start, " ", "\ta b \t "},
        {TextEnds::start, " \t", "a b \t "},
        {TextEnds::end, " ", "  \ta b \t"},
        {TextEnds::both, " \t", "a b"},
    };
    for (const auto& [ends, blanks, kept] : cases)
        EXPECT_EQ(trimBlanks("  \ta b \t ", ends, blanks), kept) << static_cast<int>(ends);
    EXPECT_EQ(trimBlanks("   ", TextEnds::start), "");
    EXPECT_EQ(trimBlanks("   ", TextEnds::end), "");
    EXPECT_EQ(trimmed("\r\n word\v"), "word");
}

TEST(Strings, ShowEachByteThatIsNotValidTextEscaped)
{
    // Valid sequences of two to four bytes pass unchanged, and in an invalid one only the bad
    // bytes are escaped: the bracket after C3 stays. The last case gives its length, because a
    // zero byte would otherwise end the text early.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"CO\xecN", "CO\\xECN"},
        {"Caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "Caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"},
        {"\xe2\x82", "\\xE2\\x82"},                   // cut short
        {"\xc3(", "\\xC3("},                          // no follower
        {"\xc0\xaf", "\\xC0\\xAF"},                   // overlong
        {"\xed\xa0\x80", "\\xED\\xA0\\x80"},          // a surrogate
        {"\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"}, // beyond U+10FFFF
        {"\xff\x80", "\\xFF\\x80"},
        {{"a\0b", 3}, {"a\0b", 3}},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(escapeInvalidText(text), shown) << text;
}

} // namespace
} // namespace torvane::test

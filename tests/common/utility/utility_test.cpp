/*
 * Checks the rules for names, the sorting of component names, numbers in fixed-width fields and
 * wildcard patterns by direct calls, without a dialog or a board. Most tests walk a table of
 * inputs and print the failing one. A refused name leaves its reason in the last error, which is
 * read before the next call can replace it. Patterns work in two steps that share state:
 * setupWildcard prepares one, and matchWildcard then tests names against it.
 */
#include "common/utility/utility.hpp"

#include "common/errors/errors.hpp"
#include "platform/modules/modules.hpp"
#include "support/sandbox/sandbox.hpp"

namespace torvane::test {
namespace {

// Drops the numeric flag so that the pin check fits the function pointer type of the table below.
bool validPin(std::string_view name)
{
    bool numeric = false;
    return validPinName(name, numeric);
}

TEST(Names, EachKindHasItsOwnLimitCharactersAndExplainedErrors)
{
    const struct {
        bool (*valid)(std::string_view);
        std::size_t limit;
        ErrorCode tooLong, badCharacter;
    } kinds[] = {
        {validRefName, 20, 0x2057000A, 0x20570005},        {validPin, 10, 0x2057000B, 0x20570003},
        {validPartName, 20, 0x20570008, 0x20570007},       {validPcbName, 10, 0x20570009, 0x20570000},
        {validLayerName, 50, 0x2057000E, 0x20570010},      {validAreaName, 50, 0x2057000C, 0x20570011},
        {validAssignmentName, 50, 0x20570012, 0x20570013}, {validGridName, 32, 0x2057001B, 0x2057001C},
        {validViewName, 32, 0x2057001D, 0x2057001E},       {validNetName, 48, 0x2057000D, 0x20570014},
        {validAttributeName, 50, 0x20570019, 0x2057001A},
    };
    // The message texts are checked too, so the library and the error tables are set up before the
    // first name.
    ASSERT_TRUE(loadLibrary("RESOURCE.DLL"));
    initUtilities();
    for (const auto& kind : kinds) {
        const auto errorOf = [&](const std::string& name) { return kind.valid(name) ? 0 : getLastError(); };
        // A name of exactly the limit passes and one more character fails, which pins the limit
        // from both sides.
        EXPECT_EQ(errorOf(std::string(kind.limit, 'A')), 0u);
        EXPECT_EQ(errorOf(std::string(kind.limit + 1, 'A')), kind.tooLong);
        EXPECT_EQ(errorOf("A*"), kind.badCharacter);
        EXPECT_EQ(errorOf(""), 0x2057001Fu);
        EXPECT_EQ(errorOf("\tA"), 0x20570020u);
        EXPECT_THAT(getErrorString(kind.tooLong), HasSubstr("at most " + std::to_string(kind.limit)));
    }
    EXPECT_TRUE(validNetName("+5V_A"));
    EXPECT_FALSE(validPartName("A_1"));
}

TEST(Names, PinAndBoardNamesAreJudgedUpToTheirFirstBlank)
{
    bool numeric = false;
    // Just the 12 before the blank is judged, so the plus sign does no harm and the pin counts as
    // numeric.
    EXPECT_TRUE(validPinName("12 +x", numeric) && numeric);
    EXPECT_TRUE(validPinName("A12", numeric) && !numeric);
    EXPECT_TRUE(!validPin("1A") && getLastError() == NameError::pinNumberCharacter);
    EXPECT_TRUE(!validPin("-1") && getLastError() == NameError::pinNameStart);
    EXPECT_TRUE(validPcbName("U1 *"));
    EXPECT_TRUE(!validPcbName("1U") && getLastError() == NameError::pcbNameStart);
}

TEST(ComponentNames, SplitAndSortByPrefixThenNumber)
{
    // The hyphen belongs to the prefix, so the number is 1 and not -1.
    EXPECT_THAT(splitCompName("R-1"), Optional(FieldsAre("R-", 1)));
    for (const char* other : {"1R", "R1A", "R", ""})
        EXPECT_FALSE(splitCompName(other)) << other;

    // R99999999999 is too large for 32 bits and still sorts by its number. The prefix respects
    // case, so r1 follows all the R names, and names without a number at their end come last.
    const char* ascending[] = {"C100", "R2", "R10", "R99999999999", "r1", "1R", "AB"};
    for (std::size_t a = 0; a < std::size(ascending); ++a)
        for (std::size_t b = 0; b < std::size(ascending); ++b)
            EXPECT_EQ(compareCompNames(ascending[a], ascending[b]), (a > b) - (a < b)) << a << ' ' << b;
}

TEST(Numbers, FillAFieldAndReadBack)
{
    // The second value is the index where fill and number meet: two blanks before -42, or two
    // digits before the dots.
    EXPECT_THAT(numchar(-42, 5), FieldsAre("  -42", 2));
    EXPECT_THAT(numchar(42, 4, '.', true), FieldsAre("42..", 2));
    // When digits do not fit, a question mark replaces those lost and the last ones stay, so
    // 123456 in three places becomes ?56. A minus sign keeps its place before the mark.
    EXPECT_EQ(numchar(123456, 3).text, "?56");
    EXPECT_EQ(numchar(-1234, 4).text, "-?34");
    EXPECT_EQ(numchar(-5, 1).text, "-");
    EXPECT_EQ(charnum("-17", true), -17);
    EXPECT_EQ(charnum("2147483647", false), 2147483647);
    // The whole text must be a number. The last one is one more than an int holds.
    for (const char* bad : {"", "+", "+-1", "1 ", "2147483648"})
        EXPECT_EQ(charnum(bad, true), noValue) << bad;
    EXPECT_EQ(charnum("-1", false), noValue);
}

TEST(Wildcards, MatchStarsQuestionMarksAndRanges)
{
    const struct {
        const char *pattern, *name;
        bool matches;
    } cases[] = {
        {"*", "", true},          {"r*", "R12", true},       {"R*", "cr", false},
        {"U?", "u1", true},       {"U?", "U", false},        {"U?", "U12", false},
        {"R[1-20]", "R05", true}, {"R[1-20]", "R21", false}, {"R1[0-9]", "R123", false},
        {"*[1-5]", "R12", true},  {"A*B*C", "AxBxCC", true}, {"A*B*C", "AxCxB", false},
        {"AB*BC", "ABC", false},  {"", "", false},           {"R[1-9]", "RX", false},
    };
    for (const auto& [pattern, name, matches] : cases) {
        // Must come before the match, which works on the pattern set here.
        ASSERT_TRUE(setupWildcard(pattern));
        EXPECT_EQ(matchWildcard(name), matches) << pattern << " on " << name;
    }
    for (const char* bad : {"[5-5]", "R[", "R[1-]", "[1-2]*[a-b]"})
        EXPECT_FALSE(setupWildcard(bad)) << bad;
    EXPECT_TRUE(isWildcardString("A~"));
    EXPECT_FALSE(isWildcardString("$12"));
}

} // namespace
} // namespace torvane::test

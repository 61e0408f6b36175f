// Reads the numbers, words and quoted texts of a line.
#include "common/tevrin/tevrin.hpp"
#include "common/utility/utility.hpp"
#include "platform/mollet/mollet.hpp"

#include <algorithm>

namespace torvane::inline tevrin {
namespace {

// Takes values off the front of a line, one call after another, with the caller's cursor as the
// only state besides the last error. Each reader skips blanks and checks what it finds. Directly
// or through another reader, it then ends in refuse, which sets the error, or in accept, which
// moves the cursor past the value and clears the error. Readers of several parts work on a copy of
// the cursor, so after a refusal the caller can try the same text as another kind.
constexpr int longestWord = 99;
constexpr std::int64_t thousand = 1000;

std::nullopt_t refuse(ErrorCode code)
{
    setLastError(code);
    return std::nullopt;
}

/// Moves the cursor on to what follows a parameter that was read.
template <class Value>
std::optional<Value> accept(Value value, std::string_view& cursor, std::string_view rest)
{
    cursor = rest;
    setLastError(SystemError::none);
    return value;
}

std::string_view from(std::string_view text, std::size_t place)
{
    // substr throws for a place past the end, and find gives npos when there is no blank; the
    // limit turns that into an empty rest.
    return text.substr(std::min(place, text.size()));
}

/// Moves the cursor to the next word and gives it.
std::optional<std::string_view> peekWord(std::string_view& cursor, int maxLength)
{
    cursor = findNextParam(cursor);
    const std::string_view word = cursor.substr(0, cursor.find(' '));
    if (word.empty())
        return refuse(AsciiError::noParameter);
    // A larger maxLength does not help: a word of 100 characters is refused even when 200 are
    // allowed.
    if (std::ssize(word) > std::min(maxLength, longestWord))
        return refuse(AsciiError::badParameter);
    return word;
}

} // namespace

std::string_view findNextParam(std::string_view text)
{
    return trimBlanks(text, TextEnds::start);
}

std::string_view skipParam(std::string_view text)
{
    return from(text, text.find(' '));
}

bool endOfLine(std::string_view text)
{
    return findNextParam(text).empty();
}

std::optional<int> getInteger(std::string_view& cursor, int minimum, int maximum)
{
    cursor = findNextParam(cursor);
    if (cursor.empty())
        return refuse(AsciiError::noParameter);
    // The number ends at the first other character: "12,5" gives 12 and leaves ",5" on the line.
    const std::string_view digits = cursor.substr(0, cursor.find_first_not_of("0123456789+-"));
    const int value = charnum(digits, true);
    if (value == noValue)
        return refuse(AsciiError::badParameter);
    if (value < minimum && value > maximum)
        return refuse(AsciiError::outOfRange);
    return accept(value, cursor, cursor.substr(digits.size()));
}

std::optional<int> getReal(std::string_view& cursor, int minimum, int maximum)
{
    cursor = findNextParam(cursor);
    const bool negative = cursor.starts_with('-');
    // The sign is taken off first because the whole part of "-0.250" is 0 and would lose it; the
    // result is -(0 * 1000 + 250) = -250.
    std::string_view rest = cursor.substr(negative ? 1 : 0);
    const auto whole = getInteger(rest);
    if (!whole)
        return {};
    if (!rest.starts_with('.'))
        return refuse(AsciiError::badParameter);
    rest.remove_prefix(1);
    const auto thousandths = getInteger(rest);
    if (!thousandths)
        return {};
    // Worked out in 64 bits, since a whole part of 3000000 makes 3000000000 thousandths, too many
    // for a 32-bit int. The range is checked before the cast back.
    const std::int64_t value = (negative ? -1 : 1) * (*whole * thousand + *thousandths);
    if (value < minimum || value > maximum)
        return refuse(AsciiError::outOfRange);
    return accept(static_cast<int>(value), cursor, rest);
}

std::optional<int> getLibraryNumber(std::string_view& cursor, int minimum, int maximum)
{
    cursor = findNextParam(cursor);
    if (!cursor.starts_with('L'))
        return refuse(AsciiError::badParameter);
    std::string_view rest = cursor.substr(1);
    // getInteger skips blanks, so "L 12" is read like "L12".
    const auto number = getInteger(rest, minimum, maximum);
    return number ? accept(*number, cursor, rest) : std::nullopt;
}

std::optional<std::string> getName(std::string_view& cursor, int maxLength)
{
    cursor = findNextParam(cursor);
    // An empty rest is let through so that getString reports noParameter and not badParameter.
    if (!cursor.empty() && !isLetter(cursor.front()))
        return refuse(AsciiError::badParameter);
    return getString(cursor, maxLength);
}

std::optional<std::string> getString(std::string_view& cursor, int maxLength)
{
    const auto word = peekWord(cursor, maxLength);
    return word ? accept(std::string{*word}, cursor, skipParam(cursor)) : std::nullopt;
}

std::optional<std::string> getQuotedString(std::string_view& cursor)
{
    cursor = findNextParam(cursor);
    if (!cursor.starts_with('"'))
        return refuse(AsciiError::badParameter);
    std::string text;
    std::string_view rest = cursor.substr(1);
    while (!rest.empty()) {
        const char character = rest.front();
        rest.remove_prefix(1);
        if (character == '"') {
            // A quote followed by another is part of the text, so "a""b" gives a"b. A single one
            // ends the text and leaves the cursor just after it.
            if (!rest.starts_with('"'))
                break;
            rest.remove_prefix(1);
        }
        text += character;
    }
    return accept(std::move(text), cursor, rest);
}

std::optional<int> getToken(std::string_view& cursor, std::span<const TokenRow> keywords)
{
    const auto word = peekWord(cursor, longestWord);
    if (!word)
        return {};
    const auto row = std::ranges::find(keywords, *word, &TokenRow::keyword);
    if (row == keywords.end())
        return refuse(AsciiError::badParameter);
    // peekWord has left the cursor on the word's first character; with blanks still before it,
    // skipParam would stop at once.
    return accept(row->value, cursor, skipParam(cursor));
}

} // namespace torvane::inline tevrin

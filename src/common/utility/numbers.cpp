// Decimal numbers in fields of fixed width and inside names.
#include "common/utility/utility.hpp"

#include <algorithm>
#include <charconv>
#include <limits>

namespace torvane::inline utility {
namespace {

// Converts between numbers and text. `skip` and `getNumber` move the caller's cursor past what
// they accept and otherwise leave it alone, so `extractRange` can test one piece after another.
// `numchar` and `charnum` deal with a whole field instead.
bool skip(std::string_view& cursor, char expected)
{
    if (!cursor.starts_with(expected))
        return false;
    cursor.remove_prefix(1);
    return true;
}

} // namespace

NumberField numchar(int value, int width, char fill, bool alignLeft)
{
    const auto room = static_cast<std::size_t>(std::max(width, 0));
    std::string text = std::to_string(value);
    if (text.size() > room) {
        const std::string mark = value < 0 ? "-?" : "?";
        // The last digits are kept: in 4 places 12345 becomes ?345 and -12345 becomes -?45. The
        // final `resize` cuts a mark that is wider than the field.
        text.erase(0, text.size() - room);
        text.replace(0, mark.size(), mark);
        text.resize(room);
    }
    const std::string padding(room - text.size(), fill);
    return {alignLeft ? text + padding : padding + text, static_cast<int>(padding.size())};
}

int charnum(std::string_view text, bool allowSign)
{
    // At most one sign is taken, so +-5 leaves -5, which fails the digit test.
    const bool negative = allowSign && !skip(text, '+') && skip(text, '-');
    int value = 0;
    if (!std::ranges::all_of(text, isDigit) ||
        std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{})
        return noValue;
    return negative ? -value : value;
}

std::optional<int> getNumber(std::string_view& cursor)
{
    if (cursor.empty() || !isDigit(cursor.front()))
        return {};
    // On overflow `from_chars` leaves the value untouched but still passes all the digits, so this
    // preset becomes the result.
    int value = std::numeric_limits<int>::max();
    const char* end = std::from_chars(cursor.data(), cursor.data() + cursor.size(), value).ptr;
    cursor.remove_prefix(static_cast<std::size_t>(end - cursor.data()));
    return value;
}

std::optional<NumberRange> extractRange(std::string_view& cursor)
{
    if (!skip(cursor, '['))
        return {};
    const auto low = getNumber(cursor);
    if (!low || !skip(cursor, '-'))
        return {};
    const auto high = getNumber(cursor);
    // [5-5] is refused too. After a refusal the cursor may already have moved, so a caller that
    // needs its place passes a copy.
    if (!high || !skip(cursor, ']') || *low >= *high)
        return {};
    return NumberRange{*low, *high};
}

} // namespace torvane::inline utility

// Case, blanks, pieces and numbers of 8-bit strings.

#include "mollet.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace torvane::inline mollet {
namespace {

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string mapped(std::string_view text, char (*map)(char))
{
    std::string result{text};
    std::ranges::transform(result, result.begin(), map);
    return result;
}

/// A number's text without the blanks around it and without a plus sign.
std::string_view numberText(std::string_view text)
{
    text = trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return text;
}

/// The power of ten of the first digit that is not 0, for the digits of a number and a power of ten to scale them by
/// (as much of it as a long long holds): "0.05" and 3 give 1.
long long leadingPower(std::string_view digits, long long scale)
{
    const std::string_view whole = digits.substr(0, digits.find('.'));
    const std::string_view fraction = digits.substr(std::min(whole.size() + 1, digits.size()));
    if (const std::size_t first = whole.find_first_not_of('0'); first != std::string_view::npos)
        return scale + static_cast<long long>(whole.size() - first) - 1;
    const std::size_t first = fraction.find_first_not_of('0');
    return first == std::string_view::npos ? 0 : scale - static_cast<long long>(first) - 1;
}

/// How `from_chars` reads a number's text, when the number takes the whole text; any other text is an invalid
/// argument.
template <class Number>
std::errc readWhole(std::string_view text, Number& number)
{
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return stop == end ? error : std::errc::invalid_argument;
}

template <class Number>
std::optional<Number> parseWhole(std::string_view text)
{
    Number number{};
    if (readWhole(numberText(text), number) != std::errc{} || !std::isfinite(number))
        return std::nullopt;
    return number;
}

/// The bytes of the valid UTF-8 character that begins the text, or 0: an overlong form, a surrogate or a code beyond
/// U+10FFFF is not one.
std::size_t characterLength(std::string_view text)
{
    struct Form {
        unsigned char leastLead, mostLead, leastSecond, mostSecond;
        std::size_t length;
    };
    constexpr unsigned char leastFollower = 0x80;
    constexpr unsigned char mostFollower = 0xBF;
    static constexpr Form forms[] = {
        {0x00, 0x7F, 0x00, 0xFF, 1},          {0xC2, 0xDF, leastFollower, mostFollower, 2},
        {0xE0, 0xE0, 0xA0, mostFollower, 3},  {0xE1, 0xEC, leastFollower, mostFollower, 3},
        {0xED, 0xED, leastFollower, 0x9F, 3}, {0xEE, 0xEF, leastFollower, mostFollower, 3},
        {0xF0, 0xF0, 0x90, mostFollower, 4},  {0xF1, 0xF3, leastFollower, mostFollower, 4},
        {0xF4, 0xF4, leastFollower, 0x8F, 4},
    };
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const auto* form = std::ranges::find_if(
        forms, [&](const Form& candidate) { return byte(0) >= candidate.leastLead && byte(0) <= candidate.mostLead; });
    if (form == std::end(forms) || text.size() < form->length)
        return 0;
    if (form->length > 1 && (byte(1) < form->leastSecond || byte(1) > form->mostSecond))
        return 0;
    for (std::size_t at = 2; at < form->length; ++at)
        if (byte(at) < leastFollower || byte(at) > mostFollower)
            return 0;
    return form->length;
}

} // namespace

std::string escapeInvalidText(std::string_view text)
{
    std::string shown;
    while (!text.empty()) {
        const std::size_t length = characterLength(text);
        if (length > 0)
            shown += text.substr(0, length);
        else
            shown += tsprintfNT("\\x%02X", static_cast<unsigned char>(text.front()));
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return shown;
}

std::string toUpper(std::string_view text)
{
    return mapped(text, upper);
}

std::string toLower(std::string_view text)
{
    return mapped(text, lower);
}

int compareIgnoringCase(std::string_view a, std::string_view b)
{
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (const int step = static_cast<unsigned char>(lower(a[i])) - static_cast<unsigned char>(lower(b[i])))
            return step;
    return (a.size() > b.size()) - (a.size() < b.size());
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && compareIgnoringCase(a, b) == 0;
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    return equalsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

std::string_view trimBlanks(std::string_view text, TextEnds ends, std::string_view blanks)
{
    if (ends != TextEnds::end)
        text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    if (ends != TextEnds::start)
        text = text.substr(0, text.find_last_not_of(blanks) + 1);
    return text;
}

std::string_view trimmed(std::string_view text)
{
    return trimBlanks(text, TextEnds::both, " \t\n\v\f\r");
}

std::vector<std::string_view> splitAt(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::optional<std::int32_t> parseInteger(std::string_view text)
{
    return parseWhole<std::int32_t>(text);
}

std::optional<double> parseReal(std::string_view text)
{
    return parseWhole<double>(text);
}

std::optional<double> parseRealOrInfinity(std::string_view text)
{
    if (const auto number = parseReal(text))
        return number;
    text = numberText(text);
    if (double unread{}; readWhole(text, unread) != std::errc::result_out_of_range)
        return std::nullopt;
    // The whole text is a number, but one beyond a double: its first digit that is not 0 says which way.
    const bool negative = text.starts_with('-');
    const std::size_t mark = std::min(text.find_first_of("eE"), text.size());
    std::string_view exponent = text.substr(std::min(mark + 1, text.size()));
    if (exponent.starts_with('+'))
        exponent.remove_prefix(1);
    constexpr long long farthest = std::numeric_limits<long long>::max() / 2;
    long long scale = 0; // when there is no exponent
    if (readWhole(exponent, scale) == std::errc::result_out_of_range)
        scale = exponent.starts_with('-') ? -farthest : farthest;
    const bool tooLarge =
        leadingPower(text.substr(negative, mark - negative), std::clamp(scale, -farthest, farthest)) > 0;
    const double magnitude = tooLarge ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -magnitude : magnitude;
}

} // namespace torvane::inline mollet

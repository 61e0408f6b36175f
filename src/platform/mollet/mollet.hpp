// Formatted text and the everyday work on 8-bit strings, the same in every locale.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace torvane::inline mollet {

/// One argument of a format: an integer, character or enumerator, a real, or a text.
struct FormatArgument {
    std::variant<std::int64_t, double, std::string_view> value;

    template <class T>
    FormatArgument(const T& argument)
    {
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            value = static_cast<std::int64_t>(argument);
        else if constexpr (std::is_floating_point_v<T>)
            value = static_cast<double>(argument);
        else
            value = std::string_view{argument};
    }
};
using FormatArguments = std::span<const FormatArgument>;

/// Formats like printf. Each conversion is checked against its argument: a missing or unfit one prints nothing, `%n` is
/// refused, and `%d` and `%ld` are 32 bits (`%lld` is 64).
std::string vtsprintfNT(std::string_view format, FormatArguments arguments);

template <class... Arguments>
std::string tsprintfNT(std::string_view format, const Arguments&... arguments)
{
    const std::initializer_list<FormatArgument> list{arguments...};
    return vtsprintfNT(format, list);
}

/// Only the letters A to Z change case.
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

/// Negative, 0 or positive, comparing unsigned bytes in lower case.
int compareIgnoringCase(std::string_view a, std::string_view b);
bool equalsIgnoringCase(std::string_view a, std::string_view b);
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix);

enum class TextEnds { start = 1, end = 2, both = 3 };

/// The text without these blanks at the chosen ends.
std::string_view trimBlanks(std::string_view text, TextEnds ends, std::string_view blanks = " ");
/// The text without white space at either end.
std::string_view trimmed(std::string_view text);

/// The text with each byte that is not part of valid UTF-8 written as \xHH, so that a message can show it.
std::string escapeInvalidText(std::string_view text);

/// The pieces between separators, empty ones included.
std::vector<std::string_view> splitAt(std::string_view text, char separator);

/// The value of a text that is wholly a decimal number in range, with an optional sign and blanks around it.
std::optional<std::int32_t> parseInteger(std::string_view text);
std::optional<double> parseReal(std::string_view text);
/// The same, but a number too far from 0 for a double, as "1e400", is the infinity of its sign, and one too near 0 is
/// 0.
std::optional<double> parseRealOrInfinity(std::string_view text);

} // namespace torvane::inline mollet

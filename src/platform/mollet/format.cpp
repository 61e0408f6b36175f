// Formatting in the manner of printf, safe for formats that come from resources and the same in every locale.

#include "mollet.hpp"

#include <algorithm>
#include <clocale>
#include <cstdio>

namespace torvane::inline mollet {
namespace {

/// Bounds a width or precision, so that no format can ask for a huge text.
constexpr int widestField = 4096;

struct Conversion {
    std::string flags;
    int width = 0;
    int precision = -1;
    int bits = 32;
    char letter = 0;
};

/// Takes the next argument; null when there is none, or when it is of another type.
template <class T>
const T* take(FormatArguments& arguments)
{
    if (arguments.empty())
        return nullptr;
    const T* value = std::get_if<T>(&arguments.front().value);
    arguments = arguments.subspan(1);
    return value;
}

bool skip(std::string_view& format, std::string_view prefix)
{
    const bool there = format.starts_with(prefix);
    if (there)
        format.remove_prefix(prefix.size());
    return there;
}

int readSize(std::string_view& format, FormatArguments& arguments)
{
    if (skip(format, "*")) {
        const auto* given = take<std::int64_t>(arguments);
        return given ? static_cast<int>(std::clamp<std::int64_t>(*given, -widestField, widestField)) : 0;
    }
    int size = 0;
    for (; !format.empty() && format[0] >= '0' && format[0] <= '9'; format.remove_prefix(1))
        size = std::min(size * 10 + (format[0] - '0'), widestField);
    return size;
}

/// Reads what follows a '%'.
Conversion readConversion(std::string_view& format, FormatArguments& arguments)
{
    Conversion conversion;
    conversion.flags = format.substr(0, format.find_first_not_of("-+ #0"));
    format.remove_prefix(conversion.flags.size());
    conversion.width = readSize(format, arguments);
    if (conversion.width < 0) {
        conversion.width = -conversion.width;
        conversion.flags += '-';
    }
    if (skip(format, "."))
        conversion.precision = readSize(format, arguments);
    if (skip(format, "ll") || skip(format, "z"))
        conversion.bits = 64;
    else if (skip(format, "h"))
        conversion.bits = 16;
    else if (!skip(format, "l"))
        skip(format, "L");
    if (!format.empty()) {
        conversion.letter = format[0];
        format.remove_prefix(1);
    }
    return conversion;
}

void appendPadded(std::string& out, const Conversion& conversion, std::string_view text)
{
    const std::size_t padding = std::max<std::size_t>(conversion.width, text.size()) - text.size();
    const bool onTheLeft = conversion.flags.find('-') != std::string::npos;
    out.append(onTheLeft ? 0 : padding, ' ').append(text).append(onTheLeft ? padding : 0, ' ');
}

template <class Number>
void appendNumber(std::string& out, const Conversion& conversion, Number number)
{
    static const locale_t plainLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    const std::string format =
        '%' + conversion.flags + (std::is_integral_v<Number> ? "*.*ll" : "*.*") + conversion.letter;
    char text[2 * widestField];
    const locale_t usersLocale = uselocale(plainLocale);
    const int size = std::snprintf(text, sizeof text, format.c_str(), conversion.width, conversion.precision, number);
    uselocale(usersLocale);
    out.append(text, std::max(size, 0));
}

void appendConversion(std::string& out, const Conversion& conversion, FormatArguments& arguments)
{
    const auto isOneOf = [&](std::string_view letters) { return letters.find(conversion.letter) != letters.npos; };
    if (isOneOf("%")) {
        out += '%';
    } else if (isOneOf("s")) {
        if (const auto* text = take<std::string_view>(arguments))
            appendPadded(out, conversion,
                         text->substr(0, conversion.precision < 0 ? text->npos : conversion.precision));
    } else if (isOneOf("eEfFgG")) {
        if (const auto* real = take<double>(arguments))
            appendNumber(out, conversion, *real);
    } else if (const auto* integer = take<std::int64_t>(arguments)) {
        const int unused = 64 - conversion.bits;
        const auto highBits = static_cast<unsigned long long>(*integer) << unused;
        if (isOneOf("di"))
            appendNumber(out, conversion, static_cast<long long>(highBits) >> unused);
        else if (isOneOf("uoxX"))
            appendNumber(out, conversion, highBits >> unused);
        else if (isOneOf("c"))
            appendPadded(out, conversion, std::string(1, static_cast<char>(*integer)));
    }
}

} // namespace

std::string vtsprintfNT(std::string_view format, FormatArguments arguments)
{
    std::string out;
    for (std::size_t mark; (mark = format.find('%')) != format.npos;) {
        out += format.substr(0, mark);
        format.remove_prefix(mark + 1);
        const Conversion conversion = readConversion(format, arguments);
        appendConversion(out, conversion, arguments);
    }
    out += format;
    return out;
}

} // namespace torvane::inline mollet

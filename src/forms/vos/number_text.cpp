// Numbers and points as text, the same in every locale.
#include "forms/vos/vos.hpp"

#include <charconv>

namespace torvane::vos {
namespace {

constexpr int realDigits = 6;

template <class... Arguments>
void appendNumber(std::string& text, Arguments... arguments)
{
    char digits[32] = {' '};
    text.append(digits, std::to_chars(digits + 1, std::end(digits), arguments...).ptr - digits);
}

} // namespace

bool appendNumeric(std::string& text, VosEntity entity, LetterCase letterCase)
{
    switch (typeOf(entity)) {
    case EntityType::integer: appendNumber(text, VOSintGetValue(entity)); return true;
    case EntityType::real:
        appendNumber(text, VOSrealGetValue(entity), std::chars_format::general, realDigits);
        return true;
    case EntityType::point: {
        const DsPoint point = VOSpointGetValue(entity);
        text += letterCase == LetterCase::upper ? " (PT" : " (pt";
        appendNumber(text, point.x);
        appendNumber(text, point.y);
        text += ')';
        return true;
    }
    default: return false;
    }
}

std::optional<double> leadingReal(std::string_view text)
{
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    double value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{})
        return {};
    return value;
}

} // namespace torvane::vos

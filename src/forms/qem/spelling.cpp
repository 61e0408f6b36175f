// How strings and identifiers are spelled in the text, and the switches that govern it.
#include "forms/qem/engine.hpp"

#include <algorithm>

namespace torvane::qem {
namespace {

TextSettings settings{.stringCoding = true, .identifierChecking = true, .identifierCase = LetterCase::keep};

constexpr std::string_view escapedCharacters = "\b\t\n\v\f\r";
constexpr std::string_view escapeLetters = "btnvfr";
constexpr char deleteCharacter = 127;

bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isControl(char c)
{
    return static_cast<unsigned char>(c) < ' ' || c == deleteCharacter;
}

char translated(char c, std::string_view from, std::string_view to)
{
    const std::size_t at = from.find(c);
    return at == from.npos ? c : to[at];
}

std::string decodeEscapes(std::string_view coded)
{
    std::string text;
    bool escaped = false;
    for (const char c : coded) {
        if (std::exchange(escaped, false))
            text += translated(c, escapeLetters, escapedCharacters);
        else if (c == '\\')
            escaped = true;
        else
            text += c;
    }
    return text;
}

std::string decodeCodes(std::string_view coded)
{
    std::string text;
    bool inRun = false;
    std::optional<unsigned> code;
    for (const char c : coded) {
        if (inRun && vos::isDigit(c)) {
            code = code.value_or(0) * 10 + static_cast<unsigned>(c - '0');
            continue;
        }
        if (code)
            text += static_cast<char>(*std::exchange(code, {}));
        if (c == '%')
            inRun = !inRun;
        else if (!inRun)
            text += c;
    }
    return code ? text + static_cast<char>(*code) : text;
}

void appendWithCodes(std::string& out, std::string_view text)
{
    bool inRun = false;
    for (const char c : text) {
        const bool coded = c == '%' || c == '"' || isControl(c);
        if (coded || inRun)
            out += coded && inRun ? ' ' : '%';
        if (coded)
            out += std::to_string(c);
        else
            out += c;
        inRun = coded;
    }
    if (inRun)
        out += '%';
}

} // namespace

TextSettings& textSettings()
{
    return settings;
}

void VOSstringCodingOn()
{
    settings.stringCoding = true;
}

void VOSstringCodingOff()
{
    settings.stringCoding = false;
}

void VOSidentifierCheckingOn()
{
    settings.identifierChecking = true;
}

void VOSidentifierCheckingOff()
{
    settings.identifierChecking = false;
}

bool QEMidentifierCheck(std::string_view text, bool restOnly)
{
    if (!restOnly) {
        if (text.empty() || !(isLetter(text.front()) || text.front() == '&'))
            return false;
        text.remove_prefix(1);
    }
    return std::ranges::all_of(text, [](char c) { return isLetter(c) || vos::isDigit(c) || c == '_'; });
}

void appendInCase(std::string& out, std::string_view text, LetterCase letterCase)
{
    for (const char c : text)
        out += inCase(c, letterCase);
}

void appendIdentifier(std::string& out, std::string_view text, const TextSettings& spelling)
{
    if (spelling.identifierChecking && (text.empty() || !isLetter(text.front())))
        out += '&';
    appendInCase(out, text, spelling.identifierCase);
}

void appendCodedString(std::string& out, std::string_view text, bool coding)
{
    if (coding)
        return appendWithCodes(out, text);
    for (const char c : text) {
        if (c == '\\' || c == '"' || isControl(c))
            (out += '\\') += translated(c, escapedCharacters, escapeLetters);
        else
            out += c;
    }
}

std::string decodeString(std::string_view coded, bool coding)
{
    std::string joined{coded};
    std::erase_if(joined, [](char c) { return c == '\r' || c == '\n'; });
    return coding ? decodeCodes(joined) : decodeEscapes(joined);
}

} // namespace torvane::qem

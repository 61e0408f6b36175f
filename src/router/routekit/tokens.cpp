// Reading and writing token streams.
#include "router/routekit/tokens.hpp"

#include "router/routekit/allocator.hpp"

#include <algorithm>

namespace torvane::routekit {
namespace {

using State = TokenStream::State;

bool isSpace(char character)
{
    return character == ' ' || (character >= '\t' && character <= '\r');
}

/// The end of the token at the cursor.
std::size_t endOfToken(const TokenStream& stream)
{
    const std::string& line = stream.line;
    std::size_t end = stream.cursor;
    if (line[end] != '"') {
        while (end < line.size() && !isSpace(line[end]))
            ++end;
        return end;
    }
    for (++end; end < line.size(); end += line[end] == '\\' ? 2 : 1)
        if (line[end] == '"')
            return end + 1;
    TOKfail(stream, AbortReason::tokenTooLong);
}

template <class Parse>
auto take(TokenStream& stream, Need need, Parse parse)
{
    const auto value = TOKatEnd(stream) ? std::nullopt : parse(stream.token);
    if (value)
        TOKadvance(stream);
    else if (need == Need::required)
        TOKfail(stream, AbortReason::badSyntax);
    return value;
}

void writeLine(TokenStream& stream)
{
    stream.line += '\n';
    if (std::fwrite(stream.line.data(), 1, stream.line.size(), stream.file) != stream.line.size())
        TOKfail(stream, AbortReason::cannotWrite);
    stream.line.clear();
    stream.state = State::atSpace;
}

std::string escaped(char character)
{
    switch (character) {
    case '\\': return "\\\\";
    case '"': return "\\\"";
    case '\n': return "\\n";
    case '\t': return "\\t";
    case '\r': return "\\r";
    default: break;
    }
    const auto byte = static_cast<unsigned char>(character);
    return byte < ' ' || byte > '~' ? tsprintfNT("\\%03o", byte) : std::string{character};
}

/// Takes what follows a backslash.
char takeEscape(std::string_view& text)
{
    constexpr std::string_view octalDigits = "01234567";
    const std::string_view digits = text.substr(0, std::min<std::size_t>(text.find_first_not_of(octalDigits), 3));
    if (digits.empty()) {
        const char letter = text.front();
        text.remove_prefix(1);
        return letter == 'n' ? '\n' : letter == 't' ? '\t' : letter == 'r' ? '\r' : letter;
    }
    int value = 0;
    for (const char digit : digits)
        value = value * 8 + (digit - '0');
    text.remove_prefix(digits.size());
    return static_cast<char>(value);
}

} // namespace

void TOKfail(const TokenStream& stream, int reason)
{
    abortWork(stream.errorBase + reason);
}

TokenStream TOKopen(const std::string& path, std::string_view mode, int errorBase)
{
    const std::string access{mode.starts_with('u') ? "r+" : mode};
    TokenStream stream{.owned = File{std::fopen(path.c_str(), (access + 'e').c_str())}, .errorBase = errorBase};
    stream.file = stream.owned.stream();
    if (!stream.file)
        TOKfail(stream, mode.starts_with('w') ? AbortReason::cannotRead : AbortReason::cannotOpen);
    if (mode.starts_with('r'))
        TOKadvance(stream);
    return stream;
}

TokenStream TOKwriteInto(File& file, int errorBase)
{
    return {.file = file.stream(), .errorBase = errorBase};
}

void TOKclose(TokenStream& stream)
{
    TOKflush(stream);
    stream.file = nullptr;
    if (stream.owned && std::fclose(stream.owned.release()) != 0)
        TOKfail(stream, AbortReason::cannotClose);
}

void TOKflush(TokenStream& stream)
{
    if (stream.state != State::inWord && stream.state != State::atSpace)
        return;
    if (!stream.line.empty())
        writeLine(stream);
    if (std::fflush(stream.file) != 0)
        TOKfail(stream, AbortReason::cannotWrite);
}

void TOKadvance(TokenStream& stream)
{
    for (;;) {
        while (stream.cursor < stream.line.size() && isSpace(stream.line[stream.cursor]))
            ++stream.cursor;
        if (stream.cursor < stream.line.size())
            break;
        // The end of the file is no error to leave behind.
        const SavedError earlier = saveLastError();
        stream.cursor = 0;
        if (!readTextFile(stream.owned, stream.line)) {
            restoreLastError(earlier);
            stream.line.clear();
            stream.state = State::atEnd;
            return;
        }
    }
    const std::size_t end = endOfToken(stream);
    if (end - stream.cursor > maxTokenLength)
        TOKfail(stream, AbortReason::tokenTooLong);
    stream.token.assign(stream.line, stream.cursor, end - stream.cursor);
    stream.cursor = end;
    stream.state = State::atToken;
}

bool TOKaccept(TokenStream& stream, std::string_view word)
{
    if (TOKatEnd(stream) || stream.token != word)
        return false;
    TOKadvance(stream);
    return true;
}

std::optional<int> TOKreadKeyword(TokenStream& stream, std::span<const TokenKeyword> table, Need need)
{
    return take(stream, need, [&](std::string_view token) {
        const auto found = std::ranges::find(table, token, &TokenKeyword::text);
        return found == table.end() ? std::nullopt : std::optional{found->value};
    });
}

std::optional<char> TOKreadLetter(TokenStream& stream, std::string_view letters, Need need)
{
    return take(stream, need, [&](std::string_view token) {
        return token.size() == 1 && letters.find(token) != letters.npos ? std::optional{token.front()} : std::nullopt;
    });
}

std::optional<std::int32_t> TOKreadInteger(TokenStream& stream, Need need)
{
    return take(stream, need, parseInteger);
}

std::optional<double> TOKreadReal(TokenStream& stream, Need need)
{
    return take(stream, need, parseReal);
}

std::optional<std::string> TOKreadString(TokenStream& stream, Need need)
{
    return take(stream, need,
                [](const std::string& token) { return token.front() == '"' ? std::optional{token} : std::nullopt; });
}

std::optional<std::string> TOKreadText(TokenStream& stream, Need need)
{
    return take(stream, need, [](const std::string& token) { return std::optional{token}; });
}

std::string TOKunquote(std::string_view quoted)
{
    if (quoted.size() > 1 && quoted.front() == '"' && quoted.back() == '"')
        quoted = quoted.substr(1, quoted.size() - 2);
    std::string text;
    while (!quoted.empty() && text.size() < maxTextLength) {
        const char character = quoted.front();
        quoted.remove_prefix(1);
        text += character == '\\' && !quoted.empty() ? takeEscape(quoted) : character;
    }
    return text;
}

std::string TOKquote(std::string_view text, std::size_t limit)
{
    std::string quoted = "\"";
    for (const char character : text) {
        const std::string piece = escaped(character);
        if (quoted.size() + piece.size() >= limit)
            break;
        quoted += piece;
    }
    return quoted + '"';
}

void TOKputText(TokenStream& stream, std::string_view text)
{
    if (text.empty())
        return;
    if (stream.line.size() + text.size() + 2 > maxLineLength)
        writeLine(stream);
    if (stream.state == State::inWord && !isSpace(text.front()))
        stream.line += '\t';
    for (const char character : text) {
        if (character == '\n')
            writeLine(stream);
        else
            stream.line += character;
    }
    stream.state = isSpace(text.back()) ? State::atSpace : State::inWord;
}

void TOKputChar(TokenStream& stream, char character)
{
    TOKputText(stream, {&character, 1});
}

void TOKputInteger(TokenStream& stream, std::int32_t value)
{
    TOKputText(stream, std::to_string(value));
}

void TOKputReal(TokenStream& stream, double value)
{
    TOKputText(stream, tsprintfNT("%g", value));
}

void TOKputQuoted(TokenStream& stream, std::string_view text)
{
    TOKputText(stream, TOKquote(text));
}

void TOKputNewlines(TokenStream& stream, int count)
{
    for (; count > 0; --count)
        TOKputChar(stream, '\n');
}

} // namespace torvane::routekit

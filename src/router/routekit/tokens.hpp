// Keyword text files: tokens between white space, read one ahead and written with automatic separators. Every failure
// aborts through the error trap with the stream's error base plus an `AbortReason`, so work inside `runTrapped`.
#pragma once

#include "common/oxu/oxu.hpp"
#include "platform/drevak/drevak.hpp"

namespace torvane::routekit {

inline constexpr std::size_t maxTokenLength = 132;
inline constexpr std::size_t maxLineLength = 1000;
inline constexpr std::size_t maxTextLength = 255;

struct TokenStream {
    enum class State { atToken = 0, atEnd = 1, inWord = 2, atSpace = 3 };

    State state = State::atSpace;
    File owned;
    std::FILE* file = nullptr;
    int errorBase = 0;
    std::string token; ///< The one to be read next.
    std::string line;
    std::size_t cursor = 0;
};

/// The mode is "r", "w", "a" or "u" (update); a "+" may follow the first three.
TokenStream TOKopen(const std::string& path, std::string_view mode, int errorBase = 0);
/// Writes into a file that stays the caller's; finish with `TOKflush`.
TokenStream TOKwriteInto(File& file, int errorBase = 0);
void TOKclose(TokenStream& stream);
/// Ends the line in hand.
void TOKflush(TokenStream& stream);
[[noreturn]] void TOKfail(const TokenStream& stream, int reason);

// Reading. A token of another kind, or the end, aborts a required read; an optional one gives nothing and takes
// nothing.

enum class Need { required, optional };

struct TokenKeyword {
    std::string_view text;
    int value;
};

inline bool TOKatEnd(const TokenStream& stream)
{
    return stream.state != TokenStream::State::atToken;
}
/// Drops the current token.
void TOKadvance(TokenStream& stream);
/// Takes the token if it is this word.
bool TOKaccept(TokenStream& stream, std::string_view word);
std::optional<int> TOKreadKeyword(TokenStream& stream, std::span<const TokenKeyword> table, Need need = Need::required);
/// A token that is one of these letters.
std::optional<char> TOKreadLetter(TokenStream& stream, std::string_view letters, Need need = Need::required);
std::optional<std::int32_t> TOKreadInteger(TokenStream& stream, Need need = Need::required);
std::optional<double> TOKreadReal(TokenStream& stream, Need need = Need::required);
/// A quoted token as it stands, for `TOKunquote`.
std::optional<std::string> TOKreadString(TokenStream& stream, Need need = Need::required);
/// Any token as it stands.
std::optional<std::string> TOKreadText(TokenStream& stream, Need need = Need::required);

/// At most `maxTextLength` characters.
std::string TOKunquote(std::string_view quoted);
/// A token of at most so many characters, quotes and escapes included: the text is cut short before an escape that
/// would not fit, never inside one.
std::string TOKquote(std::string_view text, std::size_t limit = maxTextLength);

// Writing

/// Puts a tab before the text where one is needed, and breaks the line before it grows too long.
void TOKputText(TokenStream& stream, std::string_view text);
void TOKputChar(TokenStream& stream, char character);
void TOKputInteger(TokenStream& stream, std::int32_t value);
void TOKputReal(TokenStream& stream, double value);
void TOKputQuoted(TokenStream& stream, std::string_view text);
void TOKputNewlines(TokenStream& stream, int count);

} // namespace torvane::routekit

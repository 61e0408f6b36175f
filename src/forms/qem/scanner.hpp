// The tokens of keyword text, and the values that they spell.
#pragma once

#include "forms/qem/engine.hpp"

namespace torvane::qem {

enum class Token { end, number, point, string, identifier, formStart, formEnd };

std::string_view tokenName(Token token);

/// Thrown when a fatal message has come back instead of aborting.
struct ReadFailure {};

struct Scanner {
    std::string_view rest;
    TextSettings settings;
    int line = 1;
    std::string keyword; ///< Of the latest form start.
    std::string scratch;
};

template <class... Arguments>
void reportAtLine(const Scanner& scanner, StringId message, Severity severity, const Arguments&... arguments)
{
    QEMerror({}, noPosition, message, severity, tsprintfNT("Line No %ld - ", scanner.line), arguments...);
}

template <class... Arguments>
[[noreturn]] void giveUp(const Scanner& scanner, StringId message, const Arguments&... arguments)
{
    reportAtLine(scanner, message, Severity::fatal, arguments...);
    throw ReadFailure{};
}

/// Classifies the next token. It takes a form end, and the bracket and keyword of a form start or point.
Token nextToken(Scanner& scanner);
/// Reads the number, point, string or identifier that was classified last.
VosEntity readValue(Scanner& scanner, Token token);
/// Passes over the value or the whole form that was classified last.
void skipEntity(Scanner& scanner, Token token);
/// Passes over the rest of an open form and its end.
void skipRestOfForm(Scanner& scanner);

/// The rest of a file, descrambled while that is on.
std::optional<std::string> sourceText(File& file);
/// A text up to its first zero byte. While the descrambler is on, that is a plain copy kept in `copy`.
std::string_view sourceText(std::string_view text, std::string& copy);

} // namespace torvane::qem

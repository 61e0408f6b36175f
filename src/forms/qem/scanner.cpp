// Splits keyword text into tokens and makes their values.
#include "forms/qem/scanner.hpp"

#include <algorithm>
#include <charconv>

namespace torvane::qem {
namespace {

constexpr std::size_t maxWordLength = 253;

template <class Belongs>
std::string_view takeWhile(Scanner& scanner, Belongs belongs)
{
    const auto length = std::ranges::find_if_not(scanner.rest, belongs) - scanner.rest.begin();
    const std::string_view taken = scanner.rest.substr(0, static_cast<std::size_t>(length));
    scanner.rest.remove_prefix(taken.size());
    return taken;
}

bool takeCharacter(Scanner& scanner, char wanted)
{
    const bool there = scanner.rest.starts_with(wanted);
    scanner.rest.remove_prefix(there);
    return there;
}

void skipBlanks(Scanner& scanner)
{
    takeWhile(scanner, [&](char c) {
        scanner.line += c == '\n';
        return vos::isBlank(c);
    });
}

std::string_view takeWord(Scanner& scanner)
{
    return takeWhile(scanner, [](char c) { return !vos::endsWord(c); });
}

bool startsNumber(char c)
{
    return vos::isDigit(c) || c == '+' || c == '-' || c == '.';
}

/// The characters between the quotes, as they are spelled.
std::string_view takeString(Scanner& scanner, StringId whenUnclosed)
{
    takeCharacter(scanner, '"');
    const std::string_view spelled = takeWhile(scanner, [&, escaped = false](char c) mutable {
        scanner.line += c == '\n';
        if (std::exchange(escaped, false))
            return true;
        escaped = c == '\\' && !scanner.settings.stringCoding;
        return c != '"';
    });
    if (!takeCharacter(scanner, '"'))
        giveUp(scanner, whenUnclosed);
    return spelled;
}

std::variant<std::int32_t, double> takeNumber(Scanner& scanner)
{
    const bool negative = !takeCharacter(scanner, '+') && takeCharacter(scanner, '-');
    bool whole = true;
    const std::string_view run = takeWhile(scanner, [&](char c) {
        if (vos::isDigit(c))
            return true;
        const bool ofReal = startsNumber(c) || c == 'E' || c == 'e';
        whole = whole && !ofReal;
        return ofReal;
    });

    std::variant<std::int32_t, double> number;
    if (whole) {
        std::int64_t value = 0;
        const auto status = std::from_chars(run.data(), run.data() + run.size(), value).ec;
        value = negative ? -value : value;
        // Beyond 32 bits a whole number is refused, not wrapped round into another value that nobody wrote.
        if (status == std::errc::result_out_of_range || !std::in_range<std::int32_t>(value))
            giveUp(scanner, Message::badNumber);
        number = static_cast<std::int32_t>(value);
    } else if (const auto real = vos::leadingReal(run)) {
        number = negative ? -*real : *real;
    } else {
        giveUp(scanner, Message::badNumber);
    }
    if (!scanner.rest.empty() && !vos::endsWord(scanner.rest.front()))
        giveUp(scanner, Message::badCharacterAfterNumber);
    return number;
}

Length takeCoordinate(Scanner& scanner, StringId whenMissing)
{
    if (nextToken(scanner) != Token::number)
        giveUp(scanner, whenMissing);
    const auto number = takeNumber(scanner);
    const auto* whole = std::get_if<std::int32_t>(&number);
    return whole ? *whole : vos::noInteger;
}

VosEntity readNumber(Scanner& scanner)
{
    const auto number = takeNumber(scanner);
    const auto* whole = std::get_if<std::int32_t>(&number);
    return whole ? vos::VOSintCreate(*whole) : vos::VOSrealCreate(std::get<double>(number));
}

VosEntity readPoint(Scanner& scanner)
{
    const DsPoint point{takeCoordinate(scanner, Message::pointWithoutX),
                        takeCoordinate(scanner, Message::pointWithoutY)};
    if (nextToken(scanner) != Token::formEnd)
        giveUp(scanner, Message::pointNotClosed);
    return vos::VOSpointCreate(point);
}

VosEntity readString(Scanner& scanner)
{
    const int firstLine = scanner.line;
    // An overlong string is cut and its rest passed over, so that text is never read as forms that nobody wrote.
    const std::string_view spelled = takeString(scanner, Message::endInString);
    if (spelled.size() > vos::maxStringLength)
        reportAtLine(scanner, Message::stringTooLong, Severity::warning, firstLine);
    return vos::VOSstringCreate(decodeString(spelled.substr(0, vos::maxStringLength), scanner.settings.stringCoding));
}

VosEntity readIdentifier(Scanner& scanner)
{
    std::string_view word = takeWord(scanner);
    if (word.size() > maxWordLength)
        giveUp(scanner, Message::identifierTooLong);
    if (scanner.settings.identifierChecking) {
        if (!QEMidentifierCheck(word))
            giveUp(scanner, Message::badIdentifier, tokenName(Token::identifier));
        word.remove_prefix(word.starts_with('&'));
    }
    scanner.scratch.clear();
    appendInCase(scanner.scratch, word, scanner.settings.identifierCase);
    return vos::VOSidCreate(scanner.scratch);
}

Token takeKeyword(Scanner& scanner)
{
    skipBlanks(scanner);
    std::string_view word = takeWord(scanner);
    // The writer puts "&" before a keyword that begins with a digit.
    if (scanner.settings.identifierChecking && word.size() > 1 && word.front() == '&' && vos::isDigit(word[1]))
        word.remove_prefix(1);
    if (word.size() > maxWordLength)
        reportAtLine(scanner, Message::keywordTooLong, Severity::warning);
    scanner.keyword.clear();
    appendInCase(scanner.keyword, word.substr(0, maxWordLength), LetterCase::upper);
    return scanner.keyword == std::string_view{"PT"} ? Token::point : Token::formStart;
}

} // namespace

std::string_view tokenName(Token token)
{
    static constexpr std::string_view names[] = {"EOF",        "Integer",        "Point",       "String",
                                                 "Identifier", "Form Start '('", "Form End ')'"};
    return names[static_cast<int>(token)];
}

Token nextToken(Scanner& scanner)
{
    skipBlanks(scanner);
    if (scanner.rest.empty())
        return Token::end;
    if (takeCharacter(scanner, '('))
        return takeKeyword(scanner);
    if (takeCharacter(scanner, ')'))
        return Token::formEnd;
    const char first = scanner.rest.front();
    return first == '"' ? Token::string : startsNumber(first) ? Token::number : Token::identifier;
}

VosEntity readValue(Scanner& scanner, Token token)
{
    const VosEntity value = token == Token::number   ? readNumber(scanner)
                            : token == Token::point  ? readPoint(scanner)
                            : token == Token::string ? readString(scanner)
                                                     : readIdentifier(scanner);
    if (!value)
        throw ReadFailure{};
    return value;
}

void skipEntity(Scanner& scanner, Token token)
{
    if (token == Token::formStart || token == Token::point)
        skipRestOfForm(scanner);
    else if (token == Token::string)
        takeString(scanner, Message::endInSkippedString);
    else
        takeWord(scanner);
}

void skipRestOfForm(Scanner& scanner)
{
    for (std::size_t open = 1; open > 0;) {
        skipBlanks(scanner);
        if (scanner.rest.empty())
            giveUp(scanner, Message::endInSkippedForm);
        if (takeCharacter(scanner, '('))
            ++open;
        else if (takeCharacter(scanner, ')'))
            --open;
        else
            skipEntity(scanner, scanner.rest.starts_with('"') ? Token::string : Token::identifier);
    }
}

std::optional<std::string> sourceText(File& file)
{
    auto text = vos::readRestOfFile(file);
    if (text)
        descramble(*text);
    return text;
}

std::string_view sourceText(std::string_view text, std::string& copy)
{
    text = text.substr(0, text.find('\0'));
    if (!descrambling())
        return text;
    copy = text;
    descramble(copy);
    return copy;
}

} // namespace torvane::qem

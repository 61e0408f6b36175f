// The store's own files: a whole space as a binary file, a tree as plain text, and the table statistics.
#pragma once

#include "forms/vos/entity.hpp"
#include "platform/drevak/drevak.hpp"

#include <string>
#include <string_view>

namespace torvane::vos {

bool VOSfileWriteBinary(const std::string& path);
/// Replaces the tables of the current space, so that every saved handle is valid again. A bad file changes nothing.
bool VOSfileReadBinary(const std::string& path);

enum class LetterCase { keep = 0, upper = 1, lower = 2 };

constexpr char inCase(char c, LetterCase letterCase)
{
    if (letterCase == LetterCase::upper && c >= 'a' && c <= 'z')
        return static_cast<char>(c - 'a' + 'A');
    if (letterCase == LetterCase::lower && c >= 'A' && c <= 'Z')
        return static_cast<char>(c - 'A' + 'a');
    return c;
}

constexpr bool isBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

constexpr bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

/// Whether the character ends a keyword, number or identifier.
constexpr bool endsWord(char c)
{
    return isBlank(c) || c == '"' || c == '(' || c == ')';
}

inline constexpr int maxNesting = 50;
inline constexpr std::size_t maxStringLength = 1999;
inline constexpr int valuesPerLine = 10;

/// Appends a space and an integer, real or point as both text forms write it; false for another entity.
bool appendNumeric(std::string& text, VosEntity entity, LetterCase letterCase);
/// The real at the start of a text, in every locale.
std::optional<double> leadingReal(std::string_view text);

std::optional<std::string> readRestOfFile(File& file);

/// Reads plain text, with no escapes, into a target form at a position, or without a target as a new root. Faults in
/// the text are reported and read past. Gives the first entity read, or nothing when the store refused one.
std::optional<VosEntity> VOSfileReadEntity(VosEntity target, Position position, File& file, LetterCase letterCase);
bool writePlainEntity(VosEntity entity, File& file, LetterCase letterCase, bool indent);

/// The sizes and chain lengths of the current space's tables.
std::string statisticsText();
void printStatistics();

} // namespace torvane::vos

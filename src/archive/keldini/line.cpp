// Splits a line into words, and reads them as values.
#include "line.hpp"

#include <charconv>

namespace torvane::keldini {

// Cuts a line into words, which the calls of `Line` then take in turn through `next`, checking
// them as they go. A quoted text becomes one word without its quotes and may be empty or hold
// blanks and "#". What does not fit is thrown by `refuse` as a `Fault` with the line's number.
Line splitLine(std::string_view text, int number)
{
    constexpr std::string_view blanks = " \t\r";
    Line line{number};
    for (auto at = text.find_first_not_of(blanks); at < text.size() && text[at] != '#';
         at = text.find_first_not_of(blanks, at)) {
        const bool quoted = text[at] == '"';
        // With no blank or "#" ahead, both searches give `npos`, and the size check then ends the
        // loop.
        const auto end = quoted ? text.find('"', ++at) : std::min(text.find_first_of(blanks, at), text.find('#', at));
        if (quoted && end == text.npos)
            line.refuse(str::openQuote);
        line.words.emplace_back(text.substr(at, end - at));
        at = quoted ? end + 1 : end;
    }
    return line;
}

int Line::stored(int result) const
{
    if (result == none)
        refuse(str::full);
    return result;
}

const std::string& Line::text()
{
    if (atEnd())
        refuse(str::wordMissing);
    return words[next++];
}

const std::string& Line::name(std::size_t longest)
{
    const std::string& word = text();
    if (word.empty() || word.size() > longest)
        refuse(str::badName, word, longest);
    return word;
}

int Line::integer(int least, int most)
{
    const std::string& word = text();
    int value = 0;
    // `12x` is refused because the parse stops before the word's end, and an empty word because it
    // has no digits.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size() || value < least || value > most)
        refuse(str::badNumber, word, least, most);
    return value;
}

DsPoint Line::point()
{
    // Braces evaluate from left to right, so the first word gives the first coordinate.
    return {integer(0, largestWord), integer(0, largestWord)};
}

bool Line::flag(std::string_view word)
{
    const bool present = !atEnd() && equalsIgnoringCase(words[next], word);
    next += present;
    return present;
}

} // namespace torvane::keldini

// Writes values so that the parameter readers can read them back.
#include "common/tevrin/tevrin.hpp"
#include "platform/drevak/drevak.hpp"

#include <algorithm>

namespace torvane::inline tevrin {
namespace {

// Writes values one after another to a single output file, which the functions share, so a file
// has to be opened first. No separators are added: the caller puts blanks and line ends between
// the values.
File output;

} // namespace

bool openAsciiFileWrite(const std::string& path)
{
    output = openTextFile(path, FileMode::create);
    return output && asciiTextFile(output);
}

bool closeAsciiFileWrite()
{
    return closeTextFile(output);
}

bool writeString(std::string_view text)
{
    return writeFile(output, text);
}

bool newline()
{
    return writeString("\n");
}

bool tabulate()
{
    return writeString(" ");
}

bool writeChars(std::string_view text, int count)
{
    // Without the limit, a negative count would become a huge one in the cast and let the whole
    // text through.
    return writeString(text.substr(0, static_cast<std::size_t>(std::max(count, 0))));
}

bool writeInteger(int value)
{
    return writeString(std::to_string(value));
}

bool writeQuotedString(std::string_view text)
{
    std::string quoted = "\"";
    // An inner quote is doubled, as getQuotedString expects: say "hi" is written as "say ""hi""".
    for (const char character : text)
        quoted.append(character == '"' ? 2 : 1, character);
    return writeString(quoted + '"');
}

bool writeOptionalQuotedString(std::string_view text)
{
    return text.find(' ') == text.npos ? writeString(text) : writeQuotedString(text);
}

} // namespace torvane::inline tevrin

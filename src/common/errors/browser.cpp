// Shows lines of text in a resizable list, and saves them on request.
#include "common/errors/browser.hpp"

#include "common/errors/browser_ids.hpp"
#include "common/errors/errors.hpp"
#include "platform/drevak/drevak.hpp"
#include "platform/gui/gui.hpp"

namespace torvane::inline errors {
namespace {

// Shows lines in the ERROR_LIST dialog and writes them to a file when Save is pressed. Messages
// are first broken into rows that fit the list, while the lines of a file are shown as they are;
// in both cases the unbroken lines are what is saved. The name to save under comes from a routine
// that another library registers, and until then the button is disabled.
SaveNameRoutine askSaveName = nullptr;

void saveLines(Dialog dialog, std::span<const std::string> lines)
{
    // No path means either a cancel or a failure, and only the last error tells them apart. It
    // must be read before any other call can change it.
    const auto path = askSaveName(dialog, browserText::saveTitle, "rep", browserText::reportFiles, "*.rep");
    if (!path && getLastError() == SystemError::none)
        return;
    std::string content;
    for (const std::string& line : lines)
        content += line + '\n';
    if (!path || !replaceFile(*path, content))
        reportLastError();
}

std::size_t countCharacters(std::string_view text)
{
    // In UTF-8, the bytes after a character's first have 10 as their top bits. An é is C3 A9: C3
    // is counted and A9 is not, which gives one character.
    constexpr unsigned char continuationMask = 0xC0;
    constexpr unsigned char continuation = 0x80;
    return std::ranges::count_if(text, [](char byte) { return (byte & continuationMask) != continuation; });
}

/// A message broken between words into rows that fit the list's width; the rows after its first are indented. A word
/// too long for any row is not moved to a row of its own, where it would not fit either.
std::vector<std::string> rowsOf(std::string_view message)
{
    constexpr std::string_view indent = "  ";
    constexpr auto lineLength = std::size_t{browser::lineLength};
    std::vector<std::string> rows{std::string{}};
    std::size_t length = 0;
    for (std::size_t start = 0; start < message.size();) {
        const std::size_t end = std::min(message.find(' ', start), message.size());
        const std::string_view word = message.substr(start, end - start);
        const std::size_t wordLength = countCharacters(word);
        // With a limit of 84 and a row of 80, a word of 3 still fits, as 80 + 1 + 3 is 84. A word
        // of 4 starts a new row, whose length becomes 2 + 4. A word of 83 stays where it is, since
        // 2 + 83 is too long for an indented row as well.
        if (start > 0 && length + 1 + wordLength > lineLength && indent.size() + wordLength <= lineLength) {
            rows.emplace_back(indent);
            length = indent.size();
        } else if (start > 0) {
            rows.back() += ' ';
            ++length;
        }
        rows.back() += word;
        length += wordLength;
        // Steps over the space. After the last word this passes the message's size and ends the
        // loop.
        start = end + 1;
    }
    return rows;
}

bool browse(Window owner, std::string_view caption, std::span<const std::string> rows,
            std::span<const std::string> lines)
{
    const auto fill = [&](Dialog dialog) {
        setCaption(dialog, caption);
        // Without a routine, saveLines would call a null pointer.
        enableControl(dialog, browser::save, askSaveName != nullptr);
        for (const std::string& row : rows)
            addRow(dialog, browser::lines, row);
    };
    const auto result = runDialog("ERROR_LIST", owner,
                                  {.opened = fill,
                                   .cancelled = [](Dialog dialog) { endDialog(dialog, 1); },
                                   .on = {clicked(browser::save, [&](Dialog dialog) { saveLines(dialog, lines); })},
                                   .closed = [](Dialog dialog) { endDialog(dialog, 0); }});
    if (!result)
        reportLastError();
    return result == 1;
}

} // namespace

bool browseErrors(Window owner, std::string_view caption, std::span<const std::string> lines)
{
    std::vector<std::string> rows;
    for (const std::string& line : lines)
        std::ranges::move(rowsOf(line), std::back_inserter(rows));
    return browse(owner, caption, rows, lines);
}

bool browseFile(Window owner, std::string_view caption, const std::string& path)
{
    File file = openTextFile(path, FileMode::read);
    if (!file) {
        reportLastError();
        return false;
    }
    std::vector<std::string> lines;
    for (std::string line; readTextFile(file, line);)
        lines.push_back(line);
    // Reading stops in the same way at the end of the file and at a failure, so the last error
    // decides. After a failure the lines read so far are still shown.
    if (getLastError() != SystemError::endOfFile)
        reportLastError();
    // The answer is dropped, because the result tells only whether the file could be opened, not
    // how the window was left.
    browse(owner, caption, lines, lines);
    return true;
}

bool viewFile(const std::string& path)
{
    return browseFile(GUIgetMainWindow(), "View File", path);
}

void setSaveNameRoutine(SaveNameRoutine routine)
{
    askSaveName = routine;
}

} // namespace torvane::inline errors

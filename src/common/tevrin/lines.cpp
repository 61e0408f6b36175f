// Reads logical lines: comments, continuations, dot commands and capitals.
#include "common/errors/errors.hpp"
#include "common/tevrin/ids.hpp"
#include "common/tevrin/tevrin.hpp"
#include "platform/drevak/drevak.hpp"
#include "platform/mollet/mollet.hpp"

#include <algorithm>

namespace torvane::inline tevrin {
namespace {

// Turns the physical lines of one open text file into logical lines. gatherLine cleans and joins
// physical lines, readLogicalLine handles dot commands and capitals on top of it, and getAsciiLine
// hands out a view of the result. They share one reader and one set of settings, so the settings
// that a file needs must be made before its lines are read. The table here pairs each error with
// the number of its text.
constexpr ErrorRow errorTable[] = {
    {AsciiError::badParameter, str::badParameter},     {AsciiError::outOfRange, str::outOfRange},
    {AsciiError::dotCommand, str::dotCommand},         {AsciiError::badLine, str::badLine},
    {AsciiError::extraParameter, str::extraParameter}, {AsciiError::badFormat, str::badFormat},
    {AsciiError::noParameter, str::noParameter},
};

// Kept apart from the reader, which opening a file resets.
struct Settings {
    bool lowerCase = false;
    bool commands = false;
    bool comments = true;
    bool continuation = false;
} settings;

struct Reader {
    File file;
    DotCommandRoutine codeCommand;
    std::string line;
    std::string physicalLine;
    std::int64_t lineStart = 0;
    int lineCount = 0;
    bool atEnd = false;
} reader;

void tidy(std::string& text)
{
    constexpr char controlZ = 26;
    std::ranges::replace_if(
        text, [](char c) { return c == '\t' || c == '\n' || c == '\r' || c == controlZ; }, ' ');
    // Without a # in the text, find gives npos and min keeps the whole length. "R1 10 # spare"
    // becomes "R1 10" after the trim below.
    if (settings.comments)
        text.resize(std::min(text.find('#'), text.size()));
    // Trimming the end also lets gatherLine find an & that had blanks or a line end after it.
    text.resize(trimBlanks(text, TextEnds::end).size());
}

bool gatherLine()
{
    reader.line.clear();
    if (reader.atEnd)
        return fail(SystemError::endOfFile);
    std::string& piece = reader.physicalLine;
    for (std::int64_t start = saveTextFilePosition(reader.file); readTextFile(reader.file, piece);
         start = saveTextFilePosition(reader.file)) {
        ++reader.lineCount;
        tidy(piece);
        if (reader.line.empty())
            reader.lineStart = start; // Blank and comment lines before it are not part of it.
        reader.line += piece;
        // The & becomes a blank, so "A&" and "B" join to "A B" and not to one word. A blank line
        // between the two does not end the logical line.
        if (settings.continuation && piece.ends_with('&'))
            reader.line.back() = ' ';
        else if (!piece.empty())
            return true;
    }
    reader.atEnd = getLastError() == SystemError::endOfFile;
    return false;
}

bool readLogicalLine()
{
    while (gatherLine()) {
        const bool isCommand = settings.commands && reader.line.starts_with('.');
        // Commands are put in capitals even when lower case is allowed, so ".cod" matches below.
        if (isCommand || !settings.lowerCase)
            reader.line = toUpper(reader.line);
        if (!isCommand) {
            setLastError(SystemError::none);
            return true;
        }
        if (reader.line.starts_with(".COD")) {
            if (reader.codeCommand)
                reader.codeCommand(reader.line);
        } else if (!reader.line.starts_with(".REM")) {
            // An unknown command also brings the capitals back for the lines after it, so a caller
            // that reads on must allow lower case again if it needs it.
            settings.lowerCase = false;
            return fail(AsciiError::dotCommand);
        }
    }
    return false;
}

} // namespace

void setAllowLowerCase(bool allow)
{
    settings.lowerCase = allow;
}

bool getAllowLowerCase()
{
    return settings.lowerCase;
}

void setAllowCommands(bool allow)
{
    settings.commands = allow;
}

void setAllowComments(bool allow)
{
    settings.comments = allow;
}

void setContinuationCharsAllowed(bool allow)
{
    settings.continuation = allow;
}

bool openAsciiFileRead(const std::string& path, DotCommandRoutine codeCommand)
{
    registerErrorHandler(tevrinModule, [](ErrorCode code) { return scanErrorTable(errorTable, code); });
    reader = {};
    reader.codeCommand = std::move(codeCommand);
    reader.file = openTextFile(path, FileMode::read);
    return static_cast<bool>(reader.file);
}

bool getAsciiLine(std::string_view& line)
{
    const bool read = readLogicalLine();
    line = reader.line;
    return read;
}

std::string_view getAsciiLineAddress()
{
    return reader.line;
}

int getLineCount()
{
    return reader.lineCount;
}

std::int64_t getAsciiLinePosition()
{
    return reader.lineStart;
}

std::int64_t getAsciiFilePosition()
{
    return saveTextFilePosition(reader.file);
}

bool setAsciiFilePosition(std::int64_t position)
{
    // Without this, reading would still fail with endOfFile after going back from the end.
    reader.atEnd = false;
    return restoreTextFilePosition(reader.file, position);
}

void closeAsciiFile()
{
    reader.file = {};
    reader.codeCommand = {};
    // Views that getAsciiLine gave are no longer valid after this; the line count can still be
    // asked for.
    reader.line.clear();
}

} // namespace torvane::inline tevrin

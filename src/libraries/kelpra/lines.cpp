// Reads the lines of a parts library and tells their kinds.
#include "lines.hpp"

#include "common/errors/errors.hpp"
#include "common/tevrin/tevrin.hpp"
#include "common/utility/utility.hpp"
#include "ids.hpp"
#include "kelpra.hpp"

namespace torvane::kelpra {
namespace {

constexpr ErrorRow errorTable[] = {
    {PartsError::partNotFound, str::partNotFound}, {PartsError::noMoreParts, str::noMoreParts},
    {PartsError::notAnIndex, str::notAPart},       {PartsError::badRecord, str::badRecord},
    {PartsError::cannotRead, str::cannotRead},     {PartsError::cannotCheck, str::cannotCheck},
};

struct OpenFile {
    Line line;
    bool commentsReturned = false;
    std::optional<bool> callersLowerCase; ///< Kept while a file is open.
} file;

LineKind kindOfLine(std::string_view text)
{
    switch (text.front()) {
    case '.': return equalsIgnoringCase(text, ".END") ? LineKind::end : LineKind::header;
    case '*': return LineKind::section;
    case '$':
    case '%':
    case '@': return LineKind::attribute;
    case '/': return LineKind::signal;
    default: return isLetter(text.front()) ? LineKind::gate : isDigit(text.front()) ? LineKind::pins : LineKind::other;
    }
}

} // namespace

void registerPartsErrors()
{
    registerErrorHandler(partsModule, [](ErrorCode code) { return scanErrorTable(errorTable, code); });
}

bool openLines(const std::string& path)
{
    closeLines();
    if (!openAsciiFileRead(path))
        return false;
    file.callersLowerCase = getAllowLowerCase();
    setAllowLowerCase(false);
    setAllowCommands(false);
    setAllowComments(false); // Only a whole line is a comment, so a part number may hold a #.
    setContinuationCharsAllowed(true);
    // A stream that has been positioned once knows where it is, and no longer asks the system at each line.
    return setAsciiFilePosition(0);
}

void closeLines()
{
    if (file.callersLowerCase) {
        closeAsciiFile();
        setAllowLowerCase(*file.callersLowerCase);
        setAllowComments(true);
        setContinuationCharsAllowed(false);
    }
    file = {};
}

void setCommentsReturned(bool returned)
{
    file.commentsReturned = returned;
}

bool areCommentsReturned()
{
    return file.commentsReturned;
}

const Line& currentLine()
{
    return file.line;
}

bool nextLine()
{
    Line& line = file.line;
    std::string_view text;
    do {
        line.wasRead = getAsciiLine(text);
        line.position = getAsciiLinePosition();
    } while (line.wasRead && text.starts_with('#') && !areCommentsReturned());
    line.text = line.wasRead ? text : "";
    line.kind = line.wasRead ? kindOfLine(text) : LineKind::end;
    return line.wasRead;
}

void skipLines(LineKind kind)
{
    while (file.line.kind == kind)
        nextLine();
}

} // namespace torvane::kelpra

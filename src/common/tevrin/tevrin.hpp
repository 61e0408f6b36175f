// Line-oriented text files, such as parts libraries and device descriptions: logical lines and the parameters on them.
// One file is read and one is written at a time. Reading sets the last error every time, to 0 on success.
#pragma once

#include "platform/base/base.hpp"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace torvane::inline tevrin {

inline constexpr int tevrinModule = 26;

namespace AsciiError {
enum : ErrorCode {
    badParameter = moduleError(tevrinModule, 1), ///< It is not of the kind asked for.
    outOfRange = moduleError(tevrinModule, 2),
    dotCommand = moduleError(tevrinModule, 3),
    badLine = moduleError(tevrinModule, 4), ///< This and the next two are for the callers' own use.
    extraParameter = moduleError(tevrinModule, 5),
    badFormat = moduleError(tevrinModule, 7),
    noParameter = moduleError(tevrinModule, 8), ///< Nothing is left on the line.
};
}

// Settings, which last from file to file

/// Off at first: lines are turned into capitals.
void setAllowLowerCase(bool allow);
bool getAllowLowerCase();
/// Off at first. When on, a line that begins with a point is a command.
void setAllowCommands(bool allow);
/// On at first: # starts a comment.
void setAllowComments(bool allow);
/// Off at first. When on, a line that ends with & goes on in the next.
void setContinuationCharsAllowed(bool allow);

// Lines

/// Receives each ".COD" line.
using DotCommandRoutine = std::function<void(std::string_view line)>;

bool openAsciiFileRead(const std::string& path, DotCommandRoutine codeCommand = {});
/// Reads the next logical line, which stays valid until the next is read. Fails with `SystemError::endOfFile`, or with
/// `AsciiError::dotCommand` for any command but ".COD" and ".REM"; the line is given then too.
bool getAsciiLine(std::string_view& line);
/// The line that was read last.
std::string_view getAsciiLineAddress();
/// The number of physical lines read since opening.
int getLineCount();
std::int64_t getAsciiFilePosition();
/// Where the line that was read last begins, past any blank lines before it.
std::int64_t getAsciiLinePosition();
/// Goes back to a position; the line count does not.
bool setAsciiFilePosition(std::int64_t position);
/// Leaves the last error as it is.
void closeAsciiFile();

// Parameters. The cursor is the rest of the line: a reader moves it past what it read, or on failure to the parameter's
// first character.

/// The text after any blanks.
std::string_view findNextParam(std::string_view text);
/// The text from its first blank on.
std::string_view skipParam(std::string_view text);
/// Whether only blanks remain.
bool endOfLine(std::string_view text);

/// Refuses a value only when it is below the minimum and above the maximum at once, so callers check their own ranges.
std::optional<int> getInteger(std::string_view& cursor, int minimum = 0, int maximum = 0);
/// In thousandths. The digits after the point count as an integer, so files carry three decimals.
std::optional<int> getReal(std::string_view& cursor, int minimum, int maximum);
/// An L and an integer.
std::optional<int> getLibraryNumber(std::string_view& cursor, int minimum = 0, int maximum = 0);
/// A word that begins with a letter.
std::optional<std::string> getName(std::string_view& cursor, int maxLength);
/// A word.
std::optional<std::string> getString(std::string_view& cursor, int maxLength);
/// A text in double quotes, in which two stand for one. The end of the line also ends it.
std::optional<std::string> getQuotedString(std::string_view& cursor);

struct TokenRow {
    int value;
    std::string_view keyword;
};
/// The value of the first row whose keyword is the next word; case counts.
std::optional<int> getToken(std::string_view& cursor, std::span<const TokenRow> keywords);

// Writing

bool openAsciiFileWrite(const std::string& path);
/// Fails when anything did not reach the file.
bool closeAsciiFileWrite();
bool newline();
/// Writes one blank.
bool tabulate();
/// Writes at most `count` characters.
bool writeChars(std::string_view text, int count);
bool writeInteger(int value);
bool writeString(std::string_view text);
bool writeQuotedString(std::string_view text);
/// Quotes the text only when it holds a blank.
bool writeOptionalQuotedString(std::string_view text);

} // namespace torvane::inline tevrin

// The last-error slot: why the latest call failed. Only our own calls set it, and a success leaves it alone.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace torvane::inline base {

using ErrorCode = std::uint32_t;

inline constexpr ErrorCode moduleErrorBase = 0x20000000;

/// The code of one of a module's own errors.
constexpr ErrorCode moduleError(unsigned module, unsigned number)
{
    return moduleErrorBase | module << 16 | number;
}

namespace SystemError {
enum : ErrorCode {
    none = 0, ///< After a failed dialog: the user cancelled.
    fileNotFound = 2,
    pathNotFound = 3,
    tooManyOpenFiles = 4,
    accessDenied = 5,
    invalidHandle = 6,
    notEnoughMemory = 8,
    badFormat = 11,
    invalidData = 13,
    outOfMemory = 14,
    writeProtected = 19,
    notReady = 21,
    writeFault = 29,
    readFault = 30,
    sharingViolation = 32,
    handleEndOfFile = 38,
    handleDiscFull = 39,
    badNetworkPath = 53,
    networkAccessDenied = 65,
    fileExists = 80,
    cannotMake = 82,
    invalidParameter = 87,
    discFull = 112,
    invalidName = 123,
    libraryNotFound = 126,
    functionNotFound = 127,
    badPathName = 161,
    alreadyExists = 183,
    arithmeticOverflow = 534,
    resourceDataNotFound = 1812,
    resourceTypeNotFound = 1813,
    resourceNameNotFound = 1814,
    endOfFile = moduleError(20, 0),
    fileFailure = moduleError(20, 1),
    unknownFileFailure = moduleError(20, 2),
    timeOut = moduleError(20, 3),
};
}

ErrorCode getLastError();
void setLastError(ErrorCode code);

/// Sets the last error and gives false, for `return fail(code);`.
bool fail(ErrorCode code);

/// As `fail`, naming the file that the error concerns.
bool failOnFile(ErrorCode code, std::string_view file);
/// The file that the last error concerns; empty when it was set without one.
const std::string& getLastErrorFile();

/// The whole of a last error, kept across work whose own failures are no concern of the caller's.
struct SavedError {
    ErrorCode code;
    std::string file;
};
SavedError saveLastError();
/// Puts back a saved error, with its file.
void restoreLastError(const SavedError& saved);

/// The code that stands for a value of `errno`.
ErrorCode errorFromErrno(int number);

} // namespace torvane::inline base

// The last-error slot, and the meaning of the C library's error numbers.

#include "last_error.hpp"

#include <cerrno>

namespace torvane::inline base {
namespace {
// One code and one file name, shared by the whole program, hold the reason for the latest recorded
// failure. Failing routines write them through setLastError, fail or failOnFile, and callers read
// them afterwards. Work that may fail on its own account can be bracketed by saveLastError and
// restoreLastError. No lock guards the pair, so calls must not overlap between threads.
// errorFromErrno only translates and records nothing.
ErrorCode lastError = SystemError::none;
std::string lastErrorFile;
} // namespace

ErrorCode getLastError()
{
    return lastError;
}

void setLastError(ErrorCode code)
{
    lastError = code;
    // A file name left from an earlier failure would otherwise seem to belong to this one.
    lastErrorFile.clear();
}

bool fail(ErrorCode code)
{
    setLastError(code);
    return false;
}

bool failOnFile(ErrorCode code, std::string_view file)
{
    setLastError(code);
    // Must follow setLastError, which clears the name.
    lastErrorFile = file;
    return false;
}

const std::string& getLastErrorFile()
{
    return lastErrorFile;
}

SavedError saveLastError()
{
    return {lastError, lastErrorFile};
}

void restoreLastError(const SavedError& saved)
{
    // Assigned directly, because setLastError would drop the file.
    lastError = saved.code;
    lastErrorFile = saved.file;
}

ErrorCode errorFromErrno(int number)
{
    switch (number) {
    case ENOENT: return SystemError::fileNotFound;
    case ENOTDIR: return SystemError::pathNotFound;
    case EMFILE:
    case ENFILE: return SystemError::tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR: return SystemError::accessDenied;
    case EBADF: return SystemError::invalidHandle;
    case ENOMEM: return SystemError::outOfMemory;
    case EROFS: return SystemError::writeProtected;
    case ENXIO:
    case ENODEV: return SystemError::notReady;
    case EBUSY:
    case ETXTBSY: return SystemError::sharingViolation;
    case EEXIST: return SystemError::fileExists;
    case ENOTEMPTY: return SystemError::alreadyExists;
    case EINVAL: return SystemError::invalidParameter;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return SystemError::discFull;
    case ENAMETOOLONG:
    case ELOOP: return SystemError::invalidName;
    case ETIMEDOUT: return SystemError::timeOut;
    case EIO: return SystemError::fileFailure;
    // Covers 0 as well, so call this only after a failure.
    default: return SystemError::unknownFileFailure;
    }
}

} // namespace torvane::inline base

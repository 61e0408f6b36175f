// Open files, as bytes and as lines.

#include "drevak.hpp"
#include "failure.hpp"

#include <cerrno>
#include <cwchar>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace torvane::inline drevak {
namespace {

/// A stream remembers only that a write failed; this keeps the reason for its close.
ErrorCode lastWriteFailure = SystemError::writeFault;

bool failTransfer(ErrorCode deviceFault)
{
    // `EIO` does not tell reading from writing, so the caller names the fault for it; other
    // reasons are translated as they are. This has to follow the failed call directly, since it
    // reads `errno`.
    return fail(errno == EIO ? deviceFault : errorFromErrno(errno));
}

bool failWrite()
{
    failTransfer(SystemError::writeFault);
    lastWriteFailure = getLastError();
    return false;
}

bool failRead(const File& file)
{
    return std::feof(file.stream()) ? fail(SystemError::endOfFile) : failTransfer(SystemError::readFault);
}

bool isOpen(const File& file)
{
    return file || fail(SystemError::invalidHandle);
}

std::pair<int, const char*> accessFor(FileMode mode)
{
    // The flags do the creating and emptying, and the letters tell `fdopen` which way the stream
    // goes. `update` relies on this, as no standard `fopen` mode creates a missing file, keeps old
    // content and still writes anywhere in it.
    switch (mode) {
    case FileMode::create: return {O_WRONLY | O_CREAT | O_TRUNC, "w"};
    case FileMode::update: return {O_RDWR | O_CREAT, "r+"};
    case FileMode::append: return {O_WRONLY | O_CREAT | O_APPEND, "a"};
    default: return {O_RDONLY, "r"};
    }
}

} // namespace

File openFile(const std::string& path, FileMode mode)
{
    const auto [flags, letters] = accessFor(mode);
    const int descriptor = open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY, DEFFILEMODE);
    if (descriptor < 0) {
        failOnPath(path);
        return {};
    }
    struct stat status {};
    // A directory can be opened for reading without an error, so it is turned away here and not at
    // the first read.
    const bool isDirectory = fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
    File file{isDirectory ? nullptr : fdopen(descriptor, letters)};
    if (!file) {
        // No stream owns the descriptor at this point, so it is closed by hand, and only after
        // `errno` has been read, since `close` may change it.
        failOnFile(errorFromErrno(isDirectory ? EISDIR : errno), path);
        close(descriptor);
    }
    return file;
}

bool readFile(File& file, void* bytes, std::size_t size)
{
    const auto count = readSomeOfFile(file, bytes, size);
    // After `endOfFile` the buffer may already hold the bytes that were there.
    return count && (*count == size || fail(SystemError::endOfFile));
}

std::optional<std::size_t> readSomeOfFile(File& file, void* bytes, std::size_t size)
{
    if (!isOpen(file))
        return std::nullopt;
    // With a size of 0 nothing is read, so `bytes` may then be null.
    const std::size_t count = size == 0 ? 0 : fread_unlocked(bytes, 1, size, file.stream());
    if (count == size || std::feof(file.stream()))
        return count;
    failRead(file);
    return std::nullopt;
}

bool writeFile(File& file, const void* bytes, std::size_t size)
{
    return isOpen(file) && (size == 0 || fwrite_unlocked(bytes, 1, size, file.stream()) == size || failWrite());
}

bool writeFile(File& file, std::string_view bytes)
{
    return writeFile(file, bytes.data(), bytes.size());
}

bool seekFile(File& file, std::int64_t offset, SeekFrom from)
{
    // A seek writes out what is waiting, so it can fail as a write does.
    return isOpen(file) &&
           (fseeko(file.stream(), offset, from == SeekFrom::start ? SEEK_SET : SEEK_CUR) == 0 || failWrite());
}

std::optional<std::int64_t> getFileSize(File& file)
{
    struct stat status {};
    // Bytes still in the stream's buffer do not count in `st_size` until they are flushed.
    if (isOpen(file) &&
        ((std::fflush(file.stream()) == 0 && fstat(fileno(file.stream()), &status) == 0) || failWrite()))
        return status.st_size;
    return std::nullopt;
}

bool closeFile(File& file)
{
    if (!isOpen(file))
        return false;
    // The error flag goes with the stream, so it is read before closing. `release` gives up
    // ownership first, or the destructor would close the stream again; a second `closeFile` fails
    // with `invalidHandle`.
    const bool failedEarlier = std::ferror(file.stream());
    if (std::fclose(file.release()) != 0)
        return failWrite();
    return !failedEarlier || fail(lastWriteFailure);
}

File openTextFile(const std::string& path, FileMode mode)
{
    return openFile(path, mode);
}

bool asciiTextFile(File& file)
{
    // A stream's orientation stays once it is set, so one already used for wide text gives false.
    return isOpen(file) && std::fwide(file.stream(), -1) < 0;
}

bool readTextFile(File& file, std::string& line)
{
    line.clear();
    if (!isOpen(file))
        return false;
    // An `int`, so that the byte 0xFF stays distinct from `EOF`.
    int c = 0;
    while ((c = getc_unlocked(file.stream())) != EOF && c != '\n')
        line += static_cast<char>(c);
    // The last line may lack its LF: `ab\r\ncd` gives `ab`, then `cd`, then `endOfFile`. A read
    // error fails even when part of a line has arrived.
    if (c == EOF && (line.empty() || !std::feof(file.stream())))
        return failRead(file);
    if (line.ends_with('\r'))
        line.pop_back();
    return true;
}

bool vprintTextFile(File& file, std::string_view format, FormatArguments arguments)
{
    return writeFile(file, vtsprintfNT(format, arguments));
}

std::int64_t saveTextFilePosition(File& file)
{
    return isOpen(file) ? ftello(file.stream()) : none;
}

bool restoreTextFilePosition(File& file, std::int64_t position)
{
    return seekFile(file, position);
}

bool closeTextFile(File& file)
{
    return closeFile(file);
}

} // namespace torvane::inline drevak

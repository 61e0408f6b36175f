// Disc files, temporary files and file names. Every failure leaves its reason in the last-error slot.
#pragma once

#include "platform/base/base.hpp"
#include "platform/mollet/mollet.hpp"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvane::inline drevak {

enum class FileMode {
    read = 0,
    create = 1, ///< Empties a file that exists.
    update = 2, ///< Reads and writes in place; creates a missing file.
    append = 3, ///< Creates a missing file.
};

/// An open, buffered file; false when it is closed or could not be opened. It closes itself silently, so a writer calls
/// `closeFile` to learn whether everything reached the disc.
class File {
public:
    File() = default;
    explicit File(std::FILE* opened) : owned(opened) {}
    explicit operator bool() const { return owned != nullptr; }
    std::FILE* stream() const { return owned.get(); }
    std::FILE* release() { return owned.release(); }

private:
    struct Close {
        void operator()(std::FILE* stream) const { std::fclose(stream); }
    };
    std::unique_ptr<std::FILE, Close> owned;
};

// Bytes

File openFile(const std::string& path, FileMode mode);
/// Reads exactly `size` bytes; fails with `endOfFile` when there are fewer.
bool readFile(File& file, void* bytes, std::size_t size);
/// Reads up to `size` bytes and gives their number, which is 0 at the end.
std::optional<std::size_t> readSomeOfFile(File& file, void* bytes, std::size_t size);
bool writeFile(File& file, const void* bytes, std::size_t size);
bool writeFile(File& file, std::string_view bytes);

enum class SeekFrom { start, here };
bool seekFile(File& file, std::int64_t offset, SeekFrom from = SeekFrom::start);
std::optional<std::int64_t> getFileSize(File& file);
/// Fails when this or any earlier write did not reach the file.
bool closeFile(File& file);

// Lines

File openTextFile(const std::string& path, FileMode mode);
/// Makes an open file a stream of 8-bit text, as every text file of the system is, so that no wide character can be
/// written to it. False for a file that is not open.
bool asciiTextFile(File& file);
/// Reads the next whole line without its LF or CR LF; fails with `endOfFile` after the last.
bool readTextFile(File& file, std::string& line);
/// Writes formatted text and adds nothing to it.
bool vprintTextFile(File& file, std::string_view format, FormatArguments arguments);

template <class... Arguments>
bool printTextFile(File& file, std::string_view format, const Arguments&... arguments)
{
    const std::initializer_list<FormatArgument> list{arguments...};
    return vprintTextFile(file, format, list);
}

/// A byte offset, which stays valid in a later run.
std::int64_t saveTextFilePosition(File& file);
bool restoreTextFilePosition(File& file, std::int64_t position);
bool closeTextFile(File& file);

// Whole files

std::optional<std::string> readWholeFile(const std::string& path);

/// The one way to replace a file: writes beside it, flushes, checks and renames, so that the path always holds the old
/// content or the new. A writer that gives false or throws leaves the old.
bool replaceFile(const std::string& path, Callback<bool(File&)> write);
bool replaceFile(const std::string& path, std::string_view content);

/// Whether the file is there, or nothing when that cannot be told. A missing file also sets the last error.
std::optional<bool> fileExists(const std::string& path);
std::optional<bool> directoryExists(const std::string& path);
/// Whether the file is known to be there. The last error stays as it was.
bool isFilePresent(const std::string& path);
/// Whether two paths lead to one file, which need not exist.
bool isSameFile(const std::string& a, const std::string& b);

/// Both replace a target that exists.
bool copyFile(const std::string& from, const std::string& to);
bool renameFile(const std::string& from, const std::string& to);
bool deleteFile(const std::string& path);

enum class FileAttribute { readOnly = 2 };
bool setFileAttribute(const std::string& path, FileAttribute attribute, bool on);

bool changeDirectory(const std::string& path);
/// Makes a directory and those above it.
bool makeDirectory(const std::string& path);
/// The sorted names of a directory's files that match a pattern of * and ?, without regard to case.
std::vector<std::string> listDirectory(const std::string& directory, std::string_view pattern = "*");

/// A new name in a private directory that is removed at exit. No file is made.
std::string makeTempFile();

/// A name from `makeTempFile` whose file is deleted when the scope ends; the last error stays as it was.
struct TempFile : Pinned {
    const std::string path = makeTempFile();
    ~TempFile();
};

// Names

struct FileName {
    std::string folder; ///< Empty, or ending with a separator.
    std::string base;
    std::string extension; ///< Without its dot.
};

FileName decomposeFileName(std::string_view path);
/// Adds the separator after the folder and the dot before the extension where they are needed.
std::string composeFileName(const FileName& name);
std::string setFileNameExtension(std::string_view path, std::string_view extension);
/// The last step of a path.
std::string fileNameOf(std::string_view path);
/// The absolute path, without "." and "..".
std::string getFullFileName(const std::string& path);
/// Accepts a bare name or an absolute path, with no ".." step, backslash or control character.
bool validateFileName(std::string_view path);
/// The existing file that differs from this only in the case of its name, else the path unchanged.
std::string resolveFileCase(const std::string& path);

} // namespace torvane::inline drevak

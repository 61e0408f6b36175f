// Reading, replacing, copying, moving and deleting whole files.

#include "drevak.hpp"
#include "failure.hpp"

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace torvane::inline drevak {
namespace {

constexpr std::size_t blockSize = 64 * 1024;

bool forEachBlock(File& file, Callback<bool(std::string_view)> use)
{
    char block[blockSize];
    while (const auto size = readSomeOfFile(file, block, sizeof block)) {
        if (*size == 0)
            return true;
        if (!use({block, *size}))
            break;
    }
    return false;
}

/// The path with its links followed, as far as it exists.
std::string realPath(const std::string& path)
{
    std::error_code error;
    const std::string real = std::filesystem::weakly_canonical(std::filesystem::absolute(path, error), error);
    return error ? path : real;
}

/// Makes a new hidden file in the target's folder, never opening one that is there already, and tells its path. A
/// failure names the target, as the hidden file means nothing to the user.
File createBeside(const std::string& target, std::string& path)
{
    static int serial = 0;
    const std::string folder = decomposeFileName(target).folder;
    File file;
    do {
        path = tsprintfNT("%s.torvane-%d-%d.tmp", folder, getpid(), ++serial);
        file = File{std::fopen(path.c_str(), "w+xe")};
    } while (!file && errno == EEXIST);
    if (!file)
        failOnPath(target);
    return file;
}

bool closeOnDisc(File& file)
{
    if (file && (std::fflush(file.stream()) != 0 || (fsync(fileno(file.stream())) != 0 && errno != EINVAL)))
        return fail(errorFromErrno(errno));
    return closeFile(file);
}

} // namespace

std::optional<std::string> readWholeFile(const std::string& path)
{
    File file = openFile(path, FileMode::read);
    std::string content;
    const auto append = [&](std::string_view block) {
        content += block;
        return true;
    };
    if (!file || !forEachBlock(file, append))
        return std::nullopt;
    return content;
}

bool replaceFile(const std::string& path, Callback<bool(File&)> write)
{
    const std::string target = realPath(path);
    struct stat old {};
    const bool exists = stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) {
        // A device or pipe has no content to keep, and must stay what it is.
        File device = openFile(target, FileMode::create);
        return device && write(device) && closeFile(device);
    }
    if (exists && access(target.c_str(), W_OK) != 0)
        return failOnPath(target);

    std::string beside;
    File file = createBeside(target, beside);
    if (!file)
        return false;
    Finally discard{[&] { unlink(beside.c_str()); }};
    if (exists)
        fchmod(fileno(file.stream()), old.st_mode & ACCESSPERMS);
    if (!write(file) || !closeOnDisc(file))
        return getLastErrorFile().empty() ? failOnFile(getLastError(), target) : false;
    if (rename(beside.c_str(), target.c_str()) != 0)
        return failOnPath(target);
    discard.dismiss();
    return true;
}

bool replaceFile(const std::string& path, std::string_view content)
{
    return replaceFile(path, [&](File& file) { return writeFile(file, content); });
}

bool isSameFile(const std::string& a, const std::string& b)
{
    std::error_code ignored;
    return std::filesystem::equivalent(a, b, ignored) || realPath(a) == realPath(b);
}

bool copyFile(const std::string& from, const std::string& to)
{
    // The source may still be open for writing, with its last lines in a buffer.
    std::fflush(nullptr);
    File source = openFile(from, FileMode::read);
    return source && replaceFile(to, [&](File& copy) {
               bool written = true;
               const auto write = [&](std::string_view block) { return written = writeFile(copy, block); };
               // A read that fails concerns the source, and a write the target, which the replacing names.
               return forEachBlock(source, write) || (written && failOnFile(getLastError(), from));
           });
}

bool renameFile(const std::string& from, const std::string& to)
{
    if (rename(from.c_str(), to.c_str()) == 0)
        return true;
    if (errno == EXDEV)
        return copyFile(from, to) && deleteFile(from);
    return failOnPath(errno == ENOENT && access(from.c_str(), F_OK) == 0 ? to : from);
}

bool deleteFile(const std::string& path)
{
    return unlink(path.c_str()) == 0 || failOnPath(path);
}

bool setFileAttribute(const std::string& path, FileAttribute, bool on)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        return failOnPath(path);
    const mode_t mode = on ? status.st_mode & ~(S_IWUSR | S_IWGRP | S_IWOTH) : status.st_mode | S_IWUSR;
    return mode == status.st_mode || chmod(path.c_str(), mode & ALLPERMS) == 0 || failOnPath(path);
}

} // namespace torvane::inline drevak

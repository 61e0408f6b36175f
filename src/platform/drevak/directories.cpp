// Directories, what is in them, and the private one for temporary files.

#include "drevak.hpp"
#include "failure.hpp"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

namespace torvane::inline drevak {
namespace {

namespace fs = std::filesystem;

// Asks the file system about paths, lists folders and hands out temporary names. `filesWhere` does
// the listing for both `listDirectory` and `resolveFileCase`, which differ in the test they pass
// to it. Failed system calls are reported through `failOnPath`, which reads `errno` and so has to
// come before anything that could change it. Temporary names share one folder, made at the first
// request and removed at exit.
std::optional<bool> exists(const std::string& path, bool asDirectory)
{
    struct stat status {};
    if (stat(path.c_str(), &status) == 0)
        return S_ISDIR(status.st_mode) == asDirectory || fail(SystemError::fileNotFound);
    // `errno` is read first because `failOnPath` makes a system call of its own. A missing path is
    // an answer, false; other failures, such as a folder that may not be searched, leave the
    // question open.
    const bool missing = errno == ENOENT || errno == ENOTDIR;
    failOnPath(path);
    return missing ? std::optional{false} : std::nullopt;
}

std::vector<std::string> filesWhere(const std::string& directory, Callback<bool(const std::string&)> wanted)
{
    std::vector<std::string> names;
    std::error_code error, ignored;
    // An empty name means the current directory. An error ends the loop, and the names gathered so
    // far are still given.
    for (fs::directory_iterator entry{directory.empty() ? "." : directory, error}; !error && entry != end(entry);
         entry.increment(error))
        if (std::string name = entry->path().filename(); wanted(name) && entry->is_regular_file(ignored))
            names.push_back(std::move(name));
    std::ranges::sort(names, [](const std::string& a, const std::string& b) {
        const int order = compareIgnoringCase(a, b);
        // Names that differ only in case fall back to byte order, so the result does not depend on
        // the order on disc: `README` comes before `readme`.
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

struct PrivateDirectory : Pinned {
    std::string path;
    const pid_t owner = getpid();

    PrivateDirectory()
    {
        const char* chosen = std::getenv("TMPDIR");
        for (const char* parent : {chosen && *chosen ? chosen : "/tmp", "/tmp", "/var/tmp", "."})
            if (std::string name = getFullFileName(std::string{parent} + "/torvane-XXXXXX"); mkdtemp(name.data())) {
                // `mkdtemp` has made the folder and replaced the X's in `name`, so this is the
                // real path. If no parent allows it, `path` stays empty.
                path = name;
                return;
            }
    }
    ~PrivateDirectory()
    {
        std::error_code ignored;
        // A forked child inherits this object and must not remove the folder that its parent still
        // uses.
        if (getpid() == owner)
            fs::remove_all(path, ignored);
    }
};

} // namespace

bool failOnPath(const std::string& path)
{
    const ErrorCode code = errorFromErrno(errno);
    const std::string folder = decomposeFileName(path).folder;
    // `access` is tried last, as it overwrites `errno`. For `x/a.txt`, a missing `x/` gives
    // `pathNotFound`, but a missing `a.txt` in an existing `x/` gives `fileNotFound`.
    const bool noFolder = code == SystemError::fileNotFound && !folder.empty() && access(folder.c_str(), F_OK) != 0;
    return failOnFile(noFolder ? SystemError::pathNotFound : code, path);
}

std::optional<bool> fileExists(const std::string& path)
{
    return exists(path, false);
}

std::optional<bool> directoryExists(const std::string& path)
{
    return exists(path, true);
}

bool isFilePresent(const std::string& path)
{
    // An answer is no failure, so the reason of the caller's last one stays to be shown.
    const SavedError before = saveLastError();
    const bool present = fileExists(path).value_or(false);
    restoreLastError(before);
    return present;
}

bool changeDirectory(const std::string& path)
{
    // The added slash makes `failOnPath` take the whole path as the folder, so a missing one is
    // reported as `pathNotFound`.
    return chdir(path.c_str()) == 0 || failOnPath(path + '/');
}

bool makeDirectory(const std::string& path)
{
    std::error_code error;
    fs::create_directories(path, error);
    return !error || fail(errorFromErrno(error.value()));
}

std::vector<std::string> listDirectory(const std::string& directory, std::string_view pattern)
{
    std::string glob;
    for (const char c : toLower(pattern)) {
        // These are special to `fnmatch` but not to callers, so they are escaped: `a[1]*` then
        // matches the name `a[1].txt`.
        if (c == '[' || c == '\\')
            glob += '\\';
        glob += c;
    }
    return filesWhere(directory,
                      [&](const std::string& name) { return fnmatch(glob.c_str(), toLower(name).c_str(), 0) == 0; });
}

std::string resolveFileCase(const std::string& path)
{
    if (access(path.c_str(), F_OK) == 0)
        return path;
    const std::string folder = decomposeFileName(path).folder;
    const std::string wanted = fileNameOf(path);
    const auto found = filesWhere(folder, [&](const std::string& name) { return equalsIgnoringCase(name, wanted); });
    return found.empty() ? path : folder + found.front();
}

std::string makeTempFile()
{
    static const PrivateDirectory directory;
    static int serial = 0;
    // With nowhere to write the name is empty, and opening it reports the failure.
    return directory.path.empty() ? std::string{} : tsprintfNT("%s/%d.tmp", directory.path, ++serial);
}

TempFile::~TempFile()
{
    unlink(path.c_str());
}

} // namespace torvane::inline drevak

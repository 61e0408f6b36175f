// Files in the test's folder.

#include "sandbox.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <poll.h>
#include <random>
#include <sched.h>
#include <sstream>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace torvane::test {
namespace {

void limitFileSize(std::optional<rlim_t> size)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = size.value_or(limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
}

} // namespace

std::string pathOf(std::string_view name)
{
    return std::filesystem::path{std::getenv("HOME")} / name;
}

std::string writeText(std::string_view name, std::string_view content)
{
    const std::filesystem::path path = pathOf(name);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream{path, std::ios::binary} << content;
    return path;
}

std::string ownDevice(const std::string& device)
{
    struct stat system {};
    const std::string own = pathOf(std::filesystem::path{device}.filename().string());
    if (stat(device.c_str(), &system) != 0 || !S_ISCHR(system.st_mode) ||
        (!std::filesystem::exists(own) && mknod(own.c_str(), S_IFCHR | 0666, system.st_rdev) != 0))
        return device;
    // A file system that opens no device may still let one be made.
    const int descriptor = open(own.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return device;
    close(descriptor);
    return own;
}

std::string readText(const std::string& path)
{
    const std::ifstream file{path, std::ios::binary};
    EXPECT_TRUE(file) << path << " cannot be read";
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

FullDisc::FullDisc(std::size_t room)
{
    std::signal(SIGXFSZ, SIG_IGN);
    limitFileSize(room);
}

FullDisc::~FullDisc()
{
    limitFileSize(std::nullopt);
}

namespace {

constexpr uid_t ordinaryUser = 65534;
constexpr gid_t ordinaryGroup = 65534;

} // namespace

// The saved identity stays root, so that the rights come back at the end.
WithoutRootRights::WithoutRootRights()
{
    chmod(pathOf("").c_str(), 0777);
    if (geteuid() == 0 && (setegid(ordinaryGroup) != 0 || seteuid(ordinaryUser) != 0))
        ADD_FAILURE() << "The rights of root cannot be given up";
}

WithoutRootRights::~WithoutRootRights()
{
    if (getuid() == 0 && (seteuid(0) != 0 || setegid(0) != 0))
        ADD_FAILURE() << "The rights of root do not come back";
    chmod(pathOf("").c_str(), 0700);
}

namespace {

/// Makes the folder and mounts a file system of the test's own on it; gives its path, or none where the system lets
/// a test mount nothing. Each test has a process of its own, and so the mount is seen by nobody else and goes with the
/// process at the latest.
std::string mountedFolder(std::string_view name, unsigned long flags, const std::string& options)
{
    const std::string folder = pathOf(name);
    std::filesystem::create_directories(folder);
    const bool own = unshare(CLONE_NEWNS) == 0 || unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0;
    if (own && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
        mount("none", folder.c_str(), "tmpfs", flags, options.c_str()) == 0)
        return folder;
    return {};
}

} // namespace

ReadOnlyFolder::ReadOnlyFolder(std::string_view name) : path{mountedFolder(name, MS_RDONLY, "")} {}

ReadOnlyFolder::~ReadOnlyFolder()
{
    if (!path.empty())
        umount(path.c_str());
}

SmallDiscFolder::SmallDiscFolder(std::string_view name) : path{mountedFolder(name, 0, "size=" + std::to_string(room))}
{
}

SmallDiscFolder::~SmallDiscFolder()
{
    if (!path.empty())
        umount(path.c_str());
}

namespace {

/// A kill by time comes at a moment drawn after the write began, and the moments follow the pace of the children's
/// writes: each write that ends before its kill draws the next moment closer, and each kill that comes first draws it
/// further, so that about half these kills land inside a write however fast or slow the machine is, and however its
/// load changes.
constexpr double paceStep = 1.5;
constexpr double shortestSpan = 10; // microseconds
/// While too few kills landed inside a write or no write ended, more are run, up to this many times the kills asked
/// for.
constexpr int furthestRuns = 4;

/// How a child's write is cut short: at a moment after it began, or, whatever the machine's pace, when any file that
/// it writes would grow beyond a size drawn below that of the whole file.
struct Aim {
    std::chrono::microseconds moment{};
    std::optional<std::size_t> size;
};

/// What a child tells through its pipe: how its write ended, or that it stopped where its files would grow too big.
enum WriteNews : char { writeSucceeded = 's', writeFailed = 'f', writeCut = 'c' };

/// The pipe of a child to its parent, for the child to tell from a signal handler that it stopped.
int pipeToParent = -1;

void stopWhereTheFileWouldGrow(int)
{
    const char news = writeCut;
    if (write(pipeToParent, &news, 1) == 1)
        std::raise(SIGSTOP);
}

/// What the target's folder showed of a write, which is the write's own account and not the child's word. A write
/// begins when a file is made beside the target, or the target itself changes as a writer in place changes it; it
/// ends when a file is renamed onto the target, or the target is closed after a write.
struct Sighting {
    bool began = false;
    bool ended = false;
};

void takeSightings(int watch, const std::string& target, Sighting& seen)
{
    alignas(inotify_event) char events[4096];
    for (ssize_t size; (size = read(watch, events, sizeof events)) > 0;)
        for (ssize_t at = 0; at < size;) {
            const auto& event = *reinterpret_cast<const inotify_event*>(events + at);
            at += static_cast<ssize_t>(sizeof event + event.len);
            const bool onTarget = event.len > 0 && target == event.name;
            seen.began |= (event.mask & IN_CREATE) != 0 || (onTarget && (event.mask & IN_MODIFY) != 0);
            // With events lost, no kill may be taken for one inside the write.
            seen.ended |= (event.mask & IN_Q_OVERFLOW) != 0 ||
                          (seen.began && onTarget && (event.mask & (IN_MOVED_TO | IN_CLOSE_WRITE)) != 0);
        }
}

struct Run {
    std::optional<WriteNews> news; ///< None when the child was killed before it could tell.
    Sighting seen;
    bool hangs = false; ///< The write had not begun, or not ended, when it had run for as long as any may take.
};

/// Waits until the pipe from the child has something or the deadline passes, taking in the folder's news meanwhile,
/// and until the write begins when `untilBegun`. Tells whether the child has told how its write ended, stopped itself
/// or died.
bool waitForChild(int pipe, int watch, const std::string& target, std::chrono::steady_clock::time_point deadline,
                  bool untilBegun, Sighting& seen)
{
    pollfd ends[] = {{.fd = pipe, .events = POLLIN}, {.fd = watch, .events = POLLIN}};
    for (;;) {
        const auto left = std::max(deadline - std::chrono::steady_clock::now(), std::chrono::steady_clock::duration{});
        const auto seconds = std::chrono::floor<std::chrono::seconds>(left);
        const timespec wait{.tv_sec = seconds.count(), .tv_nsec = std::chrono::nanoseconds{left - seconds}.count()};
        ppoll(ends, untilBegun ? 2 : 1, &wait, nullptr);
        takeSightings(watch, target, seen);
        if ((ends[0].revents & (POLLIN | POLLHUP)) != 0)
            return true;
        if ((untilBegun && seen.began) || std::chrono::steady_clock::now() >= deadline)
            return false;
    }
}

/// Runs the write in a child, watching the target's folder, and kills the child as aimed. A write that has not begun
/// `longest` after the child started, or not ended `longest` after it began, hangs. Gives none when the child could not
/// be run or watched.
std::optional<Run> runAndKill(const std::function<bool()>& writeFile, const std::filesystem::path& target, Aim aim,
                              std::chrono::microseconds longest)
{
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch == -1)
        return ADD_FAILURE() << "no watch on a folder", std::nullopt;
    const Finally closingWatch{[&] { close(watch); }};
    if (inotify_add_watch(watch, target.parent_path().c_str(), IN_CREATE | IN_MODIFY | IN_MOVED_TO | IN_CLOSE_WRITE) ==
        -1)
        return ADD_FAILURE() << "no watch on " << target.parent_path(), std::nullopt;
    int ends[2];
    if (pipe(ends) != 0)
        return ADD_FAILURE() << "no pipe to a child process", std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        pipeToParent = ends[1];
        if (aim.size) {
            std::signal(SIGXFSZ, stopWhereTheFileWouldGrow);
            const rlimit room{*aim.size, *aim.size};
            setrlimit(RLIMIT_FSIZE, &room);
        }
        const char news = writeFile() ? writeSucceeded : writeFailed;
        _exit(write(ends[1], &news, 1) == 1 ? 0 : 1);
    }
    close(ends[1]);
    const Finally closing{[&] { close(ends[0]); }};
    if (child == -1)
        return ADD_FAILURE() << "no child process", std::nullopt;
    Run run;
    const std::string name = target.filename();
    // The moment counts from the start of the write itself, however long the fork, the scheduler and all that the
    // child did before it took.
    const auto start = std::chrono::steady_clock::now();
    bool ended = waitForChild(ends[0], watch, name, start + longest, true, run.seen);
    if (!ended && run.seen.began) {
        const auto wait = aim.size ? longest : std::min(aim.moment, longest);
        ended = waitForChild(ends[0], watch, name, std::chrono::steady_clock::now() + wait, false, run.seen);
        run.hangs = !ended && wait == longest && !run.seen.ended;
    } else {
        run.hangs = !ended;
    }
    // The child is stopped before it is killed, as its death closes its files, which would look like the end of a
    // write in place. Stopped, all that it did is in the folder's news, and the pipe holds the end of its write, that
    // it was cut short, or else nothing.
    kill(child, SIGSTOP);
    int status = 0;
    waitpid(child, &status, WUNTRACED);
    takeSightings(watch, name, run.seen);
    if (WIFSTOPPED(status)) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    if (char byte = 0; read(ends[0], &byte, 1) == 1 && byte != writeCut)
        run.news = WriteNews{byte};
    return run;
}

} // namespace

int killDuring(const std::string& path, const std::function<bool()>& write, int kills,
               const std::function<void()>& check, std::chrono::milliseconds longestWrite)
{
    using Clock = std::chrono::steady_clock;
    using Microseconds = std::chrono::duration<double, std::micro>;
    const double longest = Microseconds{longestWrite}.count();
    // A kill comes at the latest when a write has run for as long as any may take.
    const auto paced = [&](double span) { return std::clamp(span, shortestSpan, longest); };
    const Clock::time_point start = Clock::now();
    EXPECT_TRUE(write());
    double span = paced(Microseconds{Clock::now() - start}.count());
    std::error_code noSize;
    const std::uintmax_t size = std::filesystem::file_size(path, noSize);
    check();
    const std::filesystem::path target = std::filesystem::absolute(path);
    int inside = 0;
    int ended = 0;
    int run = 0;
    std::mt19937 random{static_cast<unsigned>(kills)};
    for (; run < furthestRuns * kills && (inside < kills || ended == 0); ++run) {
        // Every other kill comes as the written bytes reach a size, so that kills land inside even a write whose every
        // moment is shorter than the machine takes to answer.
        Aim aim{std::chrono::microseconds{
            std::lround(std::min(std::uniform_real_distribution{0.0, 2 * span}(random), longest))}};
        if (run % 2 == 1 && !noSize && size > 0)
            aim.size = std::uniform_int_distribution<std::size_t>{0, size - 1}(random);
        const std::optional<Run> news = runAndKill(write, target, aim, longestWrite);
        if (!news)
            break;
        if (news->hangs)
            return ADD_FAILURE() << "A write of a child process has not begun or not ended " << longestWrite.count()
                                 << " ms after its start; it may hang",
                   inside;
        const bool killedInside = !news->news && news->seen.began && !news->seen.ended;
        const bool afterTheEnd = news->news || news->seen.ended;
        EXPECT_TRUE(!news->news || *news->news == writeSucceeded) << "A write failed after an earlier one was killed";
        inside += killedInside;
        ended += afterTheEnd;
        if (!aim.size && (killedInside || afterTheEnd))
            span = paced(killedInside ? span * paceStep : span / paceStep);
        check();
        if (Test::HasFatalFailure())
            return inside;
    }
    if (inside < kills)
        ADD_FAILURE() << "Only " << inside << " of " << run
                      << " kills landed inside a write, after it began and before it "
                      << "ended, where " << kills << " should";
    return inside;
}

} // namespace torvane::test

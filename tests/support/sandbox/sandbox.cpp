// Files in the test's folder.

#include "sandbox.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <poll.h>
#include <random>
#include <sched.h>
#include <sstream>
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

// Each test has a process of its own, and so the mount is seen by nobody else and goes with the process at the latest.
ReadOnlyFolder::ReadOnlyFolder(std::string_view name)
{
    const std::string folder = pathOf(name);
    std::filesystem::create_directories(folder);
    const bool own = unshare(CLONE_NEWNS) == 0 || unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0;
    if (own && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
        mount("none", folder.c_str(), "tmpfs", MS_RDONLY, nullptr) == 0)
        path = folder;
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    if (!path.empty())
        umount(path.c_str());
}

namespace {

/// The moments of the kills follow the pace of the children's writes: each write that ends before its kill draws the
/// next moment closer, and each kill that comes first draws it further, so that about half the kills interrupt a write
/// however fast or slow the machine is, and however its load changes.
constexpr double paceStep = 1.5;
constexpr double shortestSpan = 10; // microseconds
/// While no write was interrupted or none ended, more are run, up to this many times the writes that were asked for.
constexpr int furthestRuns = 4;

/// What a child of killDuring tells through its pipe: that its write begins, and then how it ended.
enum WriteNews : char { writeBegins = 'b', writeSucceeded = 's', writeFailed = 'f' };

bool tell(int end, WriteNews news)
{
    const char byte = news;
    return write(end, &byte, 1) == 1;
}

/// Runs the write in a child and kills the child that long after its write began. Gives the last that the child told,
/// which is writeBegins when the kill came before the write had ended, or none when the child could not be run.
std::optional<WriteNews> runAndKill(const std::function<bool()>& writeFile, std::chrono::microseconds moment)
{
    int ends[2];
    if (pipe(ends) != 0)
        return ADD_FAILURE() << "no pipe to a child process", std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        _exit(tell(ends[1], writeBegins) && tell(ends[1], writeFile() ? writeSucceeded : writeFailed) ? 0 : 1);
    }
    close(ends[1]);
    const Finally closing{[&] { close(ends[0]); }};
    if (child == -1)
        return ADD_FAILURE() << "no child process", std::nullopt;
    // The moment counts from the start of the write, however long the fork and the scheduler took before it.
    char byte = 0;
    const bool began = read(ends[0], &byte, 1) == 1;
    if (began) {
        pollfd news{.fd = ends[0], .events = POLLIN};
        const auto seconds = std::chrono::floor<std::chrono::seconds>(moment);
        const timespec wait{.tv_sec = seconds.count(), .tv_nsec = std::chrono::nanoseconds{moment - seconds}.count()};
        ppoll(&news, 1, &wait, nullptr);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    if (!began)
        return ADD_FAILURE() << "A child process ended before its write began", std::nullopt;
    // With the child gone, the pipe holds the end of its write or else nothing.
    if (read(ends[0], &byte, 1) != 1)
        return writeBegins;
    return WriteNews{byte};
}

} // namespace

int killDuring(const std::function<bool()>& write, int times, const std::function<void()>& check,
               std::chrono::milliseconds longestWrite)
{
    using Clock = std::chrono::steady_clock;
    using Microseconds = std::chrono::duration<double, std::micro>;
    const double longest = Microseconds{longestWrite}.count();
    // A kill comes at the latest when a write has run for as long as any may take.
    const auto paced = [&](double span) { return std::clamp(span, shortestSpan, longest); };
    const Clock::time_point start = Clock::now();
    EXPECT_TRUE(write());
    double span = paced(Microseconds{Clock::now() - start}.count());
    check();
    int interrupted = 0;
    int ended = 0;
    std::mt19937 random{static_cast<unsigned>(times)};
    for (int run = 0; run < times || (run < furthestRuns * times && (interrupted == 0 || ended == 0)); ++run) {
        const std::chrono::microseconds moment{
            std::lround(std::min(std::uniform_real_distribution{0.0, 2 * span}(random), longest))};
        const std::optional<WriteNews> news = runAndKill(write, moment);
        if (!news)
            break;
        if (*news == writeBegins) {
            if (moment == longestWrite)
                return ADD_FAILURE() << "A write of a child process has not ended " << longestWrite.count()
                                     << " ms after it began; it may hang",
                       interrupted;
            ++interrupted;
            span = paced(span * paceStep);
        } else {
            EXPECT_TRUE(*news == writeSucceeded) << "A write failed after an earlier one was killed";
            ++ended;
            span = paced(span / paceStep);
        }
        check();
        if (Test::HasFatalFailure())
            break;
    }
    return interrupted;
}

} // namespace torvane::test

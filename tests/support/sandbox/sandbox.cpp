// Files in the test's folder.

#include "sandbox.hpp"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sched.h>
#include <sstream>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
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

int killDuring(const std::function<bool()>& write, int times, const std::function<void()>& check)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    EXPECT_TRUE(write());
    const auto span = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    check();
    int interrupted = 0;
    std::mt19937 random{static_cast<unsigned>(times)};
    std::uniform_int_distribution<long> moment{0, 2 * span.count() + 100};
    for (int time = 0; time < times; ++time) {
        const pid_t child = fork();
        if (child == -1)
            return ADD_FAILURE() << "no child process", interrupted;
        if (child == 0) {
            write();
            _exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds{moment(random)});
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        interrupted += WIFSIGNALED(status);
        check();
        if (Test::HasFatalFailure())
            break;
    }
    return interrupted;
}

} // namespace torvane::test

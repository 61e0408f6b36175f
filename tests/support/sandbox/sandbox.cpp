// Files in the test's folder.

#include "sandbox.hpp"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/resource.h>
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

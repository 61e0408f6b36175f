// Files in the test's folder.

#include "sandbox.hpp"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>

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

} // namespace torvane::test

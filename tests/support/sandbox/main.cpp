// The entry of every test program. The libraries keep state for the life of a process, so each test gets a process and
// a folder to itself.

#include "platform/catalogue/catalogue.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::vector<std::string> chosenTests(const testing::UnitTest& all)
{
    std::vector<std::string> names;
    for (int s = 0; s < all.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *all.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t)
            if (suite.GetTestInfo(t)->should_run())
                names.push_back(std::string{suite.name()} + '.' + suite.GetTestInfo(t)->name());
    }
    return names;
}

/// Waits for a child and gives its exit code, which is 1 when it crashed.
int exitCodeOf(pid_t child)
{
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status))
        std::printf("The test died: %s\n", strsignal(WTERMSIG(status)));
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

/// Runs a test in a new process, showing its output only when it fails.
bool passesAlone(const std::string& name)
{
    int ends[2];
    if (pipe(ends) != 0)
        return false;
    const pid_t child = fork();
    if (child == 0) {
        dup2(ends[1], STDOUT_FILENO);
        close(ends[0]);
        close(ends[1]);
        execl("/proc/self/exe", program_invocation_name, ("--gtest_filter=" + name).c_str(), nullptr);
        _exit(1);
    }
    close(ends[1]);
    std::string output;
    char block[4096];
    for (ssize_t size; (size = read(ends[0], block, sizeof block)) > 0;)
        output.append(block, size);
    close(ends[0]);
    const bool passed = exitCodeOf(child) == 0;
    if (!passed)
        std::printf("%sFAILED: %s\n", output.c_str(), name.c_str());
    std::fflush(stdout);
    return passed;
}

[[noreturn]] void runEachAlone(const std::vector<std::string>& names)
{
    std::size_t passed = 0;
    for (const std::string& name : names)
        passed += passesAlone(name);
    std::printf("%zu passed, %zu failed\n", passed, names.size() - passed);
    std::exit(passed != names.size());
}

void enterSandbox()
{
    static std::string folder = std::filesystem::temp_directory_path() / "torvane-test-XXXXXX";
    static const pid_t owner = getpid();
    if (!mkdtemp(folder.data()) || chdir(folder.c_str()) != 0)
        std::abort();
    setenv("HOME", folder.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (folder + "/.config").c_str(), 1);
    setenv("XDG_DATA_HOME", (folder + "/.data").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    std::atexit([] {
        std::error_code ignored;
        if (getpid() == owner)
            std::filesystem::remove_all(folder, ignored);
    });
}

struct Isolation : testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& all) override
    {
        if (const auto names = chosenTests(all); names.size() > 1)
            runEachAlone(names);
        enterSandbox();
    }

    /// Every text that the program asks for must exist: a missing one would show as an empty message or label.
    void OnTestProgramEnd(const testing::UnitTest&) override
    {
        const auto missing = torvane::takeMissingStringsAsked();
        for (const torvane::StringId id : missing)
            std::printf("The program asked for text %d, which does not exist.\n", static_cast<int>(id));
        if (!missing.empty()) {
            std::fflush(stdout);
            _exit(1);
        }
    }
};

} // namespace

int main(int count, char** words)
{
    testing::InitGoogleMock(&count, words);
    testing::UnitTest::GetInstance()->listeners().Append(new Isolation);
    return RUN_ALL_TESTS();
}

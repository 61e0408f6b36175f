// Starting, watching and stopping child programs.

#include "processes.hpp"

#include "platform/drevak/drevak.hpp"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <map>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace torvane::inline gui {
namespace {

using namespace std::chrono_literals;

// Also given for a number that is not in `children`, and when waiting for the child fails.
constexpr int killedBySignal = -1;
constexpr auto timeToTidyUp = 1s;

struct Child {
    pid_t id = 0;
    std::optional<int> exitCode;
};

/// By numbers of our own, since the system uses its ids again.
std::map<Process, Child> children;

std::string programFile(const std::string& program)
{
    const bool hasSuffix = equalsIgnoringCase(decomposeFileName(program).extension, "exe");
    // The child changes directory before it looks for the program, so a relative path would be
    // sought in the new directory.
    return getFullFileName(hasSuffix ? setFileNameExtension(program, {}) : program);
}

std::vector<std::string> environmentWith(const std::vector<std::string>& additions)
{
    std::vector<std::string> all = additions;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view ours = *entry;
        // The name keeps its "=", so that an added PATHEXT does not displace our PATH.
        const std::string_view name = ours.substr(0, ours.find('=') + 1);
        if (std::ranges::none_of(additions, [&](const std::string& added) { return added.starts_with(name); }))
            all.emplace_back(ours);
    }
    return all;
}

// The pointers borrow the strings' storage, so `words` must outlive them unchanged. The null at
// the end closes the list, as exec requires.
std::vector<char*> pointersTo(std::vector<std::string>& words)
{
    std::vector<char*> pointers;
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

std::optional<Process> startProcess(const NewProcess& process)
{
    std::vector<std::string> words = process.arguments;
    words.insert(words.begin(), programFile(process.program));
    std::vector<std::string> environment = environmentWith(process.environment);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const Finally release{[&] { posix_spawn_file_actions_destroy(&actions); }};
    if (!process.directory.empty())
        posix_spawn_file_actions_addchdir_np(&actions, process.directory.c_str());

    Child child;
    // posix_spawn returns its error instead of setting errno.
    if (const int error = posix_spawn(&child.id, words.front().c_str(), &actions, nullptr, pointersTo(words).data(),
                                      pointersTo(environment).data())) {
        setLastError(error == ENOEXEC ? SystemError::badFormat : errorFromErrno(error));
        return std::nullopt;
    }
    // Entries are never erased, so the size plus one is a fresh number. The first is 1, since 0 is
    // `Process::none`.
    const Process number{static_cast<int>(children.size()) + 1};
    children[number] = child;
    return number;
}

std::optional<int> getExitCode(Process process)
{
    const auto found = children.find(process);
    if (found == children.end()) {
        setLastError(SystemError::invalidHandle);
        return killedBySignal;
    }
    Child& child = found->second;
    // waitpid gives 0 while the child runs. It can collect an ended child only once, so the result
    // is kept for later calls.
    if (int status = 0; !child.exitCode)
        if (const pid_t ended = waitpid(child.id, &status, WNOHANG))
            child.exitCode = ended == child.id && WIFEXITED(status) ? WEXITSTATUS(status) : killedBySignal;
    return child.exitCode;
}

void stopProcess(Process process)
{
    // An unknown number gives -1 and returns here too, so `children[process]` below cannot create
    // an entry.
    if (getExitCode(process))
        return;
    Child& child = children[process];
    kill(child.id, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + timeToTidyUp;
    // The child's id stays taken until `getExitCode` collects it, which ends the loop, so the
    // signals cannot reach another process that was given the same id.
    while (!getExitCode(process)) {
        if (std::chrono::steady_clock::now() > deadline)
            kill(child.id, SIGKILL);
        std::this_thread::sleep_for(2ms);
    }
    // Replaces the -1 that a death by our own signal leaves.
    child.exitCode = 0;
}

} // namespace torvane::inline gui

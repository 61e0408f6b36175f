// Child programs. They are started from an argument list, never through a shell.
#pragma once

#include "platform/base/base.hpp"

#include <optional>
#include <string>
#include <vector>

namespace torvane::inline gui {

enum class Process : int { none = 0 };

struct NewProcess {
    std::string program; ///< A path; a final ".exe" is dropped.
    std::vector<std::string> arguments;
    std::string directory;                ///< Empty for our own.
    std::vector<std::string> environment; ///< Additions to ours, as NAME=value.
};

/// Fails when the program cannot be run.
std::optional<Process> startProcess(const NewProcess& process);
/// Nothing while it runs. One that we stopped gives 0, and any other death by a signal -1.
std::optional<int> getExitCode(Process process);
/// Ends it, and waits until it has gone.
void stopProcess(Process process);

} // namespace torvane::inline gui

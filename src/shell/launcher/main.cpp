// The launcher: shows the splash picture and starts the batch router with its own arguments.

#include "platform/cliven/cliven.hpp"
#include "platform/gui/gui.hpp"
#include "platform/gui/processes.hpp"
#include "platform/palmor/palmor.hpp"
#include "shell/loader/loader.hpp"

#include <chrono>

namespace torvane::launcher {
namespace {

/// A child gives no sign of being ready, so the picture stays for a moment.
constexpr std::chrono::milliseconds splashTime{700};

void launch()
{
    if (!GUIloadResourceLibrary("LOADER.DLL") || !showSplash(loader::splashBitmap))
        return;
    const std::string& directory = getProgramPath();
    NewProcess router{.program = directory + "tarvik",
                      .arguments = {"-enableDev"},
                      .environment = {"KOV_PROGRAMS=" + directory.substr(0, directory.size() - 1)}};
    std::ranges::copy(getCommandLineWords(), std::back_inserter(router.arguments));
    if (const auto child = startProcess(router); child && isWindowsNT()) {
        const auto end = std::chrono::steady_clock::now() + splashTime;
        waitUntil([&] { return getExitCode(*child) || std::chrono::steady_clock::now() >= end; });
    }
}

} // namespace
} // namespace torvane::launcher

int main(int count, char** words)
{
    torvane::parseCommandLine(count, words);
    if (torvane::GUIinit())
        torvane::launcher::launch();
    return torvane::GUIexit();
}

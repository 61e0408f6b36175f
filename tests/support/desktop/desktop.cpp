// Starting Xvfb and programs on it, and working them with xdotool.

#include "desktop.hpp"

#include "platform/cliven/cliven.hpp"
#include "platform/mollet/mollet.hpp"

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <optional>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace torvane::test {
namespace {

std::string readLine(FILE* stream)
{
    // Takes at most 63 characters and drops the newline. The result is empty when the stream ends
    // before anything is read.
    char line[64] = "";
    return std::fgets(line, sizeof line, stream) ? std::string{line, std::strcspn(line, "\n")} : std::string{};
}

} // namespace

bool eventually(Callback<bool()> condition, int seconds)
{
    using Clock = std::chrono::steady_clock;
    // The condition is tried before the time is looked at, so it runs at least once even with 0
    // seconds. A condition that itself blocks can overrun the limit.
    const auto deadline = Clock::now() + std::chrono::seconds{seconds};
    while (!condition()) {
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds{20});
    }
    return true;
}

namespace {

/// What a command printed, if it succeeded.
std::optional<std::string> outputIfSucceeded(const std::string& command)
{
    FILE* stream = popen(command.c_str(), "r");
    std::string output;
    // The byte is kept as an int to tell EOF from the byte 0xFF, which picture data may hold.
    for (int byte; stream && (byte = std::fgetc(stream)) != EOF;)
        output += static_cast<char>(byte);
    return stream && pclose(stream) == 0 ? std::optional{output} : std::nullopt;
}

} // namespace

std::string outputOf(const std::string& command)
{
    // A failed command fails the test but does not stop it; the caller goes on with an empty
    // string.
    const auto output = outputIfSucceeded(command);
    EXPECT_TRUE(output) << command;
    return output.value_or("");
}

Desktop::Desktop(int width, int height)
{
    // The server picks a free display, and writes its number down this pipe when it is ready.
    int ends[2];
    if (pipe(ends) != 0)
        throw std::runtime_error{"No pipe"};
    spawn({"Xvfb", "-displayfd", std::to_string(ends[1]), "-nolisten", "tcp", "-noreset", "-dpi", "96", "-screen", "0",
           tsprintfNT("%dx%dx24", width, height)});
    // Without this, the read below would never end if Xvfb quit early, because a pipe reports its
    // end only when every writing end is closed.
    close(ends[1]);
    FILE* stream = fdopen(ends[0], "r");
    const std::string number = readLine(stream);
    std::fclose(stream);
    if (number.empty())
        throw std::runtime_error{"Xvfb did not start"};
    // Set in this process, so that programs and xdotool calls started later inherit it.
    setenv("DISPLAY", (':' + number).c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    unsetenv("WAYLAND_DISPLAY");
}

Desktop::~Desktop()
{
    // The newest goes first, so programs end before Xvfb, which was started first.
    for (; !children.empty(); children.pop_back()) {
        kill(children.back(), SIGTERM);
        waitpid(children.back(), nullptr, 0);
    }
}

int Desktop::spawn(std::vector<std::string> words)
{
    // The pointers lead into `words`, which must stay alive until the exec. `execvp` needs the
    // null at the end.
    std::vector<char*> pointers;
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error{"No process"};
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM); // Nothing outlives a test that crashes.
        execvp(pointers[0], pointers.data());
        // Reached only when the exec fails. `_exit` leaves out the exit handlers and buffers
        // copied from the test.
        _exit(EXIT_FAILURE);
    }
    return children.emplace_back(child);
}

int Desktop::start(std::string_view program, std::vector<std::string> arguments)
{
    // A name that does not start with a slash is put directly after the program path, with nothing
    // in between.
    arguments.insert(arguments.begin(), (program.starts_with('/') ? "" : getProgramPath()) + std::string{program});
    return spawn(std::move(arguments));
}

std::optional<int> Desktop::exitCodeOf(int process, int seconds)
{
    int status = 0;
    // When time runs out the process stays in `children`, so the destructor still ends it.
    if (!eventually([&] { return waitpid(process, &status, WNOHANG) == process; }, seconds))
        return {};
    // The process has been reaped and its number may be used again, so the destructor must not
    // signal it. An end by a signal gives -1.
    std::erase(children, process);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Desktop::focus(std::string_view caption) const
{
    // A search fails outright when a window that it looks at is destroyed meanwhile, as a splash or a closing dialog
    // may be, so it is simply made again until the window is there.
    const std::string search = tsprintfNT("xdotool search --onlyvisible --name '%s' 2>/dev/null", caption);
    std::optional<std::string> found;
    if (!eventually([&] { return (found = outputIfSucceeded(search)) && !found->empty(); })) {
        ADD_FAILURE() << "no window " << caption;
        return "";
    }
    // Several windows may match, one on each line; the first is taken.
    const std::string window = found->substr(0, found->find('\n'));
    xdotool("windowfocus --sync " + window);
    return window;
}

std::string Desktop::xdotool(std::string_view words) const
{
    // A call that hangs is ended after 60 seconds, and its exit code then fails the test.
    return outputOf("timeout 60 xdotool " + std::string{words});
}

std::string Desktop::colourAt(int x, int y) const
{
    const auto counts = coloursIn(x, y, 1, 1);
    return counts.empty() ? std::string{} : counts.begin()->first;
}

std::map<std::string, int> Desktop::coloursIn(int left, int top, int width, int height) const
{
    const std::string bytes =
        outputOf(tsprintfNT("import -silent -window root -crop %dx%d+%d+%d -depth 8 rgb:-", width, height, left, top));
    std::map<std::string, int> counts;
    // Three bytes make a pixel, and an incomplete one at the end is ignored. The bytes 255, 128, 0
    // count as "FF8000"; without the unsigned cast, values from 128 up could come out negative.
    for (std::size_t pixel = 0; pixel + 3 <= bytes.size(); pixel += 3)
        ++counts[tsprintfNT("%02X%02X%02X", int{static_cast<unsigned char>(bytes[pixel])},
                            int{static_cast<unsigned char>(bytes[pixel + 1])},
                            int{static_cast<unsigned char>(bytes[pixel + 2])})];
    return counts;
}

void Desktop::savePicture(std::string_view name) const
{
    if (const char* folder = getenv("TORVANE_PICTURES")) {
        std::filesystem::create_directories(folder);
        outputOf(tsprintfNT("import -silent -window root '%s/%s.png'", folder, name));
    }
}

} // namespace torvane::test

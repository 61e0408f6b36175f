// The words of the command line, and the directory of the executable.

#include "cliven.hpp"

#include "platform/drevak/drevak.hpp"

#include <algorithm>
#include <filesystem>

namespace torvane::inline cliven {
namespace {

// Holds one list of words, filled by `parseCommandLine` and emptied by `termCommandLine`, which
// the queries scan afresh at each call. Before it is filled they find no words. The program's own
// directory comes from the system and does not depend on the list.
std::vector<std::string> commandLine;

bool isSwitch(std::string_view word)
{
    return word.starts_with('-');
}

} // namespace

void parseCommandLine(int count, const char* const* words)
{
    // With a count of 0 there is no program name to skip, and `min` keeps the range empty instead
    // of reversed.
    commandLine.assign(words + std::min(count, 1), words + count);
}

void termCommandLine()
{
    commandLine.clear();
}

bool getCommandLineSwitch(std::string_view name)
{
    return std::ranges::any_of(
        commandLine, [&](std::string_view word) { return isSwitch(word) && equalsIgnoringCase(word.substr(1), name); });
}

std::optional<std::string> getCommandLineFile(int index, std::string_view defaultExtension)
{
    // `index--` runs just for words that pass the first two tests: for `-q a b` and index 1, `a`
    // brings it to 0 and `b` is taken.
    for (const std::string& word : commandLine)
        if (!word.empty() && !isSwitch(word) && index-- == 0)
            return decomposeFileName(word).extension.empty() ? setFileNameExtension(word, defaultExtension) : word;
    return std::nullopt;
}

const std::vector<std::string>& getCommandLineWords()
{
    return commandLine;
}

const std::string& getProgramPath()
{
    static const std::string path = [] {
        std::error_code ignored;
        return decomposeFileName(std::filesystem::read_symlink("/proc/self/exe", ignored).string()).folder;
    }();
    return path;
}

} // namespace torvane::inline cliven

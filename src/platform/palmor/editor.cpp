// Handing a file to the user's text editor.

#include "palmor.hpp"
#include "platform/drevak/drevak.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace torvane::inline palmor {

bool editFile(const std::string& path)
{
    // Nobody waits for an editor, so those that have ended are collected when the next one starts.
    static std::vector<pid_t> editors;
    std::erase_if(editors, [](pid_t editor) { return waitpid(editor, nullptr, WNOHANG) != 0; });

    std::string program = getTorvaneProfileStringWithSection("System", "Editor");
    if (program.empty())
        program = "xdg-open";
    std::string file = getFullFileName(path);
    char* const words[] = {program.data(), file.data(), nullptr};
    pid_t editor = 0;
    if (const int error = posix_spawnp(&editor, program.c_str(), nullptr, nullptr, words, environ))
        return fail(errorFromErrno(error));
    editors.push_back(editor);
    return true;
}

} // namespace torvane::inline palmor

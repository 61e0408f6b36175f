// The router's command line.
#include "router/nollet/nollet.hpp"

#include "ids.hpp"

#include "platform/cliven/cliven.hpp"
#include "platform/gui/gui.hpp"

#include <cstdio>

namespace torvane::nollet {
namespace {

// Chooses by the command line between a batch and the dialog: -rcf with four files runs the batch,
// no word or a single other one opens the dialog, and anything else prints the usage.
constexpr std::size_t batchWords = 5;

bool run(std::vector<std::string> words)
{
    std::erase(words, "-enableDev");
    if (!GUIloadResourceLibrary("RESOURCE.DLL"))
        return false;
    const bool isBatch = !words.empty() && words.front() == "-rcf";
    if (isBatch && words.size() == batchWords)
        return runBatch({words[1], words[2], words[3], words[4]});
    if (isBatch || words.size() > 1) {
        std::fprintf(stderr, "%s\n", loadString(str::usage).c_str());
        return false;
    }
    // The result is kept so that GUIexit can run before returning, also after a failed start.
    const bool done = GUIinit() && runRouterDialog(words.empty() ? "" : words.front());
    GUIexit();
    return done;
}

} // namespace

int runProgram(int count, const char* const* words)
{
    parseCommandLine(count, words);
    return run(getCommandLineWords()) ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace torvane::nollet

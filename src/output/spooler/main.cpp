// The spooler program.

#include "output/spooler/spooler.hpp"
#include "platform/cliven/cliven.hpp"
#include "platform/gui/gui.hpp"

// Hands back the spooler's SpoolResult as the exit code; when GUIinit fails, nothing is sent and
// the code is 6.
int main(int count, char** words)
{
    using namespace torvane;
    parseCommandLine(count, words);
    const auto result = GUIinit() ? spooler::runSpooler(getCommandLineWords()) : spooler::SpoolResult::sendFailed;
    GUIexit();
    return static_cast<int>(result);
}

// The stack of help contexts.
#include "common/help/help.hpp"

#include <vector>

namespace torvane::inline help {
namespace {

std::vector<HelpContext> contexts;

} // namespace

HelpContext setHelpContext(HelpContext context)
{
    return contexts.emplace_back(context);
}

void resetHelpContext()
{
    if (!contexts.empty())
        contexts.pop_back();
}

HelpContext getHelpContext()
{
    return contexts.empty() ? noHelpContext : contexts.back();
}

} // namespace torvane::inline help

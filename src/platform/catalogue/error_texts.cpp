// The routines that answer for each module's error codes.
#include "platform/catalogue/error_texts.hpp"

#include <map>

namespace torvane::inline catalogue {
namespace {

/// Libraries register as they are loaded, perhaps before this file's own variables would exist.
std::map<int, ErrorTextHandler>& handlers()
{
    static std::map<int, ErrorTextHandler> byModule;
    return byModule;
}

} // namespace

void registerErrorHandler(int module, ErrorTextHandler handler)
{
    handlers()[module] = handler;
}

ErrorTextHandler findErrorHandler(int module)
{
    const auto found = handlers().find(module);
    return found != handlers().end() ? found->second : nullptr;
}

} // namespace torvane::inline catalogue

// Finding a library's function, or telling the user that it is missing.

#include "dyn.hpp"

#include "common/errors/errors.hpp"
#include "platform/gui/application.hpp"
#include "platform/modules/modules.hpp"

#include <optional>

namespace torvane::inline dyn {
namespace {

Library* load(const char* library, Hourglass hourglass)
{
    std::optional<CursorScope> busy;
    if (hourglass == Hourglass::shown)
        busy.emplace();
    return loadLibrary(library);
}

} // namespace

void* bindFunction(const char* library, const char* function, Hourglass hourglass)
{
    void* address = findFunction(load(library, hourglass), function);
    if (!address)
        reportLastError();
    return address;
}

} // namespace torvane::inline dyn

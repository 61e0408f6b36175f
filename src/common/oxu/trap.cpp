// The error trap: how a deep routine abandons the whole operation.
#include "common/oxu/oxu.hpp"

#include <cerrno>

namespace torvane::inline oxu {
namespace {

ErrorTrap installedTrap = nullptr;

struct Abort {
    StringId code;
};

[[noreturn]] void unwind(StringId code)
{
    throw Abort{code};
}

StringId codeOf(int reason)
{
    if (reason >= AbortReason::tokenTooLong && reason <= AbortReason::cannotWrite)
        return AbortCode::tokenTooLong + (reason - AbortReason::tokenTooLong);
    if (reason >= AbortReason::noMemory && reason <= AbortReason::internalError)
        return AbortCode::noMemory + (reason - AbortReason::noMemory);
    return reason;
}

} // namespace

StringId runTrapped(Callback<void()> work)
{
    const ValueScope trap{installedTrap, unwind};
    try {
        work();
        return 0;
    } catch (const Abort& abort) {
        return abort.code;
    }
}

ErrorTrap OXUregisterErrorTrap(ErrorTrap trap)
{
    return std::exchange(installedTrap, trap);
}

void OXUfatalError(StringId code)
{
    if (installedTrap)
        installedTrap(code);
}

void qabort(int reason)
{
    const StringId code = codeOf(reason);
    if ((code == AbortCode::cannotClose || code == AbortCode::cannotWrite) && errno == ENOSPC)
        setLastError(SystemError::discFull);
    OXUfatalError(code);
}

} // namespace torvane::inline oxu

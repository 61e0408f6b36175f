// The function of the assignments library that the layers dialog calls.
#pragma once

#include "common/dyn/dyn.hpp"
#include "platform/base/base.hpp"

namespace torvane::inline dyn {

/// True when layers were renamed.
inline constexpr auto dynRefreshLayersFromLibrary =
    wrapper<"ASSIGNS.DLL", "refreshLayersFromLibrary", bool(Window owner), Hourglass::shown>;

} // namespace torvane::inline dyn

// The functions of the assignments library that the layers dialog and the library manager call.
#pragma once

#include "assignments/assigns/assigns.hpp"
#include "common/dyn/dyn.hpp"

namespace torvane::inline dyn {

inline constexpr auto dynRefreshLayersFromLibrary =
    DYN_WRAPPER("ASSIGNS.DLL", assigns, refreshLayersFromLibrary, Hourglass::shown);
inline constexpr auto dynChangeLibraryAssignments =
    DYN_WRAPPER("ASSIGNS.DLL", assigns, changeLibraryAssignments, Hourglass::none);

} // namespace torvane::inline dyn

// Where the library manager keeps its libraries.
#pragma once

#include "common/dyn/dyn.hpp"
#include "libraries/shelvo/shelvo.hpp"

namespace torvane::inline dyn {

/// The full path of a library's file; empty for the parts library, and after a failure, which has been reported.
inline std::string dynGetLibPath(LibraryType type)
{
    std::string path;
    DYN_WRAPPER("SHELVO.DLL", shelvo, getLibPath, Hourglass::shown)(type, path);
    return path;
}

} // namespace torvane::inline dyn

// The import library's calls.
#pragma once

#include "archive/trandel/trandel.hpp"
#include "common/dyn/dyn.hpp"

namespace torvane::inline dyn {

// Binds functions of TRANDEL.DLL without an hourglass. When binding fails, dynTypeOfImportFile
// gives -1, which its caller can tell from a result of 0; the other entries give their result
// type's default value.
inline constexpr auto dynTypeOfImportFile = DYN_WRAPPER("TRANDEL.DLL", trandel, typeOfImportFile, Hourglass::none, -1);
inline constexpr auto dynImportDesignFile = DYN_WRAPPER("TRANDEL.DLL", trandel, importDesignFile, Hourglass::none);
inline constexpr auto dynWriteCurrentDesignArchive =
    DYN_WRAPPER("TRANDEL.DLL", trandel, writeCurrentDesignArchive, Hourglass::none);
inline constexpr auto dynGetQR4MapName = DYN_WRAPPER("TRANDEL.DLL", trandel, getQR4MapName, Hourglass::none);

} // namespace torvane::inline dyn

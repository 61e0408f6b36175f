// The calls that read the earlier product's map files.
#pragma once

#include "archive/dunmar/dunmar.hpp"
#include "common/dyn/dyn.hpp"

namespace torvane::inline dyn {

inline constexpr auto dynDoReadKELDMapFile = DYN_WRAPPER("DUNMAR.DLL", dunmar, doReadKELDMapFile, Hourglass::none);
inline constexpr auto dynDoGetKELDSymdefMap = DYN_WRAPPER("DUNMAR.DLL", dunmar, doGetKELDSymdefMap, Hourglass::none);
inline constexpr auto dynDoCloseKELDMap = DYN_WRAPPER("DUNMAR.DLL", dunmar, doCloseKELDMap, Hourglass::shown);

} // namespace torvane::inline dyn

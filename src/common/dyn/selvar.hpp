// The plot front end's call.
#pragma once

#include "common/dyn/dyn.hpp"
#include "output/selvar/selvar.hpp"

namespace torvane::inline dyn {

inline constexpr auto dynPlotterFrontEnd = DYN_WRAPPER("SELVAR.DLL", selvar, plotterFrontEnd, Hourglass::shown);

} // namespace torvane::inline dyn

// The archive writer's calls.
#pragma once

#include "archive/pcbqpx/pcbqpx.hpp"
#include "common/dyn/dyn.hpp"

namespace torvane::inline dyn {

// Binds five functions of PCBQPX.DLL as constants that are called like the functions themselves.
// The library is looked up at each call, not at start-up, and only dynOutputAllQPX shows the
// hourglass while it loads.
inline constexpr auto dynOutputAllQPX = DYN_WRAPPER("PCBQPX.DLL", pcbqpx, outputAllQPX, Hourglass::shown);
inline constexpr auto dynSetQPXoutputCategories =
    DYN_WRAPPER("PCBQPX.DLL", pcbqpx, setQPXoutputCategories, Hourglass::none);
inline constexpr auto dynTransferPCBtoQPX = DYN_WRAPPER("PCBQPX.DLL", pcbqpx, transferPCBtoQPX, Hourglass::none);
inline constexpr auto dynWritePCBtoQPX = DYN_WRAPPER("PCBQPX.DLL", pcbqpx, writePCBtoQPX, Hourglass::none);
inline constexpr auto dynOutputQPXcolourFile = DYN_WRAPPER("PCBQPX.DLL", pcbqpx, outputQPXcolourFile, Hourglass::none);

} // namespace torvane::inline dyn

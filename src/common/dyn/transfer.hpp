// The transfer between designs and libraries.
#pragma once

#include "common/dyn/dyn.hpp"
#include "libraries/transfer/transfer.hpp"

namespace torvane::inline dyn {

// Binds functions of TRANSFER.DLL, with the hourglass shown in each case. It covers the loading of
// the library alone: the cursor scope ends before the function is looked up and run, so it does
// not mark a long transfer. The signatures follow the declarations in the included header.
inline constexpr auto dynGetTransferCount = DYN_WRAPPER("TRANSFER.DLL", transfer, getTransferCount, Hourglass::shown);
inline constexpr auto dynSetTransferHelpId = DYN_WRAPPER("TRANSFER.DLL", transfer, setTransferHelpId, Hourglass::shown);
inline constexpr auto dynSetTransferTitleId =
    DYN_WRAPPER("TRANSFER.DLL", transfer, setTransferTitleId, Hourglass::shown);
inline constexpr auto dynTransferAssignsToLibrary =
    DYN_WRAPPER("TRANSFER.DLL", transfer, transferAssignsToLibrary, Hourglass::shown);
// A failure to bind here does not stop the calls that follow. Each wrapper looks for the library
// again, and shows an error box of its own.
inline constexpr auto dynTransferBeginBatch =
    DYN_WRAPPER("TRANSFER.DLL", transfer, transferBeginBatch, Hourglass::shown);
inline constexpr auto dynTransferDesign = DYN_WRAPPER("TRANSFER.DLL", transfer, transferDesign, Hourglass::shown);
inline constexpr auto dynTransferEndBatch = DYN_WRAPPER("TRANSFER.DLL", transfer, transferEndBatch, Hourglass::shown);
inline constexpr auto dynTransferForceAutoAdd =
    DYN_WRAPPER("TRANSFER.DLL", transfer, transferForceAutoAdd, Hourglass::shown);
inline constexpr auto dynTransferSymdefFromLibrary =
    DYN_WRAPPER("TRANSFER.DLL", transfer, transferSymdefFromLibrary, Hourglass::shown);
inline constexpr auto dynTransferSymdefListToLibrary =
    DYN_WRAPPER("TRANSFER.DLL", transfer, transferSymdefListToLibrary, Hourglass::shown);
inline constexpr auto dynTransferSymdefToLibrary =
    DYN_WRAPPER("TRANSFER.DLL", transfer, transferSymdefToLibrary, Hourglass::shown);

} // namespace torvane::inline dyn

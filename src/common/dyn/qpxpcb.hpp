// The archive reader's calls.
#pragma once

#include "archive/qpxpcb/qpxpcb.hpp"
#include "common/dyn/dyn.hpp"

namespace torvane::inline dyn {

// Binds functions of QPXPCB.DLL, which are looked up at each call and without an hourglass. No
// entry names a failure value, so after the error box a caller gets an empty, zero or false result
// that looks like a genuine one.
inline constexpr auto dynTransferQPXintoPCB = DYN_WRAPPER("QPXPCB.DLL", qpxpcb, transferQPXintoPCB, Hourglass::none);
inline constexpr auto dynReadQPXintoPCB = DYN_WRAPPER("QPXPCB.DLL", qpxpcb, readQPXintoPCB, Hourglass::none);
inline constexpr auto dynMergeQPXintoPCB = DYN_WRAPPER("QPXPCB.DLL", qpxpcb, mergeQPXintoPCB, Hourglass::none);
inline constexpr auto dynImportQPX = DYN_WRAPPER("QPXPCB.DLL", qpxpcb, importQPX, Hourglass::none);
inline constexpr auto dynReadQPXcolourFile = DYN_WRAPPER("QPXPCB.DLL", qpxpcb, readQPXcolourFile, Hourglass::none);
inline constexpr auto dynSetSymdefDesignHandle =
    DYN_WRAPPER("QPXPCB.DLL", qpxpcb, setSymdefDesignHandle, Hourglass::none);

} // namespace torvane::inline dyn

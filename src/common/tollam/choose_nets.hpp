// The dialog in which the user picks a set of the design's nets.
#pragma once

#include "platform/base/base.hpp"

#include <string>

namespace torvane::inline tollam {

enum class NetFilterMode {
    netName = 0,
    componentPin = 1,
    routeCode = 2,
    mixedWidths = 3,
    selected = 4,
    highlighted = 5
};

/// Which nets the dialog offers. The caller keeps it between uses.
struct NetFilter {
    std::string netPattern;
    std::string pinPattern; ///< Items of the form COMP or COMP.PIN, parted by blanks.
    std::string routeCodePattern;
    NetFilterMode mode = NetFilterMode::netName;
};

/// On OK it calls `setChosen` for every net, updates the filter and gives true. `anyChanged` is always written.
bool displayDialogChooseNets(Window owner, Callback<bool(Handle net)> isChosen,
                             Callback<void(Handle net, bool chosen)> setChosen, bool& anyChanged, NetFilter& filter);

} // namespace torvane::inline tollam

// The lines of the router report.
#pragma once

#include "cycle.hpp"
#include "status.hpp"

namespace torvane::vembric {

struct Report {
    Strategy strategy; ///< Turns from rip-up to smoothing when the router does.
    int netCount, layerCount;
    std::vector<std::string> lines;
    bool headerShown = false;
    std::optional<std::size_t> progressLine; ///< It and what follows give way to the next update.
    Figure lastFinishedPass = 0;
};

Report startReport(const RouterRun& run);
void updateReport(Report& report, const RouterStatus& status, bool ended);

} // namespace torvane::vembric

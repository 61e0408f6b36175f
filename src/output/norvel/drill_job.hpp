// What the check hands on to the writing of the tape.
#pragma once

#include "output/plotting/plotting.hpp"

#include <map>

namespace torvane::norvel {

using namespace plotting;
using namespace tamblo;

/// By size, in the device's whole drill units.
using HolesBySize = std::map<int, std::vector<DsPoint>>;

struct ToolUse {
    int size = 0;
    int holes = 0;
    int number = none;
};

struct DrillJob {
    NcDrill device;
    IdfView view;
    std::vector<ToolUse> tools; ///< In ascending size.
    int totalHoles = 0;
};

/// The job of the last check, once.
std::optional<DrillJob> takeCheckedJob();

/// Reads the open drawing file. It stops, and fails with `invalidData`, at a record that has no place on a tape.
bool collectHoles(const DrillJob& job, HolesBySize& holes);
/// Orders holes in bands across the board, which are the narrower the more holes there are.
void orderInBands(std::vector<DsPoint>& holes, const DsRect& bounds, bool xFirst);

} // namespace torvane::norvel

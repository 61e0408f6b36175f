// The board status report: the statistics of the current board, as text. It is loaded by name.
#pragma once

#include "database/stromel/numbers.hpp"
#include "platform/hovrel/hovrel.hpp"

#include <array>
#include <map>
#include <string>

namespace torvane::bolvak {

/// Top, then bottom.
template <class Value>
using BySide = std::array<Value, 2>;
/// By `PadSide`.
using ByPadSide = std::array<int, 3>;

struct RouteCodeCounts {
    int openPinConnections = 0; ///< Unrouted, from pin to pin.
    int otherUnrouted = 0;
    int neckedSegments = 0;
    int normalSegments = 0;
};

struct LayerCounts {
    int componentCopper = 0;
    int copper = 0;
    int teardrops = 0;
    int unrouted = 0;
    int segments = 0;
    double routedLength = 0;
    int texts = 0;
    int errors = 0;
    int figures = 0;
    int areas = 0;
};

/// Lengths and areas are in design units.
struct Statistics {
    BySide<int> components{};
    BySide<double> componentArea{};
    BySide<int> pinsOfComponents{}; ///< By the side of the component.
    BySide<int> testPoints{};
    ByPadSide componentPins{};
    ByPadSide testPointPins{};
    double boardArea = 0;
    double boardWidth = 0;
    double boardHeight = 0;
    std::map<Code, int> vias; ///< By layer pair.
    int nets = 0;
    int mixedNets = 0; ///< Those with more than one route code.
    int minimumConnections = 0;
    std::map<Code, RouteCodeCounts> routeCodes;
    std::map<Layer, LayerCounts> layers;
};

/// The command: asks where the report is to go, and sends it there.
extern "C" bool boardStatusReport(EventRecord& event);

/// Gathers the statistics of the current design.
Statistics initReport();
bool formatReportFile(const Statistics& statistics, const std::string& path);

} // namespace torvane::bolvak

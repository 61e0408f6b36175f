// What a batch run is to do, and the file that tells the router.
#pragma once

#include "cycle.hpp"

namespace torvane::vembric {

struct Effort {
    Strategy strategy = Strategy::multiPass;
    int passes = 10;
    int ripUps = 4;
    int smoothPasses = 2;
};

/// What is not given stands for the whole board, every layer or every net.
struct RouterJob {
    Effort effort;
    std::optional<std::string> area;
    std::optional<std::vector<int>> physicalLayers;
    std::optional<std::vector<std::string>> nets;
};

bool writeRouterCommandFile(const std::string& path, const RouterJob& job);

} // namespace torvane::vembric

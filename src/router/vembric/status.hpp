// What the router has said so far in its status file. Times are in tenths of a second, lengths in 1/10000 inch.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace torvane::vembric {

/// Wide enough for any sum of the file's numbers.
using Figure = std::int64_t;
template <std::size_t count>
using Figures = std::array<Figure, count>;

struct Pass {
    bool finished = false;
    bool markS = false;
    Figure tried = 0, routed = 0, errors = 0, failed = 0;
    Figure vias = 0, segments = 0, length = 0, time = 0;
    Figures<5> values{}; ///< Of a widening pass (tried and done) or a spacing pass.
};

struct Stage {
    Figure lastPass = 0, firstPass = 0;
    Figure ripUps = 0;
    Figure total = 0; ///< Connections in each pass.
    std::map<Figure, Pass> passes;
};

struct SinglePass : Pass {
    Figure passes = 0, total = 0;
};

struct Mitring {
    bool finished = false;
    Figure lengthBefore = 0, current = 0, lengthAfter = 0, time = 0;
};

struct RouterStatus {
    char state = 'N';
    std::vector<std::pair<std::int16_t, char>> layerBiases;
    Figures<3> grids{-1, -1, -1};
    bool noVias = false;
    std::optional<std::pair<char, char>> buriedVias;
    std::optional<Figures<4>> boardStatistics;
    std::optional<Figures<3>> sequence;

    std::optional<Pass> simple;
    std::optional<SinglePass> singlePass;
    std::optional<Stage> multiPass, smoothing, fattening, spacing;
    std::optional<Mitring> mitring;
    std::vector<std::string> messages;
};

/// Without `counting`, the records of passes in progress are skipped. A failure aborts through the error trap.
RouterStatus readRouterStatus(const std::string& path, bool counting);

} // namespace torvane::vembric

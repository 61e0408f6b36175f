// The search for one route over the grid.
#pragma once

#include "topology.hpp"

namespace torvane::nollet {

/// Anticlockwise from east.
inline constexpr DsPoint directions[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
inline constexpr int directionCount = 8;

/// Costs are in hundredths of a grid step.
namespace Cost {
enum : int { step = 100, diagonal = 170, againstBias = 170, bend = 40, corner = 160, via = 1200, ripping = 1500 };
}

/// Whose copper bars a step: a net, or one of these.
namespace Barred {
enum : int { byNone = -1, forAll = -2, unknown = -3 };
}

struct Bars {
    int firm = Barred::unknown;
    int yielding = Barred::byNone;
};

/// What bars the steps of all nets of one class, via and set of widths: for each cell four directions, then a via.
struct Survey {
    int netClass = 0;
    std::string via;
    std::vector<Length> widths; ///< By routing layer.
    std::vector<Probe> viaProbes;
    std::vector<std::array<Bars, directionCount / 2 + 1>> cells;
};

/// Cells are numbered by routing layer, then row, then column.
struct Maze {
    explicit Maze(Board& routed);

    Board& board;
    Length pitch = 1;
    DsPoint origin;
    int columns = 0;
    int rows = 0;
    std::deque<Survey> surveys;
    std::vector<int> contention; ///< What a cell costs more, as routes have been ripped up there.

    struct Visit {
        int search = 0;
        int cost = 0;
        int previous = none; ///< A cell, or none at the start.
        int direction = none;
        bool settled = false;
    };
    std::vector<Visit> visits;
    int search = 0;
};

// grid.cpp

DsPoint placeOf(const Maze& maze, int cell);
/// The position of the cell's layer among the routing layers.
int planeOf(const Maze& maze, int cell);
void forEachCell(const Maze& maze, int plane, const DsRect& rect, Callback<void(int cell)> visit);
/// Brought up to date with the board's copper.
Survey& surveyFor(Maze& maze, int net, bool necked);
/// The step must stay on the grid.
Bars barsOfStep(const Maze& maze, Survey& survey, int net, int cell, int direction);
Bars barsOfVia(const Maze& maze, Survey& survey, int net, int cell);
Via throughVia(const Board& board, int net, DsPoint place);
/// Of a straight track, by its length and how it lies to its layer's bias.
int costOfLine(const Maze& maze, char bias, DsPoint from, DsPoint to);

// search.cpp

struct Attempt {
    bool necked = false;
    bool ripping = false; ///< It may run over copper that yields.
};

/// The corner of a path that runs straight and at 45 degrees, in either order.
DsPoint doglegCorner(DsPoint from, DsPoint to, bool straightFirst);
/// Straight tracks through the points, but for those without length.
void addTracks(Copper& copper, int layer, Length width, std::initializer_list<DsPoint> points);
/// A cheap route from anywhere on one group of a net to anywhere on another.
std::optional<Copper> findRoute(Maze& maze, int net, const Graph& graph, const Node& from, const Node& to,
                                Attempt attempt);

} // namespace torvane::nollet

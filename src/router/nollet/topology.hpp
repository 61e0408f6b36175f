// How a net's terminals, vias and tracks hang together. Copper joins only where its ends are equal.
#pragma once

#include "board.hpp"

namespace torvane::nollet {

struct Node {
    DsPoint place;
    int lowLayer = 0;
    int highLayer = 0;
    int terminal = none;
    int via = none;
    std::vector<int> tracks;
    int group = none; ///< Shared by all that copper joins.
};

struct Graph {
    Graph(const std::vector<Terminal>& terminals, const Copper& copper);

    std::vector<Node> nodes;
    std::vector<std::array<int, 2>> ends; ///< The nodes of each track.
    std::multimap<std::pair<Length, Length>, int> byPlace;
};

Graph graphOf(const Net& net);
/// Null when nothing ends there.
const Node* nodeAt(const Graph& graph, Spot spot);
/// Whether the node is no more than a bend between two tracks.
bool isBend(const Node& node);
DsPoint farEnd(const Track& track, DsPoint near);

/// Two spots of a net that copper does not yet join.
struct Connection {
    int net = none;
    Spot from, to;
};

/// The shortest set that would complete the net.
std::vector<Connection> openConnections(const Board& board, int net);
/// Those of all nets that the job may change, shortest first.
std::vector<Connection> openConnections(const Board& board);

/// Removes the run of movable tracks and vias that a track is part of, and gives its two ends.
Connection ripUp(Board& board, int net, int track);
/// Adds copper, splitting the tracks that it branches from.
void lay(Board& board, int net, const Copper& route);
/// Drops the vias that change no layer, and joins tracks that continue each other.
void tidy(Board& board, int net);

/// Keeps the entries whose indexes are not listed.
template <class Entry>
void eraseAll(std::vector<Entry>& entries, const std::set<int>& indexes)
{
    for (auto index = indexes.rbegin(); index != indexes.rend(); ++index)
        entries.erase(entries.begin() + *index);
}

} // namespace torvane::nollet

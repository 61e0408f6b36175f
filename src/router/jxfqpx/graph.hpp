// The points of one net and the segments between them. At most one segment leaves each node, so every connected group
// is a tree whose chains all lead to one end. A segment that would close a loop ends on a shadow of its node instead.
#pragma once

#include "archive/qpx/qpx.hpp"
#include "router/jxf/document.hpp"
#include "router/qpxjxf/qpxjxf.hpp"

#include <deque>
#include <unordered_map>

namespace torvane::jxfqpx {

using namespace qpx;
using namespace qpxjxf;

struct Segment {
    int layer = 0;
    Length width = 0; ///< 0 for the link between a via and the pad that it stands in.
    int arc = 0;
    bool fixed = false;
    bool written = false;
};

struct Node {
    enum class Kind { terminal, via, point };

    Kind kind;
    DsPoint place;
    int lowLayer, highLayer;
    VosEntity id; ///< By which forms name it, once it has a form.
    VosEntity routeCode, viaCode;
    bool fixed = false;
    bool codePassed = false;
    int connections = 0;  ///< Not counted for a shadow.
    Node* home = nullptr; ///< What a shadow stands for.
    Node* next = nullptr;
    Segment segment;     ///< To `next`.
    Node* end = nullptr; ///< Of its chain, as `findChainEnds` last found it.
};

inline std::uint64_t placeKey(DsPoint place)
{
    return std::bit_cast<std::uint64_t>(place);
}

struct Graph {
    /// Terminals, then vias, then the rest.
    std::deque<Node> nodes;
    std::unordered_map<std::uint64_t, std::vector<Node*>> byPlace;
    /// The ids of terminals that lie on an earlier one, with that one.
    std::vector<std::pair<Node*, VosEntity>> coincident;
};

inline bool isTerminal(const Node& node)
{
    return node.kind == Node::Kind::terminal;
}

inline bool isVia(const Node& node)
{
    return node.kind == Node::Kind::via;
}

/// Whether connections end here, and do not just turn a corner.
inline bool isStop(const Node& node)
{
    return node.kind != Node::Kind::point || node.connections == 1 || node.connections >= 3;
}

void addTerminals(Graph& graph, VosEntity net);
void addVia(Graph& graph, const jxf::NetVia& via, VosEntity viaCode);
void addSegment(Graph& graph, const jxf::RouteSegment& segment);

/// Turns round the chain that leaves a node, so that the node becomes the end of its group.
void reverseChain(Node& node);
/// Sets every node's `end`, and gives the ends in the order of the nodes.
std::vector<Node*> findChainEnds(Graph& graph);

} // namespace torvane::jxfqpx

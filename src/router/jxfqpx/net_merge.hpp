// What the steps of one net's merge share.
#pragma once

#include "graph.hpp"
#include "ids.hpp"

namespace torvane::jxfqpx {

struct NetMerge {
    const NetInfo& net;
    const jxf::Net& fileNet;
    Graph graph;
    int vias = 0;
    int junctions = 0;

    bool hasSeveralCodes() const { return net.routeCodes.size() > 1; }
};

// route_codes.cpp. A code is a `ROUTECODE` form, and no entity ranks lowest.

VosEntity higherCode(VosEntity a, VosEntity b);
VosEntity lowerCode(VosEntity a, VosEntity b);
/// The highest-ranked that the net uses.
VosEntity widestCode(const NetInfo& net);
/// Gives the nodes their codes from the net's old forms, and turns each group towards the node that should join it to
/// the others.
void settleCodesAndEnds(NetMerge& merge);

struct CodeChoice {
    VosEntity code;
    TrackWidths widths;
};
/// For the connection that starts with a node's segment.
CodeChoice chooseRouteCode(const NetMerge& merge, const Node& start, const Node& end);

// vias.cpp

/// No entity for a via of no particular code.
VosEntity viaCodeNamed(std::string_view name);
void writeVia(NetMerge& merge, Node& via);

// connections.cpp

/// Replaces the net's vias, junctions and connections by those of the graph.
void rewriteNet(NetMerge& merge);

inline void warnAt(StringId message, const NetMerge& merge, const Node& node)
{
    OXUoutputMessage(message, Severity::warning, netName(merge.net), node.place.x, node.place.y);
}

} // namespace torvane::jxfqpx

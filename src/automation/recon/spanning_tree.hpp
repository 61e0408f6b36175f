// The shortest tree over pins of which some are joined already.
#pragma once

#include "recon.hpp"

#include <span>

namespace torvane::recon {

/// The widest route code among the connections that meet at a node.
struct WidestCode {
    Length width = 0;
    Code code = none;

    static WidestCode of(Code code);
    void widenTo(const WidestCode& other)
    {
        if (other.width > width)
            *this = other;
    }
};

struct ReconNode {
    NodeRef ref;
    DsPoint position;
    WidestCode widest;
    int clusterNext = 0; ///< The nodes that are joined already form a ring.
};

struct TreeEdge {
    int from = 0;
    int to = 0;
    Code code = none;
};

/// Prim's method over the clusters, from the widest node. A wider edge beats a shorter one, and the first met wins a
/// tie.
std::vector<TreeEdge> buildTree(std::span<const ReconNode> nodes, Weighting weighting);

} // namespace torvane::recon

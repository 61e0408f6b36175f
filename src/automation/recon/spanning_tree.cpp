// Grows the tree cluster by cluster, keeping each waiting node's best edge into it.

#include "spanning_tree.hpp"

#include "database/stromel/codes.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace torvane::recon {
namespace {

// Joins clusters of nodes into one tree, preferring wide edges and, among equally wide ones, short
// ones. buildTree starts from the widest node; it takes each joined cluster out of `waiting` and
// lets findNextEdge compare just these newcomers with the nodes still waiting. Every waiting node
// remembers its best edge, so older tree nodes need no second look. `waiting` must stay sorted by
// node number, because takeIntoTree searches it by halves.
constexpr double endless = std::numeric_limits<double>::infinity();

double weightedDistance(DsPoint a, DsPoint b, Weighting weighting)
{
    constexpr double noticeableSpan = 1_thou;
    constexpr double slantPenalty = 6;
    constexpr double crossPenalty = 4;

    double dx = std::abs(static_cast<double>(a.x) - b.x);
    double dy = std::abs(static_cast<double>(a.y) - b.y);
    if (weighting != Weighting::none) {
        double& across = weighting == Weighting::alongX ? dy : dx;
        // With alongX and spans well above noticeableSpan, a slanted edge of 30 by 40 costs 300
        // instead of 50, a vertical one of 40 costs 160, and a horizontal one of 30 stays at 30.
        // Smaller deviations go unpunished.
        if (dx > noticeableSpan && dy > noticeableSpan) {
            dx *= slantPenalty;
            dy *= slantPenalty;
        } else if (across > noticeableSpan) {
            across *= crossPenalty;
        }
    }
    return std::sqrt(dx * dx + dy * dy);
}

// The default has the least width and an endless distance, so the first real edge beats it.
struct Cost {
    Length width = std::numeric_limits<Length>::min();
    double distance = endless;

    bool beats(const Cost& other) const
    {
        return width > other.width || (width == other.width && distance < other.distance);
    }
};

/// A node that is not in the tree yet, with its best edge so far.
struct Waiting {
    int node = 0;
    DsPoint position;
    Length width = 0;
    int bestFrom = 0;
    Cost best;
};

/// The narrower node's code; the second's when they are equally wide.
Code narrowerCode(const ReconNode& first, const ReconNode& second)
{
    return (first.widest.width < second.widest.width ? first : second).widest.code;
}

struct Growth {
    std::span<const ReconNode> nodes;
    Weighting weighting;
    std::vector<Waiting> waiting; ///< In the order of the nodes.
    std::size_t scanStart = 0;    ///< Scans go round from where the last node left.
};

void forEachMember(std::span<const ReconNode> nodes, int joined, auto visit)
{
    int member = joined;
    do {
        visit(member);
        member = nodes[member].clusterNext;
    } while (member != joined);
}

void takeIntoTree(Growth& growth, int joined)
{
    forEachMember(growth.nodes, joined, [&](int member) {
        const auto after = growth.waiting.erase(std::ranges::lower_bound(growth.waiting, member, {}, &Waiting::node));
        // Equals the size when the last entry was erased; the first part of the scan is then empty
        // and the second covers everything.
        growth.scanStart = after - growth.waiting.begin();
    });
}

TreeEdge findNextEdge(Growth& growth, int joined)
{
    TreeEdge edge;
    Cost edgeCost;
    const auto scan = [&](int member, std::span<Waiting> others) {
        const ReconNode& from = growth.nodes[member];
        for (Waiting& other : others) {
            const Cost cost{std::min(from.widest.width, other.width),
                            weightedDistance(from.position, other.position, growth.weighting)};
            if (cost.beats(other.best)) {
                other.best = cost;
                other.bestFrom = member;
            }
            if (cost.beats(edgeCost)) {
                edgeCost = cost;
                edge = {member, other.node, narrowerCode(from, growth.nodes[other.node])};
            }
            // An edge remembered from an older tree node may still beat what this member offers.
            if (other.best.beats(edgeCost)) {
                edgeCost = other.best;
                edge = {other.bestFrom, other.node,
                        narrowerCode(growth.nodes[other.node], growth.nodes[other.bestFrom])};
            }
        }
    };
    forEachMember(growth.nodes, joined, [&](int member) {
        // Equal costs keep the edge found first, so the order of these two parts decides between
        // them.
        scan(member, std::span{growth.waiting}.subspan(growth.scanStart));
        scan(member, std::span{growth.waiting}.first(growth.scanStart));
    });
    return edge;
}

} // namespace

WidestCode WidestCode::of(Code code)
{
    return {getAssRou(code).width, code};
}

std::vector<TreeEdge> buildTree(std::span<const ReconNode> nodes, Weighting weighting)
{
    Growth growth{nodes, weighting};
    growth.waiting.reserve(nodes.size());
    for (int node = 0; node < std::ssize(nodes); ++node)
        growth.waiting.push_back({node, nodes[node].position, nodes[node].widest.width});

    std::vector<TreeEdge> edges;
    // Needs at least one node. Each pass takes in a whole cluster, so five nodes, two of them in
    // one cluster, end up with three edges.
    int joined = std::ranges::max_element(growth.waiting, {}, &Waiting::width)->node;
    for (takeIntoTree(growth, joined); !growth.waiting.empty(); takeIntoTree(growth, joined))
        joined = edges.emplace_back(findNextEdge(growth, joined)).to;
    return edges;
}

} // namespace torvane::recon

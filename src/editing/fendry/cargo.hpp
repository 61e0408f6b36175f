// All that a move, rotation or mirror takes along: the selection, its attributes, and the routes that end on it.
#pragma once

#include "pose.hpp"

#include <deque>
#include <unordered_set>

namespace torvane::fendry {

/// Keeps neighbouring handles in neighbouring buckets, which matters when a whole board moves.
struct NodeHash {
    std::size_t operator()(const NodeRef& node) const noexcept
    {
        constexpr std::size_t stride = 31;
        return static_cast<std::size_t>(node.owner) * stride + static_cast<std::size_t>(node.item);
    }
};
using NodeSet = std::unordered_set<NodeRef, NodeHash>;

struct Cargo {
    std::deque<SegmentBuffer> rigid; ///< Items, labels and terminals that move whole.
    std::deque<Outline> stretched;   ///< Connections and parts of shapes, with their moving corners flagged.
    NodeSet nodes;                   ///< Those that move.
    std::vector<ItemRef> loneLabels; ///< Those among the rigid whose owners stay.

    bool isEmpty() const { return rigid.empty() && stretched.empty(); }
};

/// What a selected segment stands for.
enum class Carried { Segment, StartCorner, EndCorner };

/// What goes with these items and pieces.
Cargo gatherCargo(std::span<const ItemRef> refs, Carried carried = Carried::Segment);
Cargo gatherSelection(Carried carried = Carried::Segment);

/// The point of the cargo that is to land on the grid: the nearest symbol's origin, or else the nearest point.
DsPoint anchorNear(const Cargo& cargo, DsPoint point);
/// The point to turn about: the origin of a single item, or else the grid point in the middle.
DsPoint pivotOf(const Cargo& cargo);
/// The corners of the stretched outlines that move with the cargo; the others stay where they are.
void forEachMovingCorner(const Cargo& cargo, Callback<void(DsPoint)> visit);
/// The pose, shifted by as many grid steps as keep the cargo in the design area.
Pose keptInside(const Cargo& cargo, Pose pose);
/// Offers the records as they would be, one at a time, since there may be a whole board of them.
void preview(const Cargo& cargo, const Pose& pose, RecordVisitor visit);
/// Has the painter leave the cargo out, or paint it again.
void setLifted(const Cargo& cargo, bool lifted);
/// Writes the cargo in its new pose and has it repainted. When a shape would become invalid it says so, and changes
/// nothing.
bool placeCargo(const Cargo& cargo, const Pose& pose);

} // namespace torvane::fendry

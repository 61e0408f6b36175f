// The steps of merging one net.
#pragma once

#include "database/stromel/stromel.hpp"

namespace torvane::pulmar {

constexpr bool isViaOrJunction(const NodeRef& node)
{
    return node.kind == ItemClass::Via || node.kind == ItemClass::Junction;
}

/// Two nodes at one place, of which one is to become part of the other.
struct Joining {
    NodeRef goes;
    NodeRef survives;
};
/// Nothing when the two must stay apart.
std::optional<Joining> findJoining(const NodeRef& a, const NodeRef& b);
void join(Handle net, const Joining& joining);

void removeZeroLengthRoutes(Handle net);
/// Merges the routes that leave a node along one path, and goes on from wherever that leads.
bool mergeFromNode(Handle net, const NodeRef& node);
void cleanUpNodes(Handle net);

} // namespace torvane::pulmar

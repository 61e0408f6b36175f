// The order in which nets and their nodes are merged.

#include "merging.hpp"
#include "pulmar.hpp"

#include <set>

namespace torvane::pulmar {
namespace {

// Merges net by net: ends at one place are joined first, then routes are merged at vias and
// junctions, then at symbols, and idle nodes are cleaned up last. A connection's nodes are read
// afresh for each end, and a failure at one node ends the whole run.
bool mergeAtNodes(Handle net, bool selectedOnly, bool (*qualifies)(const NodeRef&))
{
    // Connections share nodes, so a node is started from once per pass.
    std::set<NodeRef> visited;
    for (const Handle connection : each(nextNetConByHandle, net)) {
        if (selectedOnly && !isConSelected(connection))
            continue;
        // Merging at the start may move the end, or delete the connection.
        for (const auto end : {&ConnectionNodes::start, &ConnectionNodes::end})
            if (const NodeRef node = getConNodes(connection).*end;
                qualifies(node) && visited.insert(node).second && !mergeFromNode(net, node))
                return false;
    }
    return true;
}

} // namespace

bool mergeNet(Handle net, bool selectedOnly)
{
    // The mark is set before the work, so a net counts as merged even when a later step fails.
    putNetWorkspaceFlags(net, getNetWorkspaceFlags(net) | NetMark::merged);
    removeZeroLengthRoutes(net);
    if (!mergeAtNodes(net, selectedOnly, isViaOrJunction) ||
        !mergeAtNodes(net, selectedOnly, [](const NodeRef& node) { return isSymbolKind(node.kind); }))
        return false;
    cleanUpNodes(net);
    return true;
}

bool mergeMarkedNets(bool selectedOnly, Flags mask)
{
    for (const Handle net : each(nextNetItem))
        if (const Flags marks = getNetWorkspaceFlags(net);
            hasFlag(marks, mask) && !hasFlag(marks, NetMark::merged) && !mergeNet(net, selectedOnly))
            return false;
    return true;
}

} // namespace torvane::pulmar

// Tidies routed nets: tracks that run on top of each other become one, and idle vias, junctions and stubs go.
#pragma once

#include "platform/hovrel/hovrel.hpp"

namespace torvane::pulmar {

/// In the workspace flags of a net.
namespace NetMark {
enum : Flags { chosen = 1, merged = 8 };
}

/// With `selectedOnly`, only the nodes of selected connections are visited.
bool mergeNet(Handle net, bool selectedOnly);
/// Merges each net that has a bit of the mask and is not marked as merged. It stops at the first failure.
bool mergeMarkedNets(bool selectedOnly, Flags mask);

extern "C" bool pulmarnections(EventRecord& event);

} // namespace torvane::pulmar

// The moves, for the other files of the library.
#pragma once

#include "cargo.hpp"

#include <map>
#include <set>

namespace torvane::fendry {

/// Hangs the selected copies on the pointer, freed if they were fixed. The routine runs if they are not placed.
void moveCopies(void (*abandoned)());
/// Places the selection where it is, if it is being moved or turned.
void dropMovingSelection();

/// Deletes what is selected, fixed or not.
void deleteSelection();

// While live connections are on, each net of the cargo shows one connection to its nearest node that stays.

/// Gives the new state, which counts from the next move.
bool toggleLiveConnections();
/// Takes over the unrouted connections of the nets that can be optimised.
void beginLiveConnections(const Cargo& cargo);
/// The best connections for the pose, which stand for all the unrouted ones of their nets.
std::multimap<Handle, Connection> liveConnectionsByNet(const Pose& pose);
/// After the cargo was placed, the nets are reconnected.
void endLiveConnections(bool placed);

} // namespace torvane::fendry

// Finding the best place for one component, and putting it there.
#pragma once

#include "site.hpp"

namespace torvane::plazen {

struct Pose {
    DsPoint position;
    Angle angle = 0;
    bool mirrored = false;
};

/// The record as it would be in a pose; the design is not changed.
Symbol posed(Symbol symbol, const Pose& pose);
/// Moves a component of the design, with its attributes.
void moveComponent(Handle component, const Pose& pose);

bool mayChangeSide(const Component& component, const PlacementOptions& options);
/// The chosen nets at a component's pins, each once.
std::vector<Handle> chosenNetsOf(Handle component);

/// The first pose of the lowest cost; nothing when none fits or the user cancelled.
std::optional<Pose> findBestPose(Site& site, const Component& component, const PlacementOptions& options,
                                 Callback<bool(Handle component)> isOnBoard);

} // namespace torvane::plazen

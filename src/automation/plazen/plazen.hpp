// Places components one at a time on a grid, each where its connections to those already placed are shortest.
#pragma once

#include "database/stromel/numbers.hpp"
#include "platform/hovrel/hovrel.hpp"

#include <optional>

namespace torvane::plazen {

/// In the workspace flags of the nets whose lengths count.
inline constexpr Flags chosenNet = 2;

struct PlacementOptions {
    Handle area = none; ///< None is the board outline.
    Handle grid = GridId::Working;
    bool costByReconnection = false;
    bool drawEach = false;
    bool surfaceOnBothSides = false;
    bool drilledOnBothSides = false;
    bool rotate = false;
    Angle rotationStep = quarterTurn;
};

struct PlacementCounts {
    int components = 0;
    int toPlace = 0;
    int tried = 0;
    int placed = 0;
};

/// Places what lies off the board, under its two progress dialogs. Nothing when it could not begin; the last error is 0
/// after a cancel.
std::optional<PlacementCounts> placeComponents(Window owner, const PlacementOptions& options);

/// Stacks every component that need not stay at the origin of the design, and gives their number.
int clearBoard(const PlacementOptions& options);

extern "C" bool plazenement(EventRecord& event);

} // namespace torvane::plazen

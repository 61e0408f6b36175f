// The board on which speed is measured: rows of 16-pin components on four copper layers, each wired to its neighbour by
// seven signals and to all others by GND and VCC. At 4000 components it has 64,000 pins, about 28,000 nets, 120,000
// track segments, 16,000 vias and 20 pours with cut-outs, and it is clean but for 25 planted spacing errors.
#pragma once

#include "support/board/board.hpp"

namespace torvane::test {

enum class Wiring { routed, unrouted };

/// Builds the board in the current design, which must be empty and have four physical layers, or in a new one when none
/// is current.
Board buildReferenceBoard(int components, Wiring wiring = Wiring::routed);

/// Each is a stray track too close to a signal.
constexpr int plantedErrors(int components)
{
    return components / 160;
}

} // namespace torvane::test

// A small board that uses every item class, pad shape, kind of segment, fill, flag and setting that an archive holds.
// It is no circuit, and is not clean under the rule check.
#pragma once

#include "support/board/board.hpp"

namespace torvane::test {

/// Builds it in a new design of four copper layers when none is current. It has the components U1 and U2, the test
/// point TP1, and the nets GND, CLK and one without a name.
Board buildCompleteDesign();

} // namespace torvane::test

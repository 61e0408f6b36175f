// The numbers of automatic placement's controls, strings, errors and help pages.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::plazen {

// Goes into the error codes below and is the number under which plazenement registers errorText,
// so the two agree.
inline constexpr int placementModule = 74;

namespace PlacementError {
enum : ErrorCode { noBoard = moduleError(placementModule, 1), nothingOnBoard = moduleError(placementModule, 2) };
}

namespace str {
enum : StringId {
    clearCaption = 74001,
    workingGrid = 74002,
    noBoard = 74003,
    clearQuestion = 74004,
    nothingOnBoard = 74006
};
}

namespace HelpTopic {
enum : HelpContext { placement = 12019, clearing = 12020 };
}

namespace control {
// These numbers, and those in progress and summary, do not overlap. The templates and the dialog
// code both refer to controls by them.
enum Control {
    area = 101,
    byReconnection = 102,
    drawEach = 103,
    clear = 104,
    grid = 105,
    nets = 106,
    surfaceBothSides = 108,
    step = 109,
    rotate = 110,
    drilledBothSides = 113,
    help = 123,
};
}

namespace progress {
// The bar is in both progress dialogs; gridSize belongs to the first and component to the second.
enum Control { gridSize = 118, component = 119, bar = 120 };
}

namespace summary {
enum Control { components = 111, toPlace = 112, tried = 114, placed = 115, totalLength = 116, insideLength = 117 };
}

} // namespace torvane::plazen

// The string, control, help and error numbers of the gate and pin swap.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::gandrel {

namespace str {
// Holds the numbers by which the code, the dialog templates and the texts find each other, so a
// changed number must stay unique in its own set. Strings up to 84019 are messages and progress
// texts, 84020 to 84040 make up the report, and those from 84100 belong to the error codes, which
// the table in command.cpp pairs with them. Control numbers need to differ only within one dialog,
// which is why 203 can serve both the progress dialog and the pass summary.
enum : StringId {
    caption = 84001,
    runCancelled = 84002,
    passCancelled = 84003,
    nothingToSwap = 84004,
    unusableParts = 84005,

    working = 84010,
    swappingWithin = 84011,
    swappingBetween = 84012,
    swappingPins = 84013,
    readingPart = 84014,
    findingParts = 84015,
    preparingPass = 84016,
    reconnecting = 84017,
    savingDesign = 84018,
    passLabel = 84019,

    partHeading = 84020,
    gatesHeading = 84021,
    changeColumns = 84022,
    sixColumns = 84023,
    pinsHeading = 84024,
    passRule = 84025,
    passHeading = 84026,
    reportTitle = 84027,
    missingPart = 84028,
    summaryHeading = 84029,
    startLength = 84030,
    endLength = 84031,
    unusableCount = 84032,
    gateSwapCount = 84033,
    pinSwapCount = 84034,
    unusedGates = 84035,
    unusedPins = 84036,
    unusedComponents = 84037,
    unusedGateColumns = 84038,
    unusedPinColumns = 84039,
    passUndone = 84040,

    reportFailed = 84100,
    annotationFailed = 84101,
    libraryFailed = 84102,
    designCopyFailed = 84103,
    memoryFailed = 84104,
};
}

// Used in the error codes below and again when the handler is registered, so that a code finds its
// way to this command's texts.
inline constexpr int swapModule = 84;

namespace SwapError {
enum : ErrorCode {
    report = moduleError(swapModule, 0),
    annotation = moduleError(swapModule, 1),
    designCopy = moduleError(swapModule, 2),
    memory = moduleError(swapModule, 3),
    partsLibrary = moduleError(swapModule, 4),
};
}

namespace HelpTopic {
enum : HelpContext { swap = 12003 };
}

/// In every dialog but the progress dialog.
inline constexpr int helpControl = 7;

namespace choices {
enum Control {
    swapGates = 3,
    swapPins = 4,
    selectedOnly = 6,
    chooseNets = 9,
    start = 212,
    useArea = 215,
    area = 216,
    includeFixed = 217,
    untilComplete = 218,
    singlePass = 219,
};
}

namespace progress {
enum Control { overallBar = 106, passBar = 108, part = 114, status = 119, pass = 203 };
}

/// In both summaries.
namespace lengths {
// Neither 204 nor 213 may be used in `passSummary` or `complete`, since each of those dialogs
// contains this pair too.
enum Control { start = 204, end = 213 };
}

namespace passSummary {
enum Control { nextPass = 101, pass = 203, gateSwaps = 209, pinSwaps = 210 };
}

namespace complete {
enum Control { report = 102, gateSwaps = 103, pinSwaps = 104, passes = 105, unusableParts = 208 };
}

namespace unused {
enum Control { pins = 109, gates = 112, components = 113 };
}

} // namespace torvane::gandrel

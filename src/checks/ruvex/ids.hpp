// The string, control and help numbers of the design rule check.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::ruvex {

namespace str {
// The numbers are written out because they have gaps: 70010 is followed by 70013. Each reading
// message is shown before its generator runs, so a new generator needs a number here as well.
enum : StringId {
    readingComponentCopper = 70002,
    readingCopper = 70003,
    readingPads = 70004,
    readingRoutes = 70005,
    readingVias = 70006,
    readingText = 70007,
    pleaseWait = 70008,
    checkingSpacings = 70009,
    checkingCopper = 70010,
    cancelledCaption = 70013,
    cancelledText = 70014,
    readingBoard = 70016,
    deleteCaption = 70017,
    deleteQuestion = 70018,
    checkingPlanes = 70019,
};
}

namespace HelpTopic {
enum : HelpContext { ruleCheck = 15001, summary = 15002, chooseRules = 15003, chooseLayers = 15004 };
}

inline constexpr auto windowPositionName = "RuvexDialog";
// Stands outside the dialogs' own lists, none of which uses this number.
inline constexpr int helpControl = 126;

namespace setup {
// Each dialog keeps its controls in a namespace of its own, because these enums are unscoped and
// their names would otherwise share one scope.
enum Control {
    areas = 112,
    longPause = 115,
    developerTools = 116,
    deleteMarkers = 121,
    measure = 123,
    allRules = 134,
    spacingRules = 135,
    singleItemRules = 136,
    chosenRules = 137,
    allLayers = 138,
    oneLayer = 139,
    chosenLayers = 140,
    chooseRules = 143,
    chooseLayers = 144,
    wholeDesign = 145,
    inWindow = 147,
    inArea = 148,
    layers = 149,
    textLog = 150,
    binaryDump = 151,
    shortPause = 152,
    frames = 153,
};
}

/// Both of the dialogs that choose from two lists.
namespace choice {
// No number here is used by another dialog's list. The rule buttons go from 111 to 113 because 112
// is the list of areas in setup.
enum Control {
    add = 103,
    remove = 104,
    noRule = 107,
    noSpacingRule = 108,
    noSingleItemRule = 109,
    everyRule = 110,
    everySpacingRule = 111,
    everySingleItemRule = 113,
    checked = 119,
    unchecked = 124,
};
}

namespace checking {
enum Control { message = 127, layerName = 128, layerBar = 129, overallBar = 130 };
}

namespace summary {
enum Control { errorCount = 132 };
}

} // namespace torvane::ruvex

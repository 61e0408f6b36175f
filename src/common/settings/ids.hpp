// The numbers of the settings' controls, strings and help pages.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::inline settings::ids {

namespace HelpTopic {
enum : HelpContext { preferences = 9001, grids, units, layers, attributeNames };
}

namespace str {
enum : StringId {
    notWholeNumber = 9000,
    nameTaken,
    noSuchFolder,
    folderNotWritable,
    gridTooFine,
    layerInUse,
    noRoomForLayer,
    physicalLayerShared,
    layerBelowBoard,
    layerPairBelowBoard,
    attributeInUse,
    noRoomForAttribute,
    anyAngle,
    diagonal,
    orthogonal,
    anticlockwise,
    clockwise,
    unbiased,
    biasX,
    biasY,
    antiTrack,
    obstacle,
    noSwapLayer,
    unitsExample,
    gridUnits,
    gridSteps,
    gridFraction,
    gridHeadings,
    layerHeadings,
    attributeHeadings,
};
}

/// What the dialogs share.
namespace control {
enum Control { help = 100, list, add, change, remove, name };
}

namespace preferenceControl {
enum Control {
    defaultsFolder = 110,
    libraryFolder,
    compress,
    damageRepair,
    dynamicText,
    segmentMode,
    rotationStep,
    rotationDirection,
    tolerance,
    directTolerance,
    showTolerance,
};
}

namespace unitsControl {
enum Control { units = 110, decimals, example };
}

/// A grid's fields are numbered from the first control of their group.
namespace gridControl {
enum Control { useForWorking = 110, useForScreen, units, working = 120, screen = 130, named = 140 };
enum Field { bySteps, xStep, yStep, byFraction, length, divisor };

constexpr int of(Control group, Field field)
{
    return static_cast<int>(group) + field;
}
} // namespace gridControl

namespace layerControl {
enum Control { highest = 110, refresh, description, type, physical, bias, swapLayer };
}

namespace attributeControl {
enum Control { owner = 110 };
}

} // namespace torvane::inline settings::ids

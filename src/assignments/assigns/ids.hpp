// The numbers of the assignments editor's controls, strings and help pages.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::assigns {

namespace str {
// Gives names to the numbers by which the dialogs reach their texts, help pages and controls. The
// enumerations are unscoped, so a value passes as a plain number without a cast, while the
// namespaces keep equal names such as width or code apart. Control numbers are not unique across
// the blocks, only among those that one dialog combines.
enum : StringId {
    drill = 33001,
    plated = 33002,
    leftLength = 33003,
    rightLength = 33004,
    orientation = 33005,
    shape = 33006,
    layerPairCodes = 33007,
    firstLayer = 33008,
    secondLayer = 33009,
    manual = 33010,
    viaCodes = 33011,
    padCodes = 33012,
    padWidth = 33013,
    spacing = 33014,
    viaCaption = 33015,
    viaCode = 33016,
    noViaCode = 33017,
    deleteCaption = 33018,
    deleteQuestion = 33019,
    namePrompt = 33020,
    cannotAdd = 33021,
    removeCaption = 33022,
    removeQuestion = 33023,
    textCodes = 33024,
    name = 33025,
    height = 33026,
    width = 33027,
    lineWidth = 33028,
    lineWidthCodes = 33029,
    copperCodes = 33030,
    layer = 33031,
    yes = 33032,
    no = 33033,
    firstAngle = 33034,
    secondAngle = 33035,
    crossed = 33036,
    crosshatchCodes = 33037,
    step = 33038,
    routeCodes = 33039,
    neckWidth = 33040,
    spacingCodes = 33041,
    // The numbers are written out because the run has gaps: 33041 is followed by 33045, and 33048
    // by 33050. Leaving a value to be counted would give another string.
    noSuchPhysicalLayer = 33045,
    badValue = 33046,
    layersOutOfOrder = 33047,
    pairsCross = 33048,
    neckTooWide = 33050,
    allCodesReport = 33051,
    usedCodesReport = 33052,
    ruleExists = 33053,
    close = 33054,
    innerTooLarge = 33055,
    codeRefreshReport = 33056,
    placementAndKeepOut = 33057,
    innerSize = 33058,
    library = 33059,
    inDesign = 33060,
    inLibrary = 33061,
    ownDefinition = 33062,
    anyClass = 33063,
    firstStep = 33064,
    secondStep = 33065,
    firstWidth = 33066,
    secondWidth = 33067,
    notInLibrary = 33068,
    thatDiffer = 33069,
    refreshCodesQuestion = 33070,
    refreshCodesCaption = 33071,
    refreshLayersQuestion = 33072,
    refreshLayersCaption = 33073,
    layerRefreshReport = 33074,
    isDefault = 33075,
};
}

namespace HelpTopic {
// These share the fixed type HelpContext and are handed to runWithHelp together with the dialog's
// template name. The values are not one run either; refreshLayers lies far from the rest.
enum : HelpContext {
    assignments = 1001,
    pads = 1002,
    routes = 1003,
    vias = 1004,
    copper = 1005,
    layerPairs = 1006,
    lineWidths = 1007,
    texts = 1008,
    spacings = 1009,
    crosshatches = 1010,
    netSpacings = 1011,
    report = 1012,
    reportOptions = 1015,
    newName = 1016,
    rename = 1017,
    defaults = 1023,
    netClasses = 1024,
    shapeDefaults = 1030,
    routeDefaults = 1031,
    font = 1032,
    pickLayer = 1033,
    refreshCodes = 1034,
    refreshLayers = 9012,
};
}

// No block below uses 108 for a control of its own, and a new control must not take it.
inline constexpr int helpControl = 108;

namespace overview {
enum Control {
    pads = 112,
    lineWidths = 113,
    copper = 114,
    routes = 118,
    font = 119,
    layerPairs = 121,
    vias = 122,
    texts = 124,
    netSpacings = 125,
    netClasses = 144,
    refresh = 145,
    crosshatches = 158,
    spacings = 160,
    report = 163,
};
}

namespace pinnames {
enum Control { offset = 104, angle = 111 };
}

/// What all the code editors have.
namespace editor {
// A code editor uses these beside the block of its own kind, as padCodes does with editor::width
// and pad::drill. A number added here must therefore be absent from pad, layerpair and the other
// blocks used with it.
enum Control {
    codes = 102,
    rename = 103,
    used = 105,
    apply = 107,
    add = 109,
    remove = 110,
    width = 116,
    layers = 138,
    addLayer = 139,
    removeLayer = 140,
    codesLabel = 147,
    ownDefinition = 800,
    layerDefinition = 801,
};
}

namespace pad {
// The total length and the right length are enabled together. The total is shown as the sum of the
// two lengths, and is read only in a dialog that has the control.
enum Control {
    totalLength = 123,
    orientation = 126,
    filled = 127,
    rightLength = 128,
    drill = 129,
    leftLength = 130,
    plated = 131,
    shape = 133,
    innerSize = 134,
};
}

namespace route {
enum Control { neckWidth = 106 };
}

namespace spacing {
// The net spacings dialog combines value with the common editor controls and netclass::entries.
enum Control { value = 143, rules = 181, others = 182 };
}

namespace lettering {
enum Control { height = 115, lineWidth = 117 };
}

namespace layerpair {
// The first three take physical layer numbers and a via code; manual is a check box.
enum Control { first = 136, second = 137, via = 141, manual = 146 };
}

namespace hatch {
enum Control { angle1 = 155, angle2 = 156, crossed = 159, width1 = 187, step2 = 188, step1 = 191, width2 = 194 };
}

namespace netclass {
// The list has the same number in two dialogs, but its rows carry net classes in one and spacing
// rules in the other. The two class controls belong to the dialog that adds a rule.
enum Control { entries = 144, secondClass = 207, firstClass = 208 };
}

namespace defaults {
// routeCode has the number 167, as does routing::code, so each only makes sense with its own
// dialog.
enum Control {
    junctionCode = 161,
    danglerCode = 165,
    routeCode = 167,
    pinCode = 169,
    shapes = 183,
    attributeCode = 184,
    textCode = 189,
    textLayer = 190,
    textMirror = 193,
    routes = 200,
    symbolMirror = 209,
    attributeLayer = 211,
    topSide = 700,
    bottomSide = 701,
    throughSide = 702,
};
}

namespace shapes {
// code repeats the 102 of editor::codes, which rules out using both blocks for different controls
// in one dialog.
enum Control {
    code = 102,
    closed = 135,
    bus = 162,
    block = 168,
    fill = 179,
    placement = 195,
    layer = 197,
    noTracks = 201,
    noVias = 202,
    profile = 203,
    routing = 204,
    keepOut = 205,
    outline = 600,
    detail = 601,
    symbolCopper = 602,
    copper = 603,
    area = 604,
    board = 605,
    figure = 607,
    cutout = 608,
    areaGroup = 651,
};
}

namespace routing {
enum Control {
    neck = 166,
    code = 167,
    layerPair = 170,
    firstLayer = 174,
    secondLayer = 175,
    via = 177,
    teardropAngle = 180
};
}

namespace font {
enum Control { lineSpacing = 120, barred = 171, barOffset = 185 };
}

namespace refresh {
// preview shares 163 with overview::report.
enum Control { preview = 163, libraryPath = 206 };
}

namespace report {
enum Control { allCodes = 176, usedCodes = 178 };
}

} // namespace torvane::assigns

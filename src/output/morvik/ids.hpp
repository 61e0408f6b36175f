// The string, control and help numbers of the output commands.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::morvik {

namespace str {
// Gives the numbers by which the code finds strings, help topics and dialog controls, so each has
// to agree with the resource it stands for. Plain enums convert to the id types without a cast,
// and the namespaces around them keep equal names apart, such as mirrored in lettering and
// placing. String numbers are unique, while control numbers may repeat in groups that are used by
// different dialogs.
enum : StringId {
    artwork = 94000,
    checkPlot = 94001,
    caption = 94002,
    drillDrawing = 94003,
    ncDrill = 94004,
    powerPlane = 94005,
    reportCaption = 94006,
    noValue = 94009,
    byReference = 94010,
    byCorner = 94011,
    byCentre = 94012,
    upright = 94013,
    turned90 = 94014,
    turned180 = 94015,
    turned270 = 94016,
    outsidePage = 94017,
    negative = 94020,
    positive = 94021,
    choosePreDrill = 94022,
    choosePostDrill = 94023,
    notOneLayer = 94024,
    chooseToolFiles = 94025,
    nameTooLong = 94026,
    outputSpool = 94027,
    chooseSpoolFile = 94028,
    chooseDxfHeader = 94029,
    spoolFiles = 94030,
    ncDrillReport = 94031,
    penPlotReport = 94032,
    printerReport = 94033,
    dxfReport = 94034,
    photoPlotReport = 94035,
    notPlane = 94036,
    noPlaneNet = 94037,
    doesNotFit = 94038,
    badSwitches = 94039,
    noSpoolFile = 94040,
    portFailed = 94041,
    noSpooler = 94042,
    badPages = 94043,
    noLetterSize = 94044,
    notTrueSize = 94045,
    hiddenOnPlane = 94046,
    routes = 94047,
    pads = 94048,
    text = 94049,
    vias = 94050,
    copper = 94051,
    allFiles = 94052,
    componentOutlines = 94053,
    // Counts on from componentOutlines: 94054 here, up to 94058 for componentPartNames. One more
    // name in this run would take 94059, which testPointOutlines has, and the compiler accepts two
    // enumerators with one value.
    componentDetails,
    componentNames,
    componentTexts,
    componentPads,
    componentPartNames,
    testPointOutlines = 94059,
    // Counted again, 94060 to 94064, which leaves no number free before docSymbolOutlines.
    testPointDetails,
    testPointNames,
    testPointTexts,
    testPointPads,
    testPointPartNames,
    docSymbolOutlines = 94065,
    docSymbolTexts = 94066,
    figures = 94067,
    connections = 94068,
    board = 94069,
    badScale = 94070,
    noPrinter = 94071,
    noDefaultPrinter = 94072,
    dxfFiles = 94073,
};
}

namespace HelpTopic {
enum : HelpContext {
    print = 5007,
    printOptions = 5013,
    artwork = 14001,
    artworkOptions = 14002,
    checkPlotOptions = 14003,
    powerPlaneOptions = 14004,
    ncDrillOptions = 14005,
    deviceSetup = 14006,
    penPlotterSetup = 14007,
    photoPlotterSetup = 14008,
    ncDrillSetup = 14010,
    placement = 14012,
    drillDrawingOptions = 14013,
    checkPlot = 14014,
    powerPlane = 14015,
    drillDrawing = 14016,
    ncDrill = 14017,
    drillLetters = 14018,
    designReference = 14019,
    outputSpool = 14020,
    dxfSetup = 14021,
    outputFile = 14022,
    report = 14023,
};
}

/// The same in every dialog that has them.
namespace common {
// The groups below must not use these numbers again, since their controls can share a template
// with them.
enum Control { options = 103, help = 105, setUp = 106, deviceName = 111 };
}

namespace launch {
enum Control {
    placement = 110,
    port = 112,
    fileLabel = 122,
    file = 137,
    report = 147,
    portLabel = 157,
    spoolFile = 180,
};
}

namespace devices {
// The deviceButtons table ties each button to its Device, so the order here carries no meaning.
enum Control { penPlotter = 149, photoPlotter = 150, printer = 151, ncDrill = 152, dxf = 153 };
}

namespace setup {
// toFile, toPort and toBoth form one choice, ownVelocity and givenVelocity another.
enum Control {
    chooseDescription = 114,
    description = 119,
    toFile = 121,
    ports = 136,
    velocity = 141,
    toPort = 165,
    lastPlot = 178,
    chooseHeader = 181,
    toBoth = 183,
    ownVelocity = 187,
    givenVelocity = 188,
};
}

namespace option {
// Five templates draw on this group and each has only a part of it, so code that reads these
// controls has to cope with a missing one.
enum Control {
    letters = 116,
    mirrorNames = 118,
    excludeNames = 123,
    drillSymbol = 127,
    stepAndRepeat = 128,
    plated = 135,
    trueShapePads = 142,
    padAdjustment = 143,
    eachTool = 145,
    choosePostDrill = 146,
    columns = 148,
    rows = 154,
    preDrill = 156,
    choosePreDrill = 159,
    equivalentPairs = 162,
    layerPair = 163,
    postDrill = 166,
    polarity = 167,
    fillIsolated = 168,
    isolationGap = 171,
    thermalRelief = 172,
    initials = 184,
    xStep = 185,
    yStep = 186,
};
}

namespace lettering {
// letter and size belong to the dialog that changes one row, the others to the dialog with the
// list.
enum Control {
    mirrored = 118,
    sizes = 124,
    width = 125,
    height = 126,
    change = 138,
    angle = 139,
    offset = 144,
    lineWidth = 155,
    letter = 170,
    size = 174,
};
}

namespace placing {
// mirrored, width and height have the same numbers as in lettering, so one dialog cannot hold both
// groups.
enum Control {
    acrossLabel = 109,
    preview = 113,
    scale = 115,
    rotation = 117,
    mirrored = 118,
    across = 120,
    width = 125,
    height = 126,
    x = 129,
    y = 131,
    autoPosition = 132,
    autoScale = 133,
    type = 134,
    down = 160,
    downLabel = 161,
    message = 164,
    scaleLabel = 182,
};
}

namespace printing {
enum Control { windowArea = 101, checkPlot = 102, wholeDesign = 104, printer = 107, oneColour = 108 };
}

namespace checking {
enum Control { lines = 130 };
}

namespace reference {
enum Control { x = 173, y = 175 };
}

} // namespace torvane::morvik

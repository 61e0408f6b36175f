// The string, control and help numbers of the routing cycle.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::vembric {

namespace str {
// Each number here is given its text in resources.cpp. Many of those texts are formats, so a call
// of formatString must pass as many figures as the text has places, in the same order;
// singlePassHeader, for one, takes the passes and then the total.
enum : StringId {
    importTitle = 49001,
    interchangeFiles = 49002,
    exportTitle = 49003,
    editorCaption = 49004,
    startEditor = 49005,
    batchCaption = 49017,
    saveReportTitle = 49018,
    stopRun = 49019,
    abandonRun = 49020,
    reportFiles = 49021,
    notInterchangeFile = 49050,
    badNumber = 49052,
    cannotStart = 49053,
    routerFailed = 49054,
    runFinished = 49055,
    messagesCaption = 49056,
    viaGridNoMultiple = 49057,
    mergeResults = 49058,
    discardResults = 49059,
    runStopped = 49061,
    noBiasedLayer = 49062,
    designKept = 49063,
    firstLine = 49080,
    simpleName = 49081,
    simpleHeader = 49082,
    simpleDone = 49083,
    singlePassName = 49084,
    singlePassHeader = 49085,
    singlePassDone = 49086,
    singlePassSoFar = 49087,
    multiPassName = 49088,
    multiPassHeader = 49089,
    multiPassDone = 49090,
    multiPassSoFar = 49091,
    multiPassTotal = 49092,
    smoothName = 49093,
    smoothHeader = 49094,
    smoothDone = 49095,
    smoothSoFar = 49096,
    smoothTotal = 49097,
    mitreName = 49098,
    mitreHeader = 49099,
    mitreDone = 49100,
    fattenName = 49101,
    fattenHeader = 49102,
    fattenDone = 49103,
    checkName = 49104,
    unrouteName = 49105,
    noChangeName = 49106,
    working = 49107,
};
}

namespace HelpTopic {
// The discard topic also serves the report dialog, where it goes with the question whether to
// abandon a finished run.
enum : HelpContext {
    batchRouter = 12012,
    stopRun = 12013,
    discard = 12014,
    saveReport = 12015,
    routeEditor = 12016,
    importRoutes = 12017,
    exportToRouter = 12018,
};
}

inline constexpr int waitingIcon = 3;

namespace batch {
// These tie the controls to their places in the VEMBRIC_BATCH_ROUTER dialog. A field and its label
// have separate numbers, such as passes and passesLabel, so that code can address either one.
enum Control {
    ripUps = 103,
    check = 104,
    smoothPasses = 106,
    area = 107,
    discard = 108,
    passes = 109,
    routerGrid = 110,
    layers = 111,
    viaGrid = 113,
    unroute = 114,
    noChange = 115,
    simple = 116,
    singlePass = 117,
    multiPass = 118,
    smooth = 119,
    help = 120,
    mitre = 121,
    fatten = 122,
    chooseNets = 123,
    exportFile = 126,
    run = 127,
    ripUpsLabel = 130,
    smoothPassesLabel = 131,
    passesLabel = 132,
    routerGridLabel = 133,
    viaGridLabel = 134,
    areaLabel = 135,
    layersLabel = 136,
};
}

namespace report {
// The help button is 120 here and in the batch dialog alike. The two belong to different dialogs,
// and the namespaces keep the equal names apart.
enum Control { lines = 101, help = 120, save = 124 };
}

} // namespace torvane::vembric

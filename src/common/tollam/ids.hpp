// The numbers of the dialog tools' controls and strings.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::inline tollam {

namespace str {
// Gives the dialog code its numbers for message texts and for the controls of three dialogs. The
// texts are fetched by these numbers and the controls are found by theirs, so a number must change
// together with the resource that carries it. Each dialog has its own namespace, which lets them
// reuse names and numbers, such as `help` = 107 in two of them.
enum : StringId {
    renameTaken = 42001,
    newNameTaken = 42002,
    confirmDelete = 42003,
    badValue = 42004,
    noBoardName = 42005,
    scaleTooLarge = 42009,
    scaleTooSmall = 42010,
    badScaleEnd = 42011,
    badScaleStart = 42012,
    badScaleSeparator = 42013,
    noReferenceName = 42016,
    ownerBlock = 42017,
    ownerBoard = 42018,
    ownerBus = 42019,
    ownerComponent = 42020,
    ownerConnection = 42021,
    ownerCopper = 42022,
    ownerDocSymbol = 42023,
    ownerFigure = 42024,
    ownerOffPageConnector = 42025,
    ownerRoute = 42026,
    ownerSignalConnector = 42027,
    ownerSymbol = 42028,
    ownerTestPoint = 42029,
    ownerAny = 42030,
    ownerNone = 42031,
    wholeBoard = 42032,
    negativeValue = 42033,
    ownerArea = 42034,
    close = 42035,
    outOfRange = 42036,
    netListFiles = 42037,
    loadNetList = 42038,
    saveNetList = 42039,
};
}

namespace naming {
// Shared by both templates of the name dialog, whose showQuestion addresses all of these except
// `help`.
enum Control { oldNameLabel = 103, newNameLabel = 104, prompt = 105, help = 107, name = 500, oldName = 501 };
}

namespace stepped {
enum Control { bar = 101, text = 102 };
}

namespace chooseNets {
enum Control {
    save = 106,
    help = 107,
    fileName = 108,
    pattern = 201,
    candidates = 202,
    byPin = 203,
    byHighlight = 204,
    remove = 205,
    byRouteCode = 208,
    allCandidates = 209,
    allChosen = 210,
    chosen = 212,
    byName = 213,
    byMixedWidths = 214,
    add = 215,
    bySelection = 217,
    load = 413,
};
}

} // namespace torvane::inline tollam

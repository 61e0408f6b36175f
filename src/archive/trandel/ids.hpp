// The string, control, help and error numbers of the import and export commands.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::trandel {

namespace str {
// Holds the numbers through which the commands, their strings and their dialog templates refer to
// the same texts, controls, help topics and errors. Control numbers stand in one namespace for
// each set of options, so 503 can be the file name in both, but within a dialog they must differ.
enum : StringId {
    importTitle = 73008,
    earlierProductFiles = 73010,
    importedArchives = 73011,
    archive = 73012,
    mapFiles = 73016,
    mapTitle = 73017,
    exportTitle = 73018,
    netLists = 73021,
    gateLists = 73022,
    formatNotAvailable = 73023,
    unknownFile = 73024,
    generateTitle = 73025,
    otherDesignType = 73026,
    replaceQuestion = 73027,
    assignmentsTitle = 73028,
    notEarlierLayout = 73029,
    earlierLayouts = 73030,
    importing = 73040,
    exporting = 73041,
    archiving = 73042,
    noEditor = 73043,
};
}

namespace HelpTopic {
enum : HelpContext {
    merging = 34,
    layoutOptions = 3001,
    libraryOptions = 3002,
    importing = 5006,
    exporting = 5009,
    exportOptions = 5012
};
}

// The error codes below are built from this number, and importing.cpp registers its error texts
// under it, so the two must stay the same.
inline constexpr int module = 73;

namespace ImportError {
enum : ErrorCode { otherDesignType = moduleError(module, 1), notEarlierLayout = moduleError(module, 2) };
}

namespace importing {
// The layout and library dialogs share these. The assignments controls are only in the library's
// template.
enum Control {
    editMap = 101,
    browseMap = 102,
    assignmentsFile = 104,
    browseAssignments = 105,
    useMap = 109,
    help = 302,
    keepUnused = 316,
    generateMap = 502,
    fileName = 503,
    mapFile = 504,
};
}

namespace exporting {
enum Control {
    help = 302,
    docSymbols = 303,
    designName = 304,
    allDefinitions = 305,
    usedDefinitions = 306,
    referencedDefinitions = 307,
    areas = 308,
    board = 309,
    texts = 310,
    figures = 311,
    testPoints = 312,
    symdefs = 313,
    nets = 314,
    components = 315,
    copper = 317,
    display = 320,
    routes = 321,
    everything = 322,
    format = 326,
    errorMarkers = 327,
    parts = 328,
    fileName = 503,
};
}

} // namespace torvane::trandel

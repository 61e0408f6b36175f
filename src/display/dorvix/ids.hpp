// The numbers of the display dialogs' controls, strings and help pages.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::dorvix {

namespace str {
// Names the numbers of the strings, help pages and controls that the dialogs use. The controls of
// each dialog have a namespace of their own, and those used by more than one dialog stand outside
// them. Every value is written out, so adding or removing a name shifts no other.
enum : StringId {
    board = 43001,
    components = 43002,
    names = 43003,
    outlines = 43004,
    areas = 43005,
    pads = 43006,
    connections = 43007,
    docSymbols = 43008,
    teardrops = 43009,
    errors = 43010,
    figures = 43011,
    routes = 43012,
    vias = 43013,
    testPoints = 43014,
    blocks = 43015,
    buses = 43016,
    blockOutlines = 43017,
    blockTerminals = 43018,
    texts = 43019,
    coloursCaption = 43020,
    symbols = 43021,
    on = 43022,
    off = 43023,
    terminalNumbers = 43024,
    details = 43025,
    pinNames = 43026,
    copper = 43028,
    attributes = 43031,
    highlights = 43032,
    origins = 43033,
    gridDots = 43034,
    selection = 43035,
    highlightedNets = 43036,
    firstPads = 43037,
    background = 43038,
    padNumbers = 43040,
    terminals = 43041,
    colourFiles = 43042,
    junctions = 43043,
    danglers = 43044,
    byWidth = 43045,
    byLayer = 43046,
    positionLines = 43047,
    partNames = 43048,
    saveColours = 43049,
    loadColours = 43050,
    newViewPrompt = 43051,
    deleteView = 43052,
    tooManyViews = 43053,
    symbolOutlines = 43054,
    symbolDetails = 43055,
    symbolNames = 43056,
    symbolTexts = 43057,
    symbolPins = 43058,
    symbolOrigins = 43059,
    symbolPartNames = 43060,
    docOutlines = 43061,
    docTexts = 43062,
    docOrigins = 43063,
    testOutlines = 43064,
    testDetails = 43065,
    testNames = 43066,
    testTexts = 43067,
    testPins = 43068,
    testOrigins = 43069,
    testPartNames = 43070,
    labelOrigins = 43071,
    // Asked before saving colours while the list holds switches that are not yet in the database.
    applyFirst = 43072,
    attributeOwners = 43073,
    categoryHeading = 43080,
    trueSizeHeading = 43081,
    visibleHeading = 43082,
    itemHeading = 43083,
    colourHeading = 43084,
    layerHeading = 43085,
    pickableHeading = 43086,
    colourNumber = 43087,
    // Like `cannotLoad`, this is formatted with the path first and the error's text second, so
    // both strings must keep that order.
    cannotSave = 43088,
    untitled = 43089,
    cannotLoad = 43090,
};
}

namespace HelpTopic {
enum : HelpContext {
    options = 1501,
    selectColours = 1502,
    defineColour = 1503,
    pickableColours = 1504,
    layers = 1505,
    saveColours = 1506,
    loadColours = 1507,
    views = 4001,
    renameView = 4003,
    newView = 4004,
};
}

inline constexpr int helpControl = 421;
// The options dialog and the colours dialog both use 407 and 408, so neither may give these
// numbers to another control.
inline constexpr int visibleOn = 407;
inline constexpr int visibleOff = 408;

namespace options {
enum Control {
    categories = 401,
    colours = 402,
    layers = 403,
    save = 412,
    load = 413,
    trueSizeOn = 417,
    trueSizeOff = 418,
    pickable = 420,
    // Shows the path of the colour file or, without one, the design's name.
    source = 429,
};
}

namespace selecting {
// `firstFixed` and `firstFree` each start a run of colour buttons, to which buttonOf adds the
// colour. The fixed colours have room from 200 to 299, and the others from 300 to 403, where
// `subtitle` follows.
enum Control { entries = 100, define = 101, firstFixed = 200, firstFree = 300, subtitle = 404, selectAll = 409 };
}

namespace defining {
/// The bars and the values run red, green, blue.
enum Control { sample = 405, firstBar = 500, firstValue = 503 };
} // namespace defining

namespace pickable {
// `colours` has the same number as `pickable` among the options. Numbers need to differ only
// within one dialog.
enum Control { colours = 420, on = 423, off = 424 };
}

namespace layers {
enum Control { names = 422, applyToCategories = 425 };
}

namespace views {
enum Control { create = 406, rename = 411, x = 414, y = 415, scale = 416, remove = 419, names = 426, update = 428 };
}

} // namespace torvane::dorvix

// The string, control and help numbers of renaming.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::renvo {

namespace str {
// Gives the numbers by which the code asks for texts, help pages and dialog controls. The
// enumerations are unscoped, so a value converts to an integer without a cast, and the namespace
// around each keeps equal names such as selectedOnly apart. The numbers have to agree with those
// in the string and dialog resources, so changing one here alone breaks the link.
enum : StringId {
    cannotOpenList = 82001,
    noStartLine = 82002,
    noEndLine = 82003,
    badToken = 82004,
    mixedTokens = 82005,
    nameNotFound = 82007,
    renamedAlready = 82008,
    rangeNotFound = 82009,
    wildcardNotFound = 82010,
    errorCount = 82011,
    warningCount = 82012,
    renameCount = 82013,
    nameTooLong = 82014,
    duplicateName = 82015,
    oldName = 82016,
    newName = 82017,
    reportFile = 82018,
    reportCaption = 82019,
    badNumber = 82020,
    listFiles = 82021,
    defaultListFile = 82022,
    browseTitle = 82023,
    nothingToRename = 82024,
    allFiles = 82025,
    positionalTitle = 82026,
    listTitle = 82027,
    directions = 82028,
    band = 82029,
    area = 82030,
    side = 82031,
    selectedOnly = 82032,
    listHeading = 82033,
    topToBottom = 82034,
    bottomToTop = 82035,
    leftToRight = 82036,
    rightToLeft = 82037,
    prefix = 82038,
    numbers = 82039,
    bothSides = 82040,
    topSide = 82041,
    bottomSide = 82042,
    wholeBoard = 82043,
};
}

namespace HelpTopic {
enum : HelpContext { byPosition = 12005, byList = 12009, report = 12010, summary = 12011 };
}

/// In both dialogs.
namespace sides {
// The numbers are the same in both dialogs, which lets showFilter and readFilter work with a
// single table of buttons. The selection box has a number of its own in each dialog and is
// therefore passed to them.
enum Control { both = 110, top = 116, bottom = 117 };
}

namespace byList {
enum Control {
    listLabel = 104,
    typedList = 111,
    fileName = 113,
    browse = 114,
    typed = 118,
    fromFile = 120,
    help = 128,
    selectedOnly = 129,
};
}

namespace byPosition {
// The direction buttons are named for where the numbering heads: firstRight stands for left to
// right, and firstDown for top to bottom.
enum Control {
    area = 105,
    areaLabel = 106,
    selectedOnly = 133,
    firstNumber = 134,
    lastNumber = 135,
    prefix = 136,
    band = 142,
    help = 144,
    firstRight = 150,
    firstLeft = 151,
    firstDown = 152,
    firstUp = 153,
    secondRight = 160,
    secondLeft = 161,
    secondDown = 162,
    secondUp = 163,
};
}

namespace summary {
enum Control { report = 101, errors = 121, warnings = 122, renames = 123, help = 125 };
}

} // namespace torvane::renvo

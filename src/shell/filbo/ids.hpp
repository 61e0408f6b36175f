// The numbers of the design file operations' controls, strings and help pages.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::filbo {

namespace str {
// Every number here has its text in resources.cpp, and loadString and formatString find the text
// by the number, so a new entry needs a line there too.
enum : StringId {
    programName = 2,
    saveQuestion = 5000,
    untitled = 5001,
    saveTitle = 5002,
    openTitle = 5003,
    boardFiles = 5004,
    symbolFiles = 5007,
    earlierFiles = 5010,
    archiveFiles = 5011,
    libraryArchiveFiles = 5012,
    designFiles = 5013,
    newSheetEntry = 5014,
    sheetExists = 5015,
    noRoomForSheet = 5016,
    backingUp = 5025,
    reloadCaption = 5026,
    reloadQuestion = 5027,
    noDefaults = 5028,
    savingDesign = 5029,
    savingSymbol = 5030,
    cannotOpen = 5031,
    notAnnotated = 5032,
    noBackup = 5033,
};
}

namespace HelpTopic {
// Two names may stand for one page: open and newSheet are both 5001, newDesign and sheets both
// 5003. They cannot serve as separate cases of one switch.
enum : HelpContext {
    open = 5001,
    newSheet = 5001,
    save = 5002,
    newDesign = 5003,
    sheets = 5003,
    defaults = 5004,
    reload = 5010,
    title = 5014,
    saveLibrary = 10001,
};
}

inline constexpr int helpControl = 302;

namespace newdesign {
enum Control { board = 400, schematic = 401, symbol = 402, component = 403, docSymbol = 404 };
}

namespace defaults {
enum Control { files = 102 };
}

namespace sheets {
// These two belong to different dialogs: names is the list in SELECT_SCM_SHEET, newName the edit
// field in FILBO_NEW_SHEET.
enum Control { names = 107, newName = 301 };
}

namespace title {
enum Control { words = 101 };
}

} // namespace torvane::filbo

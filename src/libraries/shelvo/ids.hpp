// The string, control, help and error numbers of the library manager.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::shelvo {

// moduleError combines this with a small number for each error, which keeps the manager's two
// errors under its own module.
inline constexpr int shelvoModule = 50;

namespace LibraryError {
// moveDefinitions sets nameInUse when the target of a rename is taken.
enum : ErrorCode { nameInUse = moduleError(shelvoModule, 1), wrongDesign = moduleError(shelvoModule, 2) };
}

namespace str {
// The values are written out and have gaps, so adding or dropping a name does not shift the
// others. Names such as `nameInUse` and `manager` recur in neighbouring namespaces with other
// values, so write the namespace when using them.
enum : StringId {
    componentLibrary = 50004,
    documentationLibrary = 50005,
    symbolLibrary = 50006,
    addFilesTitle = 50009,
    componentFiles = 50011,
    symbolFiles = 50012,
    docSymbolFiles = 50013,
    libraryFiles = 50014,
    archiveFiles = 50015,
    earlierFiles = 50016,
    deleteQuestion = 50017,
    deleteCaption = 50018,
    convertCaption = 50019,
    convertQuestion = 50020,
    converted = 50021,
    partsLibrary = 50022,
    nameInUse = 50023,
    indexCreation = 50024,
    indexListing = 50025,
    manager = 50026,
    contents = 50027,
    definitionCount = 50030,
    selectedCount = 50031,
    alternatesHidden = 50032,
    createQuestion = 50033,
    wrongDesign = 50036,
    compressQuestion = 50037,
    compressed = 50038,
    partsConversion = 50039,
    noDirectory = 50040,
    cannotOpen = 50041,
};
}

namespace HelpTopic {
enum : HelpContext {
    manager = 10001,
    rename = 10002,
    naming = 10003,
    indexCreation = 10005,
    partsManager = 10006,
    indexListing = 10007,
    deleting = 10009,
    partsConversion = 10011,
};
}

inline constexpr int helpControl = 111;

namespace manager {
// The control numbers in `naming`, `overwrite` and `progress` and `helpControl` fill gaps in this
// range: 111, 116 and 117, for example, are taken elsewhere. A new control needs a number that is
// free in all of these lists.
enum Control {
    showAlternates = 101,
    entries = 102,
    selectAll = 103,
    compress = 104,
    remove = 105,
    load = 106,
    copy = 107,
    report = 108,
    assignments = 109,
    attributeNames = 110,
    layers = 112,
    saveSymbol = 113,
    addFiles = 114,
    rename = 115,
    listIndex = 118,
    createIndex = 121,
    convertParts = 122,
    saveComponent = 125,
    title = 201,
    directory = 202,
    selectedGroup = 210,
    libraryGroup = 211,
    partsGroup = 212,
};
}

namespace naming {
// askForNames uses both fields, and the alternate's is disabled when a whole reference is renamed.
enum Control { reference = 116, alternate = 117 };
}

namespace overwrite {
enum Control { entry = 119, yesToAll = 123, noToAll = 124 };
}

namespace progress {
enum Control { bar = 126, file = 127, entry = 130 };
}

namespace format {
enum Control { second = 700, third = 701 };
}

} // namespace torvane::shelvo

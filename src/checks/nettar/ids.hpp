// The string, control and help numbers of the connection check.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::nettar {

namespace str {
// Names the numbers that tie the connection check's code to its texts, help topics and dialog
// controls. The same enumerators key the texts where they are registered and where the report
// loads them, so a number changed here changes on both sides.
enum : StringId {
    untitledDesign = 5001, ///< The design file operations own these four.
    boardFiles = 5004,
    earlierFiles = 5010,
    archiveFiles = 5011,
    caption = 68000,
    reportFileName = 68001,
    designA = 68003,
    comparedWith = 68004,
    designB = 68005,
    aAgainstB = 68006,
    nameInA = 68007,
    bAgainstA = 68008,
    reportTitle = 68009,
    notFoundHeader = 68010,
    wrongNetHeader = 68011,
    nameInB = 68013,
    netOfA = 68014,
    netOfB = 68015,
    missingPin = 68016,
    notFoundTotal = 68017,
    wrongNetTotal = 68018,
    nameDifferences = 68019,
    connectionsOfA = 68020,
    missingTotal = 68021,
    nameTotal = 68022,
    connectionsOfB = 68023,
    fileOfA = 68024,
    fileOfB = 68025,
    detailsOfA = 68026,
    detailsOfB = 68027,
    firstPin = 68028,
    codeDifferences = 68029,
    codesInA = 68030,
    codesInB = 68031,
    codeTotal = 68032,
};
}

namespace HelpTopic {
enum : HelpContext { connectionCheck = 15005, options = 15006 };
}

namespace reporting {
// The options dialog is built with these. Two names also occur among the texts, so the enclosing
// namespace tells a control from a string.
enum Control { detailsOfB = 101, detailsOfA = 118, help = 121, netNames = 122, routeCodes = 123 };
}

} // namespace torvane::nettar

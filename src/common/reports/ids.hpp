// The string, control and help numbers of the reports.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::inline reports {

namespace str {
enum : StringId {
    untitledDesign = 5001, ///< The design file operations own this one.
    browseTitle = 66000,
    reportFiles = 66001,
    overwriteCaption = 66002,
    overwriteQuestion = 66003,
    endOfReport = 66004,
    libraryLabel = 66005,
    designLabel = 66006,
    dateLabel = 66007,
    timeLabel = 66008,
    titleLabel = 66009,
    unitsLabel = 66010,
    precisionLabel = 66011,
    noDestination = 66012,
    noFileName = 66013,
};
}

namespace HelpTopic {
enum : HelpContext { reportFile = 5016 };
}

namespace destination {
enum Control { view = 101, copy = 102, browse = 103, fileName = 104, help = 106, options = 107 };
}

} // namespace torvane::inline reports

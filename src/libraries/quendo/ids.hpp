// The string, control and help numbers of the parts list.
#pragma once

#include "platform/base/base.hpp"

namespace torvane::quendo {

namespace str {
// Numbers the strings, help topics and dialog controls shared by the code and by the resources
// that define them; a string number must stay unique among the strings.
enum : StringId {
    listFileName = 67000,
    errorsFileName = 67001,
    errorFiles = 67002,
    title = 67003,
    columns = 67004,
    rules = 67005,
    partNotInLibrary = 67006,
    browseTitle = 67007,
    namesColumn = 67008,
    namesRule = 67009,
    errorsTitle = 67010,
};
}

namespace HelpTopic {
enum : HelpContext { partsList = 15008, options = 15009, partName = 15010 };
}

namespace options {
enum Control {
    browse = 104,
    viewErrors = 105,
    errorsFile = 106,
    copyErrors = 108,
    help = 109,
    listNames = 111,
    comment = 117,
};
}

namespace question {
// Both dialogs use 109 for help, as a control number matters only within its dialog.
enum Control { help = 109, component = 114, partName = 116 };
}

} // namespace torvane::quendo

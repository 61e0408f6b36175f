// The numbers of the router's controls and strings.
#pragma once

#include "platform/base/types.hpp"

namespace torvane::nollet {

namespace str {
enum : StringId {
    caption = 99001,
    chooseFile = 99002,
    fileType = 99003,
    cannotRead = 99004,
    cannotWrite = 99005,
    badNumber = 99006,
    noSuchArea = 99007,
    usage = 99008,
    progress = 99009,
    finished = 99010,
    stopped = 99011,
    errorsFound = 99012,
    firstJobName = 99020, ///< In the order of the dialog's list.
};
}

namespace router {
enum Control { file = 101, job, passes, mostRipped, smoothingPasses, run, stop, progress };
}

} // namespace torvane::nollet

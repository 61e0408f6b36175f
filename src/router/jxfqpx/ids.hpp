// The merge's string numbers.
#pragma once

#include "platform/base/types.hpp"

namespace torvane::jxfqpx::str {

// Numbers the merge's messages and progress titles; resources.cpp pairs each number with its text,
// so both must change together.
enum : StringId {
    netNotFound = 57003,
    errorsMarked = 57004,
    loopsWritten = 57005,
    closedLoop = 57011,
    viaCodeNotFound = 57012,
    narrowerCode = 57013,
    foreignWidth = 57017,
    codeChosen = 57018,
    reading = 57019,
    merging = 57020,
    noCodeOfWidth = 57052,
};

} // namespace torvane::jxfqpx::str

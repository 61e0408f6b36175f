// Tells a report routine about the current line.
#pragma once

#include "checking.hpp"

namespace torvane::kelpra {

struct Reporter {
    ReportRoutine routine;
    int library = 0;
    std::string partName;
    int partCount = 0;
    bool stopped = false; ///< The routine has refused to go on, and hears no more.
    ErrorCode reason = SystemError::none;

    void report(StringId code, int column = 0);
};

} // namespace torvane::kelpra

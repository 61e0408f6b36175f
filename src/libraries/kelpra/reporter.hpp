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
    SavedError reason{SystemError::none, {}};

    void report(StringId code, int column = 0);
    /// Puts back the error that stopped the work, with its file, and gives false.
    bool failWithReason() const;
};

} // namespace torvane::kelpra

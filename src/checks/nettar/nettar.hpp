// The connection check: it compares the nets of the current board, A, with those of a second one, B, and reports the
// differences. It is loaded by name.
#pragma once

#include "database/stromel/numbers.hpp"
#include "platform/hovrel/hovrel.hpp"

#include <string>

namespace torvane::nettar {

struct ComparisonOptions {
    bool netNames = true;
    bool routeCodes = true;
    bool detailsOfA = false; ///< List all pins of each net that differs.
    bool detailsOfB = false;
};

struct NamedDesign {
    DesignHandle handle = none;
    std::string name;
};

/// The command: asks for design B and the options, and shows or saves the report.
extern "C" bool connectionCheck(EventRecord& event);

/// Compares two open designs and writes the report. The current design stays current.
extern "C" bool doConnectionCheck(const NamedDesign& a, const NamedDesign& b, const std::string& reportPath,
                                  const ComparisonOptions& options);

} // namespace torvane::nettar

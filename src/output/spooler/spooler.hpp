// The spooler: a program of its own that sends a spool file to a plotter.
//
//     spooler FILE PORT -PH | -HP | -HI (-IM | -IN | -I1 | -I5)
#pragma once

#include <string>
#include <vector>

namespace torvane::spooler {

/// The program's exit code.
enum class SpoolResult {
    crashed = -1,
    sent = 0,
    cancelled = 1,
    noDevice = 2,
    noFile = 3,
    noPort = 4,
    noStep = 5,
    sendFailed = 6,
    timedOut = 7,
};

/// Does all the work, for the words of a command line.
SpoolResult runSpooler(const std::vector<std::string>& words);

} // namespace torvane::spooler

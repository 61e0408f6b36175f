// A small grid router, which works on interchange files.
//
//     nollet -rcf COMMANDS IN OUT STATUS    does the job of a command file, without a window
//     nollet [FILE]                         offers the same jobs in a dialog
#pragma once

#include "platform/base/types.hpp"

#include <string>

namespace torvane::nollet {

/// The whole program; gives its exit code.
int runProgram(int count, const char* const* words);

struct BatchFiles {
    std::string commands, input, output, status;
};

/// Replaces the output after each pass and when SIGTERM stops the work. A failure is told in the status file.
bool runBatch(const BatchFiles& files);
/// Asks for a file when the path is empty. False, after a message, when it cannot be read or written.
bool runRouterDialog(std::string path);

} // namespace torvane::nollet

// The main program: its frame, menus and tool bars, and the networks that bind every command to the library that does
// it.
#pragma once

namespace torvane::shell {

/// The whole life of the program; gives its exit code.
int runProgram(int count, const char* const* words);

/// Everything between reading the command line and running the event loop. A failure has been reported.
bool startProgram();

} // namespace torvane::shell

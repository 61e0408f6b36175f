// The error status and the trace of the sorted tables. Both write on the standard error stream, for developers.
#pragma once

#include <cstddef>

namespace torvane::inline lintor {

/// A typed table can only meet `badTable` and `badKeyFormat`; the rest are for callers.
enum class TableError {
    none = 0,
    quiet = 1, ///< Becomes the status without a warning.
    outOfMemory = 2,
    badTable = 3,
    badRecordSize = 4,
    badKeyType = 5,
    badKeyMode = 6,
    badKeyFormat = 7,
    other = 8,
};

/// Sets the status, writes its warning and gives the previous status. `none` repeats the previous one.
TableError tableErr(TableError code);

/// Each level adds to the one before.
enum class TableTrace { none = 0, calls = 1, definitions = 2, searches = 3 };

void tableSetDebug(TableTrace level);

// For the tables themselves

bool isTracing(TableTrace level);
/// Gives the result back.
bool traceTableCall(const char* call, bool result);
void traceTableSearch(std::size_t low, std::size_t high, int order);
void printTableDefinition(std::size_t recordSize, bool uniqueKeys, std::size_t count, std::size_t cursor);

} // namespace torvane::inline lintor

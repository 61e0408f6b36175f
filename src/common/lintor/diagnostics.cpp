// The error status and the trace of the sorted tables.
#include "common/lintor/diagnostics.hpp"

#include <cstdio>

namespace torvane::inline lintor {
namespace {

struct Diagnostics {
    TableError status = TableError::none;
    TableTrace trace = TableTrace::none;
} diagnostics;

} // namespace

TableError tableErr(TableError code)
{
    const TableError previous = diagnostics.status;
    if (code < TableError::none || code > TableError::other)
        return previous;
    if (code != TableError::none)
        diagnostics.status = code;
    if (diagnostics.status > TableError::quiet)
        std::fprintf(stderr, "Warning : internal table error detected ( code = %d )\n",
                     static_cast<int>(diagnostics.status));
    return previous;
}

void tableSetDebug(TableTrace level)
{
    diagnostics.trace = level;
}

bool isTracing(TableTrace level)
{
    return diagnostics.trace >= level;
}

bool traceTableCall(const char* call, bool result)
{
    if (isTracing(TableTrace::calls))
        std::fprintf(stderr, "%s: %s\n", call, result ? "done" : "failed");
    return result;
}

void traceTableSearch(std::size_t low, std::size_t high, int order)
{
    if (isTracing(TableTrace::searches))
        std::fprintf(stderr, "  between %zu and %zu the middle compares as %d\n", low, high, order);
}

void printTableDefinition(std::size_t recordSize, bool uniqueKeys, std::size_t count, std::size_t cursor)
{
    std::fprintf(stderr, "table of %zu records of %zu bytes, %s keys, cursor at %zu\n", count, recordSize,
                 uniqueKeys ? "unique" : "duplicate", cursor);
}

} // namespace torvane::inline lintor

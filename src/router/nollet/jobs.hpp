// What the router can be asked to do, and how it tells of its progress.
#pragma once

#include "board.hpp"

#include <chrono>
#include <functional>

namespace torvane::nollet {

/// By its letter in a command file.
enum class JobKind : char {
    simple = 'E',
    singlePass = 'F',
    ripUpAndRetry = 'M',
    smooth = 'S',
    mitre = 'C',
    widen = 'W',
    check = 'D',
    unroute = 'U',
    nothing = 'N',
};

struct Job {
    JobKind kind = JobKind::ripUpAndRetry;
    int passes = 10;
    int mostRipped = 4; ///< For one connection.
    int smoothingPasses = 2;
    Scope scope;
};

struct Totals {
    int open = 0; ///< Connections that the job could route.
    int vias = 0;
    int tracks = 0;
    int errors = 0;
    int length = 0; ///< In ten-thousandths of an inch.
};

struct Observer {
    /// Gets each record of the status file.
    std::function<void(const std::string&)> record;
    /// The document holds the result so far.
    std::function<void(const Totals&)> passEnded;
    std::function<bool()> stopped;
};

/// Replaces the document's vias and routes.
void runJob(jxf::Document& document, const Job& job, const Observer& observer);

/// One job in progress.
struct Run {
    jxf::Document& document;
    const Job& job;
    const Observer& observer;
    Board board{document, job.scope};
};

/// Tenths of a second since it was started or last read.
struct Stopwatch {
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();

    int lap();
};

void report(const Run& run, std::string record, auto... values)
{
    [[maybe_unused]] const auto append = [&]<class Value>(Value value) {
        if constexpr (std::is_same_v<Value, char>)
            (record += ' ') += value;
        else
            (record += ' ') += std::to_string(value);
    };
    (append(values), ...);
    run.observer.record(record);
}

Totals totalsOf(const Board& board);
/// Stores the result so far and hands it on.
Totals endPass(Run& run);

// routing.cpp

void routeSimply(Run& run);
void routeWithoutRipping(Run& run);
void routeWithRipping(Run& run);
void smooth(Run& run);

// finishing.cpp

void mitre(Run& run);
void widen(Run& run);
void markErrors(Run& run);
void unroute(Run& run);

} // namespace torvane::nollet

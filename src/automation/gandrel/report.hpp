// The swap report, which is written as the run goes. A failed write ends the run.
#pragma once

#include "swap_groups.hpp"

#include "common/reports/reports.hpp"

namespace torvane::gandrel {

/// Of one pass, or of all so far.
struct SwapTotals {
    int passes = 0; ///< A single pass's own number.
    double startLength = 0;
    double endLength = 0;
    int unusableParts = 0;
    int gateSwaps = 0;
    int pinSwaps = 0;
};

/// The sections on what has no connections.
struct UnusedSections {
    bool gates = false;
    bool pins = false;
    bool components = false;
};

struct SwapReport {
    TempFile temporary;
    File file; ///< Closed once the footer is written.
    ReportOptions destination{.fileName = "GANDREL.REP"};
    UnusedSections sections;
};

/// What has been said about a part, so that each heading comes once and only above something.
struct PartHeadings {
    const SwapPart& part;
    bool partShown = false;
    int groupShown = none;
    bool pinsShown = false;
};

void startReport(SwapReport& report);
void reportMissingPart(SwapReport& report, std::string_view part);
void reportNextPass(SwapReport& report, int pass);
/// `sources` says for each candidate whose connections it carries now.
void reportChanges(SwapReport& report, PartHeadings& headings, const CandidateList& list, std::span<const int> sources);
void reportSummary(SwapReport& report, const SwapTotals& pass);
void reportPassUndone(SwapReport& report);
/// The first time, it adds the chosen sections and the footer.
void giveReport(SwapReport& report, const SwapPlan& plan);

/// A to Z, and then AA, AB and so on.
std::string elementLabel(int element);
std::string componentName(Handle component);

} // namespace torvane::gandrel

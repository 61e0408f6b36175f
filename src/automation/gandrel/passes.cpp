// Goes through the parts and their lists of candidates, and records each swap that is kept.

#include "passes.hpp"

#include "endings.hpp"
#include "ids.hpp"
#include "trials.hpp"

#include "automation/qunf/qunf.hpp"
#include "common/tollam/progress.hpp"
#include "common/tollam/questions.hpp"
#include "platform/gui/gui.hpp"

#include <numeric>

namespace torvane::gandrel {
namespace {

// Carries out one pass: part by part and list by list, it has candidates tried in pairs and
// records the swaps that are kept. `doGateAndPinSwaps` counts the steps first and then hands one
// `Pass` down through `tryPart` and `tryList`, so progress and totals build up in one place.
// `tryAllPairs` does the trials and calls back: `step` moves the bar, and `keep` counts and
// annotates a swap. The report gets its lines only when a list is finished.
struct Pass {
    Dialog dialog;
    SwapReport& report;
    SwapTotals& totals;
    std::int64_t steps = 0;
    std::int64_t stepsDone = 0;
    int percentShown = 0;
    bool partAnnotated = false;
};

/// Each candidate but the last of its range is a step.
std::int64_t countSteps(const SwapPlan& plan)
{
    std::int64_t steps = 0;
    // A range of n candidates gives n - 1 steps. With 7 candidates and range ends 3 and 7 that is
    // 7 - 2 = 5, or 2 and 3.
    for (const SwapPart& part : plan.parts)
        for (const CandidateList& list : part.lists)
            steps += std::ssize(list.candidates) - std::ssize(list.rangeEnds);
    return steps;
}

void makeStep(Pass& pass)
{
    // Multiplied before dividing, as whole numbers would otherwise give 0 until the last step. The
    // bar is redrawn only when the percentage changes, but a cancel is looked for at every step.
    const int percent = static_cast<int>(++pass.stepsDone * 100 / pass.steps);
    if (std::exchange(pass.percentShown, percent) != percent)
        setProgressBar(pass.dialog, progress::passBar, percent);
    isProcessDlgCancelled();
}

void recordSwap(Pass& pass, const SwapPart& part, bool ofGates, const Candidate& a, const Candidate& b)
{
    ++(ofGates ? pass.totals.gateSwaps : pass.totals.pinSwaps);
    // The part's name goes ahead of its first kept swap, so a part without any leaves no trace in
    // the annotation.
    if (!std::exchange(pass.partAnnotated, true))
        require(qunf::qunfPartName(part.name), SwapError::annotation);
    // A pin swap is written with one component name, so both pins must belong to that component.
    require(ofGates ? qunf::qunfGateSwap(componentName(a.component), componentName(b.component), a.pins, b.pins)
                    : qunf::qunfPinSwap(componentName(a.component), a.pins[0], b.pins[0]),
            SwapError::annotation);
}

void tryList(Pass& pass, PartHeadings& headings, const CandidateList& list)
{
    std::vector<int> sources(list.candidates.size());
    std::iota(sources.begin(), sources.end(), 0);
    bool anyKept = false;
    int start = 0;
    const auto step = [&] { makeStep(pass); };
    const auto keep = [&](int i, int j) {
        anyKept = true;
        recordSwap(pass, headings.part, list.group != none, list.candidates[start + i], list.candidates[start + j]);
        // `i` and `j` count from the start of the range. Keeping (0, 1) and then (1, 2) turns 0,
        // 1, 2 into 1, 0, 2 and then 1, 2, 0.
        std::swap(sources[start + i], sources[start + j]);
    };
    // Each end is one past its range: ends 3 and 7 mean candidates 0 to 2 and 3 to 6. Pairs never
    // cross from one range to another.
    for (const int end : list.rangeEnds) {
        tryAllPairs(std::span{list.candidates}.subspan(start, end - start), {step, isProcessDlgCancelled, keep});
        start = end;
    }
    if (anyKept)
        reportChanges(pass.report, headings, list, sources);
}

StringId statusOf(const SwapPart& part, const CandidateList& list)
{
    if (list.group == none)
        return str::swappingPins;
    return part.groups[list.group].kind == kelpra::SwapKind::withinComponent ? str::swappingWithin
                                                                             : str::swappingBetween;
}

void tryPart(Pass& pass, const SwapPart& part)
{
    StringId status = str::readingPart;
    showStatus(pass.dialog, status);
    setText(pass.dialog, progress::part, part.name);
    isProcessDlgCancelled();

    pass.partAnnotated = false;
    // Shared by all lists of the part, so its heading is not repeated for each list.
    PartHeadings headings{part};
    for (const CandidateList& list : part.lists) {
        if (status != statusOf(part, list))
            showStatus(pass.dialog, status = statusOf(part, list));
        tryList(pass, headings, list);
    }
}

} // namespace

void showStatus(Dialog dialog, StringId status)
{
    setWindowString(dialog, progress::status, status);
    updateWindow(dialog);
}

void doGateAndPinSwaps(const SwapPlan& plan, Dialog dialog, SwapReport& report, SwapTotals& totals)
{
    Pass pass{dialog, report, totals, countSteps(plan)};
    setProgressBar(dialog, progress::passBar, 0);
    for (const SwapPart& part : plan.parts)
        tryPart(pass, part);
    setText(dialog, progress::part, "");
}

} // namespace torvane::gandrel

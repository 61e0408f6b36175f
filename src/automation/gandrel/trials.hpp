// Tries swaps among candidates that are alike, and keeps those that shorten the chosen nets.
#pragma once

#include "swap_groups.hpp"

#include <span>

namespace torvane::gandrel {

struct TrialObserver {
    Callback<void()> beginsCandidate;  ///< Before each candidate is tried against all the later ones.
    Callback<void()> mayTakeLong;      ///< Before each step that has to read whole nets.
    Callback<void(int, int)> keptSwap; ///< By places in the range.
};

/// Tries every pair in order. Lengths count only within the reconnection area.
void tryAllPairs(std::span<const Candidate> range, const TrialObserver& observer);

} // namespace torvane::gandrel

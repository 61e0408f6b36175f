// What a run works on: the parts that take part, and the gates and pins of their components that are free to move.
#pragma once

#include "gandrel.hpp"

#include "database/stromel/records.hpp"
#include "libraries/kelpra/kelpra.hpp"

namespace torvane::gandrel {

/// A gate of a component, or a single pin of it.
struct Candidate {
    Handle component = none;
    std::vector<int> pins;
    int element = 0; ///< A gate's place in its group.

    NodeRef node(std::size_t position) const { return {component, pins[position], ItemClass::Component}; }
};

/// Candidates that are reported together: the gates of a group, in one component or in all; or a component's pins of
/// one class.
struct CandidateList {
    int group = none; ///< Among the part's; none for pins.
    std::vector<Candidate> candidates;
    std::vector<int> rangeEnds; ///< They part the candidates into ranges of those that are alike.
};

struct SwapPart {
    std::string name;
    std::vector<Handle> components;
    std::vector<kelpra::SwapGroup> groups; ///< Those within components first, and of each kind the widest first.
    std::vector<CandidateList> lists;      ///< In the order in which they are tried.
};

struct SwapPlan {
    std::vector<SwapPart> parts;
    std::vector<std::string> unusableParts; ///< Not in the parts library.
    bool allInArea = true;
};

/// Needs the parts library open. A swap never moves a locked pin, so the plan holds for every pass.
SwapPlan generateSwapGroups(const SwapOptions& options, const std::optional<Shape>& area);

/// Whether the component has that pin.
bool hasPin(Handle component, int pin);

} // namespace torvane::gandrel

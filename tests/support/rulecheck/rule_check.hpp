// The design rule check as a judge of other tools' work, and the markers that it leaves.
#pragma once

#include "checks/ruvex/ruvex.hpp"
#include "database/stromel/records.hpp"
#include "support/sandbox/sandbox.hpp"

namespace torvane::test {

/// Chooses the command in the running program, accepts its options and closes its summary.
void runRuleCheck();
/// The design's error markers, oldest first.
std::vector<ErrorMarker> markers();
/// Checks the current design without any dialog or window, and gives all of its markers.
std::vector<ErrorMarker> violations(const ruvex::CheckOptions& options = {});

Matcher<ErrorMarker> IsMarker(ErrorRule rule);
Matcher<ErrorMarker> IsMarker(ErrorRule rule, DsPoint at);
Matcher<ErrorMarker> IsMarker(ErrorRule rule, DsPoint from, DsPoint to);

} // namespace torvane::test

namespace torvane::inline stromel {

void PrintTo(const ErrorMarker& marker, std::ostream* out);

} // namespace torvane::inline stromel

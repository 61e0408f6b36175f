// Runs the design rule check for a test.

#include "rule_check.hpp"

#include "database/stromel/stromel.hpp"
#include "platform/hovrel/commands.hpp"
#include "support/user/user.hpp"

namespace torvane::test {

// Both dialogs are announced before the command that opens them.
void runRuleCheck()
{
    expectDialog("RUVEX_MAIN_DIALOG");
    expectDialog("RUVEX_SUMMARY_DIALOG");
    chooseCommand(ID_RULE_CHECK);
}

std::vector<ErrorMarker> markers()
{
    std::vector<ErrorMarker> found;
    // Each marker is first added empty and then filled in place.
    for (const Handle marker : each(nextErrorItem))
        getErrorItem(marker, found.emplace_back());
    return found;
}

std::vector<ErrorMarker> violations(const ruvex::CheckOptions& options)
{
    // An expectation, not an assertion: after a failed check the markers are still returned.
    EXPECT_TRUE(ruvex::checkDesign(options).has_value());
    return markers();
}

Matcher<ErrorMarker> IsMarker(ErrorRule rule)
{
    return Field("rule", &ErrorMarker::rule, rule);
}

// For a marker at a single point, whose two ends must both equal it.
Matcher<ErrorMarker> IsMarker(ErrorRule rule, DsPoint at)
{
    return IsMarker(rule, at, at);
}

Matcher<ErrorMarker> IsMarker(ErrorRule rule, DsPoint from, DsPoint to)
{
    return AllOf(IsMarker(rule), Field("from", &ErrorMarker::from, from), Field("to", &ErrorMarker::to, to));
}

} // namespace torvane::test

// Defined in the marker's own namespace because GoogleTest finds PrintTo through the type of its
// argument. Failed matches then show names and points instead of raw bytes.
void torvane::stromel::PrintTo(const ErrorMarker& marker, std::ostream* out)
{
    *out << getErrorName(marker.rule) << " on " << getLayerName(marker.layer) << " from "
         << testing::PrintToString(marker.from) << " to " << testing::PrintToString(marker.to);
}

// The Design Rule Check command, as a user works it.

#include "checks/ruvex/ids.hpp"
#include "platform/hovrel/commands.hpp"
#include "support/program/program.hpp"
#include "support/rulecheck/rule_check.hpp"

namespace torvane::test {
namespace {

using namespace ruvex;

// Works the rule check through its dialogs and compares the error count in the summary, or the
// markers left on the board, with a layout whose faults are known.
struct RuleCheck : BoardTest {
    // The two routes cross at 200, 200 thou, which gives exactly one error on the layer.
    void crossRoutes(Layer layer)
    {
        board.route({}, layer, {{100_thou, 200_thou}, {300_thou, 200_thou}});
        board.route({}, layer, {{200_thou, 100_thou}, {200_thou, 300_thou}});
    }

    // The handlers are nested in the order of the user's steps: setUp changes the settings, then
    // OK starts the check, then the summary appears. The settings outlive the dialog, so a later
    // call starts from those of the earlier one.
    static void check(std::function<void(DialogUser)> setUp, std::string errors)
    {
        expectDialog("RUVEX_MAIN_DIALOG", [=](DialogUser user) {
            setUp(user);
            expectDialog("RUVEX_SUMMARY_DIALOG", [=](DialogUser summaryUser) {
                EXPECT_EQ(summaryUser.text(summary::errorCount), errors);
                summaryUser.ok();
            });
            user.ok();
        });
        chooseCommand(ID_RULE_CHECK);
    }
};

TEST_F(RuleCheck, MarksCrossingRoutesOnceHoweverOftenItRuns)
{
    crossRoutes(board.top);
    runRuleCheck();
    // The second run finds the same fault again and must not leave a second marker beside the
    // first.
    runRuleCheck();
    EXPECT_THAT(markers(), ElementsAre(IsMarker(ErrorRule::RouToRou, {200_thou, 200_thou})));
}

TEST_F(RuleCheck, AChoiceOfRulesHoldsOnlyWhileChosenRulesIsSet)
{
    Board::setSpacings(10_thou);
    board.route({}, board.top, {{100_thou, 100_thou}, {300_thou, 100_thou}});
    // The centre lines are 19 thou apart and the tracks 10 thou wide, so the gap is 9 thou, just
    // under the limit of 10.
    board.route({}, board.top, {{100_thou, 119_thou}, {300_thou, 119_thou}});
    const auto chooseOne = [](DialogUser user) {
        expectDialog("RUVEX_CHOOSE_TYPES_DIALOG", [](DialogUser rules) {
            EXPECT_THAT(rules.rows(choice::checked), SizeIs(errorRuleCount - 1));
            rules.press(choice::noSpacingRule);
            EXPECT_THAT(rules.rows(choice::checked), SizeIs(7));
            rules.press(choice::noRule);
            // With no rule chosen, OK is disabled, so a check of nothing cannot be started.
            EXPECT_FALSE(rules.enabled(okButton) || rules.enabled(choice::add));
            rules.choose(choice::unchecked, getErrorName(ErrorRule::ThinSegment));
            rules.press(choice::add);
            rules.ok();
        });
        user.press(setup::chooseRules);
        // This second visit chooses all the rules but cancels, so ThinSegment must still be the
        // only one chosen. The tracks are then not compared, and the count is 0.
        expectDialog("RUVEX_CHOOSE_TYPES_DIALOG", [](DialogUser rules) {
            rules.press(choice::everyRule);
            rules.cancel();
        });
        user.press(setup::chooseRules);
    };
    check(chooseOne, "0");
    // The button for all rules overrides the choice without opening the list, and the spacing
    // error appears.
    check([](DialogUser user) { user.press(setup::allRules); }, "1");
}

TEST_F(RuleCheck, ChosenLayersThatTheDesignLacksAreSkipped)
{
    const Layer extra = addLayerItem(LayerType::Electrical);
    putLayerName(extra, "Extra");
    crossRoutes(board.top);
    crossRoutes(board.bottom);
    const auto leaveOutTop = [&](DialogUser user) {
        expectDialog("RUVEX_CHOOSE_LAYERS_DIALOG", [&](DialogUser layers) {
            layers.choose(choice::checked, getLayerName(board.top));
            layers.press(choice::remove);
            layers.ok();
        });
        user.press(setup::chooseLayers);
    };
    check(leaveOutTop, "1");
    // The choice of layers still includes the deleted one, and the next check must pass over it.
    ASSERT_TRUE(delLayerItem(extra));
    board.outline({50_thou, 50_thou, 900_thou, 900_thou});
    // The text starts 5 thou from the outline and lies on all layers, yet it may be reported for
    // the bottom only, as the top is still left out. With the crossing there, that makes two
    // errors.
    board.text(PseudoLayer::All, {55_thou, 600_thou}, "X");
    check([](DialogUser) {}, "2");
    EXPECT_THAT(markers(), Each(Field(&ErrorMarker::layer, board.bottom)));
}

TEST_F(RuleCheck, DeletesTheMarkersOfOneLayer)
{
    crossRoutes(board.top);
    crossRoutes(board.bottom);
    runRuleCheck();
    expectDialog("RUVEX_MAIN_DIALOG", [&](DialogUser user) {
        EXPECT_FALSE(user.enabled(setup::inArea));
        // The measure button is shown only to developers.
        EXPECT_FALSE(isControlShown(user.dialog, setup::measure));
        user.choose(setup::layers, getLayerName(board.bottom));
        // Pressing the button brings up the question at once, so the answer must be set up first.
        // Cancelling the main dialog afterwards does not bring the markers back.
        expectMessage(str::deleteQuestion);
        user.press(setup::deleteMarkers);
        user.cancel();
    });
    chooseCommand(ID_RULE_CHECK);
    EXPECT_THAT(markers(), ElementsAre(Field(&ErrorMarker::layer, board.top)));
}

TEST_F(RuleCheck, CancelSaysThatTheCheckIsIncomplete)
{
    crossRoutes(board.top);
    expectDialog("RUVEX_MAIN_DIALOG");
    expectDialog("RUVEX_CHECKING_PROGRESS_DIALOG", [](DialogUser user) { user.cancel(); });
    expectMessage(str::cancelledText);
    chooseCommand(ID_RULE_CHECK);
    // The top layer does have a crossing, so an empty list shows that a cancelled check leaves no
    // markers.
    EXPECT_THAT(markers(), IsEmpty());
}

TEST_F(RuleCheck, ADeveloperMeasuresFromAPinToASegment)
{
    beDeveloper();
    const Handle route = board.route({}, board.top, {{0, 0}, {0, 1000}, {5000, 1000}});
    const Handle component = board.component("R1", {3000, 1700});
    // Segments count from 0, so 1 is the one from 0, 1000 to 5000, 1000. The pin at 3000, 1700
    // lies straight above it, at a distance of 1700 - 1000 = 700 units.
    setItemSelection({.itemClass = ItemClass::Route, .handle = route, .sub3 = 1}, false);
    setItemSelection({true, ItemClass::Component, component, ItemClass::Pin, 0}, false);
    expectDialog("RUVEX_MAIN_DIALOG", [](DialogUser user) {
        expectMessage(AllOf(HasSubstr("Route line:\n  0 1000\n  5000 1000\n\n"), HasSubstr("Pin:\n  3000 1700\n\n"),
                            EndsWith("Dist: 700")));
        user.press(setup::measure);
        user.cancel();
    });
    chooseCommand(ID_RULE_CHECK);
}

} // namespace
} // namespace torvane::test

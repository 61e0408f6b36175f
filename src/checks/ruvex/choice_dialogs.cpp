// The two dialogs in which rules and layers are moved between a list of those to check and a list of the others.

#include "ids.hpp"
#include "run.hpp"

#include "common/errors/errors.hpp"
#include "common/help/help.hpp"
#include "common/tollam/lists.hpp"
#include "database/stromel/units.hpp"

namespace torvane::ruvex {
namespace {

using namespace choice;

// Runs the rule dialog and the layer dialog through one routine, runChoice, which knows the lists
// only through the functions held here. Each dialog works on a draft: moving rows changes the
// draft, and refill then builds both lists from it again. The caller's choice is replaced only
// after OK, so Cancel leaves it as it was.
struct TwoLists {
    /// Lists the values that are chosen, or those that are not.
    std::function<void(Dialog, ControlId list, bool chosen)> fill;
    // Records one moved value in the draft. It does not touch the lists, which refill brings up to
    // date.
    std::function<void(int value, bool chosen)> choose;
    bool allowsNone = true;
};

void enableButtons(Dialog dialog, const TwoLists& lists)
{
    enableControl(dialog, add, getSelectedRow(dialog, unchecked) != none);
    enableControl(dialog, choice::remove, getSelectedRow(dialog, checked) != none);
    // Where an empty choice is not allowed, OK stays disabled until the checked list has a row.
    enableControl(dialog, okButton, lists.allowsNone || countRows(dialog, checked) > 0);
}

void refill(Dialog dialog, const TwoLists& lists)
{
    for (const ControlId list : {checked, unchecked}) {
        lists.fill(dialog, list, list == checked);
        // With no row selected in either list, both move buttons are disabled after each refill.
        selectAllRows(dialog, list, false);
    }
    enableButtons(dialog, lists);
}

bool runChoice(std::string_view templateName, Window owner, const TwoLists& lists, std::vector<Reaction> reactions = {})
{
    const auto react = [&](ControlId list, ControlId otherList, ControlId moveButton) {
        // Selecting in one list clears the other, so just one move button is usable at a time. The
        // control numbers are captured by value, because they are parameters of react and the
        // reactions run after it has returned.
        reactions.push_back(selected(list, [&lists, otherList](Dialog dialog) {
            selectAllRows(dialog, otherList, false);
            enableButtons(dialog, lists);
        }));
        reactions.push_back(clicked(moveButton, [&lists, list](Dialog dialog) {
            // The row numbers stay valid during the loop, since the lists are rebuilt only after
            // the last value is recorded. Rows that leave the unchecked list become chosen.
            for (const int row : getSelectedRows(dialog, list))
                lists.choose(getRowData(dialog, list, row), list == unchecked);
            refill(dialog, lists);
        }));
    };
    react(unchecked, checked, add);
    react(checked, unchecked, choice::remove);
    const auto result =
        runDialog(templateName, owner, {.opened = [&](Dialog dialog) { refill(dialog, lists); }, .on = reactions});
    // An empty result means that the dialog could not be run. It is reported here and then counts
    // as not accepted.
    if (!result)
        reportLastError();
    return result == okButton;
}

/// By the first letters of their names, and then by number.
void listRules(Dialog dialog, ControlId list, const RuleSet& rules)
{
    std::vector<ErrorRule> listed;
    for (int rule = 0; rule < errorRuleCount; ++rule)
        if (rules[rule])
            listed.push_back(ErrorRule{rule});
    std::ranges::stable_sort(listed, {}, [](ErrorRule rule) { return getErrorName(rule)[0]; });
    clearRows(dialog, list);
    // The rule's number goes with the row, and runChoice reads it back when the row is moved.
    for (const ErrorRule rule : listed)
        addRow(dialog, list, getErrorName(rule), static_cast<int>(rule));
}

} // namespace

bool chooseRules(Window owner, RuleSet& rules)
{
    const HelpScope help{HelpTopic::chooseRules};
    // Rules in neither group are not listed, and the buttons leave them alone, so their setting
    // passes through unchanged.
    const RuleSet offered = spacingRules() | singleItemRules();
    RuleSet draft = rules;
    const TwoLists lists{.fill = [&](Dialog dialog, ControlId list,
                                     bool chosen) { listRules(dialog, list, offered & (chosen ? draft : ~draft)); },
                         .choose = [&](int rule, bool chosen) { draft[rule] = chosen; },
                         .allowsNone = false};
    const auto setsAll = [&](ControlId button, RuleSet group, bool chosen) {
        return clicked(button, [&, group, chosen](Dialog dialog) {
            // Bits outside the group keep their value: clearing the spacing rules leaves the
            // chosen single item rules as they are.
            draft = chosen ? draft | group : draft & ~group;
            refill(dialog, lists);
        });
    };
    if (!runChoice("RUVEX_CHOOSE_TYPES_DIALOG", owner, lists,
                   {setsAll(everyRule, offered, true), setsAll(noRule, offered, false),
                    setsAll(everySpacingRule, spacingRules(), true), setsAll(noSpacingRule, spacingRules(), false),
                    setsAll(everySingleItemRule, singleItemRules(), true),
                    setsAll(noSingleItemRule, singleItemRules(), false)}))
        return false;
    rules = draft;
    return true;
}

bool chooseLayers(Window owner, std::vector<LayerChoice>& layers)
{
    const HelpScope help{HelpTopic::chooseLayers};
    std::vector<LayerChoice> draft = layers;
    // A layer without an entry gets one with the default choice. Adding an entry can move the
    // others, so the reference must be used at once and not kept.
    const auto choiceOf = [&](Layer layer) -> bool& {
        const auto found = std::ranges::find(draft, layer, &LayerChoice::layer);
        return (found != draft.end() ? *found : draft.emplace_back(LayerChoice{layer})).chosen;
    };
    const auto fill = [&](Dialog dialog, ControlId list, bool chosen) {
        refreshLayerList(dialog, list, checkableLayers, none, [&](Layer layer) { return choiceOf(layer) == chosen; });
    };
    // The third member keeps its default here, so OK also accepts an empty list of layers.
    if (!runChoice("RUVEX_CHOOSE_LAYERS_DIALOG", owner,
                   {fill, [&](Layer layer, bool chosen) { choiceOf(layer) = chosen; }}))
        return false;
    layers = draft;
    return true;
}

} // namespace torvane::ruvex

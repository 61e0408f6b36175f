// The Group and Ungroup commands.

#include "common/tollam/questions.hpp"
#include "display/vistrel/vistrel.hpp"
#include "editing/tolvin/tolvin.hpp"
#include "tools.hpp"

namespace torvane::quarn {
namespace {

/// A group is fixed as a whole or not at all.
void settleFixedMembers()
{
    // The walk stops at the first item for which its routine answers false, so true here means
    // that no fixed item was met and there is nothing to settle.
    if (enumSelection(tolvin::findFixedItem, EnumFlag::Attributes))
        return;
    const Answer answer = dlgMessageYesNoCancel(str::groupCaption, str::fixWholeGroup);
    // The group already exists when the question is asked, so cancelling has to take it apart
    // again. Yes fixes every member, and no leaves none fixed.
    if (answer == Answer::cancel)
        ungroupSelection();
    else
        tolvin::setSelectionFixed(answer == Answer::yes);
}

bool unfixMembers(const ItemRef& group)
{
    forEachPart(group, tolvin::unfixItem);
    return true;
}

} // namespace

bool group(EventRecord&)
{
    if (!isAnythingSelected())
        return true;
    if (groupSelection() != none) {
        vistrel::drawSelection();
        settleFixedMembers();
    }
    sendEvent(EV_SELECTION_CHANGED);
    return true;
}

bool ungroup(EventRecord&)
{
    if (!isAnythingSelected())
        return true;
    // Asked while the groups still exist, since both walks go by group. Cancel leaves the groups
    // and the selection as they were and sends no event, while no goes on to ungroup with the
    // members still fixed.
    if (!enumSelectedType(tolvin::findFixedItem, ItemClass::Group, EnumFlag::Groups)) {
        const Answer answer = dlgMessageYesNoCancel(str::ungroupCaption, str::unfixMembers);
        if (answer == Answer::cancel)
            return true;
        if (answer == Answer::yes)
            enumSelectedType(unfixMembers, ItemClass::Group, EnumFlag::Groups);
    }
    ungroupSelection();
    sendEvent(EV_SELECTION_CHANGED);
    return true;
}

bool isGroupAllowed(const SelectionOverview& selection)
{
    return selection.itemCount > 0;
}

bool isUngroupAllowed(const SelectionOverview& selection)
{
    return selection.itemCount > 0 && selection.groupCount > 0;
}

} // namespace torvane::quarn

// Which commands the selection allows.

#include "shell.hpp"

#include "editing/quarn/quarn.hpp"
#include "editing/tolvin/tolvin.hpp"

namespace torvane::shell {
namespace {

struct Condition {
    EventId command;
    bool (*isAllowed)(const SelectionOverview&);
};

const std::vector<Condition> buttonConditions{
    {ID_EDIT_SEGMENT, quarn::isSegmentEditAllowed},
    {ID_QUERY, quarn::isQueryAllowed},
};

const std::vector<Condition> menuConditions{
    {ID_FIX, tolvin::isFixAllowed},
    {ID_UNFIX, tolvin::isUnfixAllowed},
    {ID_GROUP, quarn::isGroupAllowed},
    {ID_UNGROUP, quarn::isUngroupAllowed},
};

void enableButton(EventId command, bool enabled)
{
    GUIsetToolState(toolBar(), command, enabled ? ToolState::normal : ToolState::grey);
}

} // namespace

bool refreshCommandStates(EventRecord&)
{
    const SelectionOverview selection = getSelectionOverview();
    for (const Condition& condition : buttonConditions)
        enableButton(condition.command, condition.isAllowed(selection));
    for (const Condition& condition : menuConditions)
        enableCommand(condition.command, condition.isAllowed(selection));
    return false;
}

} // namespace torvane::shell

// Which commands the selection allows.

#include "shell.hpp"

namespace torvane::shell {
namespace {

struct Condition {
    EventId command;
    bool (*isAllowed)(const SelectionOverview&);
};

const std::vector<Condition> buttonConditions{};

const std::vector<Condition> menuConditions{};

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

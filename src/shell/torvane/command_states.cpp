// Which commands the selection allows.

#include "shell.hpp"

#include "editing/fendry/fendry.hpp"
#include "editing/quarn/quarn.hpp"
#include "editing/tolvin/tolvin.hpp"

namespace torvane::shell {
namespace {

struct Condition {
    EventId command;
    bool (*isAllowed)(const SelectionOverview&);
};

const std::vector<Condition> buttonConditions{
    {ID_EDIT_SEGMENT, quarn::isSegmentEditAllowed}, {ID_MODIFY_ARC, fendry::isModifyArcAllowed},
    {ID_ARC_TO_LINE, fendry::isArcToLineAllowed},   {ID_QUERY, quarn::isQueryAllowed},
    {ID_CUT, fendry::isCutSelectionAllowed},        {ID_COPY, fendry::isCopySelectionAllowed},
    {ID_PASTE, fendry::isPasteClipboardAllowed},
};

const std::vector<Condition> menuConditions{
    {ID_CUT, fendry::isCutSelectionAllowed},
    {ID_COPY, fendry::isCopySelectionAllowed},
    {ID_PASTE, fendry::isPasteClipboardAllowed},
    {ID_DELETE, fendry::isClearSelectionAllowed},
    {ID_FIX, tolvin::isFixAllowed},
    {ID_UNFIX, tolvin::isUnfixAllowed},
    {ID_GROUP, quarn::isGroupAllowed},
    {ID_UNGROUP, quarn::isUngroupAllowed},
    {ID_NECK, fendry::isNeckRouteAllowed},
    {ID_RENUMBER_PINS, fendry::isRenumberPinsAllowed},
    {ID_FILLET, fendry::isMitreCornerAllowed},
    {ID_MITRE, fendry::isMitreCornerAllowed},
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

bool refreshPasteState(EventRecord&)
{
    const bool allowed =
        getDesignType() != DesignType::NoDesign && fendry::isPasteClipboardAllowed(getSelectionOverview());
    enableButton(ID_PASTE, allowed);
    enableCommand(ID_PASTE, allowed);
    return false;
}

} // namespace torvane::shell

// The commands that start an interactive tool. Several act on the selection when there is one.

#include "shell.hpp"

#include "common/dyn/commands.hpp"
#include "editing/fendry/fendry.hpp"
#include "editing/quarn/quarn.hpp"

namespace torvane::shell {
namespace {

bool isSomethingSelected(EventRecord&)
{
    return isAnythingSelected();
}

bool isNothingSelected(EventRecord&)
{
    return !isAnythingSelected();
}

bool releaseTool(EventRecord&)
{
    GUIreleaseCurrentTool(toolBar());
    return false;
}

// clang-format off
constexpr Row rows[] = {
    // Selecting and changing
    {always, ID_POINTER,           nullptr,             quarn::pointerMode,             stay},
    {always, ID_MOVE,              nullptr,             quarn::moveMode,                stay},
    {always, ID_ROTATE,            isNothingSelected,   quarn::rotateMode,              stay},
    {always, ID_ROTATE,            isSomethingSelected, fendry::rotateSelectionOneStep, stay},
    {always, ID_MIRROR,            nullptr,             fendry::mirrorMode,             stay},
    {always, ID_MODIFY_ARC,        nullptr,             fendry::modifyArcMode,          stay},
    {always, ID_ARC_TO_LINE,       nullptr,             fendry::arcToLineMode,          stay},
    {always, ID_EDIT_SEGMENT,      isNothingSelected,   quarn::segmentEditMode,         stay},
    {always, ID_QUERY,             isNothingSelected,   quarn::queryMode,               stay},
    {always, ID_QUERY,             isSomethingSelected, dynEditableQuery,               stay},
    {always, EV_QUERY_PICKED_ITEM, nullptr,             dynEditableQueryPickedItem,     stay},
    {always, EV_QUERY_SELECTION,   nullptr,             dynEditableQuerySelection,      stay},

    // Ending
    {always, EV_TOOL_FINISHED,     nullptr,             finishTool,                     stay},
    {always, EV_TOOL_RELEASED,     nullptr,             releaseTool,                    stay},
};
// clang-format on

} // namespace

bool finishTool(EventRecord& event)
{
    releaseTool(event);
    GUIsetToolState(toolBar(), ID_POINTER, ToolState::pressed);
    quarn::pointerMode(event);
    return false;
}

void declareInteractiveTools(Network network)
{
    onEvent(network, rows);
}

} // namespace torvane::shell

// The set of tool networks, and the routines that the libraries above lend.

#include "tools.hpp"

#include "common/help/help.hpp"

namespace torvane::quarn {
namespace {

// Holds the routines that higher libraries lend to the selection tools, so that the tools can call
// them without depending on those libraries. The two setters fill one shared record, editModes and
// singleAddConnection read it at the time of a call, and unlentRoutines lists what has not been
// given yet. The remaining routines load networks into a common set and deal with prompts and the
// end of a tool.
struct LentRoutines {
    EditModes editModes;
    EventRoutine addConnection = nullptr;
} lent;

} // namespace

SetId getIntToolsSetId()
{
    // Fetched on the first call and then kept, so all tools loaded here belong to the same set.
    static const SetId tools = getUniqueSetId();
    return tools;
}

void setEditModes(const EditModes& modes)
{
    lent.editModes = modes;
}

// Refers to the record itself, so a later setEditModes shows through a reference already held.
const EditModes& editModes()
{
    return lent.editModes;
}

void setConnectionStarter(EventRoutine singleAddConnection)
{
    lent.addConnection = singleAddConnection;
}

std::vector<std::string_view> unlentRoutines()
{
    const EditModes& modes = lent.editModes;
    // The 19 edit modes and the connection starter make 20 rows. The count is checked below, but
    // the pairing of name and member is not.
    const std::pair<std::string_view, bool> routines[] = {
        {"initMoveSelectionTN", bool(modes.initMoveSelectionTN)},
        {"initStretchTdpTN", bool(modes.initStretchTdpTN)},
        {"initRotateSelectionTN", bool(modes.initRotateSelectionTN)},
        {"beginMoveSelection", bool(modes.beginMoveSelection)},
        {"beginStretchTeardrop", bool(modes.beginStretchTeardrop)},
        {"beginRotateSelection", bool(modes.beginRotateSelection)},
        {"cornerPicked", bool(modes.cornerPicked)},
        {"isSingleTeardropSelected", bool(modes.isSingleTeardropSelected)},
        {"prepareForSegEdit", bool(modes.prepareForSegEdit)},
        {"updateSegEditPosition", bool(modes.updateSegEditPosition)},
        {"addCornerInSegEdit", bool(modes.addCornerInSegEdit)},
        {"finishSegEdit", bool(modes.finishSegEdit)},
        {"cancelSegEdit", bool(modes.cancelSegEdit)},
        {"redrawSegEdit", bool(modes.redrawSegEdit)},
        {"layerChgSegEdit", bool(modes.layerChgSegEdit)},
        {"viaChgSegEdit", bool(modes.viaChgSegEdit)},
        {"mirrorSegEdit", bool(modes.mirrorSegEdit)},
        {"neckSegEdit", bool(modes.neckSegEdit)},
        {"unrouteSegEdit", bool(modes.unrouteSegEdit)},
        {"singleAddConnection", lent.addConnection != nullptr},
    };
    // Every routine of the edit modes is one pointer, so a routine added there and not here is caught.
    static_assert(sizeof(routines) / sizeof(routines[0]) == sizeof(EditModes) / sizeof(Lent<void()>) + 1);
    std::vector<std::string_view> unlent;
    for (const auto& [name, given] : routines)
        if (!given)
            unlent.push_back(name);
    return unlent;
}

bool singleAddConnection(EventRecord& event)
{
    // Answers false when no starter has been lent.
    return lent.addConnection && lent.addConnection(event);
}

Network loadTool(Window window, Registration declare, std::string_view name)
{
    const Network network{getIntToolsSetId(), getUniqueNetworkId()};
    loadTN(network, window, declare, name);
    return network;
}

void enterTool(StringId prompt, HelpContext help)
{
    setHelpContext(help);
    sendEvent(EV_SHOW_PROMPT, prompt);
}

void promptAgain(Network tool, StringId prompt)
{
    // Another tool that was chosen meanwhile has shown its own.
    if (isNetworkRunning(tool))
        postEvent(EV_SHOW_PROMPT, prompt);
}

bool endTool(EventRecord&)
{
    // Posted, so the action that asked for the end returns before the event is handled.
    postEvent(EV_TOOL_FINISHED);
    return true;
}

} // namespace torvane::quarn

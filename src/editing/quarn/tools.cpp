// The set of tool networks, and the routines that the libraries above lend.

#include "tools.hpp"

#include "common/help/help.hpp"

namespace torvane::quarn {
namespace {

struct LentRoutines {
    EditModes editModes;
    EventRoutine addConnection = nullptr;
} lent;

} // namespace

SetId getIntToolsSetId()
{
    static const SetId tools = getUniqueSetId();
    return tools;
}

void setEditModes(const EditModes& modes)
{
    lent.editModes = modes;
}

const EditModes& editModes()
{
    return lent.editModes;
}

void setConnectionStarter(EventRoutine singleAddConnection)
{
    lent.addConnection = singleAddConnection;
}

bool singleAddConnection(EventRecord& event)
{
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

bool endTool(EventRecord&)
{
    postEvent(EV_TOOL_FINISHED);
    return true;
}

} // namespace torvane::quarn

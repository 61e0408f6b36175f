// The Highlight Nets command.

#include "ids.hpp"
#include "recon.hpp"

#include "common/help/help.hpp"
#include "database/stromel/stromel.hpp"
#include "platform/gui/gui.hpp"
#include "platform/hovrel/events.hpp"

namespace torvane::recon {
namespace {

// Opens the Highlight Nets dialog with a filter on the selected nets if connections or routes are
// selected, else by name, and sends an event only if the dialog was accepted and something
// changed.
NetFilter firstFilter()
{
    const SelectionOverview selection = getSelectionOverview();
    const bool netsSelected = selection.connectionCount > 0 || selection.routeCount > 0;
    return {.mode = netsSelected ? NetFilterMode::selected : NetFilterMode::netName};
}

} // namespace

bool highlightNet(EventRecord&)
{
    // Static, so only the first call looks at the selection; later ones reuse the same filter.
    static NetFilter filter = firstFilter();
    const HelpScope help{HelpTopic::highlightNets};
    bool anyChanged = false;
    if (displayDialogChooseNets(GUIgetMainWindow(), isNetHighlighted, setNetHighlighted, anyChanged, filter) &&
        anyChanged)
        sendEvent(EV_NETS_HIGHLIGHTED);
    return true;
}

} // namespace torvane::recon

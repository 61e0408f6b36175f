// The command, and its choice of nets.

#include "ids.hpp"
#include "pulmar.hpp"

#include "automation/recon/recon.hpp"
#include "common/errors/errors.hpp"
#include "common/help/help.hpp"
#include "common/tollam/tollam.hpp"
#include "database/stromel/stromel.hpp"
#include "platform/gui/gui.hpp"

namespace torvane::pulmar {
namespace {

enum class Scope { all, selected, chosen };

constexpr RadioRow<Scope> scopes[] = {{control::allNets, Scope::all},
                                      {control::selectedConnections, Scope::selected},
                                      {control::chosenNets, Scope::chosen}};

/// The user's last choices.
struct Kept {
    Scope scope = Scope::all;
    NetFilter filter;
} kept;

/// The nets of the selected whole connections and routes that are not fixed, members of a selected group among them.
/// Routes are what merging works on, so they count here, where reconnection leaves them out.
std::vector<Handle> selectedNets()
{
    std::vector<Handle> nets;
    for (const ItemRef& ref : getSelection(EnumFlag::AsSelected))
        if (isConnectionClass(ref.itemClass) && ref.sub1 == ItemClass::None && !isConFixed(ref.handle))
            nets.push_back(getConNet(ref.handle));
    return nets;
}

void followScope(Dialog dialog)
{
    enableControl(dialog, control::chooseNets, isChecked(dialog, control::chosenNets));
}

bool askForScope(bool hasSelection)
{
    DialogHandler handler{
        .opened =
            [&](Dialog dialog) {
                enableControl(dialog, control::selectedConnections, hasSelection);
                dlgCheckRadioButton(dialog, scopes,
                                    hasSelection                    ? Scope::selected
                                    : kept.scope == Scope::selected ? Scope::all
                                                                    : kept.scope);
                followScope(dialog);
            },
        .accepted =
            [](Dialog dialog) {
                kept.scope = dlgGetCheckedRadioButton(dialog, scopes);
                endDialog(dialog, true);
            },
        .on = {clicked(control::chooseNets,
                       [](Dialog dialog) { recon::chooseMarkedNets(dialog, NetMark::chosen, kept.filter); })},
    };
    for (const auto& scope : scopes)
        handler.on.push_back(clicked(scope.button, followScope));
    const auto result = runDialog("PULMAR_MAIN_DIALOG", GUIgetMainWindow(), handler);
    if (!result)
        reportLastError();
    return result.value_or(false);
}

} // namespace

bool pulmarnections(EventRecord&)
{
    const HelpScope help{HelpTopic::merging};
    const std::vector<Handle> selected = selectedNets();
    if (!askForScope(!selected.empty()))
        return true;

    const CursorScope hourglass;
    // Nets merged by an earlier run are merged again whatever the scope, chosen nets too.
    recon::markAllNets(NetMark::merged, false);
    if (kept.scope != Scope::chosen)
        recon::markAllNets(NetMark::chosen, kept.scope == Scope::all);
    if (kept.scope == Scope::selected)
        for (const Handle net : selected)
            recon::setNetMark(net, NetMark::chosen, true);
    if (!mergeMarkedNets(kept.scope == Scope::selected, NetMark::chosen))
        reportLastError();
    // Whatever the scope, a track that merging deletes loses its selection first.
    sendEvent(EV_SELECTION_CHANGED);
    postEvent(EV_REDRAW_REQUESTED);
    return true;
}

} // namespace torvane::pulmar

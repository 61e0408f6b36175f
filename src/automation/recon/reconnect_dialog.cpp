// The Reconnect command.

#include "ids.hpp"
#include "recon.hpp"

#include "common/errors/errors.hpp"
#include "common/help/help.hpp"
#include "common/tollam/fields.hpp"
#include "database/stromel/stromel.hpp"
#include "platform/gui/gui.hpp"
#include "platform/hovrel/events.hpp"

namespace torvane::recon {
namespace {

using namespace reconnecting;

// Runs the Reconnect command: it notes the selected connections, asks for the options, marks the
// nets they apply to and has reconnectMarkedNets rewrite these. The answers stay in `options` from
// one run to the next, while the choice of nets is kept as marks on the nets themselves. Events go
// out last, when the nets and the selection have reached their new state.
enum class Mode { all = 0, selected = 1, chosen = 2 };

// Serves both to check the button of a mode and to read the mode back.
constexpr RadioRow<Mode> modeButtons[] = {
    {allNets, Mode::all}, {selectedNets, Mode::selected}, {chosenNets, Mode::chosen}};

struct ReconOptions {
    Mode mode = Mode::all;
    bool weighted = false;
    Weighting direction = Weighting::alongX;
    NetFilter chosenFilter;
    NetFilter weightedFilter;
} options;

/// Those that are selected as a whole and not fixed; a selected group stands for itself, not for its connections.
/// Routes are left out, for reconnection never changes them; merging counts them, and so chooses its own.
std::vector<Handle> selectedConnections()
{
    std::vector<Handle> connections;
    const auto collect = [&](const ItemRef& ref) {
        if (ref.sub1 == ItemClass::None && !isConFixed(ref.handle))
            connections.push_back(ref.handle);
        return true;
    };
    enumSelectedType(collect, ItemClass::Connection, EnumFlag::Groups);
    return connections;
}

// Reads the state from the buttons, so it serves the opening dialog as well as each click, and
// must run after the buttons are set.
void enableDependents(Dialog dialog)
{
    enableControl(dialog, chooseNets, isChecked(dialog, chosenNets));
    enableControls(dialog, {directionLabel, direction, chooseWeighted}, isChecked(dialog, weighting));
}

void showOptions(Dialog dialog, bool anySelected)
{
    // The button for the selection is about to be disabled, so a mode remembered from an earlier
    // run must not leave it checked.
    if (!anySelected && options.mode == Mode::selected)
        options.mode = Mode::all;
    dlgCheckRadioButton(dialog, modeButtons, options.mode);
    enableControl(dialog, selectedNets, anySelected);
    setChecked(dialog, weighting, options.weighted);
    addRow(dialog, direction, "X", static_cast<int>(Weighting::alongX));
    addRow(dialog, direction, "Y", static_cast<int>(Weighting::alongY));
    selectRowByData(dialog, direction, static_cast<int>(options.direction));
    enableDependents(dialog);
}

void takeOptions(Dialog dialog)
{
    options.mode = dlgGetCheckedRadioButton(dialog, modeButtons);
    // The row carries the number of the Weighting that showOptions stored with it, so the order of
    // the rows does not matter.
    options.direction = Weighting{getRowData(dialog, direction, getSelectedRow(dialog, direction))};
    options.weighted = isChecked(dialog, weighting);
    endDialog(dialog, true);
}

bool askForOptions(bool anySelected)
{
    // The filter is held by reference, which stays valid because `options` lives as long as the
    // program. The nets get their marks while this dialog is still open, so cancelling it does not
    // take them back.
    const auto chooser = [](Flags mark, NetFilter& filter) {
        return [mark, &filter](Dialog dialog) { chooseMarkedNets(dialog, mark, filter); };
    };
    const auto result =
        runDialog("RECON_MAIN_DIALOG", GUIgetMainWindow(),
                  {.opened = [&](Dialog dialog) { showOptions(dialog, anySelected); },
                   .accepted = takeOptions,
                   .on = {clicked(allNets, enableDependents), clicked(selectedNets, enableDependents),
                          clicked(chosenNets, enableDependents), clicked(weighting, enableDependents),
                          clicked(chooseNets, chooser(NetMark::chosen, options.chosenFilter)),
                          clicked(chooseWeighted, chooser(NetMark::weighted, options.weightedFilter))}});
    // No value means that the dialog failed, which is reported; false means that it was not
    // accepted. Both stop the command.
    if (!result)
        reportLastError();
    return result.value_or(false);
}

void reconnectAsAsked(const std::vector<Handle>& selection)
{
    const CursorScope hourglass;
    const bool selectedOnly = options.mode == Mode::selected;
    // The chosen mode keeps the marks set through the dialog. The other modes overwrite them:
    // either every net is marked, or all are cleared so that the loop below marks just the nets of
    // the selected connections.
    if (options.mode != Mode::chosen)
        markAllNets(NetMark::chosen, !selectedOnly);
    if (selectedOnly)
        for (const Handle connection : selection)
            setNetMark(getConNet(connection), NetMark::chosen, true);

    const ReconResult result = reconnectMarkedNets({.weighting = options.weighted ? options.direction : Weighting::none,
                                                    .rewrite = true,
                                                    .selectedOnly = selectedOnly});
    // Loose connections lose their selection even where there is nothing to rearrange, and the picture must show it.
    const bool selectionTouched = !selection.empty() && (selectedOnly || selection != selectedConnections());
    // With connections 7 and 9 selected and all nets asked for, reading deselects a loose 7 but
    // leaves a kept 9. The lists then differ, and both events are sent even if no tree was built.
    if (result.reconnected || selectionTouched)
        sendEvent(EV_NETS_RECONNECTED);
    if (selectionTouched)
        sendEvent(EV_SELECTION_CHANGED);
}

} // namespace

bool runReconnect(EventRecord&)
{
    const HelpScope helpScope{HelpTopic::reconnect};
    // With an area left from earlier, edges that leave it would count as length 0.
    setReconArea(nullptr);
    // Taken before anything is rewritten, since reading the nets deselects loose connections.
    const std::vector<Handle> selection = selectedConnections();
    if (askForOptions(!selection.empty()))
        reconnectAsAsked(selection);
    return true;
}

} // namespace torvane::recon

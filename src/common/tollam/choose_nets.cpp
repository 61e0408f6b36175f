// The Choose Nets dialog. The rows of both its lists carry their nets as data.
#include "common/tollam/choose_nets.hpp"

#include "common/errors/errors.hpp"
#include "common/pivrel/pivrel.hpp"
#include "common/tollam/fields.hpp"
#include "common/tollam/ids.hpp"
#include "common/tollam/net_lists.hpp"
#include "database/stromel/nets.hpp"
#include "database/stromel/walks.hpp"
#include "platform/gui/gui.hpp"

#include <ranges>
#include <unordered_set>

namespace torvane::inline tollam {
namespace {

// Lets the user pick nets by moving them from a list of candidates, found by a filter, to a list
// of chosen nets. The reactions work on the two lists and on a copy of the filter, and the chosen
// list itself holds the choice while the dialog is open. On acceptance that list is compared with
// the caller's own record and passed back net by net, so a cancel leaves the caller's choice and
// filter as they were.
constexpr int patternLength = 200;

// Used both to set the right button at the start and to give each button its reaction, so a new
// mode needs a row here.
constexpr RadioRow<NetFilterMode> modes[] = {
    {chooseNets::byName, NetFilterMode::netName},        {chooseNets::byPin, NetFilterMode::componentPin},
    {chooseNets::byRouteCode, NetFilterMode::routeCode}, {chooseNets::byMixedWidths, NetFilterMode::mixedWidths},
    {chooseNets::bySelection, NetFilterMode::selected},  {chooseNets::byHighlight, NetFilterMode::highlighted},
};

/// Null for a mode that takes none.
std::string* patternOfMode(NetFilter& filter)
{
    // The pointer leads into the filter itself, so takePattern can write through it, and each
    // pattern survives a change to another mode and back.
    switch (filter.mode) {
    case NetFilterMode::componentPin: return &filter.pinPattern;
    case NetFilterMode::routeCode: return &filter.routeCodePattern;
    case NetFilterMode::mixedWidths:
    case NetFilterMode::selected:
    case NetFilterMode::highlighted: return nullptr;
    default: return &filter.netPattern;
    }
}

std::vector<Handle> chosenNets(Dialog dialog)
{
    std::vector<Handle> nets;
    for (int row = 0, count = countRows(dialog, chooseNets::chosen); row < count; ++row)
        nets.push_back(getRowData(dialog, chooseNets::chosen, row));
    return nets;
}

std::unordered_set<Handle> chosenSet(Dialog dialog)
{
    const std::vector<Handle> nets = chosenNets(dialog);
    return {nets.begin(), nets.end()};
}

void showMode(Dialog dialog, NetFilter& filter)
{
    const std::string* pattern = patternOfMode(filter);
    if (pattern)
        setText(dialog, chooseNets::pattern, *pattern);
    enableControl(dialog, chooseNets::pattern, pattern != nullptr);
    listNets(dialog, chooseNets::candidates, findCandidateNets(filter));
}

void takePattern(Dialog dialog, NetFilter& filter)
{
    if (std::string* pattern = patternOfMode(filter)) {
        *pattern = getText(dialog, chooseNets::pattern);
        listNets(dialog, chooseNets::candidates, findCandidateNets(filter));
    }
}

void addSelected(Dialog dialog)
{
    // Taken once, before rows are added. A net that is chosen already gets no second row: with B
    // chosen, selecting B and C adds C alone.
    const auto already = chosenSet(dialog);
    for (const int row : getSelectedRows(dialog, chooseNets::candidates))
        if (const Handle net = getRowData(dialog, chooseNets::candidates, row); !already.contains(net))
            addRow(dialog, chooseNets::chosen, getNetName(net), net);
}

void removeSelected(Dialog dialog)
{
    // Fetched before the selection is cleared, which would otherwise leave nothing to delete.
    const std::vector<int> rows = getSelectedRows(dialog, chooseNets::chosen);
    selectAllRows(dialog, chooseNets::chosen, false);
    // Goes from the last row up so that the numbers still to come stay right: deleting row 1 first
    // would turn row 3 into row 2. This relies on getSelectedRows giving rising numbers.
    for (const int row : rows | std::views::reverse)
        deleteRow(dialog, chooseNets::chosen, row);
}

std::optional<std::string> askForListFile(Dialog dialog, bool save)
{
    return getFileName(dialog, {.title = save ? str::saveNetList : str::loadNetList,
                                .initialName = "*.sig",
                                .defaultExtension = "SIG",
                                .types = {{str::netListFiles, "*.sig"}},
                                .save = save});
}

void loadList(Dialog dialog)
{
    const auto path = askForListFile(dialog, false);
    // Begun after the file dialog has closed, so that it covers the reading only.
    const CursorScope hourglass;
    File file = path ? openTextFile(*path, FileMode::read) : File{};
    if (!file)
        return;
    const auto nets = readNetList(file);
    // If the list could not be read, no nets are passed on and the file name is emptied.
    listNets(dialog, chooseNets::chosen, nets.value_or(std::vector<Handle>{}));
    setText(dialog, chooseNets::fileName, nets ? *path : "");
}

void saveList(Dialog dialog)
{
    const auto path = askForListFile(dialog, true);
    if (!path)
        return;
    const CursorScope hourglass;
    // The shown name changes only when the file was written; a failure keeps the old one.
    if (writeNetList(*path, chosenNets(dialog)))
        setText(dialog, chooseNets::fileName, *path);
    else
        reportLastError();
}

// The reactions keep a reference to the filter, so it must live until the dialog has ended, as the
// local copy in displayDialogChooseNets does.
std::vector<Reaction> reactionsFor(NetFilter& filter)
{
    std::vector<Reaction> reactions{
        changed(chooseNets::pattern, [&](Dialog dialog) { takePattern(dialog, filter); }),
        clicked(chooseNets::add, addSelected),
        clicked(chooseNets::remove, removeSelected),
        clicked(chooseNets::allCandidates, [](Dialog dialog) { selectAllRows(dialog, chooseNets::candidates, true); }),
        clicked(chooseNets::allChosen, [](Dialog dialog) { selectAllRows(dialog, chooseNets::chosen, true); }),
        clicked(chooseNets::load, loadList),
        clicked(chooseNets::save, saveList),
    };
    for (const auto& row : modes)
        reactions.push_back(clicked(row.button, [&filter, mode = row.value](Dialog dialog) {
            // Set first, since showMode reads the mode to find the pattern and the candidates.
            filter.mode = mode;
            showMode(dialog, filter);
        }));
    return reactions;
}

} // namespace

bool displayDialogChooseNets(Window owner, Callback<bool(Handle net)> isChosen,
                             Callback<void(Handle net, bool chosen)> setChosen, bool& anyChanged, NetFilter& filter)
{
    // Set at once, so that it also holds after a cancel or a failed opening.
    anyChanged = false;
    NetFilter working = filter;
    const auto show = [&](Dialog dialog) {
        dlgCheckRadioButton(dialog, modes, working.mode);
        limitText(dialog, chooseNets::pattern, patternLength);
        showMode(dialog, working);
        for (const Handle net : each(nextNetItem))
            if (isChosen(net))
                addRow(dialog, chooseNets::chosen, getNetName(net), net);
    };
    const auto accept = [&](Dialog dialog) {
        const auto chosen = chosenSet(dialog);
        for (const Handle net : each(nextNetItem)) {
            // Compared before setChosen is called, since that may change what isChosen answers.
            // setChosen is then called for every net, changed or not.
            anyChanged = anyChanged || chosen.contains(net) != isChosen(net);
            setChosen(net, chosen.contains(net));
        }
        filter = working;
        endDialog(dialog, 1);
    };
    const auto result =
        runDialog("TOLLAM_CHOOSE_NETS", owner, {.opened = show, .accepted = accept, .on = reactionsFor(working)});
    if (!result)
        reportLastError();
    // This is false for a dialog that could not run as well, since an empty optional does not
    // equal 1.
    return result == 1;
}

} // namespace torvane::inline tollam

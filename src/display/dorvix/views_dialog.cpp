// The Views dialog: the current view by its numbers, and the design's named views.

#include "dorvix.hpp"
#include "ids.hpp"

#include "common/errors/errors.hpp"
#include "common/help/help.hpp"
#include "common/tollam/tollam.hpp"
#include "common/utility/utility.hpp"
#include "database/stromel/stromel.hpp"
#include "display/vistrel/vistrel.hpp"
#include "platform/gui/gui.hpp"

namespace torvane::dorvix {
namespace {

// Runs the Views dialog over the design's fixed number of view slots, where an empty name marks a
// free slot. Rows of the combo carry slot numbers, and the handlers read the record afresh from
// the design by that number. New, Rename, Update and Delete write to the design at once, so
// cancelling does not undo them. The current view changes only in accept.
NameRules viewNameRules()
{
    // The lambda tells whether a name is taken. The empty name is ruled out first because looking
    // it up finds a free slot, as createView does on purpose.
    return {NameLimit::view, [](const std::string& name) { return !name.empty() && findDisUserView(name) != none; },
            validViewName};
}

/// The fields show a centre only to the precision of the design's units.
bool isCurrentView(const ViewRecord& view)
{
    const ViewRecord current = getDisCurrentView();
    const auto same = [](Length a, Length b) { return dsuToUserUnitString(a) == dsuToUserUnitString(b); };
    // The scale is compared term by term, so 1:2 and 2:4 count as different views.
    return same(view.centre.x, current.centre.x) && same(view.centre.y, current.centre.y) &&
           view.scaleMul == current.scaleMul && view.scaleDiv == current.scaleDiv;
}

void showView(Dialog dialog, const ViewRecord& view)
{
    setDlgCoord(dialog, views::x, view.centre.x);
    setDlgCoord(dialog, views::y, view.centre.y);
    setDlgScale(dialog, views::scale, {view.scaleMul, view.scaleDiv});
}

/// Without a name. A refused field is reported.
std::optional<ViewRecord> readView(Dialog dialog)
{
    DsPoint centre;
    ScaleRatio scale;
    // Reading stops at the first refused field, so the later ones are not checked until that one
    // is right.
    if (getDlgCoord(dialog, views::x, centre.x) && getDlgCoord(dialog, views::y, centre.y) &&
        getDlgScale(dialog, views::scale, scale, vistrel::smallestViewScale, vistrel::largestViewScale))
        return ViewRecord{centre, scale.numerator, scale.denominator};
    return {};
}

int chosenSlot(Dialog dialog)
{
    return getSelectedData(dialog, views::names).value_or(none);
}

void enableActions(Dialog dialog)
{
    enableControls(dialog, {views::rename, views::update, views::remove}, chosenSlot(dialog) != none);
}

void listViews(Dialog dialog, int chosen)
{
    clearRows(dialog, views::names);
    // Free slots get no row, so row and slot numbers can differ: with only slots 0 and 2 named,
    // two rows carry 0 and 2.
    for (int slot = 0; slot < maxUserViews; ++slot)
        if (const std::string name = getDisUserView(slot).name; !name.empty())
            addRow(dialog, views::names, name, slot);
    selectRowByData(dialog, views::names, chosen);
    // Has to follow the selection, which decides whether the buttons are enabled.
    enableActions(dialog);
}

// The view is a copy, so giving it a name leaves the caller's record alone. An empty name frees
// the slot.
void storeView(int slot, ViewRecord view, std::string name)
{
    view.name = std::move(name);
    putDisUserView(slot, view);
}

// When several named views match, the lowest slot wins.
int findCurrentView()
{
    for (int slot = 0; slot < maxUserViews; ++slot)
        if (const ViewRecord view = getDisUserView(slot); !view.name.empty() && isCurrentView(view))
            return slot;
    return none;
}

void open(Dialog dialog)
{
    showView(dialog, getDisCurrentView());
    listViews(dialog, findCurrentView());
}

void choose(Dialog dialog)
{
    if (const int slot = chosenSlot(dialog); slot != none)
        showView(dialog, getDisUserView(slot));
    enableActions(dialog);
}

void createView(Dialog dialog)
{
    // The fields are read before the name is asked for, so nobody types a name for a view that
    // would be refused.
    const auto view = readView(dialog);
    const auto name =
        view ? displayNewNameDialog(dialog, str::newViewPrompt, HelpTopic::newView, viewNameRules()) : std::nullopt;
    if (!name)
        return;
    const int slot = findDisUserView({});
    // All slots are in use; nothing has been stored yet.
    if (slot == none)
        return displayError(dialog, str::tooManyViews);
    storeView(slot, *view, *name);
    listViews(dialog, slot);
}

void renameView(Dialog dialog)
{
    // Needs a chosen view, which enableActions ensures by disabling the button without one.
    const int slot = chosenSlot(dialog);
    const ViewRecord view = getDisUserView(slot);
    if (const auto name = displayRenameDialog(dialog, HelpTopic::renameView, view.name, view.name, viewNameRules())) {
        storeView(slot, view, *name);
        listViews(dialog, slot);
    }
}

void deleteView(Dialog dialog)
{
    const int slot = chosenSlot(dialog);
    if (const ViewRecord view = getDisUserView(slot); displayConfirmDeleteDialog(dialog, str::deleteView, view.name)) {
        storeView(slot, view, {});
        listViews(dialog, none);
    }
}

/// Stores the fields in the chosen view, if there is one, and gives them.
std::optional<ViewRecord> updateView(Dialog dialog)
{
    const auto view = readView(dialog);
    if (const int slot = chosenSlot(dialog); view && slot != none)
        storeView(slot, *view, getDisUserView(slot).name);
    // The view is returned even when no slot is chosen, because accept needs it for the current
    // view.
    return view;
}

void accept(Dialog dialog)
{
    // OK also stores the fields in the chosen named view. If a field is refused, the dialog stays
    // open.
    const auto view = updateView(dialog);
    if (!view)
        return;
    // Fields hold rounded numbers. Without this check, an untouched dialog would replace the exact
    // centre with the rounded one and cause a redraw.
    if (!isCurrentView(*view)) {
        changeDisCurrentView(*view);
        postEvent(EV_DISPLAY_CHANGED);
    }
    endDialog(dialog, 1);
}

} // namespace

bool setupViews(EventRecord&)
{
    const HelpScope help{HelpTopic::views};
    // A result of zero is taken as a failure to run the dialog and is reported.
    if (!runDialog("DORVIX_VIEW_INFO", GUIgetMainWindow(),
                   {.opened = open,
                    .accepted = accept,
                    .on = {selected(views::names, choose), clicked(views::create, createView),
                           clicked(views::rename, renameView), clicked(views::remove, deleteView),
                           clicked(views::update, updateView)}}))
        reportLastError();
    return true;
}

} // namespace torvane::dorvix

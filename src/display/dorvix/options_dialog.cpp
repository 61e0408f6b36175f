// The Display Options dialog, and its colour files.

#include "categories.hpp"
#include "dorvix.hpp"

#include "common/dyn/pcbqpx.hpp"
#include "common/dyn/qpxpcb.hpp"
#include "common/errors/errors.hpp"
#include "common/pivrel/pivrel.hpp"

namespace torvane::dorvix {
namespace {

// Runs the dialog that lists the design's categories with their switches, and saves or loads the
// settings as a colour file. Buttons and double clicks change a copy of the switches in Options,
// which writeSwitches puts into the database on accepting, or before a save if the user agrees.
// Editing colours and loading a file take effect without waiting for that. All of them note
// whether the picture changed, and one event is posted after the dialog has closed.
enum Column { labelColumn, trueSizeColumn, visibleColumn };

/// The colour file last saved or loaded, until another design takes the place of this one.
std::string colourFile;

struct Options {
    // A category, its switches and its row in the list share one index, so the order must not
    // change while the dialog is open.
    std::vector<Category> categories = categoriesOf(getDesignType());
    std::vector<std::optional<Switches>> switches; ///< As the list shows them.
    // Set when a flip changes a switch. Flipping it back does not clear this; only reading or
    // writing the whole list does.
    bool listChanged = false;
    // Never cleared, as changes already made to the database outlast a cancelled dialog.
    bool displayChanged = false;
};

bool forgetColourFile(EventRecord&)
{
    // The name outlives the dialog, so without this the next design would be shown under the file
    // of the one before.
    colourFile.clear();
    return false;
}

void showSource(Dialog dialog)
{
    const std::string name = colourFile.empty() ? getDesignName() : colourFile;
    setText(dialog, options::source, name.empty() ? loadString(str::untitled) : name);
}

void showRow(Dialog dialog, const Options& state, int row)
{
    const Category& category = state.categories[row];
    std::vector<Cell> cells{{(category.indented ? "      " : "") + loadString(category.label)}};
    // A category without switches gets its label only, and the other two cells are left out.
    if (const auto& switches = state.switches[row])
        cells.insert(cells.end(), {switchCell(switches->trueSize), switchCell(switches->visible)});
    setRowCells(dialog, options::categories, row, std::move(cells));
}

void readSwitches(Dialog dialog, Options& state)
{
    // The vector is empty on the first call and must have a place for each row before the loop
    // assigns to it.
    state.switches.resize(state.categories.size());
    for (int row = 0; row < std::ssize(state.categories); ++row) {
        state.switches[row] = getSwitches(state.categories[row]);
        showRow(dialog, state, row);
    }
    // The list now matches the database, and any flips not yet written are gone.
    state.listChanged = false;
    showSource(dialog);
}

void writeSwitches(Options& state)
{
    // Comparing with the database first means that only real changes are written and reported. A
    // category without switches is empty on both sides, so the value is not dereferenced for it.
    for (std::size_t row = 0; row < state.categories.size(); ++row)
        if (state.switches[row] != getSwitches(state.categories[row])) {
            putSwitches(state.categories[row], *state.switches[row]);
            state.displayChanged = true;
        }
    state.listChanged = false;
}

void flipSelected(Dialog dialog, Options& state, bool Switches::*column, Flip how)
{
    for (const int row : getSelectedRows(dialog, options::categories))
        if (auto& switches = state.switches[row]) {
            const Switches before = *switches;
            flip((*switches).*column, how);
            // Switching on what is already on changes nothing, and so does not lead to a question
            // before saving.
            state.listChanged |= *switches != before;
            showRow(dialog, state, row);
        }
}

/// The one selected category, if it has colours.
const Category* colouredCategory(Dialog dialog, const Options& state)
{
    const std::vector<int> rows = getSelectedRows(dialog, options::categories);
    // Several selected rows give null, as does none. The pointer leads into `state` and stays good
    // because the categories are not changed after they are built.
    const Category* category = rows.size() == 1 ? &state.categories[rows.front()] : nullptr;
    return category && category->colouring != Colouring::heading ? category : nullptr;
}

void editColours(Dialog dialog, Options& state)
{
    if (const Category* category = colouredCategory(dialog, state))
        state.displayChanged |= selectColours(dialog, *category);
}

void actOnCell(Dialog dialog, Options& state)
{
    // A double click on a switch flips it in all selected rows; one on the label opens the
    // colours. A heading can thus be flipped, but has no colours to open.
    switch (getNoticePlace(dialog).cell) {
    case trueSizeColumn: return flipSelected(dialog, state, &Switches::trueSize, Flip::over);
    case visibleColumn: return flipSelected(dialog, state, &Switches::visible, Flip::over);
    default: return editColours(dialog, state);
    }
}

std::optional<std::string> askForColourFile(Dialog dialog, StringId title, bool save)
{
    return getFileName(dialog, {title, "*.col", "COL", {{str::colourFiles, "*.col"}}, save});
}

/// Saves or loads a colour file, which then names the settings.
bool useColourFile(Dialog dialog, const std::string& path, bool (*transfer)(const std::string&), StringId failure)
{
    // The busy cursor lasts until the end of the `if`, so it is gone before an error message
    // appears.
    if (const CursorScope busy; transfer(path)) {
        colourFile = path;
        showSource(dialog);
        return true;
    }
    // A missing library has been reported by its wrapper.
    const SavedError error = saveLastError();
    if (error.code != SystemError::libraryNotFound && error.code != SystemError::functionNotFound)
        errorMessageBox(dialog, formatString(failure, path, getErrorString(error.code)));
    // Showing the message may itself set an error, so the one from the transfer is put back for
    // the caller.
    restoreLastError(error);
    return false;
}

void saveColours(Dialog dialog, Options& state)
{
    const HelpScope help{HelpTopic::saveColours};
    // The file routine is given only a path and cannot see flips that exist in the list alone.
    // Answering no saves without them.
    const Answer applyFirst = state.listChanged ? dlgMessageYesNoCancel(str::saveColours, str::applyFirst) : Answer::no;
    if (applyFirst == Answer::cancel)
        return;
    // The switches stay applied even if the user then gives no file name or cancels the options
    // dialog.
    if (applyFirst == Answer::yes)
        writeSwitches(state);
    if (const auto path = askForColourFile(dialog, str::saveColours, true))
        useColourFile(dialog, *path, dynOutputQPXcolourFile, str::cannotSave);
}

void loadColours(Dialog dialog, Options& state)
{
    const HelpScope help{HelpTopic::loadColours};
    const auto path = askForColourFile(dialog, str::loadColours, false);
    if (path && useColourFile(dialog, *path, dynReadQPXcolourFile, str::cannotLoad)) {
        // The switches are read again from the database, which replaces flips not yet applied.
        readSwitches(dialog, state);
        state.displayChanged = true;
    }
}

void open(Dialog dialog, Options& state)
{
    setColumnHeadings(
        dialog, options::categories,
        {loadString(str::categoryHeading), loadString(str::trueSizeHeading), loadString(str::visibleHeading)});
    // The rows must exist before readSwitches, which fills their cells and adds the indent.
    for (const Category& category : state.categories)
        addRow(dialog, options::categories, loadString(category.label));
    readSwitches(dialog, state);
    showControl(dialog, options::layers, isDesignClassPcb());
    // Nothing is selected yet; followSelection enables the button once a single category with
    // colours is.
    enableControl(dialog, options::colours, false);
}

} // namespace

bool displayOptions(EventRecord&)
{
    hookEvent(EV_DESIGN_CHANGED, Window::any, forgetColourFile);
    const HelpScope help{HelpTopic::options};
    Options state;
    const auto with = [&](void (*routine)(Dialog, Options&)) {
        // The routine is copied and the state referred to, so all handlers work on the same
        // Options.
        return [&state, routine](Dialog dialog) { routine(dialog, state); };
    };
    const auto flipping = [&](ControlId button, bool Switches::*column, Flip how) {
        return clicked(button, [=, &state](Dialog dialog) { flipSelected(dialog, state, column, how); });
    };
    const auto accept = [&](Dialog dialog) {
        // The switches must be written before the test for a changed display further down.
        writeSwitches(state);
        endDialog(dialog, 1);
    };
    const auto followSelection = [&](Dialog dialog) {
        enableControl(dialog, options::colours, colouredCategory(dialog, state) != nullptr);
    };

    runDialog(
        "DORVIX_MAIN", GUIgetMainWindow(),
        {.opened = with(open),
         .accepted = accept,
         .on = {selected(options::categories, followSelection), doubleClicked(options::categories, with(actOnCell)),
                flipping(visibleOn, &Switches::visible, Flip::on), flipping(visibleOff, &Switches::visible, Flip::off),
                flipping(options::trueSizeOn, &Switches::trueSize, Flip::on),
                flipping(options::trueSizeOff, &Switches::trueSize, Flip::off),
                clicked(options::colours, with(editColours)),
                clicked(options::layers, [&](Dialog dialog) { state.displayChanged |= chooseLayers(dialog); }),
                clicked(options::pickable, choosePickableColours), clicked(options::save, with(saveColours)),
                clicked(options::load, with(loadColours))}});
    // This does not depend on how the dialog was closed, since colours, loaded files and switches
    // applied for a save remain after cancelling.
    if (state.displayChanged)
        postEvent(EV_DISPLAY_CHANGED);
    return true;
}

} // namespace torvane::dorvix

// The library manager's dialog: the list of entries, and the buttons that lead to the operations.
#include "library.hpp"

#include "common/dyn/assigns.hpp"
#include "common/settings/settings.hpp"
#include "common/tollam/questions.hpp"
#include "libraries/brennic/brennic.hpp"
#include "shell/filbo/filbo.hpp"

namespace torvane::shelvo {
namespace {

/// What the dialog looked like when it was closed. It is used once, and only for the same library.
struct Remembered {
    // Outlives the dialog, and is also the live state of the check box: fillList, enableCommands
    // and the contents report read it here.
    bool showAlternates = true;
    std::string directory;
    LibraryType type{};
    // Rows are kept by number, so they mean something only for a list of the same library.
    std::vector<int> selectedRows;
    int topRow = 0;
} remembered;

// The state that the dialog's handlers share. runManager owns it, and `dialog` is set when the
// dialog opens.
struct Manager {
    const Library& library;
    Dialog dialog = Dialog::none;
    std::vector<Entry> entries; ///< By row.

    bool holdsParts() const { return library.type == LibraryType::Parts; }
};

std::vector<Entry> selectedEntries(const Manager& state)
{
    std::vector<Entry> selected;
    // Row n of the list box is entries[n], so rows and entries must change together, as they do in
    // fillList.
    for (const int row : getSelectedRows(state.dialog, manager::entries))
        selected.push_back(state.entries[row]);
    return selected;
}

// Needs calling after each change of the selection or the list, since the buttons' state is worked
// out here from the selected rows.
void enableCommands(Manager& state)
{
    const std::size_t count = getSelectedRows(state.dialog, manager::entries).size();
    // Load needs a single definition. With alternates hidden a row stands for a whole reference
    // and has no alternate for readDefinition to use. Rename copes with both kinds of row.
    enableControl(state.dialog, manager::load, count == 1 && remembered.showAlternates);
    enableControl(state.dialog, manager::rename, count == 1);
    enableControls(state.dialog, {manager::remove, manager::copy, manager::report}, count > 0);
    // Saving takes the user's current design, so that design must be of the type that this library
    // holds.
    enableControls(state.dialog, {manager::saveComponent, manager::saveSymbol},
                   getDesignType() == state.library.entryType());
}

// These entries are library names without alternates. The list stays empty when there is no list
// of libraries or the check of them fails.
std::vector<Entry> listPartsLibraries()
{
    std::vector<Entry> names;
    if (const auto* list = brennic::getLibList(); list && brennic::checkLibsExist())
        for (const auto& listed : *list)
            names.push_back({listed.name});
    return names;
}

// Reads the entries afresh and rebuilds the rows. The selection and scroll position are lost, so
// callers that want them back save them first.
void fillList(Manager& state)
{
    const CursorScope busy;
    if (state.holdsParts()) {
        state.entries = listPartsLibraries();
    } else {
        // The library is held open just for the listing, which leaves it free for the operations
        // to open for themselves.
        const OpenLibrary open{state.library, Access::read};
        state.entries = listEntries(remembered.showAlternates);
    }
    clearRows(state.dialog, manager::entries);
    for (const Entry& entry : state.entries)
        addRow(state.dialog, manager::entries, entryText(entry));
    enableCommands(state);
}

void showControlsOfType(const Manager& state)
{
    using namespace manager;
    const auto show = [&](std::initializer_list<ControlId> controls, bool shown) {
        for (const ControlId control : controls)
            showControl(state.dialog, control, shown);
    };
    const bool holdsComponents = state.library.type == LibraryType::Component;
    show({showAlternates, selectAll, selectedGroup, libraryGroup}, !state.holdsParts());
    show({layers, saveComponent}, holdsComponents);
    // Qualified because the function saveSymbol in the enclosing namespace would make the bare
    // name ambiguous here.
    show({manager::saveSymbol}, !holdsComponents && !state.holdsParts());
    show({partsGroup}, state.holdsParts());
    enableControl(state.dialog, entries, !state.holdsParts());
}

StringId titleOf(LibraryType type)
{
    switch (type) {
    case LibraryType::Component: return str::componentLibrary;
    case LibraryType::Symbol: return str::symbolLibrary;
    case LibraryType::DocSymbol: return str::documentationLibrary;
    default: return str::partsLibrary;
    }
}

void open(Manager& state)
{
    // Takes the old state and at the same time stores a new one with no selected rows and top row
    // 0, so a selection is restored at most once. The check box setting is carried over.
    const Remembered earlier =
        std::exchange(remembered, {remembered.showAlternates, getLibraryDirectory(), state.library.type});
    setText(state.dialog, manager::directory, remembered.directory);
    setWindowString(state.dialog, manager::title, titleOf(state.library.type));
    setChecked(state.dialog, manager::showAlternates, remembered.showAlternates);
    showControlsOfType(state);
    fillList(state);
    // Rows remembered from another directory or type would select unrelated entries.
    if (earlier.directory != remembered.directory || earlier.type != remembered.type)
        return;
    for (const int row : earlier.selectedRows)
        if (row < std::ssize(state.entries))
            setRowSelected(state.dialog, manager::entries, row, true);
    setTopRow(state.dialog, manager::entries, earlier.topRow);
    // fillList set the buttons while no row was selected, so they are worked out again.
    enableCommands(state);
}

// Serves Cancel and a successful Load alike. The rows are read before endDialog, while the
// controls still exist.
void close(Manager& state)
{
    remembered.selectedRows = getSelectedRows(state.dialog, manager::entries);
    remembered.topRow = getTopRow(state.dialog, manager::entries);
    endDialog(state.dialog, true);
}

/// The first selected reference stays selected and in view.
void toggleAlternates(Manager& state)
{
    // Taken before fillList, which replaces the entries that the selected rows refer to.
    const std::vector<Entry> selected = selectedEntries(state);
    remembered.showAlternates = isChecked(state.dialog, manager::showAlternates);
    fillList(state);
    if (selected.empty())
        return;
    // The search goes by reference alone, as alternates may be present on just one side of the
    // change. From R (B) it finds R, and back from R it finds the first R row, such as R (A).
    const auto found = std::ranges::find(state.entries, selected.front().reference, &Entry::reference);
    if (found == state.entries.end())
        return;
    const int row = static_cast<int>(found - state.entries.begin());
    selectRow(state.dialog, manager::entries, row);
    setTopRow(state.dialog, manager::entries, row);
    enableCommands(state);
}

void selectAll(Manager& state)
{
    selectAllRows(state.dialog, manager::entries, true);
    enableCommands(state);
}

void deleteSelected(Manager& state)
{
    if (!dlgMessageYesNo(str::deleteCaption, str::deleteQuestion, HelpTopic::deleting) ||
        !deleteEntries(state.library, selectedEntries(state)))
        return;
    // Read before fillList clears the rows, so the list stays near the place where the user was
    // deleting.
    const int topRow = getTopRow(state.dialog, manager::entries);
    fillList(state);
    setTopRow(state.dialog, manager::entries, topRow);
}

void renameSelected(Manager& state)
{
    const int row = getSelectedRow(state.dialog, manager::entries);
    // renameEntry changes the entry in place and only on success, so just this row's text needs
    // renewing. The row keeps its position until the list is next filled.
    if (renameEntry(state.dialog, state.library, state.entries[row]))
        setRowText(state.dialog, manager::entries, row, entryText(state.entries[row]));
}

void loadSelected(Manager& state)
{
    // The user is asked about the current design before it is replaced. If that or the loading
    // fails, the dialog stays open with its selection.
    if (filbo::finishedWithCurrentDesign() && loadIntoDesign(state.library, selectedEntries(state).front()))
        close(state);
}

// Suits operations that give true when the library may have changed, as the list is then read
// again.
template <bool (*operation)(Window, const Library&)>
void addWith(Manager& state)
{
    if (operation(state.dialog, state.library))
        fillList(state);
}

template <auto dialogOnTables>
void changeTables(Manager& state)
{
    // The table dialogs may give false without setting an error, and `reported` would then show
    // one left over from earlier.
    setLastError(SystemError::none);
    reported(dialogOnTables(state.dialog, state.library.type, state.library.path));
}

// `run` is a plain function pointer, so the table can hold lambdas as long as they capture
// nothing.
struct Command {
    ControlId button;
    void (*run)(Manager&);
};

// Ties each button to its action, and runManager makes the click handlers from it. saveComponent
// and saveSymbol run the same operation, and showControlsOfType shows at most one of them.
constexpr Command commands[] = {
    {manager::showAlternates, toggleAlternates},
    {manager::selectAll, selectAll},
    {manager::remove, deleteSelected},
    {manager::rename, renameSelected},
    {manager::load, loadSelected},
    {manager::saveComponent, addWith<saveSymbol>},
    {manager::saveSymbol, addWith<saveSymbol>},
    {manager::addFiles, addWith<addFiles>},
    {manager::assignments,
     [](Manager& state) { dynChangeLibraryAssignments(state.dialog, state.library.type, state.library.path); }},
    {manager::attributeNames, changeTables<changeLibraryUdaNames>},
    {manager::layers, changeTables<changeLibraryLayers>},
    {manager::compress, [](Manager& state) { compress(state.dialog, state.library); }},
    {manager::copy, [](Manager& state) { copyToFile(state.library, selectedEntries(state)); }},
    {manager::report,
     [](Manager& state) {
         reportContents(state.dialog, state.library, selectedEntries(state), remembered.showAlternates);
     }},
    {manager::createIndex, [](Manager& state) { reportIndexCreation(state.dialog); }},
    {manager::listIndex, [](Manager& state) { reportIndexListing(state.dialog); }},
    {manager::convertParts, [](Manager& state) { reportPartsConversion(state.dialog); }},
};

} // namespace

void runManager(const Library& library)
{
    // The handlers capture this by reference, so it must live until runDialog returns.
    Manager state{library};
    DialogHandler handler{.opened =
                              [&](Dialog dialog) {
                                  // Set before `open`, which already fills controls through it.
                                  state.dialog = dialog;
                                  open(state);
                              },
                          .accepted = [](Dialog) {},
                          .cancelled = [&](Dialog) { close(state); },
                          .on = {selected(manager::entries, [&](Dialog) { enableCommands(state); })}};
    // Capturing `command` by reference is sound because it refers to an element of the static
    // table, not to a copy that ends with the loop.
    for (const Command& command : commands)
        handler.on.push_back(clicked(command.button, [&](Dialog) {
            // The security dump is off while a command runs, and the Finally turns it on again
            // however the command ends.
            disableSecurityDump();
            const Finally allowBackups{[] { enableSecurityDump(); }};
            command.run(state);
        }));
    // No value means that the dialog could not be run, which is the one outcome reported here.
    reported(runDialog("LIBRARY_MANAGER_DIALOG", GUIgetMainWindow(), handler).has_value());
}

} // namespace torvane::shelvo

// The dialog that leads to every editor, for the current design or for a library.

#include "assigns.hpp"
#include "code_editor.hpp"
#include "editors.hpp"

#include "common/creation/creation.hpp"

namespace torvane::assigns {
namespace {

// Leads from one dialog to the editors of codes, net classes, net spacings and fonts, for the
// current design or for a library. Each editor tells whether it changed anything, and a single yes
// makes the whole dialog report a change. A library is read into a scratch design, edited there
// through the same dialog and written back only after a change, while a change to the current
// design is announced by an event.
struct CodeButton {
    ControlId button;
    CodeEditorKind (*kind)();
    bool alwaysChanges = false; ///< However its editor is left.
};

constexpr CodeButton codeButtons[] = {
    {overview::pads, padCodes},
    {overview::vias, viaCodes},
    {overview::routes, routeCodes},
    {overview::copper, copperCodes},
    {overview::spacings, spacingCodes, true},
    {overview::texts, textCodes, true},
    {overview::lineWidths, lineWidthCodes},
    {overview::layerPairs, layerPairCodes, true},
    {overview::crosshatches, crosshatchCodes},
};

/// True when a change was marked.
bool runAssignmentsDialog(Window owner, const UsedCodeTable& used, const std::string& libraryPath)
{
    bool anyChanged = false;
    const auto editorButton = [&](ControlId button, std::function<bool(Dialog)> edit) {
        // The editor function is copied because the reaction outlives this call; the flag is
        // shared by all the buttons and lives as long as the dialog runs.
        return clicked(button, [&anyChanged, edit](Dialog dialog) {
            if (edit(dialog)) {
                anyChanged = true;
                showClose(dialog);
            }
        });
    };
    const auto open = [&](Dialog dialog) {
        // An empty path means the current design. A library has no use for refreshing itself from
        // a library.
        showControl(dialog, overview::refresh, libraryPath.empty());
        showPinNameDefaults(dialog);
    };
    const auto accept = [&](Dialog dialog) {
        if (!storePinNameDefaults(dialog))
            return;
        // Where the template has the pin name controls, OK counts as a change even if they were
        // left alone.
        anyChanged |= hasControl(dialog, pinnames::angle);
        endDialog(dialog, true);
    };
    DialogHandler handler{
        .opened = open,
        .accepted = accept,
        .on = {editorButton(overview::netClasses, editNetClasses), editorButton(overview::netSpacings, editNetSpacings),
               editorButton(overview::font, editFontSettings), editorButton(overview::refresh, refreshCodesFromLibrary),
               clicked(overview::report, [&](Dialog dialog) { reportAssignments(dialog, used, libraryPath); })}};
    for (const CodeButton& entry : codeButtons)
        handler.on.push_back(editorButton(entry.button, [&](Dialog dialog) {
            // The editor must stand first: with the flag on the left, the spacings, texts and
            // layer pairs editors would never open.
            return runCodeEditor(dialog, entry.kind(), used) || entry.alwaysChanges;
        }));
    runWithHelp("ASSIGNS_MAIN_" + templateSuffix(), HelpTopic::assignments, owner, handler);
    return anyChanged;
}

bool readLibraryTables()
{
    // The busy cursor ends with the reading, before the dialog opens.
    const CursorScope hourglass;
    return readLibrary();
}

bool editLibrary(Window owner, LibraryType type, const std::string& path)
{
    const Technology designs = getDesignTechnology();
    // Declared ahead of the scratch design, so that on every way out the scratch design goes first
    // and the library is closed after it.
    const Finally close{[] { closeLibrary(); }};
    if (!openLibraryWrite(path, type) || !canCreateDesign(designTypeOf(type)))
        return false;
    const ScratchDesign scratch{designTypeOf(type)};
    if (!scratch || !readLibraryTables())
        return false;

    // The codes are shown in the design's units, but the library keeps its own, and its own number of layers.
    const Technology own = getDesignTechnology();
    putDesignTechnology({designs.units, designs.precision, own.maxPhysicalLayer});
    // With the status cleared, a modified mark found after the dialog can only come from the
    // editing.
    putDesignStatus({});
    if (!runAssignmentsDialog(owner, findLibraryUsedAss(), path) && !getDesignStatus().modified)
        return true;
    // The library's own units return before the write, so that it is not stored in those of the
    // design. The explicit close is there for its result, which the guard above would drop.
    return putDesignTechnology(own) && writeLibrary() && closeLibrary();
}

} // namespace

bool changeAssignments(EventRecord&)
{
    if (runAssignmentsDialog(GUIgetMainWindow(), findUsedAss(), {}))
        postEvent(EV_ASSIGNMENTS_CHANGED);
    return true;
}

bool changeLibraryAssignments(Window owner, LibraryType type, const std::string& path)
{
    if (!editLibrary(owner, type, path))
        reportLastError();
    // The failure has been reported by now, so the caller gets true in either case.
    return true;
}

} // namespace torvane::assigns

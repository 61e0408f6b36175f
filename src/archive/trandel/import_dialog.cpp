// The options for importing a layout or library of the earlier product, and the choice of its map file.
#include "earlier_product.hpp"
#include "ids.hpp"

#include "archive/keldds/keldds.hpp"
#include "archive/keldqpx/keldqpx.hpp"
#include "common/errors/errors.hpp"
#include "common/help/help.hpp"
#include "common/pivrel/pivrel.hpp"
#include "common/tollam/tollam.hpp"
#include "platform/gui/gui.hpp"
#include "platform/palmor/palmor.hpp"

namespace torvane::trandel {
namespace {

// Asks for the options of an import from the earlier product, with one set of handlers for the
// layout and the library form of the dialog. The controls are filled from the caller's options,
// the buttons change only the controls or the map files themselves, and OK checks the controls
// before anything is copied back. Every choice of a map file starts from this query, which gives a
// board's map the extension pmp and a schematic's smp.
FileQuery mapQuery(StringId title, const std::string& initialName, bool forBoard = true)
{
    const std::string extension = forBoard ? "pmp" : "smp";
    return {.title = title,
            .initialName = initialName,
            .defaultExtension = extension,
            .types = {{str::mapFiles, "*." + extension}}};
}

/// The system's reason would say that a file was not found, and seem to mean the map.
void openInEditor(Dialog dialog, const std::string& path)
{
    if (!editFile(path))
        errorMessageBox(dialog, formatString(str::noEditor, path));
}

void editMap(Dialog dialog)
{
    // The field only suggests a name here: the map that is edited does not become the one to be
    // used.
    const auto path = getFileName(dialog, mapQuery(str::mapTitle, getText(dialog, importing::mapFile)));
    if (path)
        openInEditor(dialog, *path);
}

void generateMap(Dialog dialog)
{
    FileQuery query = mapQuery(str::generateTitle, {});
    query.save = true;
    const auto path = getFileName(dialog, query);
    if (!path)
        return;
    // The file exists from here on, before the generator has written to it, so a generation that
    // fails has to delete it again. Otherwise an incomplete map would be left for the user to
    // choose.
    File file = openTextFile(*path, FileMode::create);
    if (!file)
        reportLastError();
    else if (!keldqpx::generateKELDMapFile(std::move(file)))
        deleteFile(*path);
    else
        openInEditor(dialog, *path);
}

void browseForMap(Dialog dialog)
{
    std::string path = getText(dialog, importing::mapFile);
    if (!getQR4MapName(dialog, path, true))
        return;
    // A map counts only while the box is checked, so choosing one checks it too.
    setChecked(dialog, importing::useMap, true);
    setText(dialog, importing::mapFile, path);
}

void askForMissingMap(Dialog dialog)
{
    // The box already has its new state when this runs, so unchecking it asks nothing. A cancel in
    // the file dialog leaves the box checked and the field empty, for takeOptions to judge.
    if (isChecked(dialog, importing::useMap) && getText(dialog, importing::mapFile).empty())
        browseForMap(dialog);
}

void browseForAssignments(Dialog dialog)
{
    if (const auto path = getFileName(dialog, {.title = str::assignmentsTitle,
                                               .initialName = getText(dialog, importing::assignmentsFile),
                                               .defaultExtension = "qdo",
                                               .types = {{str::earlierLayouts, "*.qdo"}}}))
        setText(dialog, importing::assignmentsFile, *path);
}

bool isEarlierLayout(const std::string& path)
{
    File file = openFile(path, FileMode::read);
    // A file that cannot be opened gets the same error as one of another kind; either way the user
    // has to choose another layout.
    return (file && keldds::isKELDLayout(file)) || fail(ImportError::notEarlierLayout);
}

/// The options change only when every field is accepted, so a refused one followed by Cancel leaves them as they were.
bool takeOptions(Dialog dialog, bool forLibrary, ImportOptions& options)
{
    // Starting from a copy keeps the assignments file as it was for a layout, whose dialog has no
    // field for it.
    ImportOptions taken = options;
    taken.useMap = isChecked(dialog, importing::useMap);
    taken.mapFile = getText(dialog, importing::mapFile);
    taken.keepUnused = isChecked(dialog, importing::keepUnused);
    if (forLibrary) {
        taken.assignmentsFile = getText(dialog, importing::assignmentsFile);
        if (!isEarlierLayout(taken.assignmentsFile))
            return refuseField(dialog, importing::assignmentsFile);
    }
    // The query that answers no also leaves the reason, which the refusal shows.
    if (taken.useMap && fileExists(taken.mapFile) != true)
        return refuseField(dialog, importing::mapFile);
    options = std::move(taken);
    return true;
}

} // namespace

bool getQR4MapName(Window owner, std::string& path, bool forBoard)
{
    const auto chosen = getFileName(owner, mapQuery(str::mapTitle, path, forBoard));
    // After a cancel the old path is assigned back to itself, and only the result tells that
    // nothing was chosen.
    path = chosen.value_or(path);
    return chosen.has_value();
}

bool askImportOptions(const std::string& path, bool forLibrary, ImportOptions& options)
{
    const HelpScope help{forLibrary ? HelpTopic::libraryOptions : HelpTopic::layoutOptions};
    bool accepted = false;
    const auto fill = [&](Dialog dialog) {
        setText(dialog, importing::fileName, path);
        setChecked(dialog, importing::useMap, options.useMap);
        setText(dialog, importing::mapFile, options.mapFile);
        setChecked(dialog, importing::keepUnused, options.keepUnused);
        if (forLibrary)
            setText(dialog, importing::assignmentsFile, options.assignmentsFile);
    };
    const auto accept = [&](Dialog dialog) {
        // A refused field leaves the dialog open, since only acceptance ends it, and the user can
        // correct the field or cancel.
        accepted = takeOptions(dialog, forLibrary, options);
        if (accepted)
            endDialog(dialog, true);
    };
    // The handlers are the same for both templates. The one for the assignments button does
    // nothing for a layout, whose template has no such button.
    if (!runDialog(forLibrary ? "TRANDEL_IMPORT_QR4_LIB" : "TRANDEL_IMPORT_QR4", GUIgetMainWindow(),
                   {.opened = fill,
                    .accepted = accept,
                    .on = {clicked(importing::editMap, editMap), clicked(importing::generateMap, generateMap),
                           clicked(importing::browseMap, browseForMap), clicked(importing::useMap, askForMissingMap),
                           clicked(importing::browseAssignments, browseForAssignments)}}))
        reportLastError();
    // Clearing the error lets the callers tell a cancel from a failure. It also covers a dialog
    // that could not be run, which has been reported by now and must not be reported twice.
    return accepted || fail(SystemError::none);
}

} // namespace torvane::trandel
